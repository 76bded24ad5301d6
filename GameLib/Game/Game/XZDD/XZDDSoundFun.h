// Names and plays the sounds of the XZDD table. Its music function plays the home screen's music as well.
#pragma once

#include <string>
#include <string_view>

class XZDDSoundFun {
public:
    static constexpr std::string_view kRoot = "GameXZDD/sound/";

    // Voices
    static constexpr std::string_view kVoiceHu = "hu";
    static constexpr std::string_view kVoiceZiMo = "zimo_other";
    static constexpr std::string_view kVoicePeng = "peng";
    static constexpr std::string_view kVoiceGang = "gang";
    static constexpr std::string_view kVoiceAnGang = "anGang";

    // Effects
    static constexpr std::string_view kEffectChi = "EX_chi.mp3";
    static constexpr std::string_view kEffectDaHu = "EX_dahu.mp3";
    static constexpr std::string_view kEffectFangPao = "EX_fangpao.mp3";
    static constexpr std::string_view kEffectGang = "EX_gang.mp3";
    static constexpr std::string_view kEffectLiuJu = "EX_liuju.mp3";
    static constexpr std::string_view kEffectPeng = "EX_peng.mp3";
    static constexpr std::string_view kEffectZiMo = "EX_zimo.mp3";
    static constexpr std::string_view kBackMusic = "backMusic.mp3";

    XZDDSoundFun() = delete;

    static void playBackMusic(const std::string& name);
    static void stopBackMusic();

    /// A voice, named without its folder, prefix and extension.
    static void playEffect(const std::string& name, bool preload);
    /// The file of exactly that name.
    static void playEffectEX(std::string_view name);

    /// Both draw one of several recordings. Gender 0 has the man's voice, any other the woman's.
    static void playEffectByGender(int gender, std::string_view name);
    static void playCardByGender(int gender, int card);

    /// The file of a preset phrase. Here gender 0 names the woman's folder, as at the other table.
    static std::string getDefineSound(int gender, const std::string& number);
    /// This game has one dialect only.
    static void setPuTong(bool /*standard*/) {}
};
