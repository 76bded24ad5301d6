#include "Engine/Base/SharedLibrary.h"

#include "Tests/Support/LogCapture.h"

#include <gmock/gmock.h>

#include <cstring>

using namespace engine;

namespace {

TEST(SharedLibrary, BindsTheLibrarysOwnFunctions) {
    const LogCapture log;
    const SharedLibrary library("libc.so.6", "text");
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(library.bind(length, "strlen"));
    EXPECT_EQ(length("four"), 4U);
    decltype(&std::strlen) missing = &std::strlen;
    EXPECT_FALSE(library.bind(missing, "no_such_function"));
    EXPECT_EQ(missing, nullptr);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("libc.so.6 has no no_such_function")));
}

TEST(SharedLibrary, OneThatCannotBeLoadedIsOneLineAndFindsNothing) {
    const LogCapture log;
    const SharedLibrary library("libnone-such.so.0", "sound");
    decltype(&std::strlen) length = &std::strlen;
    EXPECT_FALSE(library.bind(length, "strlen"));
    EXPECT_EQ(length, nullptr);
    EXPECT_THAT(log.lines(),
                testing::ElementsAre(testing::HasSubstr("No sound, as libnone-such.so.0 cannot be loaded")));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

} // namespace
