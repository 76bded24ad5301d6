// A frame is drawn and shown only when something that it shows has changed: a screen on which nothing moves costs no
// drawing, while every kind of change still reaches the window.
#include "Engine/Action/Actions.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Nodes/AtlasLabel.h"
#include "Engine/Nodes/ClippingNode.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Label.h"
#include "Engine/Nodes/MotionStreak.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/ProgressTimer.h"
#include "Engine/Ui/EditBox.h"
#include "Engine/Ui/Layout.h"
#include "Tests/Support/PictureTest.h"
#include "Tests/Support/TempDirectory.h"

#include <functional>

using namespace engine;

namespace {

// Puts one node of each kind under test into a scene that has come to rest, so that a test counts
// just the frames its own changes cause.
class RedrawTest : public PictureTest {
protected:
    RedrawTest() {
        // Saved before the label is made, as the label loads it by name. Cells of one pixel give
        // the 2 by 2 picture room for the digits 0 to 3.
        pictureOf({"rg", "bw"}).savePng(files.path("digits.png"));
        digits = AtlasLabel::create("12", "digits.png", 1, 1, '0');
        // The nodes have to be added before the first frame runs, since one that nothing holds is
        // gone at the end of that frame.
        for (Node* node : std::initializer_list<Node*>{sprite, label, progress, clip, slice, digits, panel, box})
            add(node);
        clip->addChild(ColorLayer::create({0, 0, 255, kOpaque}, {50, 50}));
        clip->setStencil(stencil);
        progress->setPercentage(50);
        settle();
    }

    /// Runs frames as the frame loop does, until one shows nothing new.
    void settle() {
        // The limit of ten keeps a scene that never comes to rest from hanging the tests; their
        // counts then fail instead.
        for (int frame = 0; frame < 10 && shownFrames(1) > 0; ++frame) {
        }
    }

    /// Runs frames as the frame loop does, and answers how many of them were shown.
    static std::uint64_t shownFrames(int frames) {
        // The director's count runs on through the whole process, so the difference is what
        // matters.
        const std::uint64_t before = Director::instance().framesShown();
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            Director::instance().drawFrameIfNeeded();
        }
        return Director::instance().framesShown() - before;
    }

    TestFiles files;
    // Both textures are held for the whole test, so that they can be swapped in after any number
    // of frames.
    const Strong<Texture> red = textureOf({"rr", "rr"});
    const Strong<Texture> green = textureOf({"gg", "gg"});
    Sprite* const sprite = Sprite::createWithTexture(red);
    Label* const label = Label::create("东", "", 20);
    ProgressTimer* const progress = ProgressTimer::create(Sprite::createWithTexture(red));
    // Given to the clipping node as its stencil and not added to the scene, so its changes have to
    // be noticed through that node.
    Sprite* const stencil = Sprite::createWithTexture(green);
    ClippingNode* const clip = ClippingNode::create();
    NineSlice* const slice = NineSlice::create();
    AtlasLabel* digits = nullptr;
    Layout* const panel = Layout::create();
    EditBox* const box = EditBox::create({40, 20}, nullptr);
};

TEST_F(RedrawTest, AFrameInWhichNothingChangedIsNotShown) {
    EXPECT_EQ(shownFrames(60), 0U);

    // Time passes, callbacks run and properties are set to what they already are.
    int calls = 0;
    Scheduler::instance().schedule("quiet", this, [&](float) {
        ++calls;
        sprite->setPosition(sprite->position());
        sprite->setVisible(true);
        label->setString("东");
        progress->setPercentage(50);
        sprite->setTexture(red);
    });
    // Lasts ten seconds, far beyond the sixty frames that are counted, so an action is running in
    // all of them.
    sprite->runAction(act::delay(10));
    EXPECT_EQ(shownFrames(60), 0U);
    // Proves that the callback did run in each frame, without which the zero above would say
    // nothing.
    EXPECT_EQ(calls, 60);
    // The callback refers to a local variable and to the fixture, and must not stay in the shared
    // scheduler after they are gone.
    Scheduler::instance().unschedule("quiet", this);
}

TEST_F(RedrawTest, EveryKindOfChangeIsShownOnceInTheNextFrame) {
    // The changes build on one another in a single scene, so their order matters: showing needs
    // the hiding before it, and removing a child needs one to have been added. A new entry must
    // set a value that differs from what the earlier ones left, or no frame is due.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"position",
         [&] {
             sprite->setPosition({1, 2});
         }},
        {"anchor", [&] { sprite->setAnchor({}); }},
        {"scale", [&] { sprite->setScale(2); }},
        {"scale along x", [&] { sprite->setScaleX(3); }},
        {"rotation", [&] { sprite->setRotation(90); }},
        {"content size",
         [&] {
             sprite->setContentSize({5, 5});
         }},
        {"hiding", [&] { sprite->setVisible(false); }},
        {"showing", [&] { sprite->setVisible(true); }},
        {"colour", [&] { sprite->setColor(kRed); }},
        {"opacity", [&] { sprite->setOpacity(10); }},
        {"cascading opacity", [&] { panel->setCascadesOpacity(true); }},
        {"z-order", [&] { sprite->setZOrder(5); }},
        {"a child added", [&] { panel->addChild(Sprite::createWithTexture(red)); }},
        {"a child removed", [&] { panel->removeAllChildren(); }},
        {"a node outside the scene", [&] { progress->sprite()->setTexture(green); }},
        {"texture", [&] { sprite->setTexture(green); }},
        {"texture rectangle",
         [&] {
             sprite->setTextureRect({{}, {1, 1}});
         }},
        {"mirroring", [&] { sprite->setFlippedX(true); }},
        {"uniform",
         [&] {
             sprite->setUniform("u_redGreen", Point{1, 0});
         }},
        {"text", [&] { label->setString("南"); }},
        {"font size", [&] { label->setFontSize(30); }},
        {"progress", [&] { progress->setPercentage(60); }},
        {"progress direction", [&] { progress->setReversed(true); }},
        {"stencil", [&] { clip->setStencil(nullptr); }},
        {"inverted clip", [&] { clip->setInverted(true); }},
        {"clip threshold", [&] { clip->setAlphaThreshold(0.5F); }},
        {"nine-slice picture", [&] { slice->setTexture(red); }},
        {"nine-slice centre",
         [&] {
             slice->setCentreRect({{}, {1, 1}});
         }},
        {"atlas text", [&] { digits->setString("3"); }},
        {"panel clipping", [&] { panel->setClipping(true); }},
        {"window", [] { Director::instance().setNeedsDrawing(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(shownFrames(1), 1U) << what;
        // Three more frames without drawing show that the change was marked once and that the mark
        // was cleared.
        EXPECT_EQ(shownFrames(3), 0U) << "after " << what;
    }
}

TEST_F(RedrawTest, WhatHappensUnderAHiddenNodeIsNotShownUntilItIsShown) {
    panel->setVisible(false);
    Sprite* const hidden = Sprite::createWithTexture(red);
    panel->addChild(hidden);
    // One frame for the disappearance itself, and none for the child that was added under the
    // hidden panel.
    EXPECT_EQ(shownFrames(2), 1U) << "hiding the panel";

    hidden->runAction(act::moveBy(1, {30, 0}));
    hidden->setTexture(green);
    hidden->addChild(Sprite::createWithTexture(red));
    // The running move, the new texture and the new child all lie under the hidden panel, so none
    // of them calls for a frame.
    EXPECT_EQ(shownFrames(30), 0U);
    panel->setVisible(true);
    EXPECT_EQ(shownFrames(1), 1U);
    // Half a pixel a frame: a step onto the next pixel in every other frame.
    const std::uint64_t moving = shownFrames(10);
    // Ten frames of half a pixel make five steps; the margin of one allows for where between two
    // pixels the count begins.
    EXPECT_GE(moving, 4U) << "the move goes on where it can be seen";
    EXPECT_LE(moving, 6U) << "a frame is drawn only when the move reaches another pixel";
}

TEST_F(RedrawTest, AHiddenStencilStillClips) {
    Sprite* const hiddenStencil = Sprite::createWithTexture(green);
    hiddenStencil->setVisible(false);
    clip->addChild(hiddenStencil);
    clip->setStencil(hiddenStencil);
    // Uses up the frames caused by the new child and stencil, so that the one counted below comes
    // from the move alone.
    settle();
    hiddenStencil->setPosition({20, 20});
    // The stencil is hidden as a node but still shapes what the clip shows, so its move must not
    // be passed over like that of other hidden nodes.
    EXPECT_EQ(shownFrames(1), 1U);
}

TEST_F(RedrawTest, MovementIsShownInEveryFrameUntilItEnds) {
    // Its first step, in the next frame, leaves it where it was; the next 30 move it.
    sprite->runAction(act::moveBy(0.5F, {30, 0}));
    EXPECT_EQ(shownFrames(1), 0U);
    // 30 pixels in half a second, or 30 frames, is a whole pixel a frame, so no frame can be left
    // out as in the slower move under the panel.
    EXPECT_EQ(shownFrames(29), 29U);
    // Takes in the last step and one spare frame uncounted, so that rounding of the time at the
    // end of the move does not matter.
    shownFrames(2);
    EXPECT_EQ(shownFrames(30), 0U);

    // A ribbon fades for a quarter of a second after its node has come to rest.
    auto* const streak = make<MotionStreak>(MotionStreak::Shape{0.25F, 1, 4}, red);
    sprite->addChild(streak);
    sprite->runAction(act::moveBy(0.5F, {-30, 0}));
    EXPECT_EQ(shownFrames(32), 32U);
    const std::uint64_t fading = shownFrames(30);
    // A quarter of a second is 15 frames; the bounds leave five on either side for frames already
    // counted above and for rounding.
    EXPECT_GE(fading, 10U);
    EXPECT_LE(fading, 20U);
    EXPECT_EQ(shownFrames(30), 0U);
}

TEST_F(RedrawTest, ABlinkingCaretIsTheOnlyChange) {
    box->beginEditing();
    settle();
    // It shows for half a second and hides for the other half.
    EXPECT_EQ(shownFrames(120), 4U);
    box->endEditing();
    // Ending the edit calls for a frame if the caret was showing at that moment, and for none if
    // it was in its hidden half.
    EXPECT_LE(shownFrames(60), 1U);
    EXPECT_EQ(shownFrames(60), 0U);
}

TEST_F(RedrawTest, WhatIsDrawnAfterIdleFramesIsTheSceneAsItStands) {
    sprite->setTexture(green);
    sprite->setPosition({50, 50});
    // Makes the 2 by 2 texture 200 points a side, large enough to cover the pixel that is read.
    sprite->setScale(100);
    // Lets the frame loop use up the changes first, so that the drawing after it cannot rely on
    // anything still being marked as changed.
    shownFrames(1);
    draw();
    EXPECT_EQ(pixel(50, 50), (Rgb{0, 255, 0}));
}

} // namespace
