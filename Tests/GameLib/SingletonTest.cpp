#include "GameLib/Game/Yub/YubSingleton.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Service : YubSingleton<Service> {};
struct Abstract : YubSingletonBase<Abstract> {};

TEST(YubSingleton, CreatesOnFirstUseAndLetsASecondObjectTakeOver) {
    const LogCapture log;
    EXPECT_EQ(Service::pInstance(), nullptr);
    const std::unique_ptr<Service> first(Service::Instance());
    EXPECT_EQ(Service::Instance(), first.get());
    EXPECT_EQ(log.failedChecks(), 0);
    {
        const Service second;
        EXPECT_EQ(Service::pInstance(), &second);
        EXPECT_EQ(log.count("function:YubSingleton line:"), 1);
    }
    EXPECT_EQ(Service::pInstance(), nullptr);
}

TEST(YubSingletonBase, OnlyInstanceBaseReportsAMissingObject) {
    const LogCapture log;
    EXPECT_EQ(Abstract::pInstanceBase(), nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(Abstract::InstanceBase(), nullptr);
    EXPECT_TRUE(log.contains("Assert failed: InstanceBase"));

    const Abstract registered;
    EXPECT_EQ(Abstract::InstanceBase(), &registered);
    EXPECT_EQ(log.failedChecks(), 1);
}

} // namespace
