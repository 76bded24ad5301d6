/*
 * Steps TimeManager through frames of chosen length and compares the calls vector with what should
 * have fired. ring records 0 and note records its argument, so both the order and the number of
 * calls show. Timers belong to a target that derives from TimeNode, and they must end with it,
 * even when it is destroyed or cancelled from inside a callback.
 */
#include "GameLib/Game/Script/TimeManager.h"

#include "Tests/Support/SceneTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Its TimeNode is not its first base, as with most screens.
class Target : public engine::RefCounted, public TimeNode {
public:
    explicit Target(std::vector<int>& calls) : m_calls(calls) {}

    void ring() { note(0); }
    void note(int value) { m_calls.push_back(value); }
    // Empties the member before running the function, which then lives in a temporary. The script
    // may therefore destroy this object while it runs. A second run would call an empty function
    // and throw.
    void runScript() { std::exchange(script, nullptr)(); }

    std::function<void()> script;

private:
    std::vector<int>& m_calls;
};

class TimeManagerTest : public SceneTest {
protected:
    TimeManager& timers = *TimeManager::Instance();
    std::vector<int> calls;
    // Declared after calls, which it refers to, so it is built later and destroyed earlier.
    Target target{calls};
};

} // namespace

TEST_F(TimeManagerTest, AOneShotFiresOnceWhenItsTimeIsReached) {
    EXPECT_EQ(timers.addCerterTimeCB(&Target::ring, &target, 1, false)->id, 1);
    // Two frames reach 0.8 s, short of the 1 s delay; the third reaches 1.2 s and fires.
    runFrames(2, 0.4F);
    EXPECT_THAT(calls, IsEmpty());
    runFrames(1, 0.4F);
    EXPECT_THAT(calls, ElementsAre(0));
    EXPECT_FALSE(timers.isUseRef(&target));
}

TEST_F(TimeManagerTest, ARepeatingTimerDoesNotCatchUpAfterALateFrame) {
    timers.addCerterTimeInt(&Target::note, &target, 1, 7, true);
    // The late frame covers three periods but fires once, and the surplus is dropped. Counting
    // starts again from 0, so 0.75 s is too early and 1.0 s fires.
    runFrames(1, 3.5F);
    runFrames(1, 0.75F);
    EXPECT_THAT(calls, ElementsAre(7));
    runFrames(1, 0.25F);
    EXPECT_THAT(calls, ElementsAre(7, 7));
}

TEST_F(TimeManagerTest, CancellingHitsOnlyWhatItNames) {
    Target other(calls);
    timers.addCerterTimeCB(&Target::runScript, &target, 0, false);
    timers.addCerterTimeCB(&Target::ring, &target, 0, false);
    timers.addCerterTimeInt(&Target::note, &target, 0, 1, false);
    timers.addCerterTimeInt(&Target::note, &other, 0, 2, false);
    const int id = timers.addCerterTimeInt(&Target::note, &other, 0, 3, false)->id;

    // Function and target must both match. That spares the target's ring and the other target's
    // note, which record 0 and 2.
    timers.removeByFun(&Target::runScript, &target);
    timers.removeByFunInt(&Target::note, &target);
    timers.removeByID(id);
    // The id is already gone, so this does nothing and logs nothing; the count stays at 3.
    timers.removeByID(id);
    EXPECT_EQ(log.count("del Time CB "), 3);
    runFrames(1);
    EXPECT_THAT(calls, ElementsAre(0, 2));
}

TEST_F(TimeManagerTest, ACallbackMayCancelItselfAndOthersAndArmNewTimers) {
    target.script = [&] {
        timers.removeByFun(&Target::runScript, &target);
        // ring is due later in this same frame and must no longer fire.
        timers.removeByFun(&Target::ring, &target);
        timers.addCerterTimeInt(&Target::note, &target, 0, 2, false);
    };
    timers.addCerterTimeCB(&Target::runScript, &target, 0, false);
    timers.addCerterTimeCB(&Target::ring, &target, 0, true);
    timers.addCerterTimeInt(&Target::note, &target, 0, 1, false);

    runFrames(1);
    // The timer armed in the callback has no delay, yet it waits for the next frame instead of
    // joining the running one.
    EXPECT_THAT(calls, ElementsAre(1));
    EXPECT_EQ(log.count("del Time CB 1"), 1);
    runFrames(2);
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(TimeManagerTest, TimersEndWithTheirTargetEvenInsideItsCallback) {
    auto doomed = std::make_unique<Target>(calls);
    // Destroys the target while its own callback runs. The manager must not touch it afterwards,
    // nor fire the ring timer that is still due.
    doomed->script = [&] { doomed.reset(); };
    timers.addCerterTimeCB(&Target::runScript, doomed.get(), 0, true);
    timers.addCerterTimeCB(&Target::ring, doomed.get(), 0, true);
    runFrames(2);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_THAT(calls, IsEmpty());
}

TEST(TimeNode, OneThatArmedNothingLeavesTheManagerAlone) {
    { const TimeNode idle; }
    // pInstance only looks and does not create. This is a plain TEST because the fixture calls
    // Instance(), which would create the manager.
    EXPECT_EQ(TimeManager::pInstance(), nullptr);
}
