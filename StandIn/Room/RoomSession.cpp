/*
 * Turns the messages of one client link into calls on the server or on the person's room. Until
 * logOn() has set the person, nothing but a logon is accepted; after that, each message is routed
 * by whether the person has a linked seat at that moment. The handlers report whether a message
 * could be read, not whether the request was granted, and onMessage() closes the link on false.
 */
#include "StandIn/Room/RoomSession.h"

#include "Engine/Base/Log.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameFrame.h"
#include "StandIn/Room/Messages.h"

namespace standin {
namespace {

/// Both commands as one number, to switch on.
constexpr DWORD command(WORD main, WORD sub) {
    return DWORD{main} << 16 | sub;
}

} // namespace

void RoomSession::onMessage(WORD main, WORD sub, const Payload& payload) {
    bool understood = false;
    if (!m_person) {
        understood = main == MDM_GR_LOGON && sub == SUB_GR_ROOM_LOGON && logOn(payload);
    } else {
        // Looked up afresh for each message, since the one before may have changed the seat. A
        // person whose seat is kept but has no link is treated as being in the lobby.
        Room* const room = m_server.roomOf(m_person->userId);
        const auto chair = room ? room->chairOf(m_person->userId) : std::nullopt;
        understood = chair && room->isLinked(*chair) ? onSeatedMessage(*room, *chair, main, sub, payload)
                                                     : onLobbyMessage(main, sub, payload);
    }
    if (understood) return;
    engine::logError("the room server cannot read request %d/%d of %zu bytes", main, sub, payload.bytes.size());
    m_link.close();
}

// A link that never logged on has nothing to give back.
void RoomSession::onClosed() {
    if (m_person) m_server.dismiss(*m_person, m_link);
}

bool RoomSession::logOn(const Payload& payload) {
    const auto request = payload.as<CMD_GR_RoomLogon>();
    if (!request) return false;

    Account* const person = m_server.m_venue.state.account(request->dwUserID);
    if (!person || !person->accepts(fieldText(request->szPassword))) {
        m_link.send(MDM_GR_LOGON, SUB_GR_LOGON_FAILURE,
                    Payload(CMD_GR_LogonFailure{}).appendText(gbk("账号或密码错误，请重新登录")));
        m_link.close();
        // The message was readable and has been answered, so this isn't reported as an error.
        return true;
    }
    // Set before admit(), so that a close from here on reaches dismiss().
    m_person = person;
    m_server.admit(*person, m_link);
    return true;
}

// All else is ignored: the quick sit-down that follows every logon, and whatever crossed with the loss of a seat.
bool RoomSession::onLobbyMessage(WORD main, WORD sub, const Payload& payload) {
    switch (command(main, sub)) {
    case command(MDM_GR_PRIVATE, SUB_GR_CREATE_PRIVATE): {
        const auto request = payload.as<CMD_GR_Create_Private>();
        if (request && isFreeToSit()) m_server.create(*m_person, m_link, *request);
        return request.has_value();
    }
    case command(MDM_GR_PRIVATE, SUB_GR_JOIN_PRIVATE): {
        const auto request = payload.as<CMD_GR_Join_Private>();
        if (request && isFreeToSit()) m_server.join(*m_person, m_link, request->dwRoomNum);
        return request.has_value();
    }
    default: return true;
    }
}

// A create or join request is ignored here: its sender has just been led back to the seat that was kept.
bool RoomSession::onSeatedMessage(Room& room, Chair chair, WORD main, WORD sub, const Payload& payload) {
    // The result of a move isn't passed back: a move that the dealer refuses doesn't cost the
    // player the link.
    if (main == MDM_GF_GAME) room.play(chair, sub, payload);

    switch (command(main, sub)) {
    case command(MDM_GR_USER, SUB_GR_STAND_UP): room.standUp(chair); return true;
    case command(MDM_GF_FRAME, SUB_GF_GAME_OPTION): room.showTable(chair); return true;
    case command(MDM_GF_FRAME, SUB_GF_USER_READY): room.getReady(chair); return true;
    case command(MDM_GF_FRAME, SUB_GF_TABLE_TALK): room.talk(chair, payload); return true;
    case command(MDM_GR_PRIVATE, SUB_GR_AGAIN_PRIVATE):
        // Moves the person to another room, so the old room and chair must not be used after it.
        if (room.isOver()) m_server.playAgain(*m_person, m_link, room);
        return true;
    case command(MDM_GR_PRIVATE, SUB_GR_PRIVATE_DISMISS): {
        const auto ballot = payload.as<CMD_GR_Dismiss_Private>();
        if (ballot) room.vote(chair, ballot->cbAgree != 0);
        return ballot.has_value();
    }
    default: return true;
    }
}

// Goes by the room number in the account, where 0 means free, and not by the tables of this
// server.
bool RoomSession::isFreeToSit() {
    if (m_person->roomNumber == 0) return true;
    refuseRequest(m_link, "您在房间 " + std::to_string(m_person->roomNumber) + " 的牌局尚未结束，请先返回该房间");
    return false;
}

} // namespace standin
