// Where a game plugs into the room server. The room keeps the seats, the readiness, the votes and the totals; its
// dealer plays the hands, and sees no more of the room than a Table.
#pragma once

#include "StandIn/Net/EventLoop.h"
#include "StandIn/Net/Payload.h"

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace standin {

using Chair = WORD;
inline constexpr Chair kChairCount = 4;

template <class T>
using ByChair = std::array<T, kChairCount>;

struct Player {
    DWORD userId = 0;
    std::string nickname; ///< In GBK, as it goes on the wire.
};

/// What the room totals count for a player, in the order that they show it.
struct Statistics {
    int selfDrawnWins = 0;
    int winsOnDiscard = 0;
    int discardsWonOn = 0; ///< Whoever has most is the room's best shooter.
    int concealedKongs = 0;
    int exposedKongs = 0;
};

struct HandResult {
    ByChair<int> scores{};
    ByChair<Statistics> statistics{};
    datastream replay;
};

/// Nothing here calls the dealer back before it returns.
class Table {
public:
    using TimerId = EventLoop::TimerId;

    virtual ~Table() = default;

    /// Sends a game message. Bots get none, nor do people whose table is not on their screen: a scene catches them up.
    virtual void send(Chair chair, WORD sub, const Payload& payload) = 0;
    void sendToAll(WORD sub, const Payload& payload) {
        for (Chair chair = 0; chair < kChairCount; ++chair)
            send(chair, sub, payload);
    }

    /// All chairs are taken while a hand runs, by the same players for as long as the dealer lives.
    virtual Player player(Chair chair) const = 0;
    /// The dealer makes a bot's moves.
    virtual bool isBot(Chair chair) const = 0;
    /// A person whose seat is kept while the link is down. The dealer decides how long the hand waits for them.
    virtual bool isOffline(Chair chair) const = 0;

    /// The rule mask that the room was opened with.
    virtual DWORD rules() const = 0;
    /// How long a bot thinks. May be zero.
    virtual Seconds pace() const = 0;
    /// The same for the same --seed.
    virtual std::mt19937& random() = 0;

    /// Runs the task once, later, unless it is cancelled or the hand or the room ends first.
    virtual TimerId after(Seconds delay, std::function<void()> task) = 0;
    /// Does nothing for a timer that has run or never was.
    virtual void cancel(TimerId timer) = 0;

    /// To be called once the game's own end message has been sent.
    virtual void finishHand(HandResult result) = 0;
};

/// What puts a game on the screen of a player who sits down or returns.
struct GameScene {
    BYTE status = 0;
    Payload record;
};

/// One for each room, so it can carry the banker from hand to hand. A dismissal ends it in mid-hand, without a call.
class Dealer {
public:
    virtual ~Dealer() = default;

    /// All four are seated and ready.
    virtual void startHand() = 0;
    /// A person's game message during a hand; its content is unchecked. False refuses it, which the room logs.
    virtual bool onMessage(Chair chair, WORD sub, const Payload& payload) = 0;
    /// Asked at any time, before the first hand and between hands too.
    virtual GameScene scene(Chair chair) const = 0;
    /// During a hand: the person's link is down, or they are back and have just been sent their scene.
    virtual void onOffline(Chair /*chair*/) {}
    virtual void onReturn(Chair /*chair*/) {}
};

/// The table outlives the dealer.
using DealerFactory = std::function<std::unique_ptr<Dealer>(Table& table)>;

/// A room with bots that is there from the start and opens again under the same number after each use.
struct StandingRoom {
    std::string label; ///< Printed with the room's number.
    DWORD rules = 0;
    int hands = 4;
};

/// A game and how it is offered. Each gets a room server of its own.
struct GameKind {
    WORD id = 0;
    std::string name;
    DealerFactory makeDealer;
    /// With none, players create the rooms, which cost room cards. Standing rooms are free. A room of either
    /// kind that ends after a hand or more enters the battle records.
    std::vector<StandingRoom> standingRooms;
    /// The script value that tells a client the id, for a game whose kind it does not know by itself.
    std::string idKey{};
};

} // namespace standin
