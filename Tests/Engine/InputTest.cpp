/*
 * Sends taps and keys through the scene and compares what overlapping probes write to one journal.
 * Both probes of the fixture cover the tapped point, the front one at z-order 1 and the back one
 * at 0, so the text shows who was asked first and where a touch stopped.
 */
#include "Tests/Support/SceneTest.h"

#include <functional>

using namespace engine;

namespace {

/// Claims the touches inside it and writes what it hears to a shared journal.
struct Probe : InputNode {
    Probe(std::string probeName, std::string& sharedJournal) : name(std::move(probeName)), journal(sharedJournal) {
        InputNode::setContentSize({100, 100});
        setTouchMode(TouchMode::OneByOne);
    }
    void note(const char* event) { journal += name + event; }
    bool onTouchBegan(const Touch& touch) override {
        if (!containsWorldPoint(touch.location)) return false;
        // Runs before the note is written, so a handler that removes this node is followed by a
        // use of its members: the node has to outlive the call.
        if (whenTouched) whenTouched();
        note("v ");
        return true;
    }
    void onTouchEnded(const Touch&) override { note("^ "); }
    void onTouchCancelled(const Touch&) override { note("x "); }
    void onTouchesBegan(std::span<const Touch>) override { note("* "); }
    void onKeyReleased(KeyCode) override { note("k "); }

    std::string name;
    std::string& journal;
    std::function<void()> whenTouched;
};

class InputTest : public SceneTest {
protected:
    std::string journalOfTap() {
        journal.clear();
        tap(Point{50, 50});
        return journal;
    }

    std::string journal;
    Probe* front = add(make<Probe>("front", journal), 1);
    Probe* back = add(make<Probe>("back", journal));
};

TEST_F(InputTest, TouchesGoFrontToBackUntilOneSwallows) {
    add(make<Probe>("all", journal), 2)->setTouchMode(TouchMode::AllAtOnce);
    // The third probe stays silent despite its higher z-order, as nodes that take touches one by
    // one come first and may swallow them. It hears the touch once neither of them does, in the
    // last case.
    EXPECT_EQ(journalOfTap(), "frontv front^ ");

    front->setSwallowsTouches(false);
    EXPECT_EQ(journalOfTap(), "frontv backv front^ back^ ");

    back->setVisible(false);
    EXPECT_EQ(journalOfTap(), "frontv all* front^ ");
}

TEST_F(InputTest, AHandlerMayRemoveItsOwnNodeAndThoseBehindIt) {
    // Ends the frame in which the probes were made, so that the scene alone holds them when the
    // handler empties it.
    runFrames(1);
    front->setSwallowsTouches(false);
    front->whenTouched = [&] {
        scene->removeAllChildren();
        drainReleasePool();
    };
    EXPECT_EQ(journalOfTap(), "frontv ");
}

TEST_F(InputTest, ACancelledTouchDoesNotEndAsWell) {
    input.touchBegan(0, {50, 50});
    input.cancelAllTouches();
    input.touchEnded(0, {50, 50});
    EXPECT_EQ(journal, "frontv frontx ");
}

TEST_F(InputTest, KeysReachOnlyTheNodesThatTakeThem) {
    back->setTakesKeys(true);
    input.keyPressed(KeyCode::Back);
    input.keyReleased(KeyCode::Back);
    EXPECT_EQ(journal, "backk ");
}

} // namespace
