// Table talk: voice clips, typed texts, preset phrases and emoticons.
#include "Engine/Storage/Files.h"
#include "GameLib/Game/Game/GameBase.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/SoundFun.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/GameNet/ArmFun.h"
#include "GameLib/Kernel/kernel/server/IServerItem.h"

#include <algorithm>
#include <filesystem>

namespace {

// The playing time is estimated from the size, as whole seconds plus the margin, up to the longest
// time. A clip of 6000 bytes gives 5 + 2 = 7 seconds; from 9600 bytes on it is 10.
constexpr DWORD kVoiceBytesPerSecond = 1200;
constexpr DWORD kVoiceMarginSeconds = 2;
constexpr DWORD kLongestVoiceSeconds = 10;
constexpr float kPhraseSeconds = 5;

// Raised before use, so the first clip of a run is number 1. Each run starts over and may write to
// names an earlier one has used.
int gReceivedClips = 0;
constexpr std::string_view kClipStem = "TableTalk";

/// Whether a file of the writable directory is a stored clip or its playable copy.
bool isClipFile(std::string_view name) {
    // The name must be the stem, digits and one of the two endings. TableTalk12.wav passes;
    // TableTalk.wav has no number, and TableTalk12.wav.bak fails because everything from the first
    // dot on is compared.
    if (!name.starts_with(kClipStem)) return false;
    name.remove_prefix(kClipStem.size());
    const std::size_t dot = name.find('.');
    const std::string_view number = name.substr(0, dot);
    // The missing dot is ruled out first, since substr() throws when it starts at npos.
    return dot != std::string_view::npos && !number.empty() &&
           std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }) &&
           (name.substr(dot) == ".arm" || name.substr(dot) == ".wav");
}

void sendTalk(BYTE type, int chair, std::string_view text, std::string_view voice = {}) {
    // Zeroed, so that no stray memory is sent in fields left unset.
    CMD_GR_C_TableTalk talk{};
    talk.cbType = type;
    talk.cbChairID = static_cast<BYTE>(chair);
    setFieldUtf8(talk.szText, text);
    // copy() takes at most MAX_TALK_VOICE bytes and returns how many it took, so the size always
    // matches what is in the buffer. Without a voice it is 0.
    talk.dwVoiceSize = static_cast<DWORD>(voice.copy(talk.cbVoice, MAX_TALK_VOICE));
    if (IServerItem* room = IServerItem::get()) {
        // Only the head and the voice bytes in use are sent, not the whole buffer: a clip of 3000
        // bytes sends TALK_HEAD_SIZE + 3000.
        room->SendSocketData(MDM_GF_FRAME, SUB_GF_TABLE_TALK, &talk,
                             static_cast<WORD>(TALK_HEAD_SIZE + talk.dwVoiceSize));
    }
}

/// Stores the clip and returns the path of its playable copy, which the caller removes once it has been played.
std::string storeClip(const CMD_GR_C_TableTalk& talk) {
    const std::string stem =
        utility::toString(engine::Files::instance().writableDirectory(), kClipStem, ++gReceivedClips);
    utility::saveFile(talk.cbVoice, stem + ".arm", talk.dwVoiceSize);
    ArmFun::ArmToWav(stem + ".arm", stem + ".wav");
    // A failed removal is ignored here; removeLeftoverClips() also matches this ending.
    std::error_code ignored;
    std::filesystem::remove(stem + ".arm", ignored);
    return stem + ".wav";
}

} // namespace

void GameBase::sendTalkFile(int chair, const std::string& path) {
    const auto clip = engine::Files::instance().read(path);
    // A clip that is too long is refused as a whole, since sendTalk() would cut it off without a
    // word.
    if (!clip || clip->size() > MAX_TALK_VOICE) {
        NoticeMsg::Instance()->ShowTopMsg("Record Error");
        return;
    }
    sendTalk(TALK_VOICE, chair, {}, *clip);
}

void GameBase::sendTalkString(int chair, std::string_view text) {
    sendTalk(TALK_TEXT, chair, text);
}

void GameBase::sendTalkDefine(int chair, std::string_view text) {
    sendTalk(TALK_PHRASE, chair, text);
}

void GameBase::sendTalkBiaoQing(int chair, std::string_view name) {
    sendTalk(TALK_EMOTICON, chair, name);
}

void GameBase::removeLeftoverClips() {
    const std::string& directory = engine::Files::instance().writableDirectory();
    if (directory.empty()) return;
    // With error codes a directory that cannot be read ends the loop and throws nothing.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        // Kept apart from the loop's own error, so that one file that cannot be removed does not
        // stop the search.
        std::error_code ignored;
        if (isClipFile(entry->path().filename().string())) std::filesystem::remove(entry->path(), ignored);
    }
}

bool GameBase::RevTalk(const void* data, int size) {
    // Talk outside a game, talk that cannot be read and talk of an unknown type are all dropped,
    // yet count as handled.
    if (!IsInGame()) return true;
    const auto talk = readTableTalk(data, size);
    if (!talk) return true;

    switch (talk->cbType) {
    case TALK_VOICE: return RevTalk_File(&*talk);
    case TALK_TEXT: return RevTalk_String(&*talk);
    case TALK_PHRASE: return RevTalk_TalkIdex(&*talk);
    case TALK_EMOTICON: return RevTalk_BiaoQing(&*talk);
    default: return true;
    }
}

bool GameBase::RevTalk_File(const CMD_GR_C_TableTalk* talk) {
    // An empty clip is neither played nor shown at the speaker.
    if (talk->dwVoiceSize == 0) return true;
    const std::string wav = storeClip(*talk);
    const auto seconds = static_cast<float>(
        std::min(talk->dwVoiceSize / kVoiceBytesPerSecond + kVoiceMarginSeconds, kLongestVoiceSeconds));

    SoundFun* const sound = SoundFun::Instance();
    // Music and effects are both held back for the estimated length of the clip, not for its
    // measured one.
    sound->PaseBackMusic();
    sound->ResumeBackMusic(seconds);
    sound->PaseEffectMusic();
    sound->ResumeEffectMusic(seconds);
    // The sound is read before playing starts.
    sound->playEffectDirect(wav);
    std::error_code ignored;
    std::filesystem::remove(wav, ignored);
    showTalk(talk);
    return true;
}

bool GameBase::RevTalk_String(const CMD_GR_C_TableTalk* talk) {
    showTalk(talk);
    return true;
}

bool GameBase::RevTalk_TalkIdex(const CMD_GR_C_TableTalk* talk) {
    // Unlike a voice clip, a phrase holds back the music only, and for a fixed time.
    SoundFun::Instance()->PaseBackMusic();
    SoundFun::Instance()->ResumeBackMusic(kPhraseSeconds);
    showTalk(talk);
    return true;
}

bool GameBase::RevTalk_BiaoQing(const CMD_GR_C_TableTalk* talk) {
    showTalk(talk);
    return true;
}

void GameBase::showTalk(const CMD_GR_C_TableTalk* talk) const {
    // Nothing is shown when the chair is empty, as when the speaker has left meanwhile.
    if (GamePlayer* speaker = getBasePlayerByChairID(talk->cbChairID)) speaker->showTalkState(talk);
}
