// What every table game has in common on the wire: getting ready, restoring the scene and table talk.
#pragma once

#include "GameLib/Platform/PFDefine/Packet.h"
#include "GameLib/Platform/PFDefine/Record.h"

inline constexpr WORD MDM_GF_FRAME = 100;
inline constexpr WORD SUB_GF_GAME_OPTION = 1;
inline constexpr WORD SUB_GF_USER_READY = 2;
inline constexpr WORD SUB_GF_USER_CHAT = 10;
inline constexpr WORD SUB_GF_EXPRESSION = 11;
inline constexpr WORD SUB_GF_TABLE_TALK = 12;
inline constexpr WORD SUB_GF_GAME_STATUS = 100;
inline constexpr WORD SUB_GF_GAME_SCENE = 101;
inline constexpr WORD SUB_GF_LOOKON_STATUS = 102;
inline constexpr WORD SUB_GF_SYSTEM_MESSAGE = 200;
inline constexpr WORD SUB_GF_ACTION_MESSAGE = 201;
inline constexpr WORD SUB_GF_MATCH_WAIT_TIP = 404;

/// The sub commands of this one are each game's own.
inline constexpr WORD MDM_GF_GAME = 200;

inline constexpr BYTE TALK_VOICE = 0;
inline constexpr BYTE TALK_TEXT = 1;
inline constexpr BYTE TALK_PHRASE = 2;
inline constexpr BYTE TALK_EMOTICON = 3;

inline constexpr std::size_t TALK_HEAD_SIZE = 134;
inline constexpr std::size_t MAX_TALK_VOICE = SIZE_TCP_PAYLOAD - TALK_HEAD_SIZE;

#pragma pack(push, 1)

struct CMD_GF_GameOption {
    BYTE cbAllowLookon;
    DWORD dwFrameVersion;
    DWORD dwGameVersion;
};
static_assert(sizeof(CMD_GF_GameOption) == 9);

/// Says which of the game's scene records comes next.
struct CMD_GF_GameStatus {
    BYTE cbGameStatus;
    BYTE cbReserved;
};
static_assert(sizeof(CMD_GF_GameStatus) == 2);

/// Only the head and `dwVoiceSize` bytes of the voice travel.
struct CMD_GR_C_TableTalk {
    BYTE cbType;
    BYTE cbChairID;
    char szText[128]; ///< The typed text, the phrase or the emoticon's name. Read it with text().
    DWORD dwVoiceSize;
    char cbVoice[20000]; ///< An AMR-NB file.

    std::string text() const { return fieldText(szText); }
};
static_assert(offsetof(CMD_GR_C_TableTalk, dwVoiceSize) == 130 &&
              offsetof(CMD_GR_C_TableTalk, cbVoice) == TALK_HEAD_SIZE);

#pragma pack(pop)

/// The talk in a payload; none when the head is cut short or a clip claims more bytes than follow it.
std::optional<CMD_GR_C_TableTalk> readTableTalk(const void* data, std::size_t size);
