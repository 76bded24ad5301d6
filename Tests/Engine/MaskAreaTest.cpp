// Masks clear their bit of the stencil buffer around their shapes only, which must show the same as clearing it all.
#include "Engine/Nodes/ClippingNode.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Tests/Support/PictureTest.h"

using namespace engine;

namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

ColorLayer* block(Rgb color, const Rect& area) {
    ColorLayer* const layer = ColorLayer::create(withAlpha(color, kOpaque), area.size);
    layer->setAnchor({});
    layer->setPosition(area.origin);
    return layer;
}

class MaskAreaTest : public PictureTest {
protected:
    /// A mask over a block that fills the window.
    ClippingNode* maskedBlock(Rgb color, const Rect& shape) {
        ClippingNode* const clip = add(ClippingNode::create(block(kWhite, shape)));
        clip->addChild(block(color, {{}, {100, 100}}));
        return clip;
    }

    /// Of a pixel in each quarter of the window, from the top left, row by row.
    std::vector<Rgb> quarters() {
        draw();
        return {pixel(25, 75), pixel(75, 75), pixel(25, 25), pixel(75, 25)};
    }
};

TEST_F(MaskAreaTest, EachMaskShowsItsContentInItsOwnShapesAlone) {
    maskedBlock(kRed, {{0, 50}, {50, 50}});
    maskedBlock(kGreen, {{50, 50}, {50, 50}});
    // Drawn after the others, over the same pixels of the stencil buffer that they set.
    maskedBlock(kBlue, {{0, 0}, {50, 50}});
    EXPECT_THAT(quarters(), testing::ElementsAre(kRed, kGreen, kBlue, kBlack));
    EXPECT_THAT(quarters(), testing::ElementsAre(kRed, kGreen, kBlue, kBlack)) << "in the next frame too";
}

TEST_F(MaskAreaTest, AnInvertedMaskShowsItsContentEverywhereButInItsShapes) {
    maskedBlock(kRed, {{0, 50}, {50, 50}});
    maskedBlock(kGreen, {{0, 0}, {50, 50}})->setInverted(true);
    EXPECT_THAT(quarters(), testing::ElementsAre(kGreen, kGreen, kBlack, kGreen));
}

TEST_F(MaskAreaTest, AMaskWithoutShapesShowsNothing) {
    ClippingNode* const clip = add(ClippingNode::create(Node::create()));
    clip->addChild(block(kRed, {{}, {100, 100}}));
    EXPECT_THAT(quarters(), testing::Each(kBlack));
}

} // namespace
