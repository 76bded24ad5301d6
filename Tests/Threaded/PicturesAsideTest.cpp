// Pictures whose pixels are made on worker threads just before they are first drawn: each is drawn as it would be
// without, and none is made twice, not even for a picture that the frame did not reach after all.
#include "Engine/Base/Memory.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Storage/Files.h"
#include "Tests/Support/PictureTest.h"
#include "Tests/Support/TempDirectory.h"

#include <mutex>
#include <thread>

using namespace engine;

namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

/// Where and how often a source has been called.
class Calls {
public:
    void note() {
        const std::scoped_lock lock(m_mutex);
        m_threads.push_back(std::this_thread::get_id());
    }
    int count() const {
        const std::scoped_lock lock(m_mutex);
        return static_cast<int>(m_threads.size());
    }
    bool allOn(std::thread::id thread) const {
        const std::scoped_lock lock(m_mutex);
        return std::ranges::all_of(m_threads, [thread](std::thread::id each) { return each == thread; });
    }
    bool noneOn(std::thread::id thread) const {
        const std::scoped_lock lock(m_mutex);
        return std::ranges::none_of(m_threads, [thread](std::thread::id each) { return each == thread; });
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::thread::id> m_threads;
};

class PicturesAsideTest : public PictureTest {
protected:
    /// A block of one colour, 10 points square, at the place given.
    Sprite* block(Rgb colour, Point place, Texture::SourceThread thread, Calls& calls, bool fails = false) {
        const Image image({10, 10}, withAlpha(colour, kOpaque));
        auto* const texture = make<Texture>(
            image.size(),
            [image, &calls, fails] {
                calls.note();
                return fails ? std::nullopt : std::optional(image);
            },
            "", thread);
        Sprite* const sprite = add(Sprite::createWithTexture(texture));
        sprite->setPosition(place);
        return sprite;
    }

    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(PicturesAsideTest, APictureIsMadeOnceWhereItsSourceAllows) {
    Calls aside;
    Calls onMain;
    Calls hidden;
    Calls elsewhere;
    Calls failing;
    using enum Texture::SourceThread;
    block(kRed, {10, 10}, Any, aside);
    block(kGreen, {30, 10}, Main, onMain);
    block(kBlue, {50, 10}, Any, hidden)->setVisible(false);
    Sprite* const away = block(kWhite, {500, 10}, Any, elsewhere);
    block(kRed, {70, 10}, Any, failing, true);
    draw();

    EXPECT_THAT(pixel(10, 10), isAbout(kRed));
    EXPECT_THAT(pixel(30, 10), isAbout(kGreen));
    EXPECT_EQ(pixel(50, 10), kBlack);
    EXPECT_EQ(pixel(70, 10), kBlack);
    EXPECT_EQ(aside.count(), 1);
    EXPECT_TRUE(aside.noneOn(mainThread));
    EXPECT_EQ(onMain.count(), 1);
    EXPECT_TRUE(onMain.allOn(mainThread));
    EXPECT_EQ(hidden.count(), 0);
    EXPECT_EQ(failing.count(), 1);
    // Made ahead, since it is visible, but not drawn, since it is off the screen: its pixels wait for it.
    EXPECT_EQ(elsewhere.count(), 1);
    draw();
    draw();
    EXPECT_EQ(elsewhere.count(), 1);

    away->setPosition({90, 10});
    draw();
    draw();
    EXPECT_THAT(pixel(90, 10), isAbout(kWhite));
    EXPECT_EQ(elsewhere.count(), 1);
    EXPECT_EQ(aside.count(), 1);
    EXPECT_EQ(onMain.count(), 1);
    EXPECT_EQ(failing.count(), 1);
}

TEST_F(PicturesAsideTest, OnlyAFrameThatMadePicturesAheadGivesTheHeapsFreeRoomBack) {
    Calls onMain;
    Calls aside;
    using enum Texture::SourceThread;
    block(kGreen, {30, 10}, Main, onMain);
    const std::size_t before = freedMemoryReleases();
    draw();
    EXPECT_EQ(freedMemoryReleases(), before);

    block(kRed, {10, 10}, Any, aside);
    draw();
    EXPECT_EQ(freedMemoryReleases(), before + 1);
    draw();
    EXPECT_EQ(freedMemoryReleases(), before + 1);
    EXPECT_THAT(pixel(10, 10), isAbout(kRed));
}

TEST_F(PicturesAsideTest, PictureFilesDecodedSideBySideLookAsTheirFiles) {
    TestFiles files;
    constexpr int kPictures = 8;
    const Rgb colours[] = {kRed, kGreen, kBlue, kWhite};
    for (int i = 0; i < kPictures; ++i) {
        ASSERT_TRUE(
            Image({10, 10}, withAlpha(colours[i % 4], kOpaque)).savePng(files.path(std::to_string(i) + ".png")));
        Sprite* const sprite = add(Sprite::create(std::to_string(i) + ".png"));
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition({static_cast<float>(10 + 11 * i), 50});
    }
    // Whole as far as its two ends tell, and so taken at its header's word until it is drawn.
    std::string damaged = Files::instance().read("0.png").value();
    damaged[damaged.find("IDAT") + 6] ^= 0x55;
    files.write("damaged.png", damaged);
    add(Sprite::create("damaged.png"))->setPosition({50, 80});
    draw();

    for (int i = 0; i < kPictures; ++i)
        EXPECT_THAT(pixel(10 + 11 * i, 50), isAbout(colours[i % 4])) << i;
    EXPECT_EQ(pixel(50, 80), kBlack);
    EXPECT_EQ(log.count("damaged.png"), 1);
    TextureCache::instance().dropUnused();
}

} // namespace
