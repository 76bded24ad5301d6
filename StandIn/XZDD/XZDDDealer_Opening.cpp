// Between the deal and the first draw: the swap of three cards and the choice of the missing suit, if the room has
// them.
#include "StandIn/XZDD/XZDDDealer.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int kDieFaces = 6;
/// How long a client rolls the dice. A table of hasty bots waits less: a client opens the next choice late enough.
constexpr Seconds kDiceTime{2};
constexpr int kPacesForDice = 3;
/// How long after the notice a client opens the choice of the missing suit.
constexpr Seconds kChoiceDelay{2};

int rollDie(std::mt19937& random) {
    return std::uniform_int_distribution(1, kDieFaces)(random);
}

} // namespace

void XZDDDealer::openSwap() {
    if (!rules().has(XZDD_RULE_HUAN_PAI)) return openMissingSuit();
    enter(Phase::Swap);
    m_hand.swapsByDice = m_handsDealt % 2 == 1;
    m_table.sendToAll(XZDD_SUB_S_HUAN_PAI_NOTICE, {});
    for (Chair chair = 0; chair < kChairCount; ++chair)
        m_autopilot.await(chair, kOfferTime);
}

bool XZDDDealer::onHandIn(Chair chair, const XZDD_HuanCards& cards) {
    if (phase() != Phase::Swap || !xzdd::maySwap(m_hand.seats[chair], cards)) return false;
    m_hand.handedIn[chair] = cards;
    m_autopilot.stopAwaiting(chair);
    if (!m_autopilot.awaitsAnyone()) swapCards();
    return true;
}

// The dice say whether the cards come from the left, from across or from the right. Without dice, it is the left.
void XZDDDealer::swapCards() {
    const int first = rollDie(m_table.random());
    const int second = rollDie(m_table.random());
    const int seatsAway = m_hand.swapsByDice ? 1 + (first + second) % (kChairCount - 1) : 1;
    const auto dice = static_cast<WORD>(first << 8 | second);

    enter(Phase::Dice);
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        const XZDD_HuanCards& given = m_hand.handedIn[chair];
        const XZDD_HuanCards& received = m_hand.handedIn[(chair + seatsAway) % kChairCount];
        for (std::size_t i = 0; i < HUAN_CARD_NUM; ++i) {
            m_hand.seats[chair].remove(given[i]);
            m_hand.seats[chair].add(received[i]);
        }
        if (m_hand.swapsByDice) {
            m_table.send(chair, XZDD_SUB_S_HUAN_PAI_CHENG_DU, XZDD_CMD_S_HuanPaiChengDu{chair, given, received, dice});
        } else {
            m_table.send(chair, XZDD_SUB_S_HUAN_PAI, XZDD_CMD_S_HuanPai{chair, received});
        }
    }
    if (!m_hand.swapsByDice) return openMissingSuit();
    m_table.after(std::min(kDiceTime, kPacesForDice * m_table.pace()), [this] { openMissingSuit(); });
}

void XZDDDealer::openMissingSuit() {
    if (!rules().has(xzdd::kMissingSuit)) return beginPlay();
    enter(Phase::MissingSuit);
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        m_table.send(chair, XZDD_SUB_S_XUAN_QUE_NOTICE,
                     XZDD_CMD_S_XuanQueNotice{chair, kChoiceSeconds, xzdd::shortestSuit(cards(chair))});
        m_autopilot.await(chair, kChoiceDelay + Seconds(kChoiceSeconds));
    }
}

// A player may choose again until everyone has chosen, since the client of one who returns asks again.
bool XZDDDealer::onMissingSuit(Chair chair, BYTE suit) {
    if (phase() != Phase::MissingSuit || suit < CARD_COLOR_TONG || suit > CARD_COLOR_TIAO) return false;
    m_hand.seats[chair].missingSuit = suit;
    m_autopilot.stopAwaiting(chair);
    if (m_autopilot.awaitsAnyone()) return true;

    XZDD_CMD_S_XuanQue chosen{};
    std::ranges::transform(m_hand.seats, chosen.cbQueColor, &xzdd::Seat::missingSuit);
    m_table.sendToAll(XZDD_SUB_S_XUAN_QUE, chosen);
    beginPlay();
    return true;
}

// A replay knows no swap, so it starts from the hands as they are now.
void XZDDDealer::beginPlay() {
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        const Player player = m_table.player(chair);
        m_hand.record.kPlayers.push_back({player.userId, "", player.nickname, cards(chair).hand});
    }
    draw(m_banker);
}

} // namespace standin
