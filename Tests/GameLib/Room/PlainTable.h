// A table scene that draws nothing and keeps what it is told.
#pragma once

#include "GameLib/Game/Game/GameBase.h"
#include "Tests/Support/Net/RoomClient.h"

#include <deque>

// Hooks itself into a RoomClient as the table to show and records each callback in public members
// for the tests to compare. Room, scene and totals describe the current showing only; votes and
// talks pile up over the table's whole life.
class PlainTable : public GameBase {
public:
    struct Talk {
        WORD chair;
        BYTE type;
        std::string text;
        bool operator==(const Talk&) const = default;
    };

    explicit PlainTable(RoomClient& client) : GameBase(0, 0) {
        // Both callbacks hold this pointer, so the table must stay in place for as long as the
        // client may call them.
        client.showTable = [this](WORD /*kind*/) {
            shown = true;
            ++timesShown;
            // Cleared at each showing, so that a value found later must have come since then.
            room = {};
            scene.reset();
            totals.reset();
            return this;
        };
        client.hideTable = [this] { shown = false; };
    }

    /// In the order of the seats.
    std::vector<DWORD> userIds() const {
        std::vector<DWORD> ids;
        for (const GamePlayer* player : players())
            ids.push_back(player->GetUserID());
        return ids;
    }
    // Without a player of its own the table reports US_LEFT.
    BYTE myStatus() const { return getSelfGamePlayer() ? getSelfGamePlayer()->GetUserStatus() : US_LEFT; }

    bool IsInGame() override { return shown; }
    // A deque does not move its elements when it grows at the end, so the pointers handed out stay
    // valid.
    GamePlayer* CreatePlayer(IClientUserItem* item) override { return &m_seats.emplace_back(*this, item); }
    // The seats belong to m_seats and live until the table goes, so nothing is freed here.
    void DeletePlayer(GamePlayer* /*player*/) override {}
    bool OnEventSceneMessage(BYTE status, bool /*lookon*/, const void* data, int size) override {
        scene = {status, fieldText({static_cast<const char*>(data), static_cast<std::size_t>(size)})};
        return true;
    }
    void OnSocketSubPrivateRoomInfo(const CMD_GF_Private_Room_Info* info) override { room = *info; }
    void OnSocketSubPrivateDismissInfo(const CMD_GF_Private_Dismiss_Info* info) override { votes.push_back(*info); }
    void OnSocketSubPrivateEnd(const CMD_GF_Private_End_Info* info) override {
        GameBase::OnSocketSubPrivateEnd(info);
        totals = *info;
    }

    bool shown = false;
    int timesShown = 0;
    // Status and text of the last scene message; empty until one arrives.
    std::optional<std::pair<int, std::string>> scene;
    CMD_GF_Private_Room_Info room;
    std::vector<CMD_GF_Private_Dismiss_Info> votes;
    std::optional<CMD_GF_Private_End_Info> totals;
    std::vector<Talk> talks;

private:
    class Seat : public GamePlayer {
    public:
        Seat(PlainTable& table, IClientUserItem* item) : GamePlayer(item), m_table(table) {}
        void showTalkState(const CMD_GR_C_TableTalk* talk) override {
            // The chair is looked up when the talk arrives, and the text is kept as a copy.
            m_table.talks.push_back({GetChairID(), talk->cbType, talk->text()});
        }

    private:
        PlainTable& m_table;
    };

    std::deque<Seat> m_seats;
};
