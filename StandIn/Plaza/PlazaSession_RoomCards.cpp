/*
 * Moves room cards between accounts and decides who may pass them on. modifySpreader() gives a
 * user an agent number, without which sell() refuses; sell() records the transfer with the seller,
 * where sendSales() finds it. takeOrder() adds cards and keeps the order in the shared State, so
 * that a repeat is recognised. The checks come before the changes, so a refused request leaves the
 * balances as they were.
 */
#include "StandIn/Plaza/PlazaSession.h"

#include <algorithm>
#include <charconv>

namespace standin {
namespace {

constexpr std::size_t kKeptSales = 100;

/// What every order buys. The stand-in takes the payment on trust.
constexpr SCORE kRoomCardsPerOrder = 10;

std::optional<DWORD> parseId(std::string_view text) {
    DWORD id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // from_chars() stops at the first character that is no digit, so the end is compared too: "12"
    // gives 12, but "12a" gives nothing. Empty text and a number too large for a DWORD set the
    // error.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(id) : std::nullopt;
}

} // namespace

// The request names only the user who is changed, not the one who asks.
void PlazaSession::modifySpreader(const CMD_GP_ModifySpreader& request) {
    Account* const account = authorisedAccount(request.dwUserID, fieldText(request.szPassword));
    if (!account) return;
    const auto spreaderId = parseId(fieldText(request.szSpreader));
    if (!spreaderId) return fail("代理编号无效");

    account->spreaderId = *spreaderId;
    // The number kNoAgent takes the role away again, after which sell() refuses this user.
    const std::string text = gbk(*spreaderId == kNoAgent ? "已取消代理" : "已设为代理");
    reply(SUB_GP_SPREADER_RESULT, Payload(CMD_GP_SpreaderResoult{}).appendText(text));
}

void PlazaSession::sell(const CMD_GP_SellItem& request) {
    Account* const seller = authorisedAccount(request.dwUserID, request.strPassword);
    // The second lookup is skipped when the first has failed, so one failure goes out, whichever
    // account is refused.
    Account* const buyer = seller ? knownAccount(request.dwTargetID) : nullptr;
    if (!buyer) return;
    if (seller->spreaderId == kNoAgent) return fail("只有代理才能转让房卡");
    if (buyer == seller) return fail("不能转让给自己");
    if (request.dwItemType != ITEM_ROOM_CARD || request.dwItemCount == 0) return fail("转让数量无效");
    // Keeps the balance from falling below zero: with 5 cards, a sale of 5 leaves 0 and a sale of
    // 6 is refused.
    if (request.dwItemCount > seller->roomCards) return fail("房卡不足");

    seller->roomCards -= request.dwItemCount;
    buyer->roomCards += request.dwItemCount;
    seller->sales.insert(seller->sales.begin(), {.iDestID = static_cast<int>(buyer->userId),
                                                 .iNum = static_cast<int>(request.dwItemCount),
                                                 .strDestName = buyer->nickname,
                                                 .kTime = localTime()});
    // New sales go in at the front, so the cut drops the oldest: the 101st sale pushes out the
    // first.
    seller->sales.resize(std::min(seller->sales.size(), kKeptSales));
    succeed(joinedText("已转让", request.dwItemCount, "张房卡"));
}

void PlazaSession::sendSales(const CMD_GP_QueryUser& request) {
    CMD_GP_BackSellOderList list;
    // An unknown user gets an empty list, not a failure.
    if (const Account* const seller = m_state.account(request.dwUserID)) list.kItems = seller->sales;
    reply(SUB_GP_SELL_LIST, toStream(list));
}

void PlazaSession::sendShop(const CMD_GP_QueryShop& request) {
    if (authorisedAccount(request.dwUserID, fieldText(request.szPassword))) {
        reply(SUB_GP_SHOP_INFO, toStream(CMD_GP_BackShopInfo{}));
    }
}

void PlazaSession::takeOrder(const CMD_GP_UpShopOder& request) {
    Account* const account = knownAccount(request.dwUserID);
    if (!account) return;
    // Compares the streamed bytes, so two orders are the same when everything they put on the wire
    // is equal.
    const auto isSame = [&](const CMD_GP_UpShopOder& order) { return toStream(order) == toStream(request); };
    if (std::ranges::any_of(m_state.shopOrders, isSame)) return fail("该订单已经处理过了");

    m_state.shopOrders.push_back(request);
    account->roomCards += kRoomCardsPerOrder;
    succeed(joinedText("购买成功，获得", kRoomCardsPerOrder, "张房卡"));
}

} // namespace standin
