/*
 * Builds the file names of the table's sounds and hands them to the shared SoundFun player,
 * keeping no state of its own. Voices pass through playEffect, which adds folder, prefix and
 * extension, while playEffectEX hands its name on unchanged. The two functions by gender append a
 * random recording number, so the counts here must agree with the files that exist.
 */
#include "GameLib/Game/Game/XZDD/XZDDSoundFun.h"

#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"
#include "GameLib/Game/Script/SoundFun.h"
#include "GameLib/Game/Script/utility.h"

#include <cstdlib>

namespace {

constexpr std::string_view kVoicePrefix = "kesh_";
constexpr std::string_view kPhraseFolder = "putong/";
constexpr std::string_view kExtension = ".mp3";

// The key is the result of voiceKey. A card without an entry has a single recording, number 0.
struct CardVoice {
    int key;
    int woman;
    int man;
};

/// How many recordings there are of the cards that have more than one.
constexpr CardVoice kCardVoices[] = {{11, 2, 2}, {12, 1, 2}, {13, 2, 2}, {14, 3, 3}, {19, 2, 2}, {21, 4, 4},
                                     {22, 2, 3}, {23, 3, 3}, {24, 3, 3}, {25, 3, 3}, {28, 2, 2}, {29, 3, 3},
                                     {31, 4, 4}, {32, 4, 5}, {34, 2, 2}, {36, 2, 2}, {38, 5, 5}, {39, 2, 2}};

/// The recordings number the first two suits the other way round.
int voiceKey(BYTE card) {
    const int colour = mahjong::colourOf(card);
    // Colour 1 with value 4 gives (3 - 1) * 10 + 4 = 24, colour 2 with value 4 gives 14, and
    // colour 3 keeps its number.
    return (colour <= 2 ? 3 - colour : colour) * 10 + mahjong::valueOf(card);
}

} // namespace

void XZDDSoundFun::playBackMusic(const std::string& name) {
    const std::string path = utility::a_u8(std::string(kRoot) + name);
    SoundFun::Instance()->playBackMusic(path);
    utility::log("XZDDSoundFun playBackMusic :%s", path.c_str());
}

void XZDDSoundFun::stopBackMusic() {
    SoundFun::Instance()->stopBackMusic();
}

void XZDDSoundFun::playEffect(const std::string& name, bool preload) {
    const std::string path = utility::toString(kRoot, kVoicePrefix, name, kExtension);
    SoundFun::Instance()->playEffect(path, preload);
    utility::log("XZDDSoundFun:%s", path.c_str());
}

void XZDDSoundFun::playEffectEX(std::string_view name) {
    SoundFun::Instance()->playEffect(std::string(name), false);
}

void XZDDSoundFun::playEffectByGender(int gender, std::string_view name) {
    const bool woman = gender != 0;
    // Numbers start at 0, so a woman's "peng" ends in 0 to 3, as in
    // "GameXZDD/sound/kesh_woman_peng2.mp3".
    const int recordings = name == kVoicePeng ? 4 : woman && name == kVoiceAnGang ? 2 : 3;
    playEffect(utility::toString(woman ? "woman_" : "man_", name, lrand48() % recordings), false);
}

void XZDDSoundFun::playCardByGender(int gender, int card) {
    if (!mahjong::isCard(card)) return;
    const bool woman = gender != 0;
    const int key = voiceKey(static_cast<BYTE>(card));
    int recordings = 1;
    for (const CardVoice& voice : kCardVoices) {
        // Key 12 has one woman's recording and two of the man's, so she always gets "woman12_0"
        // and he gets "man12_0" or "man12_1".
        if (voice.key == key) recordings = woman ? voice.woman : voice.man;
    }
    playEffect(utility::toString(woman ? "woman" : "man", key, "_", lrand48() % recordings), false);
}

std::string XZDDSoundFun::getDefineSound(int gender, const std::string& number) {
    return utility::toString(kRoot, kPhraseFolder, gender != 0 ? "man/" : "woman/", "fix_msg_", number, kExtension);
}
