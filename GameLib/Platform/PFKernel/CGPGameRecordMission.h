// Fetches the battle records: the rooms that a user has played, one room with its hands, or one hand.
#pragma once

#include "GameLib/Kernel/network/CCallMission.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaService.h"

/// A record lasts for the call only.
class CGGameRecordSink {
public:
    virtual ~CGGameRecordSink() = default;

    virtual void onGPBackGameRecordList(const tagPrivateRandTotalRecordList* /*list*/) {}
    virtual void onGPBackGameTotalRecord(const tagPrivateRandTotalRecord* /*room*/) {}
    virtual void onGPBackGameChildRecord(const tagPrivateRandRecordChild* /*hand*/) {}
};

class CGPGameRecordMission : public CCallMission {
public:
    CGPGameRecordMission(const std::string& address, int port);

    void setMissionSink(CGGameRecordSink* sink) { m_sink = sink; }

    void GetGameRecordList(int userId);
    void GetPrivateRandTotalRecord(int recordId);
    void GetPrivateRandChildRecord(int childId);

private:
    void CB_GetGameRecordList(int userId);
    void Net_GetGameRecordList(const void* data, int size);
    void Net_GetTotalRecord(const void* data, int size);
    void Net_GetChildRecord(const void* data, int size);

    CGGameRecordSink* m_sink = nullptr;
};
