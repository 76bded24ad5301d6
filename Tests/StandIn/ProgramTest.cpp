#include "Engine/Storage/Files.h"
#include "Host/ConfigFile.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/Net/MissionLog.h"
#include "Tests/Support/Net/StandInTest.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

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

// The certificate that the config names lies beside it, and goes with the servers however they are told to stop.
TEST_F(StandInProgramTest, EveryStopSignalEndsItCleanlyAndTakesItsCertificate) {
    for (const int stop : {SIGTERM, SIGINT, SIGHUP}) {
        const std::string file = files.path(joinedText("config-", stop, ".json"));
        ChildProcess program("mahjong-standin", {"--write-config", file});
        ASSERT_TRUE(eventually([&] { return fs::exists(file); }));
        const std::string certificate = host::readConfigFile(file).caFile;
        EXPECT_EQ(fs::path(certificate).parent_path(), fs::path(file).parent_path());
        EXPECT_EQ(fs::status(certificate).permissions(), fs::perms::owner_read | fs::perms::owner_write);

        program.signal(stop);
        EXPECT_EQ(program.finish(), 0) << "signal " << stop;
        EXPECT_FALSE(fs::exists(certificate)) << "signal " << stop;
    }
}

TEST_F(StandInProgramTest, AKilledRunLeavesOneCertificateWhichTheNextReplaces) {
    const std::string file = files.path("config.json");
    const auto certificates = [&] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(files.path()))
            if (entry.path().extension() == ".pem") found.push_back(entry.path());
        return found;
    };
    for (int run = 0; run < 3; ++run) {
        fs::remove(file);
        ChildProcess program("mahjong-standin", {"--write-config", file});
        ASSERT_TRUE(eventually([&] { return fs::exists(file); }));
        program.signal(SIGKILL);
        program.finish();
        EXPECT_EQ(certificates().size(), 1U) << "after run " << run;
    }
}

// As root it would otherwise turn a device into a file that holds the config.
TEST_F(StandInProgramTest, ItWritesItsConfigOverNothingButARegularFile) {
    const std::string folder = files.path("folder");
    fs::create_directory(folder);
    const std::string pipe = files.path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string target = files.write("target", "kept");
    const std::string link = files.path("link");
    fs::create_symlink(target, link);
    std::vector<std::string> paths{folder, pipe, link};
    // Only a privileged user may make a device, and the same one as /dev/null harms nothing.
    const std::string device = files.path("device");
    if (mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) paths.push_back(device);

    for (const std::string& path : paths) {
        const fs::file_type before = fs::symlink_status(path).type();
        ChildProcess program("mahjong-standin", {"--write-config", path});
        EXPECT_EQ(program.finish(), 1) << path;
        EXPECT_THAT(program.logLines(), testing::ElementsAre(testing::HasSubstr(path)));
        EXPECT_EQ(fs::symlink_status(path).type(), before) << path;
    }
    EXPECT_EQ(engine::Files::instance().read(target), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(files.path()), {}), std::ssize(paths) + 1) << "nothing else written";
}

TEST_F(StandInProgramTest, AFileThatCannotBeWrittenEndsIt) {
    const std::string file = files.path("missing/config.json");
    ChildProcess program("mahjong-standin", {"--write-config", file});
    EXPECT_EQ(program.finish(), 1);
    EXPECT_THAT(program.logLines(), testing::Contains(testing::HasSubstr(file)));
}

} // namespace
