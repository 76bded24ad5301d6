/*
 * Parses the command line into Options and fills in what was not given. The size is checked while
 * CLI11 parses, so a bad one is reported like any other mistake. The default profile is worked out
 * afterwards, because its path contains the user name.
 */
#include "Host/Options.h"

#include "Engine/Base/Log.h"

#include <CLI/CLI.hpp>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace host {
namespace {

constexpr const char* kDefaultUser = "雀友";
constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

// from_chars must use up the whole text, so "1280px" fails. An empty text or a number too large
// for int leaves side at 0, which the range check rejects.
float parseSide(std::string_view text) {
    int side = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, side).ptr != end || side < kShortestSide || side > kLongestSide)
        throw CLI::ValidationError("--size", "must be WxH, each from " + std::to_string(kShortestSide) + " to " +
                                                 std::to_string(kLongestSide));
    return static_cast<float>(side);
}

// Splits at the first "x": "1280x720" gives 1280 and 720. Without an "x" the height is read from
// an empty text and rejected, and in "1280x720x2" the rest, "720x2", is no number.
engine::Size parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const float width = parseSide(text.substr(0, cross));
    return {width, parseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

// An unset variable and an empty one look the same to the callers.
std::string environmentValue(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

/// $HOME, or else the home directory that the account database gives. Empty when neither is an absolute path.
std::string homeDirectory() {
    if (std::string home = environmentValue("HOME"); home.starts_with('/')) return home;
    const passwd* const account = ::getpwuid(::getuid());
    if (account && account->pw_dir && account->pw_dir[0] == '/') return account->pw_dir;
    return {};
}

/// One for each user, since a profile remembers who signed in. Empty when there is no home to put it in.
std::string defaultProfile(std::string user) {
    std::string dataHome = environmentValue("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, like an unset one; otherwise the profile would depend
    // on the working directory.
    if (!dataHome.starts_with('/')) {
        const std::string home = homeDirectory();
        if (home.empty()) return {};
        dataHome = home + "/.local/share";
    }
    // Keeps the name a single folder: "a/b" becomes "user-a_b" instead of a folder within a
    // folder.
    std::ranges::replace(user, '/', '_');
    return dataHome + "/mahjong/user-" + user;
}

} // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv, const std::string& description) {
    Options options;
    // Set before parsing, so it stays unless --user replaces it.
    options.user = kDefaultUser;

    CLI::App app(description);
    app.add_option("--config", options.configFile, "The deployment's config file; ./run makes one for local play")
        ->type_name("FILE")
        ->required();
    app.add_option("--profile", options.profile, "Where settings and caches are kept (default: under $XDG_DATA_HOME)")
        ->type_name("DIR");
    app.add_option("--user", options.user, "Who the WeChat sign-in answers as")->type_name("NAME");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = parseSize(text); },
           "The size of the window (default: 1280x720)")
        ->type_name("WxH");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports a request for help as a ParseError. Its exit() prints the fitting
        // text and returns the status, which is 0 for help.
        return app.exit(error);
    }
    if (options.profile.empty()) options.profile = defaultProfile(options.user);
    if (options.profile.empty()) {
        engine::logError("There is no home directory to keep the profile in: name one with --profile DIR");
        return EXIT_FAILURE;
    }
    return options;
}

} // namespace host
