/*
 * Runs the client against servers that live in the same process. The fixture first builds the
 * servers, then installs their deployment for the client, and only then can a test add an account
 * and log it on. Room servers get their heartbeats from the engine's scheduler, so these follow
 * the frames' time and not the real clock.
 */
#include "Tests/Support/Net/StandInTest.h"

#include "Engine/Base/Scheduler.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Platform/PFKernel/CGPLoginMission.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <set>

void installDeployment(const Deployment& deployment) {
    Deployment::current() = deployment;
    for (const auto& entry : deployment.scriptValues) {
        // The value is a variant, and the generic lambda calls setValue with the type that it
        // holds at the moment.
        std::visit([&](const auto& value) { ScriptDataManager::getInterface()->setValue(entry.first, value); },
                   entry.second);
    }
}

standin::Room& roomOf(const standin::Servers& servers, const standin::Account& user) {
    for (const auto& server : servers.roomServers()) {
        if (standin::Room* room = server->roomOf(user.userId)) return *room;
    }
    // Callers get a reference, so there is no way to return "no room".
    throw std::logic_error("the user holds no seat");
}

std::vector<int> roomLinks(const standin::Servers& servers) {
    std::set<int> ports;
    for (const auto& server : servers.roomServers())
        ports.insert(server->port());
    // A test opens few files, so the descriptors in use are all low.
    constexpr int kMostDescriptors = 1024;
    std::vector<int> links;
    for (int descriptor = 0; descriptor < kMostDescriptors; ++descriptor) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        // The call fails for a number that is not open, is no socket or has no peer, which skips
        // it. The peer's port is in network byte order, hence ntohs.
        if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.sin_family == AF_INET &&
            ports.contains(ntohs(peer.sin_port)))
            links.push_back(descriptor);
    }
    return links;
}

FrameHeartbeats::FrameHeartbeats(const standin::Servers& servers) {
    engine::Scheduler::instance().schedule("heartbeats", this, [this, &servers](float dt) {
        m_sinceLast += dt;
        if (m_sinceLast < 1) return;
        // What exceeds a second is dropped: frames of 0.4 s give a heartbeat at every third, after
        // 1.2 s, and a single frame of 3 s gives one, not three.
        m_sinceLast = 0;
        for (const auto& server : servers.roomServers())
            server->sendHeartbeats();
    });
}

FrameHeartbeats::~FrameHeartbeats() {
    // The scheduled function uses this object and the servers, so it must not outlive them.
    engine::Scheduler::instance().unschedule("heartbeats", this);
}

StandInTest::StandInTest(const standin::Options& options) : servers(options) {
    installDeployment(servers.deployment());
}

standin::Account& StandInTest::addAccount(const std::string& nickname) {
    // The running number gives each account a name of its own.
    return state.addPerson(joinedText("WeiXin", ++m_accounts), servers.deployment().accountPassword,
                           standin::gbk(nickname));
}

void StandInTest::logOn(const standin::Account& account) {
    struct Sink : IGPLoginMissionSink {
        void onGPLoginComplete() override { complete = true; }
        bool complete = false;
    } sink;

    CMD_GP_LogonAccounts request;
    setFieldText(request.szAccounts, account.name);
    setFieldText(request.szPassword, account.password);

    // Declared after the sink that it is given, so it is destroyed before it.
    CGPLoginMission mission(plazaAddress(), plazaPort());
    mission.setMissionSink(&sink);
    mission.loginAccount(request);
    ASSERT_TRUE(runUntil([&] { return sink.complete; })) << "the logon did not complete";
}
