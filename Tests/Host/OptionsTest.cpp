/*
 * Checks what a command line becomes: a profile folder, which also depends on the environment, a
 * window size, or an exit code. The environment is shared by the whole process, so each profile
 * test sets or clears the variables that it relies on.
 */
#include "Host/Options.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// Puts the program's name and a configuration before the arguments. An int in the result is the
// exit code for a command line that was not accepted.
std::variant<host::Options, int> parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), {"mahjong", "--config", "c.json"});
    return host::parseOptions(static_cast<int>(arguments.size()), arguments.data(), "");
}

std::string profileFor(std::vector<const char*> arguments) {
    return std::get<host::Options>(parse(std::move(arguments))).profile;
}

TEST(Options, EachUserHasAProfileUnderTheDataHomeUnlessOneIsNamed) {
    ::setenv("HOME", "/home/me", 1);
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(profileFor({"--user", "ann"}), "/home/me/.local/share/mahjong/user-ann");

    ::setenv("XDG_DATA_HOME", "/data", 1);
    // Each slash becomes an underscore, so the name stays a single folder and its dots cannot lead
    // out of /data/mahjong.
    EXPECT_EQ(profileFor({"--user", "/../../x"}), "/data/mahjong/user-_.._.._x");
    EXPECT_EQ(profileFor({"--user", "ann", "--profile", "here"}), "here");
}

TEST(Options, WithoutAHomeInTheEnvironmentTheProfileIsUnderTheAccountsHome) {
    ::unsetenv("XDG_DATA_HOME");
    const std::string expected = std::string(::getpwuid(::getuid())->pw_dir) + "/.local/share/mahjong/user-ann";
    ::unsetenv("HOME");
    EXPECT_EQ(profileFor({"--user", "ann"}), expected);
    // An empty or relative HOME counts as none.
    for (const char* home : {"", "relative/home"}) {
        ::setenv("HOME", home, 1);
        EXPECT_EQ(profileFor({"--user", "ann"}), expected) << home;
    }
}

TEST(Options, TheSizeIsTwoSensibleNumbers) {
    EXPECT_EQ(std::get<host::Options>(parse({"--size", "960x540"})).size, (engine::Size{960, 540}));
    for (const char* size : {"960", "960x", "x540", "0x0", "960x540x2", "960x-540", "99999999999x540", "wide"})
        EXPECT_NE(std::get<int>(parse({"--size", size})), 0) << size;
}

} // namespace
