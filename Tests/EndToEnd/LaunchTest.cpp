#include "Engine/Graphics/Image.h"
#include "Tests/EndToEnd/Programs.h"
#include "Tests/Support/SampleConfig.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class LaunchTest : public testing::Test {
protected:
    std::vector<std::string> arguments(const std::string& configFile) const {
        return {"--config", configFile, "--profile", folder.path("profile")};
    }

    TempDirectory folder;
    const std::string config = folder.write("config.json", sampleConfig());
};

TEST_F(LaunchTest, TheClientStartsOnTheStandInsConfigAndDrawsAtTheSizeAskedFor) {
    const StandInServers servers;
    DrivenClient client(servers.configFile(), {"--size", "640x400"});
    for (const char* command : {"frames 5", "background", "frames 5", "foreground", "frames 5"})
        client.run(command);
    client.run("shot " + folder.path("first frame.png"));

    const engine::Image shot = engine::Image::load(folder.path("first frame.png")).value();
    EXPECT_EQ(shot.size(), (engine::PixelSize{640, 400}));
    EXPECT_NE(shot.at(639, 0).rgb(), engine::kBlack);
    EXPECT_THAT(client.answer("shot " + folder.path("no/such/folder.png")), StartsWith("error "));
}

TEST_F(LaunchTest, ALayoutIsWorkedByTheNamesOfItsWidgets) {
    const std::string layout = folder.write("layout.xml", R"(<Scene>
        <Widget Name="Open" SkinTempName="ButtonGreen">
            <Property Key="Pos" Value="640 200"/>
            <Action Key="Show" Value="Field"/>
        </Widget>
        <Widget Name="Field" SkinTempName="Edit">
            <Property Key="Pos" Value="640 500"/>
            <Property Key="Visible" Value="false"/>
        </Widget>
    </Scene>)");
    DrivenClient client(
        folder.write("layout.json", sampleConfig(sampleScriptValues(R"("UITest": ")" + layout + "\""))));

    EXPECT_FALSE(client.shows("Field"));
    client.run("tap Open");
    EXPECT_TRUE(client.runUntil([&] { return client.shows("Field"); }));
    client.run("tap Field");
    client.run("type 胡了");
    EXPECT_EQ(client.text("Field"), "胡了");

    const WidgetTree tree = client.tree();
    EXPECT_THAT(tree.texts(), Contains("胡了"));
    EXPECT_THAT(tree.find("Open").images(), ElementsAre("Common/ButtonGreen.png"));
    EXPECT_NEAR(tree.find("Open").box.centre().y, 200, 1);
}

TEST_F(LaunchTest, WhatStopsTheStartIsOneLineAndAFailureStatus) {
    const std::string missing = folder.path("missing.json");
    const std::string empty = folder.write("empty.json", "{}");
    const std::string noPort = folder.write("no-port.json", sampleConfig(R"({"address": "127.0.0.1"})"));
    const std::pair<std::vector<std::string>, testing::Matcher<std::string>> cases[] = {
        {arguments(missing), HasSubstr(missing)},
        {arguments(empty), AllOf(HasSubstr(empty), HasSubstr("script_values"))},
        {arguments(noPort), AllOf(HasSubstr(noPort), HasSubstr("script_values.Port"))},
        {{"--config", config, "--profile", config + "/profile"}, HasSubstr("profile")},
    };
    for (const char* program : {"mahjong", "mahjong-drive"}) {
        for (const auto& [options, line] : cases) {
            ChildProcess client(program, options);
            EXPECT_EQ(client.finish(), 1);
            EXPECT_THAT(client.logLines(), ElementsAre(line));
        }
    }
}

TEST_F(LaunchTest, AClientLeftAtOnceStillEndsCleanly) {
    // Its window is then still opening, inside the GL driver, on another thread. Each round leaves a little later,
    // to meet each moment of that.
    for (int round = 0; round < 16; ++round) {
        ChildProcess client("mahjong-drive", arguments(config));
        std::this_thread::sleep_for(std::chrono::milliseconds(5 * round));
        EXPECT_EQ(client.finish(), 0) << "round " << round;
    }
}

TEST_F(LaunchTest, NoDisplayIsOneErrorLine) {
    ChildProcess client("mahjong", arguments(config), {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ""}});
    EXPECT_EQ(client.finish(), 1);
    EXPECT_THAT(client.logLines(), Contains(StartsWith("E/")).Times(1));
}

// A hang-up too, as when the terminal that started it closes.
TEST_F(LaunchTest, TheClientRunsWithoutSoundUntilItIsAskedToStop) {
    for (const int stop : {SIGTERM, SIGINT, SIGHUP}) {
        ChildProcess client("mahjong", arguments(config),
                            {{"SDL_VIDEODRIVER", "offscreen"},
                             {"SDL_AUDIODRIVER", "none-such"},
                             {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}});
        ASSERT_TRUE(eventually([&] { return testing::Value(client.logLines(), Contains(HasSubstr("silently"))); }));
        client.signal(stop);
        EXPECT_EQ(client.finish(), 0) << "signal " << stop;
    }
}

TEST_F(LaunchTest, TheVoiceClipsThatAKilledRunLeftAreRemovedAtTheStart) {
    for (const char* name : {"TableTalk2.arm", "TableTalk2.wav", "TableTalk31.wav", "keep.txt"})
        folder.write(std::string("profile/") + name, "x");
    ChildProcess client("mahjong-drive", arguments(config));
    client.writeLine("frames 1");
    EXPECT_EQ(client.readLine(), "ok");
    EXPECT_EQ(client.finish(), 0);
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path("profile")))
        kept.push_back(entry.path().filename());
    EXPECT_THAT(kept, Contains("keep.txt"));
    EXPECT_THAT(kept, testing::Not(Contains(testing::StartsWith("TableTalk"))));
}

} // namespace
