/*
 * Follows pictures from files on disk through decoding and the texture cache to sprites and
 * atlases. The fixture writes real files to a temporary directory, and the tests then load them by
 * name or decode their bytes. Bad input has to end in an empty result and a single log line, with
 * lack of memory told apart from damage. The cache is one shared instance, so its tests depend on
 * the order of saving, loading, forgetting and dropping.
 */
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Storage/Files.h"
#include "Tests/Support/PictureTest.h"
#include "Tests/Support/TempDirectory.h"

#include <SDL_image.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

using namespace engine;

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BUILT_WITH_ADDRESS_SANITIZER
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define BUILT_WITH_ADDRESS_SANITIZER
#endif
#ifdef BUILT_WITH_ADDRESS_SANITIZER
// A constant rather than a macro, so that the test which reads it is compiled in both kinds of
// build and skips itself at run time.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

class ImageTest : public SceneTest {
protected:
    // Leaves the picture in the temporary directory and returns the bytes of the file, so a caller
    // can load it by name or work on its contents.
    std::string savePng(std::string_view name, const Image& image) {
        EXPECT_TRUE(image.savePng(files.path(name)));
        return Files::instance().read(name).value();
    }

    TestFiles files;
    TextureCache& cache = TextureCache::instance();
};

TEST_F(ImageTest, DecodesPngAndJpeg) {
    const Image original = pictureOf({"rg ", "bwk"});
    const Image png = Image::decode(savePng("a.png", original)).value();
    EXPECT_EQ(png.size(), original.size());
    EXPECT_TRUE(std::ranges::equal(png.pixels(), original.pixels()));

    // An opaque picture is stored with three bytes a pixel, which the decoder widens itself.
    const Image opaque = pictureOf({"rgb", "bwk"});
    savePng("opaque.png", opaque);
    SDL_Surface* const loaded = IMG_Load(files.path("opaque.png").c_str());
    // The conversion drops the alpha byte, so the PNG saved from this surface has to be widened to
    // four bytes again when it is loaded.
    SDL_Surface* const threeBytes = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    ASSERT_EQ(IMG_SavePNG(threeBytes, files.path("rgb.png").c_str()), 0);
    SDL_FreeSurface(threeBytes);
    SDL_FreeSurface(loaded);
    const Image rgb = Image::load("rgb.png").value();
    EXPECT_TRUE(std::ranges::equal(rgb.pixels(), opaque.pixels()));

    savePng("red.png", Image({13, 7}, withAlpha(kRed, kOpaque)));
    SDL_Surface* const surface = IMG_Load(files.path("red.png").c_str());
    // JPEG data under a name that ends in .png: the load succeeds only if the format is told from
    // the contents.
    ASSERT_EQ(IMG_SaveJPG(surface, files.path("jpeg.png").c_str(), 90), 0);
    SDL_FreeSurface(surface);
    const Image jpeg = Image::load("jpeg.png").value();
    EXPECT_EQ(jpeg.size(), (PixelSize{13, 7}));
    // JPEG is lossy, so the colour is compared loosely. In a picture of 13 by 7, (12, 6) is the
    // last pixel, which also shows that the rows were read to their end.
    EXPECT_THAT(jpeg.at(12, 6).rgb(), isAbout(kRed));
}

TEST(ImageHead, APngWithoutTransparencyIsKnownByItsFirstBytes) {
    // Builds a PNG chunk from its length, type, data and checksum. Only the lowest of the four
    // length bytes is filled in, so the data must stay shorter than 256 bytes.
    const auto chunk = [](std::string_view type, std::string_view data) {
        std::string bytes{'\0', '\0', '\0', static_cast<char>(data.size())};
        return bytes.append(type).append(data).append(4, '\0'); // The check is not looked at.
    };
    const auto png = [&](char colourType, const std::string& beforePixels) {
        // The length is passed explicitly because the text holds zero bytes, at the first of which
        // it would otherwise end.
        const std::string header("\0\0\0\x10\0\0\0\x10\x08", 9);
        return std::string("\x89PNG\r\n\x1A\n") + chunk("IHDR", header + colourType + std::string(3, '\0')) +
               beforePixels + chunk("IDAT", "x");
    };
    struct Case {
        const char* name;
        std::string head;
        bool opaque;
    };
    // The signature takes 8 bytes, the header chunk 25 and the bKGD chunk 18. The cut at 40 below
    // therefore falls inside bKGD, before it is known whether a tRNS chunk follows.
    const std::string colour = png(2, chunk("bKGD", "abcdef"));
    const Case cases[] = {
        {"colour", colour, true},
        {"grey", png(0, ""), true},
        {"colour and alpha", png(6, chunk("bKGD", "abcdef")), false},
        {"a palette", png(3, ""), false},
        {"a transparent colour", png(2, chunk("tRNS", "abcdef")), false},
        {"cut before the pixels", colour.substr(0, 40), false},
        {"not a PNG", "GIF89a" + colour, false},
    };
    // The answer is true only when the head reaches the pixels without a sign of transparency; a
    // head that leaves the question open counts as false.
    for (const Case& c : cases)
        EXPECT_EQ(Image::declaresNoTransparency(c.head), c.opaque) << c.name;
}

TEST_F(ImageTest, ABadFileGivesNoSpriteAndOneLogLine) {
    const std::string png = savePng("good.png", Image({8, 8}));
    std::string garbled = png;
    // Skips the four letters of the chunk type and changes the third byte of the compressed data.
    // The file keeps its length and its header, so the fault shows only on decoding.
    garbled[png.find("IDAT") + 6] ^= 0x55;
    savePng("huge.png", Image({Image::kMaxSide + 1, 1}));
    files.write("empty.png", "");
    files.write("text.png", "<html>404</html>");
    files.write("cut.png", png.substr(0, png.size() / 2));
    files.write("cut.jpg", "\xFF\xD8\xFF\xE0\x7F");

    const std::string download = files.write("garbled.png", garbled);
    for (const char* file : {"none.png", "huge.png", "empty.png", "text.png", "cut.png", "cut.jpg", download.c_str()}) {
        EXPECT_EQ(Sprite::create(file), nullptr) << file;
        // The second attempt must fail without another log line, as the count below covers both.
        EXPECT_EQ(Sprite::create(file), nullptr) << file;
        EXPECT_EQ(log.count(file), 1) << file;
    }
}

TEST_F(ImageTest, RunningOutOfMemoryWhileDecodingIsNotADamagedPicture) {
    if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer's allocator ends the process on an allocation that fails";
    const Image large({Image::kMaxSide, Image::kMaxSide}, {1, 2, 3, 4});
    const std::string bytes = savePng("large.png", large);
    // In a process of its own, whose address space is let grow by less than the picture's pixels need.
    const auto decodeWithoutRoom = [&] {
        // 16 MiB of room, on top of what the process already occupies.
        constexpr long kRoom = 16L << 20;
        long pages = 0;
        // The first number in statm is the size of the whole address space, in pages.
        std::ifstream("/proc/self/statm") >> pages;
        const rlimit room{static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE) + kRoom), RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &room);
        const bool decoded = Image::load("large.png").has_value();
        const bool toldSo = log.contains("no memory to decode the image large.png") && !log.contains("damaged");
        // The exit code carries the result out of the child: 0 for a decoded picture, 2 for a
        // failure reported as lack of memory, 3 for any other failure. _Exit skips destructors and
        // exit handlers, which the child must not run on the parent's behalf.
        std::_Exit(decoded ? 0 : toldSo ? 2 : 3);
    };
    EXPECT_EXIT(decodeWithoutRoom(), testing::ExitedWithCode(2), "");

    // Starts as the other fault, so that Damaged at the end must have been written by the decoder.
    ImageFault fault = ImageFault::OutOfMemory;
    EXPECT_TRUE(Image::decode(bytes, &fault).has_value());
    EXPECT_FALSE(Image::decode(bytes.substr(0, bytes.size() / 2), &fault).has_value());
    EXPECT_EQ(fault, ImageFault::Damaged);
}

TEST_F(ImageTest, TheCacheSharesATextureUntilItIsForgottenOrUnused) {
    savePng("head.png", Image({4, 4}));
    const Sprite* const sprite = add(Sprite::create("head.png"));
    savePng("head.png", Image({6, 6}));
    // The file now holds a 6 by 6 picture, yet the cache still answers with the 4 by 4 texture it
    // loaded first.
    EXPECT_EQ(cache.load("head.png"), sprite->texture());

    cache.forget("head.png");
    EXPECT_EQ(add(Sprite::create("head.png"))->contentSize(), (Size{6, 6}));
    // Forgetting a texture does not take it from a sprite that already uses it.
    EXPECT_EQ(sprite->texture()->size(), (Size{4, 4}));

    savePng("idle.png", Image({1, 1}));
    const Weak<Texture> idle = cache.load("idle.png");
    // The frame lets go of what is held only until its end, so that nothing but the cache keeps
    // the idle texture.
    runFrames(1);
    cache.dropUnused();
    EXPECT_EQ(idle.get(), nullptr);
    // What remains is the 6 by 6 head.png, which the second sprite still uses.
    EXPECT_EQ(cache.size(), 1U);
}

TEST_F(ImageTest, ABadAtlasIsOneLogLine) {
    savePng("atlas.png", Image({4, 4}));
    files.write("cut.plist", "<plist><dict>");
    files.write("other.plist", "<skin/>");
    // Well-formed XML whose rectangle lacks its last number, so the fault appears only when the
    // frame itself is read. Frame "a" must not be registered by it.
    files.write("placeless.plist", "<dict><key>frames</key><dict><key>a</key><dict>"
                                   "<key>frame</key><string>{{1,2},{3}}</string></dict></dict></dict>");
    for (const char* list : {"none.plist", "cut.plist", "other.plist", "placeless.plist"}) {
        EXPECT_FALSE(SpriteFrameCache::instance().addAtlas(list, "atlas.png")) << list;
        EXPECT_EQ(log.count(list), 1) << list;
    }
    EXPECT_EQ(SpriteFrameCache::instance().find("a"), nullptr);
}

} // namespace
