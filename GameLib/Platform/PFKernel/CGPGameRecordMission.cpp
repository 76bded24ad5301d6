/*
 * Fetches battle records from the plaza server at three levels: a user's list, one room and one
 * hand. Each public getter hands request() a function that sends the query, and the reply comes
 * back under the same sub command to the Net_ method registered for it in the constructor. That
 * method decodes the stream, passes the result to the sink if there is one, and stops the mission.
 */
#include "GameLib/Platform/PFKernel/CGPGameRecordMission.h"

#include "Engine/Base/Log.h"

CGPGameRecordMission::CGPGameRecordMission(const std::string& address, int port)
    : CCallMission("CGPGameRecordMission", address, port) {
    addNetCall(std::bind_front(&CGPGameRecordMission::Net_GetGameRecordList, this), SUB_GP_RECORD_LIST);
    addNetCall(std::bind_front(&CGPGameRecordMission::Net_GetTotalRecord, this), SUB_GP_RECORD_TOTAL);
    addNetCall(std::bind_front(&CGPGameRecordMission::Net_GetChildRecord, this), SUB_GP_RECORD_CHILD);
}

void CGPGameRecordMission::GetGameRecordList(int userId) {
    engine::logInfo("CGPGameRecordMission::GetGameRecordList\n");
    // The id is captured by value, so the function stays valid even if it runs after this method
    // has returned.
    request([this, userId] { CB_GetGameRecordList(userId); });
}

void CGPGameRecordMission::CB_GetGameRecordList(int userId) {
    engine::logInfo("CGPGameRecordMission::CB_GetGameRecordList\n");
    send(MDM_GP_SERVICE, SUB_GP_RECORD_LIST, CMD_GP_QueryUser{static_cast<DWORD>(userId)});
}

void CGPGameRecordMission::GetPrivateRandTotalRecord(int recordId) {
    engine::logInfo("CGPGameRecordMission::GetGameRecordVideo\n");
    request([this, recordId] { send(MDM_GP_SERVICE, SUB_GP_RECORD_TOTAL, CMD_GP_QueryRecord{0, recordId}); });
}

void CGPGameRecordMission::GetPrivateRandChildRecord(int childId) {
    engine::logInfo("CGPGameRecordMission::GetPrivateRandChildRecord\n");
    // Rooms and hands are asked for with the same record; only the sub command tells the server
    // which kind of id it holds.
    request([this, childId] { send(MDM_GP_SERVICE, SUB_GP_RECORD_CHILD, CMD_GP_QueryRecord{0, childId}); });
}

void CGPGameRecordMission::Net_GetGameRecordList(const void* data, int size) {
    engine::logInfo("CGPGameRecordMission::Net_GetGameRecordList\n");
    const auto list = fromStream<tagPrivateRandTotalRecordList>(data, size);
    // The sink gets a pointer to a local object, which is gone once this method returns, so it
    // must copy whatever it wants to keep.
    if (m_sink) m_sink->onGPBackGameRecordList(&list);
    stop();
}

void CGPGameRecordMission::Net_GetTotalRecord(const void* data, int size) {
    const auto room = fromStream<tagPrivateRandTotalRecord>(data, size);
    if (m_sink) m_sink->onGPBackGameTotalRecord(&room);
    stop();
}

void CGPGameRecordMission::Net_GetChildRecord(const void* data, int size) {
    // Decodes a single hand, the same type that a room's record holds in kRecordChild.
    const auto hand = fromStream<tagPrivateRandRecordChild>(data, size);
    if (m_sink) m_sink->onGPBackGameChildRecord(&hand);
    stop();
}
