// Writes the fuzzers' seeds from real games: what the stand-in's plaza and Brel room send to a player who logs on,
// opens a room and lets the server play for them, a return in the middle of a hand, and the room's battle record;
// the XZDD room's welcome with a hand that bots play; the replay records of hands; and a voice clip. Run again when
// the protocol changes:
//
//     build/fuzz-record-seeds Tests/Fuzz/Seeds
#include "Classes/ClientLumo_Kesh/Game/Rules/CMD_BrelMJ.h"
#include "GameLib/GameNet/VoiceCodec.h"
#include "GameLib/Platform/PFDefine/Text.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameFrame.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaLogon.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaService.h"
#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"
#include "StandIn/Games.h"
#include "StandIn/Plaza/PlazaSession.h"
#include "StandIn/Room/RoomSession.h"
#include "StandIn/Servers.h"
#include "Tests/Fuzz/Support/Messages.h"
#include "Tests/Fuzz/Support/SeatedClient.h"
#include "Tests/Support/Net/FakeTable.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

using fuzz::Message;

/// The client's end of a link, which keeps what the server sends, a frame before each message.
class RecordingLink final : public standin::Connection {
public:
    explicit RecordingLink(BYTE frames = 1) : m_frames(frames) {}

    void send(WORD main, WORD sub, const standin::Payload& payload) override {
        messages.push_back({m_frames, main, sub, {payload.bytes.begin(), payload.bytes.end()}});
    }
    void close() override {}
    std::string peerAddress() const override { return standin::kLoopback; }

    std::size_t count(WORD main, WORD sub) const {
        return static_cast<std::size_t>(std::ranges::count_if(
            messages, [&](const Message& message) { return message.main == main && message.sub == sub; }));
    }

    std::vector<Message> messages;

private:
    BYTE m_frames;
};

class Recorder {
public:
    explicit Recorder(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    void write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = m_folder / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        std::cout << path.string() << ": " << bytes.size() << " bytes\n";
    }

private:
    std::filesystem::path m_folder;
};

/// Bots that think a little, so that a second link can come in the middle of a hand.
standin::Options options(standin::Seconds pace = {}) {
    return {.seed = 1, .pace = pace, .games = standin::allGames()};
}

/// Polls the servers until the condition holds. Throws after half a minute.
void serveUntil(standin::Servers& servers, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the stand-in did not get there");
        servers.loop().poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

standin::Account& addPlayer(standin::Servers& servers) {
    return servers.state().addPerson("WeiXin1", servers.deployment().accountPassword, standin::gbk("小明"));
}

void logOn(standin::RoomSession& session, const standin::Account& player, WORD kind = BrelMJ_KIND_ID) {
    CMD_GR_RoomLogon logon{};
    logon.dwUserID = player.userId;
    setFieldText(logon.szPassword, player.password);
    logon.wKindID = kind;
    session.onMessage(MDM_GR_LOGON, SUB_GR_ROOM_LOGON, logon);
}

/// As the login screen does at the plaza.
void logOn(standin::PlazaSession& session, const standin::Account& player) {
    CMD_GP_LogonAccounts logon;
    setFieldText(logon.szAccounts, player.name);
    setFieldText(logon.szPassword, player.password);
    session.onMessage(MDM_GP_LOGON, SUB_GP_LOGON_ACCOUNTS, logon);
}

/// Opens a room, gets ready, and has the server play for the player.
void openAndPlay(standin::RoomSession& session, const RecordingLink& link, standin::Servers& servers) {
    session.onMessage(MDM_GR_PRIVATE, SUB_GR_CREATE_PRIVATE, CMD_GR_Create_Private{});
    session.onMessage(MDM_GF_FRAME, SUB_GF_GAME_OPTION, CMD_GF_GameOption{});
    session.onMessage(MDM_GF_FRAME, SUB_GF_USER_READY, {});
    serveUntil(servers, [&] { return link.count(MDM_GF_GAME, SUB_S_GAME_START) > 0; });
    session.onMessage(MDM_GF_GAME, SUB_C_TRUSTEE, CMD_C_Trustee{1});
}

/// A quarter of a second of a falling tone.
voice::Samples tone() {
    voice::Samples samples(voice::kSampleRate / 4);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double hertz = 600 - 300.0 * static_cast<double>(i) / static_cast<double>(samples.size());
        samples[i] =
            static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * hertz * static_cast<double>(i) / voice::kSampleRate));
    }
    return samples;
}

/// Says something at the table, which the room sends back to the speaker too.
void talk(standin::RoomSession& session, BYTE type, const std::string& text, const std::string& clip = {}) {
    CMD_GR_C_TableTalk message{};
    message.cbType = type;
    setFieldText(message.szText, text);
    message.dwVoiceSize = static_cast<DWORD>(clip.size());
    std::ranges::copy(clip, message.cbVoice);
    session.onMessage(MDM_GF_FRAME, SUB_GF_TABLE_TALK, standin::Payload(&message, TALK_HEAD_SIZE + clip.size()));
}

/// The whole of a hand, from the room's logon to the game's end, with a word of each kind of talk.
std::vector<Message> recordHand() {
    standin::Servers servers(options());
    const standin::Account& player = addPlayer(servers);
    RecordingLink link;
    standin::RoomSession session(*servers.roomServers().at(0), link);
    logOn(session, player);
    openAndPlay(session, link, servers);
    talk(session, TALK_VOICE, {}, voice::encodeAmr(tone()));
    talk(session, TALK_TEXT, "hello");
    talk(session, TALK_PHRASE, "1");
    talk(session, TALK_EMOTICON, "smile");
    serveUntil(servers, [&] { return link.count(MDM_GF_GAME, SUB_S_GAME_END) > 0; });
    session.onClosed();
    return link.messages;
}

/// A second link that logs on in the middle of a hand, and what it gets until the hand ends.
std::vector<Message> recordReturn() {
    constexpr std::size_t kDiscardsBefore = 12;
    standin::Servers servers(options(standin::Seconds(0.02)));
    const standin::Account& player = addPlayer(servers);
    RecordingLink first;
    standin::RoomSession firstSession(*servers.roomServers().at(0), first);
    logOn(firstSession, player);
    openAndPlay(firstSession, first, servers);
    serveUntil(servers, [&] { return first.count(MDM_GF_GAME, SUB_S_OUT_CARD) >= kDiscardsBefore; });

    RecordingLink second;
    standin::RoomSession secondSession(*servers.roomServers().at(0), second);
    logOn(secondSession, player);
    secondSession.onMessage(MDM_GF_FRAME, SUB_GF_GAME_OPTION, CMD_GF_GameOption{});
    // A return ends the trusteeship.
    secondSession.onMessage(MDM_GF_GAME, SUB_C_TRUSTEE, CMD_C_Trustee{1});
    serveUntil(servers, [&] { return second.count(MDM_GF_GAME, SUB_S_GAME_END) > 0; });
    secondSession.onClosed();
    firstSession.onClosed();
    return second.messages;
}

/// A room played to its end: its welcome and last hand with the room's totals, and then what the plaza's battle
/// records tell of it, replays included.
struct PlayedRoom {
    std::vector<Message> room;
    std::vector<Message> records;
};

PlayedRoom recordRoom() {
    constexpr std::size_t kHands = 4;
    standin::Servers servers(options());
    const standin::Account& player = addPlayer(servers);
    RecordingLink link;
    standin::RoomSession session(*servers.roomServers().at(0), link);
    logOn(session, player);
    openAndPlay(session, link, servers);
    for (std::size_t hand = 1; hand < kHands; ++hand) {
        serveUntil(servers, [&] { return link.count(MDM_GF_GAME, SUB_S_GAME_END) == hand; });
        session.onMessage(MDM_GF_FRAME, SUB_GF_USER_READY, {});
        serveUntil(servers, [&] { return link.count(MDM_GF_GAME, SUB_S_GAME_START) > hand; });
        session.onMessage(MDM_GF_GAME, SUB_C_TRUSTEE, CMD_C_Trustee{1});
    }
    serveUntil(servers, [&] { return link.count(MDM_GR_PRIVATE, SUB_GF_PRIVATE_END) > 0; });
    session.onClosed();

    const auto isStart = [](const Message& message) {
        return message.main == MDM_GF_GAME && message.sub == SUB_S_GAME_START;
    };
    PlayedRoom played;
    const auto firstStart = std::ranges::find_if(link.messages, isStart);
    const auto lastStart = std::find_if(link.messages.rbegin(), link.messages.rend(), isStart).base() - 1;
    played.room.assign(link.messages.begin(), firstStart);
    played.room.insert(played.room.end(), lastStart, link.messages.end());

    RecordingLink plaza(fuzz::kToPlaza | 1);
    standin::PlazaSession records(plaza, servers.state());
    logOn(records, player);
    records.onMessage(MDM_GP_SERVICE, SUB_GP_RECORD_LIST, standin::Payload(&player.userId, sizeof player.userId));
    const tagPrivateRandTotalRecord& room = servers.state().battleRecords().at(0);
    records.onMessage(MDM_GP_SERVICE, SUB_GP_RECORD_TOTAL, CMD_GP_QueryRecord{0, room.iRecordID});
    records.onMessage(MDM_GP_SERVICE, SUB_GP_RECORD_CHILD, CMD_GP_QueryRecord{0, room.kRecordChild.back().iChildID});
    played.records = plaza.messages;
    return played;
}

/// What the plaza answers to a logon, and to the home screen's and the battle records' requests.
std::vector<Message> recordPlaza() {
    standin::Servers servers(options());
    const standin::Account& player = addPlayer(servers);
    RecordingLink link(fuzz::kToPlaza | 1);
    standin::PlazaSession session(link, servers.state());

    logOn(session, player);
    session.onMessage(MDM_GP_SERVICE, SUB_GP_ACCOUNT_INFO, standin::Payload(&player.userId, sizeof player.userId));
    session.onMessage(MDM_GP_SERVICE, SUB_GP_QUERY_INDIVIDUAL, standin::Payload(&player.userId, sizeof player.userId));
    CMD_GP_QueryNotice notice{};
    setFieldText(notice.szKey, "LUMO_KESH_NOTICE");
    session.onMessage(MDM_GP_SERVICE, SUB_GP_QUERY_NOTICE, notice);
    session.onMessage(MDM_GP_SERVICE, SUB_GP_RECORD_LIST, standin::Payload(&player.userId, sizeof player.userId));
    session.onClosed();
    return link.messages;
}

/// A hand that bots play alone at a table of the game with that index, in a standing room's rules if it has one.
class BotsHand {
public:
    explicit BotsHand(std::size_t game) {
        const standin::GameKind kind = standin::allGames().at(game);
        if (!kind.standingRooms.empty()) m_table.ruleMask = kind.standingRooms.front().rules;
        m_table.bots.fill(true);
        const auto dealer = kind.makeDealer(m_table);
        dealer->startHand();
        while (m_table.results.empty() && m_table.runNextTimer()) {
        }
        if (m_table.results.empty()) throw std::runtime_error("the hand did not end");
    }

    /// What chair 0 was sent.
    std::vector<Message> messages() const {
        std::vector<Message> sent;
        for (const FakeTable::Message& message : m_table.sent) {
            if (message.chair == 0)
                sent.push_back(
                    {1, MDM_GF_GAME, message.sub, {message.payload.bytes.begin(), message.payload.bytes.end()}});
        }
        return sent;
    }
    std::string replay() const {
        const datastream& record = m_table.results.front().replay;
        return {record.data(), record.size()};
    }

private:
    FakeTable m_table;
};

/// The real room's welcome into a standing XZDD room, up to the table's scene, and then a hand as its dealer deals
/// it. A person would have to play every turn of a real one.
std::vector<Message> recordXZDDHand() {
    constexpr std::size_t kXZDD = 1;
    standin::Servers servers(options());
    const standin::Account& player = addPlayer(servers);
    standin::RoomServer& server = *servers.roomServers().at(kXZDD);
    RecordingLink link;
    standin::RoomSession session(server, link);
    logOn(session, player, server.game().id);
    session.onMessage(MDM_GR_PRIVATE, SUB_GR_JOIN_PRIVATE, CMD_GR_Join_Private{server.standingNumber(0)});
    session.onMessage(MDM_GF_FRAME, SUB_GF_GAME_OPTION, CMD_GF_GameOption{});
    serveUntil(servers, [&] { return link.count(MDM_GR_PRIVATE, SUB_GF_PRIVATE_ROOM_INFO) > 0; });
    session.onClosed();

    std::vector<Message> messages = link.messages;
    std::ranges::copy(BotsHand(kXZDD).messages(), std::back_inserter(messages));
    return messages;
}

/// The packet fuzzer's form: a read size, no damage, and the messages.
std::string asPacketInput(const std::vector<Message>& messages, std::size_t count) {
    constexpr char kEnciphered = 1;
    constexpr char kReadSize = 3;
    const std::vector<Message> first(messages.begin(),
                                     messages.begin() + static_cast<std::ptrdiff_t>(std::min(count, messages.size())));
    return std::string{kEnciphered, kReadSize, 0} + fuzz::writeMessages(first);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " SEED_FOLDER\n";
        return 2;
    }
    const Recorder seeds(argv[1]);

    const auto hand = recordHand();
    seeds.write("brel-table/hand.bin", fuzz::writeMessages(hand));
    seeds.write("brel-table/return.bin", fuzz::writeMessages(recordReturn()));
    const auto plaza = recordPlaza();
    seeds.write("brel-table/plaza.bin", fuzz::writeMessages(plaza));
    seeds.write("packets/hand.bin", asPacketInput(hand, 40));
    seeds.write("packets/plaza.bin", asPacketInput(plaza, plaza.size()));
    const PlayedRoom room = recordRoom();
    seeds.write("brel-table/room-end.bin", fuzz::writeMessages(room.room));
    seeds.write("brel-table/records.bin", fuzz::writeMessages(room.records));
    seeds.write("xzdd-table/hand.bin", fuzz::writeMessages(recordXZDDHand()));
    seeds.write("replay/brel.bin", BotsHand(0).replay());
    seeds.write("replay/xzdd.bin", BotsHand(1).replay());
    seeds.write("voice/tone.amr", voice::encodeAmr(tone()));
    seeds.write("voice/tone.wav", voice::encodeWav(tone()));
    return 0;
}
