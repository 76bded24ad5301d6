// Stands between a real room and its dealer, so that a test can go through a hand message by message. The dealer's
// timers run only when the test says so, and what it sends to the person on chair 0 waits until the test passes it on.
#pragma once

#include "Tests/Support/Client/TableTiles.h"
#include "Tests/Support/Net/FakeTable.h"

#include <deque>

class HeldTable final : public FakeTable {
public:
    struct HeldMessage {
        WORD sub = 0;
        standin::Payload payload;
        TableTiles tiles; ///< The dealer's, as it sent this.
    };

    HeldTable(standin::Table& room, std::function<TableTiles()> dealersTiles)
        : m_room(room), m_dealersTiles(std::move(dealersTiles)) {}

    bool holdsMessages() const { return !m_held.empty(); }
    /// Sends the oldest.
    HeldMessage passOnMessage() {
        HeldMessage message = std::move(m_held.front());
        m_held.pop_front();
        m_room.send(0, message.sub, message.payload);
        return message;
    }
    /// As a failing link does.
    void loseMessages() { m_held.clear(); }
    /// Tells the room that the hand is over.
    void passOnResult() { m_room.finishHand(results.back()); }

    void send(Chair chair, WORD sub, const standin::Payload& payload) override {
        if (chair == 0) m_held.push_back({sub, payload, m_dealersTiles()});
    }
    standin::Player player(Chair chair) const override { return m_room.player(chair); }
    bool isOffline(Chair chair) const override { return m_room.isOffline(chair); }
    DWORD rules() const override { return m_room.rules(); }
    std::mt19937& random() override { return m_room.random(); }

private:
    standin::Table& m_room;
    std::function<TableTiles()> m_dealersTiles;
    std::deque<HeldMessage> m_held;
};
