// A table for testing a dealer without a room or sockets: it keeps what is sent, and its timers run when told to.
#pragma once

#include "StandIn/Room/Dealer.h"

#include <algorithm>
#include <map>

class FakeTable : public standin::Table {
public:
    using Chair = standin::Chair;
    using Seconds = standin::Seconds;

    struct Message {
        Chair chair;
        WORD sub;
        standin::Payload payload;
    };

    explicit FakeTable(std::uint32_t seed = 1) : m_random(seed) {}

    /// Moves the clock to the earliest timer and runs it; false when there is none.
    bool runNextTimer();
    /// Moves the clock on, and runs the timers that fall due on the way.
    void advance(Seconds time);

    /// The record of the last such message to the chair.
    template <class Record>
    std::optional<Record> last(Chair chair, WORD sub) const {
        const auto found = std::find_if(sent.rbegin(), sent.rend(), [&](const Message& message) {
            return message.chair == chair && message.sub == sub;
        });
        return found != sent.rend() ? found->payload.template as<Record>() : std::nullopt;
    }

    void send(Chair chair, WORD sub, const standin::Payload& payload) override {
        sent.push_back({chair, sub, payload});
    }
    standin::Player player(Chair chair) const override { return {chair + 1U, "Player" + std::to_string(chair)}; }
    bool isBot(Chair chair) const override { return bots.at(chair); }
    bool isOffline(Chair chair) const override { return offline.at(chair); }
    DWORD rules() const override { return ruleMask; }
    Seconds pace() const override { return thinkingTime; }
    std::mt19937& random() override { return m_random; }
    TimerId after(Seconds delay, std::function<void()> task) override;
    void cancel(TimerId timer) override;
    void finishHand(standin::HandResult result) override;

    standin::ByChair<bool> bots{false, true, true, true};
    standin::ByChair<bool> offline{};
    DWORD ruleMask = 0;
    Seconds thinkingTime{1};

    std::vector<Message> sent; ///< To every chair, those of bots included.
    std::vector<standin::HandResult> results;

private:
    std::mt19937 m_random;
    Seconds m_now{};
    TimerId m_lastTimer = 0;
    std::map<std::pair<Seconds, TimerId>, std::function<void()>> m_timers; ///< By when they are due.
};
