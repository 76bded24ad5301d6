/*
 * Starts the client's executables on configs, profiles and packaged files that are whole or
 * spoiled, and judges them by exit status, log lines, the screen and what is left on disk. Where
 * the client should come up, a DrivenClient steers it, and its destructor demands a clean exit and
 * a log without untaken errors. Where the start should fail, or a signal ends the run, a bare
 * ChildProcess is used and the test checks the status itself. The fixture gives each test a
 * temporary folder with a sample config; PackagedClient adds a copy of the program whose resources
 * can be spoiled one by one.
 */
#include "Engine/Graphics/Image.h"
#include "Tests/EndToEnd/Programs.h"
#include "Tests/Support/SampleConfig.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace fs = std::filesystem;

namespace {

class LaunchTest : public testing::Test {
protected:
    // DrivenClient fills in a missing --profile by itself. A bare ChildProcess gets one here, the
    // same for each run within a test.
    std::vector<std::string> arguments(const std::string& configFile) const {
        return {"--config", configFile, "--profile", folder.path("profile")};
    }

    // Has to be declared before config, whose initializer writes into it: members are built in the
    // order of their declaration.
    TempDirectory folder;
    const std::string config = folder.write("config.json", sampleConfig());
};

/// The driven client as it is packaged, beside a files folder of its own that a test may spoil. Its files lead to the
/// build's, so that only what a test changes is copied.
class PackagedClient : public TempDirectory {
public:
    PackagedClient() {
        // The tests' own executable, with links resolved, tells where the build folder is,
        // whatever the working directory.
        const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
        // A link would not do: the client finds its files beside where its executable really lies.
        fs::copy_file(build / "mahjong-drive", program());
        const fs::path files = build / "Resources";
        fs::create_directories(path("Resources"));
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(files)) {
            const fs::path copy = path("Resources") / entry.path().lexically_relative(files);
            // Folders are made anew and only files are linked, so removing or replacing an entry
            // of the copy does not reach into the build's folders. The iterator yields a folder
            // before its contents, so the parent of each link exists by then.
            if (entry.is_directory())
                fs::create_directories(copy);
            else
                fs::create_symlink(entry.path(), copy);
        }
    }

    std::string program() const { return path("mahjong-drive"); }
    void remove(const std::string& file) const { fs::remove(path("Resources/" + file)); }
    void spoil(const std::string& file, std::string_view bytes) const {
        // The link has to go first: a write that followed it would land in the build's own file.
        remove(file);
        write("Resources/" + file, bytes);
    }
};

TEST_F(LaunchTest, TheClientStartsOnTheStandInsConfigAndDrawsAtTheSizeAskedFor) {
    const StandInServers servers;
    DrivenClient client(servers.configFile(), {"--size", "640x400"});
    for (const char* command : {"frames 5", "background", "frames 5", "foreground", "frames 5"})
        client.run(command);
    client.run("shot " + folder.path("first frame.png"));

    const engine::Image shot = engine::Image::load(folder.path("first frame.png")).value();
    EXPECT_EQ(shot.size(), (engine::PixelSize{640, 400}));
    // Column 639 is the last of 640, so this tells whether something was drawn right up to the
    // edge.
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
    // The action may take some frames to show the field, so its effect is polled for and not
    // checked at once.
    EXPECT_TRUE(client.runUntil([&] { return client.shows("Field"); }));
    client.run("tap Field");
    client.run("type 胡了");
    EXPECT_EQ(client.text("Field"), "胡了");

    const WidgetTree tree = client.tree();
    EXPECT_THAT(tree.texts(), Contains("胡了"));
    EXPECT_THAT(tree.find("Open").images(), ElementsAre("Common/ButtonGreen.png"));
    // The layout's Pos of "640 200" is the widget's centre, matched here to within one point.
    EXPECT_NEAR(tree.find("Open").box.centre().y, 200, 1);
}

TEST_F(LaunchTest, WhatStopsTheStartIsOneLineAndAFailureStatus) {
    const std::string missing = folder.path("missing.json");
    const std::string empty = folder.write("empty.json", "{}");
    const std::string noPort = folder.write("no-port.json", sampleConfig(R"({"address": "127.0.0.1"})"));
    // Each case pairs the options with what the single log line must hold. The last one puts the
    // profile below config.json, which is a regular file, so no folder can be made there.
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
            // ElementsAre with one matcher allows exactly one line in the whole log, so even a
            // harmless extra line fails the test.
            EXPECT_THAT(client.logLines(), ElementsAre(line));
        }
    }
}

TEST_F(LaunchTest, AProfileServesOneClientAtATimeAndAKilledOneLeavesItFree) {
    const std::string profile = folder.path("profile");
    const auto second = [&] {
        ChildProcess client("mahjong-drive", arguments(config));
        client.writeLine("frames 1");
        // The reply is read and dropped, since a client that is refused the profile has none to
        // give.
        client.readLine();
        return std::pair(client.finish(), client.logLines());
    };
    {
        // The inner scope keeps the first client, and with it the hold on the profile, alive while
        // the second one tries. Its end frees the profile for the next check.
        DrivenClient first(config, {"--profile", profile});
        first.run("frames 1");
        const auto [status, lines] = second();
        EXPECT_EQ(status, 1);
        EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith("E/"), HasSubstr(profile), HasSubstr("in use"))));
    }
    EXPECT_EQ(second().first, 0);

    ChildProcess killed("mahjong-drive", arguments(config));
    killed.writeLine("frames 1");
    // The answer shows that the client is past its start, and so holds the profile, before it is
    // killed.
    ASSERT_TRUE(killed.readLine());
    killed.signal(SIGKILL);
    // A death by signal is reported as 128 plus the signal's number: 137 for SIGKILL, which is 9.
    EXPECT_EQ(killed.finish(), 128 + SIGKILL);
    const auto [status, lines] = second();
    EXPECT_EQ(status, 0);
    EXPECT_THAT(lines, Not(Contains(StartsWith("E/"))));
}

TEST_F(LaunchTest, TheTemporaryFilesOfSavesThatWereCutShortAreRemovedAtStart) {
    // These names end in a dot and exactly six letters or digits after a file name with an
    // extension; one lies in a subfolder, so the search has to go deeper than the profile itself.
    const std::vector<std::string> leftovers = {"settings.json.AbC123", "settings.json.000000", "share-1.png.xYz789",
                                                "heads/head-7.png.Q1w2E3"};
    // Near misses that have to stay: endings of five and seven characters, a hyphen among the six,
    // nothing before the dot, and "notes.AbC123", where the six characters follow a name without
    // an extension.
    const std::vector<std::string> kept = {
        "settings.json",         "share-1.txt",          "notes.AbC123", "settings.json.AbC12",
        "settings.json.AbC1234", "settings.json.AbC-12", ".AbC123"};
    for (const std::string& name : leftovers)
        folder.write("profile/" + name, "cut short");
    // The settings get real JSON because the client reads them; the word "kept" would not parse.
    for (const std::string& name : kept)
        folder.write("profile/" + name, name == "settings.json" ? R"({"SetBar1": "0.25"})" : "kept");

    DrivenClient client(config, {"--profile", folder.path("profile")});
    client.run("frames 1");
    for (const std::string& name : leftovers)
        EXPECT_FALSE(fs::exists(folder.path("profile/" + name))) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder.path("profile/" + name))) << name;
}

TEST_F(LaunchTest, SettingsThatCannotBeReadAreOneLineAndAreNotWrittenOver) {
    const StandInServers servers;
    const std::string settings = folder.path("profile/settings.json");
    const std::string saved = R"({"SetBar1": "0.25"})";
    // A FIFO cannot be read as a file, whoever runs the test; a file without read rights only stops those who are not
    // the superuser.
    const auto spoilings = std::to_array<std::function<void()>>({
        [&] { ASSERT_EQ(::mkfifo(settings.c_str(), S_IRUSR | S_IWUSR), 0); },
        [&] { fs::create_directories(settings + "/inside"); },
        [&] {
            folder.write("profile/settings.json", saved);
            fs::permissions(settings, fs::perms::none);
        },
    });
    for (const auto& spoil : spoilings) {
        // What the round before left, be it a FIFO or a folder, would get in the way of the next
        // spoiling.
        fs::remove_all(folder.path("profile"));
        fs::create_directories(folder.path("profile"));
        spoil();
        const fs::file_status before = fs::symlink_status(settings);
        // The superuser may read the file in spite of its permissions, so the third spoiling has
        // no effect for him and the round is skipped. A FIFO and a folder are not regular files,
        // so those rounds go on.
        if (::access(settings.c_str(), R_OK) == 0 && fs::is_regular_file(before)) continue;
        {
            // Signing in stores the account's name.
            DrivenClient client(servers.configFile(), {"--profile", folder.path("profile")});
            client.signIn();
            // Taking the expected error also keeps the client's destructor from failing the test
            // over it.
            EXPECT_THAT(client.takeErrors(), ElementsAre(AllOf(HasSubstr(settings), HasSubstr("Cannot read"))));
        }
        // Looked at after the client has ended, so that a write made while it shuts down would
        // show as well.
        const fs::file_status after = fs::symlink_status(settings);
        EXPECT_EQ(after.type(), before.type());
        EXPECT_EQ(after.permissions(), before.permissions());
        if (fs::is_regular_file(after)) {
            // The size stands in for the content, which cannot be read back without read rights.
            EXPECT_EQ(fs::file_size(settings), saved.size());
        }
    }
}

TEST_F(LaunchTest, APackagedFileThatTheFirstScreenNeedsAndCannotBeReadStopsTheStartWithOneLine) {
    {
        // The copy as it is starts, and shows the way in.
        const PackagedClient copy;
        ChildProcess client(copy.program(), arguments(config));
        client.writeLine("wait Button_WeiXinLogon");
        EXPECT_EQ(client.readLine(), "ok");
        EXPECT_EQ(client.finish(), 0);
    }
    // Cut off before its closing tags, so the text is not well-formed XML.
    const std::string broken = "<Scene><Widget Name=\"A\">";
    const std::string notAFont = std::string(4096, 'x');
    // A null content means that the file is removed; otherwise it is replaced by the bytes pointed
    // to.
    const std::pair<std::string, const std::string*> cases[] = {
        {"Script/LumoWidgetSkin.xml", nullptr},
        {"Script/LumoWidgetSkin.xml", &broken},
        {"Script/Skin/Controls.xml", nullptr},
        {"Script/Skin/Basics.xml", &broken},
        {"Script/LumoScriptValue.xml", nullptr},
        {"Script/LumoScriptValueStr.xml", &broken},
        {"Script/LumoScriptValueSame.xml", nullptr},
        {"Script/LumoLogonScence.xml", nullptr},
        {"Script/LumoLogonScence.xml", &broken},
        {"Fonts/default.ttc", nullptr},
        {"Fonts/default.ttc", &notAFont},
    };
    for (const auto& [file, content] : cases) {
        const PackagedClient copy;
        if (content)
            copy.spoil(file, *content);
        else
            copy.remove(file);
        ChildProcess client(copy.program(), arguments(config));
        client.writeLine("wait Button_WeiXinLogon 1");
        // The result is not checked: the client may end before it answers, and the status and the
        // log decide.
        client.readLine();
        EXPECT_EQ(client.finish(), 1) << file;
        // Lines of other levels may stand beside it, but there must be exactly one error, and the
        // next check wants the file named in it.
        EXPECT_THAT(client.logLines(), Contains(StartsWith("E/")).Times(1)) << file;
        EXPECT_THAT(client.logLines(), Contains(AllOf(StartsWith("E/"), HasSubstr(file)))) << file;
    }
}

TEST_F(LaunchTest, ATableWhoseLayoutCannotBeReadIsRefusedOnTheHomeScreenBeforeAnyRoomIsMade) {
    const StandInServers servers;
    const std::string tableText = "牌桌文件已损坏，请重新安装游戏";
    for (const char* file : {"GameBrelMJ/xml/GameScence.xml", "GameBrelMJ/xml/GameScence_THJ.xml",
                             "GameBrelMJ/xml/ScriptValueStr.xml", "GameXZDD/xml/LumoGamePrivateScence.xml"}) {
        // Declared before the client, so that the packaged files outlive the process that runs on
        // them.
        const PackagedClient copy;
        copy.spoil(file, "<Scene><Widget");
        DrivenClient client(servers.configFile(), {}, copy.program());
        client.signIn();
        // Drops the errors logged up to here, so that they do not count against the client when it
        // is destroyed.
        client.takeErrors();

        // The folder of the spoiled file decides the way to the table: one game is entered by
        // creating a room, the other by joining one by number.
        const bool isFirstGame = std::string_view(file).starts_with("GameBrelMJ");
        if (isFirstGame) {
            client.run("tap Button_Show_Create_Private");
            client.run("tap Button_XZCreateRoom");
        } else {
            client.joinRoom("121111");
        }
        EXPECT_TRUE(client.comesToRead("TopMsg", tableText)) << file;
        // A switch to the table gets sixty more frames to happen, so that the checks below do not
        // pass merely by looking too early.
        client.run("frames 60");
        EXPECT_TRUE(client.shows("HomeID")) << file;
        EXPECT_FALSE(client.shows(isFirstGame ? "GameBrelMJPlane" : "GameXZDDPlane")) << file;
        // No link was opened to a game server, so no room was made or sat in.
        EXPECT_THAT(client.logLines(), Not(Contains(HasSubstr("connectGameServer")))) << file;
        // The refusal may be logged as an error, which would otherwise fail the test when the
        // client goes.
        client.takeErrors();
    }
}

TEST_F(LaunchTest, AClientLeftAtOnceStillEndsCleanly) {
    // Its window is then still opening, inside the GL driver, on another thread. Each round leaves a little later,
    // to meet each moment of that.
    for (int round = 0; round < 16; ++round) {
        ChildProcess client("mahjong-drive", arguments(config));
        // The rounds wait 0, 5, 10 and so on up to 75 milliseconds. No command is sent, so nothing
        // holds the client back until its start is over.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 * round));
        EXPECT_EQ(client.finish(), 0) << "round " << round;
    }
}

TEST_F(LaunchTest, NoDisplayIsOneErrorLine) {
    // SDL is held to X11 while the display's name is empty, so there is no window system for it to
    // fall back on.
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
        // The line about running silently shows that the client got past the failed sound driver,
        // so the signal meets a running program. testing::Value turns the matcher into a bool that
        // can be polled.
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
    // Once a frame has been answered the start is over, and with it the removal under test.
    EXPECT_EQ(client.readLine(), "ok");
    EXPECT_EQ(client.finish(), 0);
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path("profile")))
        kept.push_back(entry.path().filename());
    // The client may put files of its own into the profile, so the listing is searched and not
    // compared as a whole.
    EXPECT_THAT(kept, Contains("keep.txt"));
    EXPECT_THAT(kept, testing::Not(Contains(testing::StartsWith("TableTalk"))));
}

} // namespace
