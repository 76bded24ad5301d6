/*
 * Builds the names of sound files and hands them to SoundFun. Voices go through voiceFile, which
 * adds the dialect's folder and the extension, while music and playEffectEX take a name directly
 * under the sound folder. The dialect is one setting shared by all callers, and a change applies
 * from the next name built.
 */
#include "Classes/ClientLumo_Kesh/Game/BrelMJSoundFun.h"

#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"
#include "GameLib/Game/Script/SoundFun.h"

#include <cstdlib>

namespace {

struct ActionVoice {
    std::string_view kind;
    int recordings;
};
// The numbers must match the files present, which are counted from 1.
constexpr ActionVoice kActionVoices[] = {{"hu", 3}, {"gang", 3}, {"peng", 4}, {"chi", 4}, {"zimo", 2}};

/// By the colour of the card. The recordings number the first two suits the other way round.
constexpr const char* kCardPrefixes[] = {"mjt2_", "mjt1_", "mjt3_", "mjt4_"};

bool standardVoices = true;

std::string genderFolder(int gender) {
    return gender != 0 ? "man/" : "woman/";
}

// A name such as "man/peng3" becomes "GameBrelMJ/sound/putong/man/peng3.mp3".
std::string voiceFile(const std::string& name) {
    return BrelMJSoundFun::getPath() + (standardVoices ? "putong/" : "changsha/") + name + ".mp3";
}

} // namespace

void BrelMJSoundFun::setPuTong(bool standard) {
    standardVoices = standard;
}

void BrelMJSoundFun::playBackMusic(const std::string& name) {
    SoundFun::Instance()->playBackMusic(getPath() + name);
}

void BrelMJSoundFun::stopBackMusic() {
    SoundFun::Instance()->stopBackMusic();
}

void BrelMJSoundFun::playEffect(const std::string& name, bool preload) {
    SoundFun::Instance()->playEffect(voiceFile(name), preload);
}

void BrelMJSoundFun::playEffectEX(const std::string& name) {
    SoundFun::Instance()->playEffect(getPath() + name, false);
}

void BrelMJSoundFun::playCardByGender(int gender, int card) {
    // This check comes before the narrowing to a byte and the table lookup, and leaves anything
    // that is no card silent. Colours count from 1, hence the - 1 below.
    if (!mahjong::isCard(card)) return;
    const auto byte = static_cast<BYTE>(card);
    const char* prefix = kCardPrefixes[mahjong::colourOf(byte) - 1];
    playEffect(genderFolder(gender) + prefix + std::to_string(mahjong::valueOf(byte)), false);
}

void BrelMJSoundFun::playEffectByKind(int gender, const std::string& kind) {
    std::string name = genderFolder(gender) + kind;
    for (const ActionVoice& voice : kActionVoices) {
        // With 3 recordings the remainder is 0 to 2, so the number runs from 1 to 3. A kind
        // outside the table keeps its plain name.
        if (voice.kind == kind) name += std::to_string(lrand48() % voice.recordings + 1);
    }
    playEffect(name, false);
}

std::string BrelMJSoundFun::getDefineSound(int gender, const std::string& number) {
    return voiceFile(genderFolder(gender) + "fix_msg_" + number);
}
