// Pictures that share the pages of the atlas: drawn in few calls, and to the last bit as each would be on its own.
#include "Engine/Graphics/AtlasPage.h"
#include "Engine/Nodes/Label.h"
#include "Engine/Nodes/ProgressTimer.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Platform/GLView.h"
#include "Tests/Support/PictureTest.h"

#include <random>

using namespace engine;

namespace {

/// A picture whose every pixel differs from its neighbours, so that any texel taken from the wrong place shows.
Image noise(int width, int height, int seed) {
    Image image({width, height});
    for (int i = 0; i < width * height; ++i) {
        // The sum is converted to unsigned and the product wraps at 32 bits, so its top byte mixes
        // all the inputs. With seed 0, pixel 0 gets 158, 60 and 218 from the salts 1, 2 and 3.
        const auto byte = [&](int salt) {
            return static_cast<std::uint8_t>((i * 37 + seed * 101 + salt) * 2654435761U >> 24);
        };
        // One pixel in five is half transparent, so that blending is compared as well as plain
        // copying.
        image.pixels()[i] = {byte(1), byte(2), byte(3), static_cast<std::uint8_t>(i % 5 == 0 ? 128 : 255)};
    }
    return image;
}

class SharedPicturesTest : public PictureTest {
protected:
    SharedPicturesTest() : PictureTest({200, 100}) {}

    /// Draws, and answers how many pictures the frame sent to the GPU.
    static int uploadsOfFrame() {
        // The statistics are read straight after the snapshot, so they describe that frame. A call
        // draws a frame as well as counting, so two calls in a row check two frames.
        Director::instance().snapshot();
        return Director::instance().glView()->renderer().statistics().textureUploads;
    }
};

TEST_F(SharedPicturesTest, PicturesAtFullSizeShareADrawCallAndShowEveryTexel) {
    std::vector<Image> pictures;
    for (int i = 0; i < 6; ++i) {
        pictures.push_back(noise(20 + i, 30 - i, i));
        Sprite* const sprite = add(Sprite::createWithTexture(Texture::create(pictures.back())));
        // With the anchor at the corner and whole positions, a texel of an unscaled picture covers
        // exactly one pixel. The step of 30 is wider than the widest picture, 25, so none overlaps
        // the next.
        sprite->setAnchor({});
        sprite->setPosition({static_cast<float>(30 * i), 10});
        // Reduced, a picture needs mipmaps, and so a texture of its own.
        if (i == 3) sprite->setScale(0.4F);
    }
    draw();
    // The drawing order has to be kept, so the reduced picture splits the batch: pictures 0 to 2,
    // then 3 alone, then 4 and 5.
    EXPECT_EQ(drawCalls(), 3);
    for (int i = 0; i < 6; ++i) {
        if (i == 3) continue;
        const Image& picture = pictures[i];
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Image rows count from the top and screen rows from the bottom: in a picture 30
                // high, y = 0 is compared with row 29.
                const Rgba texel = picture.at(x, picture.height() - 1 - y);
                // Blending over a black background leaves the colour multiplied by its alpha;
                // opaque texels come through unchanged.
                const Rgb expected{modulate(texel.r, texel.a), modulate(texel.g, texel.a), modulate(texel.b, texel.a)};
                ASSERT_EQ(pixel(30 * i + x, 10 + y), expected) << "picture " << i << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(SharedPicturesTest, ScaledAndTurnedPicturesOfTwoTexturesShareADrawCallAndLookAsAlone) {
    // In turns, two textures: as many as a draw call takes.
    const std::array<Strong<Texture>, 2> textures{Texture::create(noise(12, 14, 0)), Texture::create(noise(13, 14, 1))};
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 5; ++i) {
        sprites.push_back(add(Sprite::createWithTexture(textures.at(i % 2))));
        // The fractions, the scale and the angles from 0 to 68 degrees make samples fall between
        // texels, where a neighbour in the page could bleed in. The larger picture is about 22 by
        // 24 when scaled, with a diagonal below 33, so at a step of 38 no sprite touches another
        // at any angle. Without that, a sprite drawn alone could not equal the same area of the
        // shared frame.
        sprites.back()->setPosition({static_cast<float>(20 + 38 * i) + 0.3F, 50.6F});
        sprites.back()->setScale(1.7F);
        sprites.back()->setRotation(static_cast<float>(17 * i));
    }
    draw();
    EXPECT_EQ(drawCalls(), 1);
    // Taken before the loop hides any sprite, since all the single drawings are compared with it.
    const Image together = frame();
    for (Sprite* const shown : sprites) {
        for (Sprite* const sprite : sprites)
            sprite->setVisible(sprite == shown);
        draw();
        const Rect area = shown->worldBoundingBox();
        // The area is widened by a pixel on each side, so that a fringe outside the sprite's edge
        // is noticed too.
        for (int y = static_cast<int>(area.bottom()) - 1; y <= static_cast<int>(area.top()) + 1; ++y) {
            for (int x = static_cast<int>(area.left()) - 1; x <= static_cast<int>(area.right()) + 1; ++x)
                ASSERT_EQ(pixel(x, y), together.at(x, together.height() - 1 - y).rgb()) << x << ", " << y;
        }
    }
}

TEST_F(SharedPicturesTest, APictureIsDecodedAndSentOnceHoweverItIsDrawn) {
    int decodes = 0;
    const Image picture = noise(16, 16, 0);
    // The texture is told its size up front and calls the function when it needs the pixels. The
    // function holds references to the counter and the picture, so both are declared before the
    // texture.
    const Strong<Texture> texture = make<Texture>(picture.size(), [&] {
        ++decodes;
        return std::optional(picture);
    });
    Sprite* const plain = add(Sprite::createWithTexture(texture));
    plain->setPosition({20, 50});
    EXPECT_EQ(uploadsOfFrame(), 1);

    Sprite* const turned = add(Sprite::createWithTexture(texture));
    turned->setPosition({60, 50});
    turned->setScale(1.7F);
    turned->setRotation(30);
    ProgressTimer* const dial = add(ProgressTimer::create(Sprite::createWithTexture(texture)));
    dial->setPercentage(60);
    dial->setPosition({100, 50});
    Sprite* const larger = add(Sprite::createWithTexture(texture));
    larger->setPosition({150, 50});
    larger->setScale(2.5F);
    // Turning, enlarging and cutting out a dial all work from the copy that the first frame put in
    // the page.
    EXPECT_EQ(uploadsOfFrame(), 0);
    EXPECT_EQ(drawCalls(), 1) << "all four from the page";
    EXPECT_EQ(uploadsOfFrame(), 0);
    EXPECT_EQ(decodes, 1);
    EXPECT_EQ(Texture::ownBytes(), 0U) << "no second copy";

    // Reduced, it needs mipmaps: the one copy moves to a texture of its own, and stays there.
    plain->setScale(0.3F);
    EXPECT_EQ(uploadsOfFrame(), 1);
    // Moving costs a second decode, because the pixels are fetched through the function again and
    // not taken from the page.
    EXPECT_EQ(decodes, 2);
    EXPECT_GT(Texture::ownBytes(), 0U);
    plain->setScale(1);
    // Back at full size the picture could live in a page again, but two frames in a row send
    // nothing: it does not wander back and forth.
    EXPECT_EQ(uploadsOfFrame(), 0);
    EXPECT_EQ(uploadsOfFrame(), 0);
    EXPECT_EQ(decodes, 2);
    // A place of the same size is asked for to see where it lands. At x = 1 it is at the left
    // edge, where it could not be if the moved picture still held that room.
    const std::optional<AtlasPage::Place> probe = AtlasPage::reserve({16, 16});
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->area.x, 1) << "the room in the page was given back";
    // A place is not given back by itself here. Pages are shared by the whole process, so a place
    // left reserved would upset the page counts and positions that other tests expect.
    probe->page->release(probe->area);
}

TEST_F(SharedPicturesTest, APictureFirstDrawnScaledKeepsItsOwnTextureWhenDrawnAtItsSize) {
    int decodes = 0;
    const Image picture = noise(16, 16, 1);
    const Strong<Texture> texture = make<Texture>(picture.size(), [&] {
        ++decodes;
        return std::optional(picture);
    });
    Sprite* const sprite = add(Sprite::createWithTexture(texture));
    sprite->setPosition({50, 50});
    sprite->setScale(1.5F);
    // The first drawing decides where the copy goes: enlarged from the start, the picture gets its
    // own texture, while one already in a page is enlarged from there.
    EXPECT_EQ(uploadsOfFrame(), 1);
    const std::size_t ownBytes = Texture::ownBytes();
    EXPECT_GT(ownBytes, 0U);
    sprite->setScale(1);
    // The texture it already has serves at full size too, so there is no upload, no decode and no
    // change in the bytes held.
    EXPECT_EQ(uploadsOfFrame(), 0);
    EXPECT_EQ(decodes, 1);
    EXPECT_EQ(Texture::ownBytes(), ownBytes);
}

TEST_F(SharedPicturesTest, PagesOfPicturesOfMixedSizesThatComeAndGoAreGivenBack) {
    draw(); // Makes the GL context.
    constexpr int kAlive = 12;
    constexpr int kPictures = 3000;
    // The fixed seed repeats the same sizes and removals from run to run, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, AtlasPage::largestPicture() / 2);
    std::vector<AtlasPage::Place> alive;
    std::size_t mostPages = 0;
    for (int i = 0; i < kPictures; ++i) {
        const std::optional<AtlasPage::Place> place = AtlasPage::reserve({side(random), side(random)});
        ASSERT_TRUE(place);
        alive.push_back(*place);
        // The thirteenth picture pushes out a random one, not the oldest, so the gaps open in no
        // useful order and have to be joined to be of use.
        if (alive.size() > kAlive) {
            const auto gone = alive.begin() + static_cast<std::ptrdiff_t>(random() % alive.size());
            // The room is released before the entry is erased, because erasing makes the iterator
            // invalid.
            gone->page->release(gone->area);
            alive.erase(gone);
        }
        mostPages = std::max(mostPages, AtlasPage::pageCount());
    }
    // Twelve pictures of up to a quarter of a page's side fill at most three quarters of a page.
    EXPECT_LE(mostPages, 3U);
    for (const AtlasPage::Place& place : alive)
        place.page->release(place.area);
    EXPECT_EQ(AtlasPage::pageCount(), 1U) << "the last page is kept for the next picture";
    const std::optional<AtlasPage::Place> whole =
        AtlasPage::reserve({AtlasPage::largestPicture(), AtlasPage::largestPicture()});
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->area.y, 1) << "the empty page has all its room";
    whole->page->release(whole->area);
}

TEST_F(SharedPicturesTest, RoomThatAPictureGivesBackIsTakenAgain) {
    draw(); // Makes the GL context.
    const std::optional<AtlasPage::Place> first = AtlasPage::reserve({40, 30});
    ASSERT_TRUE(first);
    const std::optional<AtlasPage::Place> second = AtlasPage::reserve({40, 30});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->page, first->page);
    EXPECT_NE(second->area.x, first->area.x);

    first->page->release(first->area);
    second->page->release(second->area);
    // At 80 wide this fits neither of the 40 wide gaps, only the two joined. Its height of 28 is
    // below the 30 that the gaps have.
    const std::optional<AtlasPage::Place> again = AtlasPage::reserve({80, 28});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->page, first->page);
    EXPECT_EQ(again->area.x, first->area.x) << "the two stretches that were given back are one again";
    EXPECT_EQ(again->area.y, first->area.y);
    again->page->release(again->area);

    EXPECT_FALSE(AtlasPage::reserve({AtlasPage::largestPicture() + 1, 10}));
}

TEST_F(SharedPicturesTest, TextThatChangesAllTheTimeNeedsNoMorePages) {
    Label* const label = add(Label::create("0", "", 20));
    label->setPosition({100, 50});
    draw();
    const std::optional<AtlasPage::Place> probe = AtlasPage::reserve({1, 1});
    ASSERT_TRUE(probe);
    // The pointer is kept for comparison only and is not followed after the place is released.
    AtlasPage* const page = probe->page;
    probe->page->release(probe->area);
    for (int i = 0; i < 5000; ++i) {
        // Each number is a new text with a new picture. If the old ones kept their room, the page
        // would fill up and the later probe would land in another.
        label->setString(std::to_string(i));
        runFrames(1);
        draw();
    }
    const std::optional<AtlasPage::Place> later = AtlasPage::reserve({1, 1});
    ASSERT_TRUE(later);
    EXPECT_EQ(later->page, page);
    later->page->release(later->area);
}

} // namespace
