// Players come and go at a table all evening, each with a head image of their own: what the pictures take on the GPU
// goes back to where it was, however many have been shown.
#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Director.h"
#include "Engine/Storage/Files.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "Tests/Drive/WidgetQuery.h"
#include "Tests/Support/Client/ClientTest.h"

#include <unistd.h>

#include <fstream>
#include <random>

namespace {

using engine::Director;
using engine::Texture;

constexpr int kFramesPerSecond = 60;

/// What the renderer holds for pictures: the pages and the textures of their own.
std::size_t bytesOfPictures() {
    return engine::AtlasPage::heldBytes() + Texture::ownBytes();
}

/// What the process holds in memory, as the system counts it.
std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

class HeadImages : public ClientTest {
protected:
    /// As the client's loop runs them, drawing only what changed.
    void runFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            client.run("frames 1");
            Director::instance().drawFrameIfNeeded();
        }
    }
};

TEST_F(HeadImages, AThousandThatComeAndGoLeaveThePicturesTakingWhatTheyTookBefore) {
    constexpr int kHeads = 1000;
    constexpr std::size_t kSlack = 1 << 20;
    sitAtAFullBrelTable();
    if (HasFatalFailure()) return;
    runFrames(2 * kFramesPerSecond);
    std::vector<engine::Node*> seats = findVisibleWidgets(Director::instance().scene(), "HeadImagic");
    ASSERT_EQ(seats.size(), std::size_t{MAX_PLAYER});

    const std::size_t picturesBefore = bytesOfPictures();
    const std::size_t texturesBefore = Texture::liveCount();
    const std::size_t residentBefore = residentBytes();
    // Each arrives as a download does: saved in the writable directory, then shown on its seat. Their sizes vary, as
    // those of the pictures that people choose do.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> side(40, 200);
    std::uniform_int_distribution<int> shade(0, 255);
    for (int head = 0; head < kHeads; ++head) {
        const engine::Rgba colour{static_cast<std::uint8_t>(shade(random)), static_cast<std::uint8_t>(shade(random)),
                                  static_cast<std::uint8_t>(shade(random)), engine::kOpaque};
        const std::string path =
            engine::Files::instance().writableDirectory() + std::to_string(900000 + head) + "Idex0.png";
        ASSERT_TRUE(engine::Image({side(random), side(random)}, colour).savePng(path));
        WidgetFun::setImagic(seats[head % seats.size()], path, true);
        runFrames(1);
    }
    runFrames(kFramesPerSecond);

    EXPECT_LE(bytesOfPictures(), picturesBefore + kSlack);
    EXPECT_LE(Texture::liveCount(), texturesBefore + MAX_PLAYER);
    // The process's own figure moves by a megabyte or so either way with the heap's and the GL driver's caches, and
    // is kept for the record only.
    const auto megabytes = [](std::size_t bytes) { return std::to_string(bytes / 1024 / 1024) + " MB"; };
    RecordProperty("pictures",
                   std::to_string(picturesBefore) + " bytes before, " + std::to_string(bytesOfPictures()) + " after");
    RecordProperty("resident", megabytes(residentBefore) + " before, " + megabytes(residentBytes()) + " after");
}

} // namespace
