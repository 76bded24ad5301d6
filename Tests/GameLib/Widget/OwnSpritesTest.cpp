/*
 * Drives animation, mask, progress bar and blur nodes in a test scene and checks what they show as
 * time passes. The animation tests share a fixture whose pictures and callback are ready before a
 * test starts, and they sample the widget once a second. The other tests write their own pictures,
 * build one or two nodes and read back their children, shader or drawn pixels. Frames are stepped
 * by hand, so expected values can be exact.
 */
#include "Engine/Platform/GLView.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Game/Script/ScriptXMLparse.h"
#include "GameLib/Game/Widget/Actions/NodeActions.h"
#include "GameLib/Game/Widget/Nodes/AnimationWidget.h"
#include "GameLib/Game/Widget/Nodes/ProgressBarWidget.h"
#include "GameLib/Game/Widget/Nodes/SpriteBlur.h"
#include "Tests/GameLib/Widget/OwnNodeTest.h"

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using OwnSprites = OwnNodeTest;

class Animation : public OwnNodeTest {
protected:
    Animation() {
        for (const char* name : {"f1.png", "f2.png", "f3.png"})
            picture(name);
        widget->setEndCallFun([this] { ++ends; });
    }

    /// What is seen now and after each of the following seconds.
    std::vector<std::string> watch(int seconds) const {
        std::vector<std::string> seen;
        for (int i = 0; i <= seconds; ++i) {
            // The first entry is taken before time moves, so watch(3) returns four entries. Time
            // carries on from one call to the next, so a second watch begins with the picture on
            // which the first one ended.
            if (i > 0) runFrames(2, 0.5F);
            seen.push_back(widget->isVisible() ? widget->imageName() : "-");
        }
        return seen;
    }

    // Member initialisers run before the constructor's body, which is why the body can already use
    // the widget.
    AnimationWidget* widget = add(AnimationWidget::createAnimation());
    int ends = 0;
};

} // namespace

TEST_F(Animation, LoopsOrHidesBehindItsLastFrame) {
    // Three frames share three seconds, so a new one appears each second and the loop is back at
    // f1.png after the third.
    widget->runFrames("f:1:3:.png", 3);
    EXPECT_THAT(watch(3), ElementsAre("f1.png", "f2.png", "f3.png", "f1.png"));
    widget->setLoop(false);
    EXPECT_THAT(watch(3), ElementsAre("f1.png", "f2.png", "f3.png", "-"));
    // The end callback runs when a loop wraps round as well as when the animation stops: once in
    // the first watch and once in the second.
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Animation, StaysHiddenDuringItsDelay) {
    widget->setDelayTime(2);
    widget->runFrames("f:1:3:.png", 3);
    // The first frame is seen until time moves, then the widget is hidden at seconds 1 and 2. The
    // frames run from second 2, so f2.png is due at second 3.
    EXPECT_THAT(watch(3), ElementsAre("f1.png", "-", "-", "f2.png"));
}

TEST_F(Animation, PrefersAtlasFramesAndTakesAnythingElseAsOneFile) {
    files.write("atlas.plist", R"(<plist><dict><key>frames</key><dict>
        <key>f2.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict></dict></dict></plist>)");
    files.write("load.xml", R"(<Values><LoadFrames ListFile="atlas.plist" ImgFile="f1.png"/></Values>)");
    ScriptXMLparse("load.xml");
    widget->runFrames("f:1:3:.png", 0);
    // Although f1.png and f3.png exist as files, one matching atlas frame is enough to keep the
    // range to the atlas. The size of 8 by 8 proves the source, as the picture files are 40 by 40.
    EXPECT_EQ(widget->getFrameCout(), 1);
    EXPECT_EQ(widget->contentSize(), (engine::Size{8, 8}));

    widget->runFrames("f3.png", 0);
    EXPECT_THAT(watch(1), ElementsAre("f3.png", "f3.png"));
    widget->setActFrame(-1);
    EXPECT_EQ(log.failedChecks(), 1);
}

TEST_F(Animation, ARangeOfNamesIsBounded) {
    const auto names = [](const std::string& spec) {
        std::vector<std::string> found;
        float interval = 0;
        AnimationWidget::getPlistName(spec, found, interval);
        return found;
    };
    // The bounds are read as numbers, so the leading zero of 09 is lost. A range ending at the
    // largest int must stop without counting past it, and a reversed or enormous range gives no
    // names.
    EXPECT_THAT(names("f:09:10::0.5"), ElementsAre("f9", "f10"));
    EXPECT_THAT(names("f:2147483647:2147483647:"), ElementsAre("f2147483647"));
    EXPECT_THAT(names("f:3:1:.png"), IsEmpty());
    EXPECT_THAT(names("f:-2147483648:2147483647:.png"), IsEmpty());
}

TEST_F(OwnSprites, AMaskCutsTheSpriteAndNoMaskLeavesItAsItIs) {
    engine::Image leftHalf({40, 40});
    // Column i % 20 and row i / 20 cover the left 20 columns: i = 799 ends at column 19, row 39.
    for (int i = 0; i < 20 * 40; ++i)
        leftHalf.at(i % 20, i / 20) = {};
    leftHalf.savePng(files.path("mask.png"));

    auto* masked = add(MaskSprite::create(picture("red.png", {40, 40}, {255, 0, 0, 255})));
    masked->setPosition({100, 360});
    masked->useMaskTexture("mask.png");
    auto* unmasked = add(MaskSprite::create(picture("faint.png", {40, 40}, {0, 255, 0, 128})));
    unmasked->setPosition({200, 360});
    unmasked->setPixWidth(3);
    ASSERT_NE(unmasked->shader(), nullptr);

    auto& director = engine::Director::instance();
    director.setGLView(engine::GLView::create("test"));
    for (const char* when : {"at first", "in a new context"}) {
        const auto frame = director.snapshot();
        ASSERT_TRUE(frame);
        // The masked sprite is centred on x = 100, so 90 lies in the half the mask keeps and 110
        // in the half it cuts. The green sprite at half alpha over black must come out near 128;
        // applying its alpha twice would give about 64.
        EXPECT_EQ(frame->at(90, 360).rgb(), engine::kRed) << when;
        EXPECT_EQ(frame->at(110, 360).rgb(), engine::kBlack) << when;
        EXPECT_NEAR(frame->at(210, 360).g, 128, 2) << when;
        // Textures and shader programs are lost with their context, so the second pass shows
        // whether the sprites can be drawn after a rebuild.
        director.glView()->recreateContext();
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(OwnSprites, WithoutItsShaderAMaskSpriteStaysPlain) {
    files.write("shader/maskSprite.fsh", "");
    auto* sprite = MaskSprite::create(picture("head.png"));
    sprite->useMaskTexture(picture("mask.png"));
    EXPECT_FALSE(sprite->initProgram());
    EXPECT_EQ(sprite->shader(), nullptr);
}

TEST_F(OwnSprites, AProgressBarIsMeasuredByItsBackground) {
    auto* progress = engine::make<ProgressBarWidget>(picture("back.png", {200, 20}), picture("bar.png", {50, 10}));
    const engine::Node* bar = progress->children()[1];
    const auto* label = dynamic_cast<engine::Label*>(progress->children()[2].get());

    progress->setProgressWithData(1, 4);
    // A quarter of the background's width of 200 is 50. The bar also takes the background's height
    // of 20 instead of its picture's 10.
    EXPECT_EQ(bar->boundingBox(), (engine::Rect{{-100, -10}, {50, 20}}));
    // A maximum of zero counts as one, and progress is not capped: 3/1 of 200 is 600.
    progress->setProgressWithData(3, 0);
    EXPECT_EQ(bar->contentSize().width, 600);
    EXPECT_EQ(label->string(), "3/1");

    // Once a size of zero has been set, a later usable size does not show the label again.
    progress->setFontSize(0);
    progress->setFontSize(20);
    EXPECT_FALSE(label->isVisible());
}

TEST_F(OwnSprites, ABlurIsALayerOfCopiesThatFades) {
    ScriptDataManager::S_LIST<int>() = {
        {"SpriteOpacity", 20}, {"SpriteCout", 5}, {"SpriteWidth1", 8}, {"SpriteWidth2", 30}};
    auto* sprite = add(SpriteBlur::create());
    sprite->setBlurRadius(0.5F);
    sprite->setImage(picture("photo.png"));

    const engine::Node* layer = sprite->children().at(0);
    // A count of 5 gives six children, the last of them at the picture's centre. The assertion
    // stops the test before back() could be called on an empty list.
    ASSERT_EQ(layer->children().size(), 6U);
    EXPECT_EQ(layer->children().back()->position(), (Point{20, 20}));
    EXPECT_EQ(layer->children().back()->opacity(), 50);
    sprite->SortPos();
    // After SortPos the copies may lie up to 8 from the centre at 20, hence 12 to 28 on both axes.
    for (const engine::Node* copy : layer->children())
        EXPECT_TRUE((engine::Rect{{12, 12}, {16, 16}}.contains(copy->position())));

    sprite->runAction(BlurTo::create(1, 0.01F));
    // The first frame starts the action without using up time, so two frames of half a second
    // reach the middle of the fade and a third ends it.
    runFrames(2, 0.5F);
    EXPECT_EQ(layer->opacity(), 128);
    runFrames(1, 0.5F);
    EXPECT_FALSE(layer->isVisible());
}
