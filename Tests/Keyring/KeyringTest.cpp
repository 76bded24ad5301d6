// Runs under with-keyring, against a real Secret Service.
#include "Engine/Storage/Files.h"
#include "Engine/Storage/SecretStore.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDirectory.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using engine::SecretStore;

// A new store knows nothing but what the keyring tells it, like the next run of the client.
TEST(Keyring, KeepsEachProfilesValuesFromRunToRun) {
    const LogCapture log;
    const TestFiles first;
    SecretStore().setText("access_token", "令牌-1");
    SecretStore().setText("openid", "someone");
    EXPECT_EQ(SecretStore().text("access_token"), "令牌-1");

    const TempDirectory second;
    engine::Files::instance().setWritableDirectory(second.path());
    EXPECT_EQ(SecretStore().text("access_token"), "");
    SecretStore().setText("access_token", "another");

    engine::Files::instance().setWritableDirectory(first.path());
    EXPECT_EQ(SecretStore().text("access_token"), "令牌-1");
    SecretStore().setText("access_token", "");
    EXPECT_EQ(SecretStore().text("access_token"), "");
    EXPECT_EQ(SecretStore().text("openid"), "someone");

    EXPECT_TRUE(std::filesystem::is_empty(first.path()));
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

} // namespace
