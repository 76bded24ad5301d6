/*
 * Loads functions from shared libraries at run time and checks that this happens on first use,
 * once, and that failure gives a null table. Each test declares a library with a function that
 * fills in the table of pointers; asking for the functions sets off the load. The C library serves
 * as the one that is present.
 */
#include "Engine/Base/SharedLibrary.h"

#include "Tests/Support/LogCapture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string_view>

using namespace engine;

namespace {

// Evaluated while compiling. The string_view makes the comparison one of text rather than of
// addresses.
static_assert(std::string_view(fileForMajorVersion(8, {{7, "libold.so.4"}, {8, "libnew.so.5"}})) == "libnew.so.5");

struct Text {
    decltype(&std::strlen) length = nullptr;
};

// Counts how often the table is filled, which shows that later requests reuse the first load.
int starts = 0;

bool bindLength(const Symbols& symbols, Text& text) {
    ++starts;
    return symbols.bind(text.length, "strlen");
}

TEST(SharedLibrary, ALibraryUsedBeforeItIsLoadedAheadLoadsOnceOnTheThreadThatUsesIt) {
    starts = 0;
    Library<Text>& library = Library<Text>::declare("libc.so.6", "text", bindLength);
    EXPECT_FALSE(library.hasLoaded());
    const Text* const text = library.functions();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(library.hasLoaded());
    EXPECT_EQ(text->length("four"), 4U);
    EXPECT_EQ(library.functions(), text);
    library.loadAhead(); // Too late to matter.
    EXPECT_EQ(library.functions(), text);
    EXPECT_EQ(starts, 1);
}

TEST(SharedLibrary, WhatIsMissingIsOneLineAndFindsNothing) {
    struct Case {
        const char* file;
        const char* function;
        const char* line;
        bool isError;
    };
    for (const auto& [file, function, line, isError] : {
             Case{"libnone-such.so.0", "strlen", "No sound, as libnone-such.so.0 cannot be loaded", false},
             Case{"libc.so.6", "no_such_function", "libc.so.6 has no no_such_function", true},
         }) {
        // Made anew for each case, so the lines checked below belong to that case alone.
        const LogCapture log;
        // Static because the function given to the library captures nothing. It has to be set
        // before the functions are asked for, as it is read then.
        static const char* wanted = nullptr;
        wanted = function;
        Library<Text>& library = Library<Text>::declare(
            file, "sound", [](const Symbols& symbols, Text& text) { return symbols.bind(text.length, wanted); });
        EXPECT_EQ(library.functions(), nullptr) << file;
        EXPECT_TRUE(library.hasLoaded());
        EXPECT_EQ(library.functions(), nullptr) << "tried again";
        // A single line after two requests: the failure is remembered and not reported again.
        EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr(line)));
        EXPECT_EQ(log.errors().size(), isError ? 1U : 0U) << file;
    }
}

TEST(SharedLibrary, OneThatDoesNotStartFindsNothing) {
    // As a libcurl whose start fails.
    Library<Text>& library = Library<Text>::declare("libc.so.6", "text", [](const Symbols& symbols, Text& text) {
        // The binding itself succeeds here, so it is the returned false alone that withholds the
        // table.
        symbols.bind(text.length, "strlen");
        return false;
    });
    EXPECT_EQ(library.functions(), nullptr);
}

} // namespace
