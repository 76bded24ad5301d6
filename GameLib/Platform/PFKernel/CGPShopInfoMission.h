// Reports paid orders to the plaza server, and shows its answer in the top banner.
#pragma once

#include "GameLib/Kernel/network/CCallMission.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaService.h"

class CGShopInfoMissionSink {
public:
    virtual ~CGShopInfoMissionSink() = default;

    virtual void onGPShopInfoListResult(const CMD_GP_BackShopInfo* /*shop*/) {}
};

class CGPShopInfoMission : public CCallMission {
public:
    CGPShopInfoMission(const std::string& address, int port);

    void setMissionSink(CGShopInfoMissionSink* sink) { m_sink = sink; }

    void UpShopOder(const CMD_GP_UpShopOder& order);
    void GetShopInfoList();

private:
    void Net_ShopInfoList(const void* data, int size);
    void Net_OrderResult(bool accepted, const void* data, int size);

    CGShopInfoMissionSink* m_sink = nullptr;
};
