/*
 * Turns a table talk payload of varying length into a full fixed-size record, or none when the
 * size cannot fit.
 */
#include "GameLib/Platform/PFDefine/msg/CMD_GameFrame.h"

std::optional<CMD_GR_C_TableTalk> readTableTalk(const void* data, std::size_t size) {
    if (size < TALK_HEAD_SIZE || size > sizeof(CMD_GR_C_TableTalk)) return std::nullopt;
    const auto talk = readPadded<CMD_GR_C_TableTalk>(data, size);
    // The check above guarantees at least TALK_HEAD_SIZE bytes, so this unsigned subtraction
    // cannot wrap.
    if (talk.cbType == TALK_VOICE && talk.dwVoiceSize > size - TALK_HEAD_SIZE) return std::nullopt;
    return talk;
}
