// Names and plays the sounds of the Brel table. Gender 0 has the woman's voice, any other the man's.
#pragma once

#include <string>
#include <string_view>

class BrelMJSoundFun {
public:
    static constexpr std::string_view kRoot = "GameBrelMJ/sound/";

    BrelMJSoundFun() = delete;

    static std::string getPath() { return std::string(kRoot); }
    /// Standard Mandarin, as at first, or the regional voices.
    static void setPuTong(bool standard);

    static void playBackMusic(const std::string& name);
    static void stopBackMusic();

    /// A voice of the current dialect, named without its extension.
    static void playEffect(const std::string& name, bool preload);
    /// A file of the sound folder itself.
    static void playEffectEX(const std::string& name);

    static void playCardByGender(int gender, int card);
    /// One of the recordings of "hu", "zimo", "peng", "gang" or "chi", at random.
    static void playEffectByKind(int gender, const std::string& kind);
    /// The file of a preset phrase.
    static std::string getDefineSound(int gender, const std::string& number);
};
