#include "Tests/Fuzz/Support/SeatedClient.h"

#include "Classes/ClientLumo_Kesh/Scene/LumoGameRecord.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoHomeScence.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoLogonScence.h"
#include "Classes/ClientLumo_Kesh/Scene/QuonSellItemScence.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/GameNet/PayMananger.h"
#include "GameLib/Kernel/kernel/server/CServerItem.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameFrame.h"
#include "StandIn/Games.h"
#include "Tests/Support/Client/ClientTest.h"

#include <cstdlib>
#include <optional>

namespace fuzz {

/// The stand-in with the client that it has seated. Its loop is no longer polled once the client sits.
struct SeatedClient::Stand {
    explicit Stand(Table table) : servers({.seed = 1, .pace = {}, .games = standin::allGames()}), native("小明") {
        installDeployment(servers.deployment());
        client.signIn();
        if (table == Table::Brel) {
            client.createRoom();
        } else if (table == Table::XZDD) {
            client.joinRoom(std::to_string(servers.roomServers().at(1)->standingNumber(0)));
            client.run("wait GameXZDDPlane 30");
        }
        heartbeats.reset();
        poller.reset();
        // From here on the log goes to standard error when MAHJONG_FUZZ_LOG is set, and otherwise nowhere, since it
        // only slows the fuzzer down.
        if (std::getenv("MAHJONG_FUZZ_LOG"))
            engine::setLogSink({});
        else
            engine::setLogSink([](auto, auto, auto) {});
    }

    TestFiles files;
    LogCapture log;
    standin::Servers servers;
    host::DesktopNative native;
    InProcessClient client{log};
    std::optional<FramePoller> poller{servers.loop()};
    std::optional<FrameHeartbeats> heartbeats{servers};
};

SeatedClient::SeatedClient(Table table)
    : m_stand(std::make_unique<Stand>(table)), m_room(static_cast<CServerItem&>(*IServerItem::get())),
      m_logon(plazaAddress(), plazaPort()), m_notices(plazaAddress(), plazaPort()),
      m_profile(plazaAddress(), plazaPort()), m_sellersProfile(plazaAddress(), plazaPort()),
      m_records(plazaAddress(), plazaPort()), m_sales(plazaAddress(), plazaPort()), m_shop(plazaAddress(), plazaPort()),
      m_seatQuery(plazaAddress(), plazaPort()) {
    m_logon.setMissionSink(LumoLogonScence::Instance());
    m_notices.setMissionSink(LumoHomeScence::Instance());
    m_profile.setMissionSink(LumoHomeScence::Instance());
    m_sellersProfile.setMissionSink(QuonSellItemScence::Instance());
    m_records.setMissionSink(LumoGameRecord::Instance());
    m_sales.setMissionSink(QuonSellItemScence::Instance());
    m_shop.setMissionSink(PayMananger::Instance());
    m_seatQuery.setMissionSink(UserInfo::Instance());
}

SeatedClient::~SeatedClient() = default;

void SeatedClient::play(const std::vector<Message>& messages) {
    // As a link that has just come up: the table that the last session left closes, and the logon goes out again.
    m_room.IntermitConnect(true);
    m_room.onEventTCPSocketLink();
    for (const Message& message : messages) {
        if (!deliver(message)) break;
    }
}

bool SeatedClient::deliver(const Message& message) {
    runFrames(message.frames & kFrameCount, message.frames & kLongFrames ? 0.5F : kFrame);
    if (message.frames & kToPlaza) {
        deliverToPlaza(message);
        return true;
    }
    if (message.main == MDM_KN_COMMAND && message.sub == SUB_KN_HEARTBEAT) return m_room.onEventTCPHeartTick();
    return m_room.onEventTCPSocketRead(message.main, message.sub, message.payload.data(),
                                       static_cast<int>(message.payload.size()));
}

void SeatedClient::deliverToPlaza(const Message& message) {
    // Each request has a link of its own, on which a hostile plaza may send anything: so every one hears every
    // message, and refuses those that it does not expect.
    ISocketEngineSink* const requests[] = {&m_logon,   &m_notices, &m_profile, &m_sellersProfile,
                                           &m_records, &m_sales,   &m_shop,    &m_seatQuery};
    const int size = static_cast<int>(message.payload.size());
    for (ISocketEngineSink* request : requests)
        request->onEventTCPSocketRead(message.main, message.sub, message.payload.data(), size);
}

SeatedClient& seatedClient(SeatedClient::Table table) {
    static SeatedClient* const client = new SeatedClient(table);
    return *client;
}

} // namespace fuzz
