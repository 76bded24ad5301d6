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
    /// A sale reached the link and its answer was lost with it: the server may have made it or not.
    virtual void onGPSellAnswerLost() {}
};

class CGSellItemMission : public CCallMission {
public:
    CGSellItemMission(const std::string& address, int port);

    void setMissionSink(CGSellItemMissionSink* sink) { m_sink = sink; }

    void sellItem(const CMD_GP_SellItem& sale);
    void GetSellRecordList(int userId);

    /// Drops what has not been sent: a sale that went out with some later request would be made unasked, or twice.
    /// A sale that was sent and not answered is no plain failure, and goes to the sink as such.
    void onEventTCPSocketError(int code) override;

private:
    void Net_SellResult(const void* data, int size);
    void Net_SellRecordList(const void* data, int size);

    CGSellItemMissionSink* m_sink = nullptr;
    bool m_saleUnanswered = false;
};
