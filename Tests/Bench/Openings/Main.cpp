// The longest frame of each screen's opening, with the client and the stand-in in this process and every frame drawn
// as the client's own frame loop draws it. Each frame is timed from the touch that it answers, or from its start, to
// the end of its drawing. It prints one line a screen, "opening NAME MILLISECONDS", for the bench to read; a screen
// that cannot be reached ends the run with a failure.
#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoScenceManager.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Base/SharedLibrary.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"
#include "StandIn/Games.h"
#include "Tests/Classes/BrelPlay.h"
#include "Tests/Drive/Driver.h"
#include "Tests/Support/Client/ClientTest.h"
#include "Tests/Support/Client/XZDDRoom.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

/// What is left to see of a screen that has opened: its pictures, and the animations that bring it in.
constexpr const char* kSettling = "frames 60";

/// As ClientTest, but the stand-in's own work in each frame, which a player's client does not do, is left out of it.
class Openings : public testing::Test {
protected:
    Openings() {
        Deployment::current() = servers.deployment();
        engine::Scheduler::instance().schedule("stand-in", this, [this](float dt) {
            const Clock::time_point began = Clock::now();
            servers.loop().poll();
            m_sinceHeartbeats += dt;
            if (m_sinceHeartbeats >= 1) {
                m_sinceHeartbeats = 0;
                for (const auto& server : servers.roomServers())
                    server->sendHeartbeats();
            }
            m_standIn += std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        });
        Driver::observeFrames([this](Clock::time_point began) {
            engine::Director::instance().drawFrameIfNeeded();
            glFinish();
            const double took = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
            m_longest = std::max(m_longest, took + std::exchange(m_beforeFrame, 0) - std::exchange(m_standIn, 0));
        });
    }
    ~Openings() override {
        Driver::observeFrames(nullptr);
        engine::Scheduler::instance().unschedule("stand-in", this);
    }

    standin::Room& myRoom() { return roomOf(servers, *servers.state().account(UserInfo::Instance()->getUserID())); }

    /// Runs the commands and prints the longest of their frames. What `arrives` does first, as a message from the
    /// server would, counts to the first frame.
    void time(const char* screen, std::initializer_list<std::string> commands,
              const std::function<void()>& arrives = nullptr) {
        m_longest = 0;
        if (arrives) {
            const Clock::time_point began = Clock::now();
            arrives();
            m_beforeFrame = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        }
        for (const std::string& command : commands)
            client.run(command);
        std::printf("opening %s %.3f\n", screen, m_longest);
        std::fflush(stdout);
    }

    /// Opens a panel of the home screen, and closes it again.
    void timePanel(const char* screen, const std::string& button, const std::string& close) {
        time(screen, {"tap " + button, kSettling});
        client.run("tap " + close);
        client.run(kSettling);
    }

    /// From the first frame of the login screen to the home screen.
    void timeHome() {
        client.run("wait Button_WeiXinLogon");
        // As the client's own frame loop has it once its first frame is up.
        engine::SharedLibrary::loadEveryOneAhead();
        client.run(kSettling);
        client.run(kSettling);
        time("Home", {"tap Button_WeiXinLogon", "wait Button_Show_Create_Private 30", kSettling});
    }

    TestFiles files;
    LogCapture log;
    standin::Servers servers{{.seed = 1, .pace = {}, .games = standin::allGames()}};
    InProcessClient client{log};
    BrelByTouch player{client, [this]() -> standin::BrelDealer& { return brelDealer(myRoom()); }};

private:
    host::DesktopNative m_native{"小明"};
    float m_sinceHeartbeats = 0;
    double m_standIn = 0;
    double m_longest = 0;
    double m_beforeFrame = 0;
};

TEST_F(Openings, OfTheLobbyAndTheBrelTable) {
    timeHome();
    timePanel("CreatePanel", "Button_Show_Create_Private", "Button_CreateClose");
    timePanel("JoinPanel", "Button_Show_Join_Private", "Button_JoinClose");
    timePanel("SettingsPanel", "Button_HomeSet", "Button_SetClose");
    time("Records", {"tap Button_zhanji", kSettling});
    client.run("back");
    client.run(kSettling);
    time("Replay", {"wait GameRecordControlPlane", "frames 150"}, startMadeUpReplay);
    LumoScenceManager::Instance()->InHomeScence();
    client.run(kSettling);

    client.run("tap Button_Show_Create_Private");
    client.run("tap Button_PrivatePlayCout0");
    client.run("tap Button_GameRule1");
    time("BrelTable", {"tap Button_XZCreateRoom", "wait GameBrelMJPlane 30", kSettling});
    player.playHand();
    time("Settlement", {"wait GameJieSuanNode", kSettling});
    client.run("tap BrelMJButton_JieSuanClose");
    client.run("wait BrelMJButton_Ready");

    CMD_GF_Private_End_Info totals;
    totals.lPlayerWinLose = {6, -2, -2, -2};
    totals.cbCounters.assign(MAX_PLAYER * PRIVATE_COUNTERS_PER_CHAIR, 1);
    time("Totals", {"wait PrivateEndPlane", kSettling},
         [&] { BrelMJGameScence::Instance()->OnSocketSubPrivateEnd(&totals); });
}

TEST_F(Openings, OfTheXZDDTable) {
    timeHome();
    const std::string number = xzddRoomNumber(servers, 0);
    client.run("tap Button_Show_Join_Private");
    for (const char digit : number.substr(0, number.size() - 1))
        client.run(std::string("tap JoinRoomPlane:Button_JoinNum Idex=") + digit);
    time("XZDDTable",
         {std::string("tap JoinRoomPlane:Button_JoinNum Idex=") + number.back(), "wait GameXZDDPlane 30", kSettling});
}

} // namespace
