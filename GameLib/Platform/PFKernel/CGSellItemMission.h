// Lets an agent sell room cards to another user, and lists the agent's past sales.
#pragma once

#include "GameLib/Kernel/network/CCallMission.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaService.h"

class CGSellItemMissionSink {
public:
    virtual ~CGSellItemMissionSink() = default;

    /// For a success and a failure alike. The text is UTF-8.
    virtual void onGPSellTimeResoult(int /*code*/, const std::string& /*text*/) {}
    virtual void onGPBackSellOderList(const CMD_GP_BackSellOderList* /*list*/) {}
};

class CGSellItemMission : public CCallMission {
public:
    CGSellItemMission(const std::string& address, int port);

    void setMissionSink(CGSellItemMissionSink* sink) { m_sink = sink; }

    void sellItem(const CMD_GP_SellItem& sale);
    void GetSellRecordList(int userId);

    /// Drops what has not been sent: a sale that went out with some later request would be made unasked, or twice.
    void onEventTCPSocketError(int code) override;

private:
    void Net_SellResult(const void* data, int size);
    void Net_SellRecordList(const void* data, int size);

    CGSellItemMissionSink* m_sink = nullptr;
};
