#include "GameLib/Platform/PFKernel/CGPShopInfoMission.h"

#include "Engine/Base/Log.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/utility.h"

CGPShopInfoMission::CGPShopInfoMission(const std::string& address, int port)
    : CCallMission("CGPShopInfoMission", address, port) {
    addNetCall(std::bind_front(&CGPShopInfoMission::Net_ShopInfoList, this), SUB_GP_SHOP_INFO);
    addNetCall(std::bind_front(&CGPShopInfoMission::Net_OrderResult, this, true), SUB_GP_OPERATE_SUCCESS);
    addNetCall(std::bind_front(&CGPShopInfoMission::Net_OrderResult, this, false), SUB_GP_OPERATE_FAILURE);
}

void CGPShopInfoMission::UpShopOder(const CMD_GP_UpShopOder& order) {
    request([this, order] { send(MDM_GP_SERVICE, SUB_GP_SHOP_ORDER, toStream(order)); });
}

void CGPShopInfoMission::GetShopInfoList() {
    request([this] {
        const CGlobalUserInfo* const user = CGlobalUserInfo::GetInstance();
        CMD_GP_QueryShop query{user->getUserID(), {}};
        setFieldText(query.szPassword, user->getPassword());
        send(MDM_GP_SERVICE, SUB_GP_QUERY_SHOP, query);
    });
}

void CGPShopInfoMission::Net_ShopInfoList(const void* data, int size) {
    engine::logInfo("CGPShopInfoMission::Net_ShopInfoList\n");
    const auto shop = fromStream<CMD_GP_BackShopInfo>(data, size);
    stop();
    if (m_sink) m_sink->onGPShopInfoListResult(&shop);
}

void CGPShopInfoMission::Net_OrderResult(bool accepted, const void* data, int size) {
    const auto result = readOperateResult(data, size);
    if (!result) return;
    NoticeMsg::Instance()->ShowTopMsg(utility::a_u8(result->szDescribeString));
    if (accepted) UserInfo::Instance()->reqAccountInfo(0);
    stop();
}
