#include "GameLib/Platform/PFDefine/Packet.h"
#include "StandIn/Plaza/PlazaSession.h"

#include <algorithm>

namespace standin {
namespace {

constexpr std::size_t kListedRooms = 50;

} // namespace

void PlazaSession::sendNotice(const CMD_GP_QueryNotice& request) {
    const auto notice = m_state.notices.find(fieldText(request.szKey));
    if (notice == m_state.notices.end())
        fail("没有这条公告");
    else
        succeed(notice->second, SUB_GP_PUBLIC_NOTICE);
}

// The newest first, and without their hands.
void PlazaSession::sendRecordList(const CMD_GP_QueryUser& request) {
    tagPrivateRandTotalRecordList list;
    const auto& rooms = m_state.battleRecords();
    for (auto room = rooms.rbegin(); room != rooms.rend() && list.kRecord.size() < kListedRooms; ++room) {
        if (std::ranges::count(room->kUserID, static_cast<int>(request.dwUserID)) == 0) continue;
        list.kRecord.emplace_back(*room).kRecordChild.clear();
    }
    reply(SUB_GP_RECORD_LIST, toStream(list));
}

// The client has no handler for a failure here, so an unknown id gets an empty record.
void PlazaSession::sendRoomRecord(const CMD_GP_QueryRecord& request) {
    const auto& rooms = m_state.battleRecords();
    const auto found = std::ranges::find(rooms, int{request.iRecordID}, &tagPrivateRandTotalRecord::iRecordID);
    auto room = found != rooms.end() ? *found : tagPrivateRandTotalRecord{};

    // The record travels in one packet. When a long room outgrows it, the earliest hands lose their replays.
    for (auto& hand : room.kRecordChild) {
        if (toStream(room).size() <= SIZE_TCP_PAYLOAD) break;
        hand.kRecordData.clear();
    }
    reply(SUB_GP_RECORD_TOTAL, toStream(room));
}

void PlazaSession::sendHandRecord(const CMD_GP_QueryRecord& request) {
    tagPrivateRandRecordChild wanted;
    for (const auto& room : m_state.battleRecords()) {
        for (const auto& hand : room.kRecordChild) {
            if (hand.iChildID == request.iRecordID) wanted = hand;
        }
    }
    reply(SUB_GP_RECORD_CHILD, toStream(wanted));
}

} // namespace standin
