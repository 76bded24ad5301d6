#include "GameLib/Platform/PFKernel/CGSellItemMission.h"

#include "GameLib/Game/Script/utility.h"

#include <utility>

CGSellItemMission::CGSellItemMission(const std::string& address, int port)
    : CCallMission("CGPAddRankMission", address, port) {
    addNetCall(std::bind_front(&CGSellItemMission::Net_SellResult, this), SUB_GP_OPERATE_SUCCESS);
    addNetCall(std::bind_front(&CGSellItemMission::Net_SellResult, this), SUB_GP_OPERATE_FAILURE);
    addNetCall(std::bind_front(&CGSellItemMission::Net_SellRecordList, this), SUB_GP_SELL_LIST);
}

void CGSellItemMission::sellItem(const CMD_GP_SellItem& sale) {
    request([this, sale] {
        m_saleUnanswered = true;
        send(MDM_GP_SERVICE, SUB_GP_SELL_ITEM, toStream(sale));
    });
}

void CGSellItemMission::GetSellRecordList(int userId) {
    request([this, userId] { send(MDM_GP_SERVICE, SUB_GP_SELL_LIST, CMD_GP_QueryUser{static_cast<DWORD>(userId)}); });
}

void CGSellItemMission::onEventTCPSocketError(int code) {
    if (!std::exchange(m_saleUnanswered, false) || !awaitsReply()) {
        CCallMission::onEventTCPSocketError(code);
        clearCall();
        return;
    }
    logEvent("onEventTCPSocketError");
    stopAwaiting();
    clearCall();
    if (m_sink) m_sink->onGPSellAnswerLost();
}

void CGSellItemMission::Net_SellResult(const void* data, int size) {
    const auto result = readOperateResult(data, size);
    if (!result) return;
    m_saleUnanswered = false;
    if (m_sink) m_sink->onGPSellTimeResoult(result->code, utility::a_u8(result->szDescribeString));
    stop();
}

void CGSellItemMission::Net_SellRecordList(const void* data, int size) {
    const auto list = fromStream<CMD_GP_BackSellOderList>(data, size);
    if (m_sink) m_sink->onGPBackSellOderList(&list);
    stop();
}
