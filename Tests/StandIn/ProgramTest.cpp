#include "Host/ConfigFile.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/Net/MissionLog.h"
#include "Tests/Support/Net/StandInTest.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using StandInProgramTest = NetTest;

TEST_F(StandInProgramTest, ItsPrivateConfigFileLeadsAClientToIt) {
    const std::string file = files.path("config.json");
    ChildProcess program("mahjong-standin", {"--write-config", file, "--seed", "3", "--pace", "0", "--humans", "2"});
    ASSERT_TRUE(eventually([&] { return fs::exists(file); }));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    installDeployment(host::readConfigFile(file));
    MissionLog sink;
    CGPublicNoticMission mission(plazaAddress(), plazaPort());
    mission.setMissionSink(&sink);
    mission.PublicNotice("SleepServer");
    ASSERT_TRUE(runUntil([&] { return !sink.events.empty(); }, 0));
    EXPECT_THAT(sink.events, testing::ElementsAre("SleepServer 0 "));

    program.signal(SIGTERM);
    EXPECT_EQ(program.finish(), 0);
}

TEST_F(StandInProgramTest, APaceThatIsNoTimeFromNoneToAMinuteIsRefused) {
    for (const char* pace : {"nan", "NaN", "inf", "-inf", "-1", "-0.5", "61", "1e9", "0x1", "1s", ""}) {
        ChildProcess program("mahjong-standin", {"--write-config", files.path("config.json"), "--pace", pace});
        EXPECT_NE(program.finish(), 0) << pace;
        EXPECT_THAT(program.logLines(), testing::Contains(testing::HasSubstr("--pace"))) << pace;
        EXPECT_FALSE(fs::exists(files.path("config.json"))) << pace;
    }
}

TEST_F(StandInProgramTest, AFileThatCannotBeWrittenEndsIt) {
    const std::string file = files.path("missing/config.json");
    ChildProcess program("mahjong-standin", {"--write-config", file});
    EXPECT_EQ(program.finish(), 1);
    EXPECT_THAT(program.logLines(), testing::Contains(testing::HasSubstr(file)));
}

} // namespace
