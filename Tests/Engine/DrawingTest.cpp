/*
 * Draws small scenes into a window of 100 by 100 pixels and reads the pixels back to check
 * placement, blending, clipping, shaders and text. Textures are spelled as rows of letters, one
 * per texel, and drawn() turns the window back into such letters, so expected pictures can be read
 * directly. Other tests look at draw calls, texture uploads or log lines, to check work that the
 * picture does not show. Scene and textures persist between draws, and what one draw learns about
 * a texture can change what the next one does, so the number of draw() calls matters.
 */
#include "Engine/Base/EventBus.h"
#include "Engine/Nodes/AtlasLabel.h"
#include "Engine/Nodes/ClippingNode.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Label.h"
#include "Engine/Nodes/MotionStreak.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/ProgressTimer.h"
#include "Engine/Platform/GLView.h"
#include "Tests/Support/PictureTest.h"
#include "Tests/Support/TempDirectory.h"

using namespace engine;

namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rect kWindow{{}, {100, 100}};

// Red and green come from one uniform and blue from a second texture, so the colour on screen
// shows which values a sprite was drawn with.
constexpr const char* kTintShader = R"(
varying vec2 v_texCoord;
uniform vec2 u_redGreen;
uniform sampler2D u_other;
void main() { gl_FragColor = vec4(u_redGreen, texture2D(u_other, v_texCoord).b, 1.0); })";

// With the anchor at the lower left corner, the area's origin is where that corner lands. Returns
// the node so that calls can be nested.
template <class T>
T* placed(T* node, const Rect& area) {
    node->setAnchor({});
    node->setPosition(area.origin);
    node->setContentSize(area.size);
    return node;
}

ColorLayer* block(Rgb color, const Rect& area = kWindow) {
    return placed(ColorLayer::create(withAlpha(color, kOpaque), {}), area);
}

Sprite* sprite(Texture* texture, const Rect& area = kWindow) {
    return placed(Sprite::createWithTexture(texture), area);
}

// The children are drawn inside the callback, so the clip covers this subtree and ends with it.
struct RectClip : Node {
    void drawSubtree(Renderer& renderer, const Transform& toWorld) override {
        renderer.clipToRect(worldBoundingBox(), [&] { Node::drawSubtree(renderer, toWorld); });
    }
};

class DrawingTest : public PictureTest {
protected:
    /// Draws, and reads the window as rows of letters like those of pictureOf(), with a slash between them.
    std::string drawn(int columns, int rows) {
        const std::pair<Rgb, char> letters[] = {{kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kWhite, 'w'}, {kBlack, 'k'}};
        draw();
        std::string text;
        // Window rows count up from the bottom, so the top row is read first to match the way
        // pictures are spelled.
        for (int row = rows - 1; row >= 0; --row) {
            for (int column = 0; column < columns; ++column) {
                // The middle of the cell: four columns are read at x = 12, 37, 62 and 87, clear of
                // the edges between them.
                const Rgb color = pixel((100 * column + 50) / columns, (100 * row + 50) / rows);
                const auto* found = std::ranges::find(letters, color, &std::pair<Rgb, char>::first);
                // A question mark stands for a colour outside the table, such as a blended one.
                text += found == std::end(letters) ? '?' : found->second;
            }
            if (row > 0) text += '/';
        }
        return text;
    }

    TestFiles files;
};

TEST_F(DrawingTest, NodesCoverEachOtherByZOrderAndThenByAge) {
    // In the four columns, blue with order 1 tops the first, green covers the older black in the
    // second, the red parent shows in the third, and white with order -1 lies behind the parent
    // and shows in the fourth.
    Node* const parent = add(block(kRed, {{}, {75, 100}}));
    parent->addChild(block(kBlue, {{}, {25, 100}}), 1);
    parent->addChild(block(kBlack, {{}, {50, 100}}));
    parent->addChild(block(kGreen, {{}, {50, 100}}));
    parent->addChild(block(kWhite), -1);
    // Would turn the whole window black if hidden nodes were drawn.
    add(block(kBlack))->setVisible(false);
    EXPECT_EQ(drawn(4, 1), "bgrw");
}

TEST_F(DrawingTest, OpacityColourAndTexelAlphaBlend) {
    add(block(kBlue));
    Node* const group = add(Node::create());
    group->addChild(sprite(textureOf({"w"}), {{}, {50, 100}}));
    // White at 128 of 255 over blue: red and green reach 128 and blue stays 255.
    group->addChild(sprite(Texture::create(Image({1, 1}, {255, 255, 255, 128})), {{50, 0}, {50, 100}}));
    draw();
    EXPECT_EQ(pixel(25, 50), kWhite);
    EXPECT_THAT(pixel(75, 50), isAbout({128, 128, 255}));

    // Children take over the group's colour and opacity because of these two switches. The opaque
    // half becomes red at 128 over blue, so (128, 0, 127). In the other half the alphas multiply,
    // 128 * 128 / 255 = 64, which gives (64, 0, 191).
    group->setCascadesColor(true);
    group->setCascadesOpacity(true);
    group->setColor(kRed);
    group->setOpacity(128);
    draw();
    EXPECT_THAT(pixel(25, 50), isAbout({128, 0, 127}));
    EXPECT_THAT(pixel(75, 50), isAbout({64, 0, 191}));
}

TEST_F(DrawingTest, SpritesFlipTurnCropAndRepeat) {
    Sprite* const picture = add(sprite(textureOf({"rg", "bw"})));
    EXPECT_EQ(drawn(2, 2), "rg/bw");
    picture->setFlippedX(true);
    EXPECT_EQ(drawn(2, 2), "gr/wb");
    picture->setFlippedX(false);
    picture->setFlippedY(true);
    EXPECT_EQ(drawn(2, 2), "bw/rg");
    picture->setFlippedY(false);

    // Turning about the centre keeps the picture over the window. A positive angle is clockwise:
    // the lower left blue moves to the upper left.
    picture->setAnchor({0.5F, 0.5F});
    picture->setPosition({50, 50});
    picture->setRotation(90);
    EXPECT_EQ(drawn(2, 2), "br/wg");
    picture->setRotation(0);

    picture->texture()->setWrap(TextureWrap::Repeat);
    // Starts at the second texel of the lower row and runs four texels along a texture two wide,
    // so wrapping reads w, b, w, b.
    picture->setTextureRect({{1, 1}, {4, 1}});
    // Undoes the centred anchor and position left by the turn and stretches the strip over the
    // window.
    placed(picture, kWindow);
    EXPECT_EQ(drawn(4, 1), "wbwb");
}

TEST_F(DrawingTest, AnAtlasFrameThatWasTurnedAndTrimmedLooksAsBefore) {
    pictureOf({"wr", "wg", "wb"}).savePng(files.path("atlas.png"));
    // The size 3 by 1 is that of the frame before it was turned, so in the atlas it takes the
    // column r, g, b beside the white one. The 4 by 2 original has its centre at (2, 1), and the
    // offset moves the frame's centre to (2.5, 1.5). It therefore fills x from 1 to 4 in the upper
    // row, with a gap at the left and below.
    files.write("atlas.plist", R"(<plist><dict><key>frames</key><dict><key>bar</key><dict>
        <key>frame</key><string>{{1,0},{3,1}}</string><key>rotated</key><true/>
        <key>offset</key><string>{0.5,0.5}</string><key>sourceSize</key><string>{4,2}</string>
        </dict></dict></dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::instance().addAtlas("atlas.plist", "atlas.png"));

    Sprite* const picture = add(Sprite::create());
    picture->setFrame(SpriteFrameCache::instance().find("bar"));
    EXPECT_EQ(picture->contentSize(), (Size{4, 2}));
    // Smooth filtering would mix neighbouring texels once the picture is stretched and spoil the
    // letters.
    picture->texture()->setFilter(TextureFilter::Nearest);
    placed(picture, kWindow);
    EXPECT_EQ(drawn(4, 2), "krgb/kkkk");
}

TEST_F(DrawingTest, PicturesAreSharpAtFullSizeAndSmoothWhenReduced) {
    Image stripes({45, 45}, withAlpha(kBlack, kOpaque));
    // The width of 45 is a multiple of three, so the changed pixels line up from row to row as
    // vertical stripes.
    for (int i = 0; i < 45 * 45; i += 3)
        stripes.pixels()[i] = {};
    Sprite* const picture = add(Sprite::createWithTexture(Texture::create(stripes)));
    picture->setPosition({50, 50}); // Puts the edges in the middle of pixels.
    draw();
    // Three neighbours hold one white and two black stripes with no mixture. Which of them is
    // white is left open, since it depends on how the half pixel is rounded.
    EXPECT_THAT((std::array{pixel(49, 50), pixel(50, 50), pixel(51, 50)}),
                testing::UnorderedElementsAre(kWhite, kBlack, kBlack));

    // Nine texels shrink into one pixel, which is three whole periods of the stripes, so the true
    // average is 255 / 3 = 85. The tolerance of 50 still rules out pure black and pure white.
    picture->setScale(1.0F / 9); // Without mipmaps every pixel would land on the same kind of stripe.
    draw();
    EXPECT_THAT(pixel(50, 50), isAbout({85, 85, 85}, 50));
}

TEST_F(DrawingTest, APictureFirstDrawnReducedIsSmoothToo) {
    Image stripes({45, 45}, withAlpha(kBlack, kOpaque));
    for (int i = 0; i < 45 * 45; i += 3)
        stripes.pixels()[i] = {};
    Sprite* const picture = add(Sprite::createWithTexture(Texture::create(stripes)));
    picture->setPosition({50, 50});
    // Reduced before the first draw, unlike in the test above, so there is no earlier draw at full
    // size that could have prepared the texture.
    picture->setScale(1.0F / 9);
    draw();
    EXPECT_THAT(pixel(50, 50), isAbout({85, 85, 85}, 50));
}

TEST_F(DrawingTest, AStencilOfItsOwnIsAmongThePicturesThatAFrameShowsAndMakesAhead) {
    Sprite* const stencil = Sprite::createWithTexture(Texture::create(Image({8, 8})));
    // The clip has no children, so the texture can be listed only by way of the stencil.
    ClippingNode* const clip = add(ClippingNode::create(stencil));
    std::vector<Texture*> shown;
    clip->listShownPictures(shown);
    EXPECT_THAT(shown, testing::Contains(stencil->texture()));
}

TEST_F(DrawingTest, NeighboursWithOneTextureAreOneDrawCall) {
    Texture* const tile = textureOf({"r"});
    for (int i = 0; i < 50; ++i)
        add(sprite(tile))->setOpacity(200 + i);
    // This sprite lies just past the right edge and the next is fully transparent. Were either
    // drawn, its own texture would break the run of red ones.
    add(sprite(textureOf({"g"}), {{100, 0}, {10, 10}}));
    add(sprite(textureOf({"g"})))->setOpacity(0);
    add(sprite(tile, {{}, {10, 10}}));
    draw();
    EXPECT_EQ(drawCalls(), 1);

    // The red batch, the green sprite and the red one on top make three. The green texture is new
    // in this frame and not yet known to be opaque, so what lies below it is still drawn.
    add(sprite(textureOf({"g"})));
    add(sprite(tile))->setOpacity(200);
    draw();
    EXPECT_EQ(drawCalls(), 3);
}

TEST_F(DrawingTest, WhatAnOpaqueBackgroundHidesIsNotDrawn) {
    add(block(kRed));
    Sprite* const cover = add(sprite(textureOf({"g"})));
    draw(); // Learns that the texture is opaque.
    EXPECT_EQ(drawn(2, 1), "gg");
    // Two nodes cover the window, but the red block under the cover is left out.
    EXPECT_EQ(drawCalls(), 1);

    cover->setPosition({50, 0});
    EXPECT_EQ(drawn(2, 1), "rg");

    // The right half of this texture is transparent, so the cover must no longer hide the red
    // block.
    cover->setTexture(textureOf({"g "}));
    placed(cover, kWindow);
    draw();
    EXPECT_EQ(drawn(2, 1), "gr");
}

TEST_F(DrawingTest, APictureThatACoverHidesLetsGoOfItsTextureUntilItIsSeenAgain) {
    int made = 0;
    // Larger than pictures that share pages, so that it has a texture of its own.
    const Image red({1200, 10}, withAlpha(kRed, kOpaque));
    // The pixels come from a function, so they can be dropped and made again on demand. The
    // counter tells how often that happens.
    auto* const texture = make<Texture>(red.size(), [&] {
        ++made;
        return red;
    });
    add(sprite(texture));
    Sprite* const cover = add(sprite(textureOf({"g"})));
    const auto uploadsOfAFrame = [this] {
        draw();
        return Director::instance().glView()->renderer().statistics().textureUploads;
    };
    EXPECT_EQ(uploadsOfAFrame(), 2); // The cover is not known to be opaque until it has been sent.
    // Several covered frames in a row, after which the hidden texture has been released. The
    // single covered frame at the end of the test is too short for that.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(uploadsOfAFrame(), 0) << frame;
        EXPECT_EQ(drawCalls(), 1) << frame;
    }
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(texture->isUploaded());

    cover->setVisible(false);
    EXPECT_EQ(drawn(2, 1), "rr");
    // Becoming visible again runs the function a second time, which confirms that the texture had
    // really been let go.
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(texture->isUploaded());
    cover->setVisible(true);
    EXPECT_EQ(drawn(2, 1), "gg");
    EXPECT_TRUE(texture->isUploaded()) << "a single frame under the cover keeps it";
}

TEST_F(DrawingTest, ANineSliceStretchesItsMiddleOnly) {
    NineSlice* const slice = add(NineSlice::create());
    slice->setTexture(Texture::create(pictureOf({"rrgb", "ggwb", "bbbb"})));
    // Leaves a border of two texels at the left and one on the other sides. Only the third column
    // and the middle row stretch, so x = 2 and x = 98 show the same texel.
    slice->setCentreRect({{2, 1}, {1, 1}});
    placed(slice, kWindow);
    const auto row = [this](int y) { return std::array{pixel(1, y), pixel(2, y), pixel(98, y), pixel(99, y)}; };
    draw();
    EXPECT_EQ(row(99), (std::array{kRed, kGreen, kGreen, kBlue}));
    EXPECT_EQ(row(98), (std::array{kGreen, kWhite, kWhite, kBlue}));
    EXPECT_EQ(row(1), row(98));
    EXPECT_EQ(row(0), (std::array{kBlue, kBlue, kBlue, kBlue}));

    // The borders flip along with the picture: the bottom row is now the old top row read
    // backwards, with its two red texels at the right end.
    slice->setFlippedX(true);
    slice->setFlippedY(true);
    draw();
    EXPECT_EQ(row(0), (std::array{kGreen, kGreen, kRed, kRed}));

    // Smaller than the borders together, which need 3 by 2, yet the slice must not spill over its
    // area.
    placed(slice, {{10, 10}, {2, 1}});
    draw();
    EXPECT_EQ(litArea(), (Rect{{10, 10}, {2, 1}}));
}

TEST_F(DrawingTest, ClipsNestAndEndWithTheirNode) {
    // The outer clip lets through x from 25 up, and the inner one the upper half up to x = 75.
    // Green shows where both agree, which is the two middle cells of the upper row.
    ClippingNode* const outer = add(ClippingNode::create(block(kWhite, {{25, 0}, {75, 100}})));
    ClippingNode* const inner = ClippingNode::create(block(kWhite, {{0, 50}, {75, 50}}));
    outer->addChild(block(kRed));
    outer->addChild(inner);
    inner->addChild(block(kGreen));
    EXPECT_EQ(drawn(4, 2), "kggr/krrr");

    // Inverting swaps the inside and outside of the inner clip, still within the outer one: green
    // moves to the upper right cell and the lower row.
    inner->setInverted(true);
    EXPECT_EQ(drawn(4, 2), "krrg/kggg");

    // The two rectangles overlap in the lower left quarter, and the outer stencil cuts that down
    // to its second column.
    Node* const left = placed(make<RectClip>(), {{}, {50, 100}});
    Node* const bottom = placed(make<RectClip>(), {{}, {100, 50}});
    outer->addChild(left);
    left->addChild(bottom);
    bottom->addChild(block(kBlue));
    // Stands outside the outer stencil, so it would vanish if a clip outlived its node.
    add(block(kWhite, {{0, 50}, {25, 50}}));
    EXPECT_EQ(drawn(4, 2), "wrrg/kbgg");
}

TEST_F(DrawingTest, AHiddenDescendantClipsByItsAlphaWhereItStands) {
    ClippingNode* const clipper = add(ClippingNode::create());
    clipper->addChild(block(kRed));
    Node* const holder = placed(Node::create(), {{50, 0}, {}});
    clipper->addChild(holder);
    Sprite* const stencil = sprite(textureOf({" w"}), {{}, {50, 100}});
    holder->addChild(stencil);
    stencil->setVisible(false);
    // Without a stencil the clipper hides nothing.
    EXPECT_EQ(drawn(4, 1), "rrrr");

    // The stencil covers x from 50 to 100 through its parent's position and clips although it is
    // invisible itself. At first its whole rectangle counts. With the threshold its transparent
    // left half drops out and x from 75 remains.
    clipper->setStencil(stencil);
    EXPECT_EQ(drawn(4, 1), "kkrr");
    clipper->setAlphaThreshold(0.5F);
    EXPECT_EQ(drawn(4, 1), "kkkr");

    // The scene contains the clipper, so it is refused with one failed check and the earlier
    // stencil stays in place.
    clipper->setStencil(scene);
    EXPECT_EQ(log.failedChecks(), 1);
    EXPECT_EQ(clipper->stencil(), stencil);
}

TEST_F(DrawingTest, EachSpriteGivesASharedShaderItsOwnUniforms) {
    ShaderProgram* const program = ShaderProgram::create(kTintShader);
    Texture* const black = textureOf({"k"});
    std::vector<Sprite*> sprites;
    for (const float x : {0, 25, 50, 75}) {
        sprites.push_back(add(sprite(black, {{x, 0}, {25, 100}})));
        sprites.back()->setShader(program);
    }
    // The first two sprites have equal uniforms and share a draw call, which leaves three for four
    // sprites. The last sets none and must come out black, not with values left over from the
    // third.
    sprites[0]->setUniform("u_redGreen", Point{1, 0});
    sprites[1]->setUniform("u_redGreen", Point{1, 0});
    sprites[2]->setUniform("u_redGreen", Point{1, 1});
    sprites[2]->setUniform("u_other", textureOf({"b"}));
    EXPECT_EQ(drawn(4, 1), "rrwk");
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_NE(program->uniformLocation("u_other"), -1);
}

TEST_F(DrawingTest, ABrokenShaderIsOneLogLineAndLeavesTheSpritePlain) {
    add(sprite(textureOf({"g"})))->setShader(ShaderProgram::create("not a shader"));
    EXPECT_EQ(drawn(1, 1), "g");
    draw();
    // Two frames were drawn with the broken shader, but it is reported once. This check precedes
    // the second create() so that it concerns the first shader alone.
    EXPECT_EQ(log.errors().size(), 1U);
    EXPECT_EQ(ShaderProgram::create("not a shader"), nullptr); // Now that there is a context, it is known at once.
}

TEST_F(DrawingTest, EverythingComesBackAfterTheContextWasLost) {
    pictureOf({"g"}).savePng(files.path("green.png"));
    add(placed(Sprite::create("green.png"), kWindow));
    Sprite* const shaded = add(sprite(textureOf({"b"}), {{}, {20, 20}}));
    shaded->setShader(ShaderProgram::create(kTintShader));
    shaded->setUniform("u_redGreen", Point{1, 0});
    add(Label::create("胡", "", 40))->setPosition({50, 50});
    int recreations = 0;
    const auto subscription = EventBus::instance().subscribe(kRendererRecreatedEvent, -1, [&] { ++recreations; });
    draw();
    // Keeps the pixels for comparison, as the scene holds one thing of each kind that has to be
    // rebuilt: a picture from a file, a shader with its uniform, and text.
    const Image before = frame();

    Director::instance().glView()->recreateContext();
    draw();
    EXPECT_EQ(recreations, 1);
    EXPECT_TRUE(std::ranges::equal(frame().pixels(), before.pixels()));
    // Equal frames could both be empty, so a corner that the small sprite and the text do not
    // reach has to be green.
    EXPECT_EQ(pixel(99, 99), kGreen);
}

TEST_F(DrawingTest, AnImageThatTurnsOutDamagedIsOneLogLineAndLeavesAGap) {
    pictureOf({"g"}).savePng(files.path("late.png"));
    add(block(kRed));
    add(placed(Sprite::create("late.png"), kWindow));
    // The sprite was created from a good file, and the damage happens before its pixels are first
    // needed for drawing. The red block then shows through the gap.
    files.write("late.png", "damaged");
    EXPECT_EQ(drawn(1, 1), "r");
    // A second frame must not add another line to the log.
    draw();
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("late.png")));
}

TEST_F(DrawingTest, AnAtlasLabelShowsCellsAndLeavesGapsForTheRest) {
    pictureOf({"rg", "bw"}).savePng(files.path("digits.png"));
    // Cells count from '0', so 3 is white, 0 red and 1 green. The slash comes before the first
    // cell and 4 lies past the last, and both keep their place as gaps.
    AtlasLabel* const label = add(AtlasLabel::create("30/41", "digits.png", 1, 1, '0'));
    EXPECT_EQ(label->contentSize(), (Size{5, 1}));
    label->texture()->setFilter(TextureFilter::Nearest);
    // Five cells of one pixel become 100 by 100, so each letter fills one column.
    label->setScaleX(20);
    label->setScaleY(100);
    EXPECT_EQ(drawn(5, 1), "wrkkg");
}

TEST_F(DrawingTest, AProgressTimerSweepsOrGrows) {
    ProgressTimer* const timer = add(ProgressTimer::create(sprite(textureOf({"rg", "bw"}))));
    timer->setPosition({50, 50});
    EXPECT_EQ(drawn(2, 2), "kk/kk");
    timer->runAction(act::progressTo(1, 100));
    // A frame of no duration starts the action, so the four steps that follow are exactly a
    // quarter each.
    runFrames(1, 0);
    // The sweep runs clockwise from the top and uncovers one quadrant per quarter. Reversed, the
    // first 25 percent uncover the upper left one instead.
    for (const char* expected : {"kg/kk", "kg/kw", "kg/bw", "rg/bw"}) {
        runFrames(1, 0.25F);
        EXPECT_EQ(drawn(2, 2), expected);
    }

    timer->setPercentage(25);
    timer->setReversed(true);
    EXPECT_EQ(drawn(2, 2), "rk/kk");

    timer->setType(ProgressTimer::Type::Bar);
    // Growth runs along x alone and starts at the right edge, so 25 percent is the last of four
    // columns at full height.
    timer->setBarChangeRate({1, 0});
    timer->setMidpoint({1, 0});
    EXPECT_EQ(drawn(4, 2), "kkkg/kkkw");
}

TEST_F(DrawingTest, AStreakFollowsItsParentAndFadesAway) {
    Node* const comet = add(Node::create());
    comet->addChild(make<MotionStreak>(MotionStreak::Shape{1, 5, 10}, textureOf({"w"})));
    for (const float x : {10, 50, 90}) {
        comet->setPosition({x, 50});
        runFrames(1, 0.25F);
    }
    draw();
    EXPECT_EQ(litArea(), (Rect{{10, 45}, {80, 10}}));
    // The oldest point was left two frames of 0.25 s ago, half of the one second that a point
    // lasts, so white has faded to 128.
    EXPECT_THAT(pixel(10, 50), isAbout({128, 128, 128}));

    runSeconds(1.1F);
    draw();
    EXPECT_EQ(litArea(), Rect{});
}

TEST_F(DrawingTest, TextKeepsWithinItsArea) {
    Label* const label = add(Label::create("", "", 24));
    label->setOutline({255, 0, 0, 255});
    for (const Size area : {Size{60, 24}, Size{60, 60}, Size{60, 12}, Size{12, 60}}) {
        for (const char* text : {"一二三四五六七八九十一二", "WWWWWWWWWWWWWWWW", "jÅ\ngÖ\nf\nq"}) {
            SCOPED_TRACE(testing::PrintToString(area) + text);
            placed(label, {{20, 20}, area})->setString(text);
            draw();
            const Rect lit = litArea();
            // The outline counts as lit too. Text that disappeared altogether would also fail,
            // because an empty lit area has its origin at (0, 0), outside the box at (20, 20).
            EXPECT_TRUE(label->boundingBox().contains(lit.origin));
            EXPECT_TRUE(label->boundingBox().contains({lit.right(), lit.top()}));
        }
    }
}

TEST_F(DrawingTest, TextIsPaintedAgainOnlyWhenItChanges) {
    Label* const label = add(Label::create("东南西北", "", 20));
    label->setPosition({50, 50});
    const auto uploadsOfAFrame = [this] {
        draw();
        return Director::instance().glView()->renderer().statistics().textureUploads;
    };
    // The first frame paints and sends the text, and the second reuses it. The same pair after the
    // change at the end shows that the new text is kept as well.
    EXPECT_EQ(uploadsOfAFrame(), 1);
    EXPECT_EQ(uploadsOfAFrame(), 0);

    label->setString("东南西北");
    label->setPosition({40, 60});
    label->setOpacity(120);
    EXPECT_EQ(uploadsOfAFrame(), 0) << "neither the same text nor a move nor a fade paints it again";

    label->setString("中發白");
    EXPECT_EQ(uploadsOfAFrame(), 1);
    EXPECT_EQ(uploadsOfAFrame(), 0);
}

TEST_F(DrawingTest, TextIsOutlinedAndPaintedForTheScaleItHas) {
    Label* const label = add(Label::create("■", "", 20));
    label->setTextColor({0, 255, 0, 255});
    label->setOutline({255, 0, 0, 255});
    label->setPosition({50, 50});
    // Paints the text at its plain size first, so the larger scale has to make it paint again.
    draw();
    scene->setScale(3);
    // 16 * 3 = 48 is the middle of the square in the window, the row and column sampled below.
    label->setPosition({16, 16});
    draw();

    // Across the square: six pixels of outline on each side, and edges that are one pixel wide, not magnified.
    int outline = 0;
    int blurred = 0;
    for (int x = 0; x < 100; ++x) {
        const Rgb color = pixel(x, 48);
        // Two outer and two inner edges may give one mixed pixel each, hence the limit of 4. An
        // image enlarged three times would spread them wider.
        outline += color == kRed;
        blurred += color != kRed && color != kGreen && color != kBlack;
    }
    EXPECT_EQ(pixel(48, 48), kGreen);
    EXPECT_NEAR(outline, 11, 1);
    EXPECT_LE(blurred, 4);
}

TEST_F(DrawingTest, ACaptureIsSavedDuringTheNextFrame) {
    add(sprite(textureOf({"r", "b"})));
    std::vector<std::pair<bool, std::string>> reports;
    // Requests are kept until a frame is drawn and reported in the order they were made. The
    // second fails because its folder does not exist, without harming the first.
    for (const char* file : {"shot.png", "no/such/folder.png"})
        Director::instance().captureScreen(file, [&](bool ok, const auto& path) { reports.emplace_back(ok, path); });
    EXPECT_TRUE(reports.empty());

    runFrames(1);
    EXPECT_THAT(reports, testing::ElementsAre(testing::Pair(true, files.path("shot.png")), testing::Key(false)));
    const Image shot = Image::load(files.path("shot.png")).value();
    EXPECT_EQ(shot.size(), (PixelSize{100, 100}));
    // A saved image counts its rows from the top, so (0, 0) is the upper left corner and holds the
    // first letter.
    EXPECT_EQ(shot.at(0, 0), withAlpha(kRed, kOpaque));
    EXPECT_EQ(shot.at(99, 99), withAlpha(kBlue, kOpaque));
}

} // namespace
