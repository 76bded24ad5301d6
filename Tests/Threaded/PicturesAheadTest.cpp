// A part of the scene whose pictures are made ahead, while it is hidden, for a screen that is about to be shown.
#include "Engine/Nodes/Sprite.h"
#include "Tests/Support/PictureTest.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace engine;

namespace {

using PicturesAheadTest = PictureTest;

TEST_F(PicturesAheadTest, AHiddenScreensPicturesAreMadeOnWorkersOnceAndNotThoseOfItsHiddenPanels) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> made = 0;
    std::atomic<bool> onMain = false;
    const Image image({10, 10}, withAlpha(kRed, kOpaque));
    auto* const texture = make<Texture>(
        image.size(),
        [&] {
            ++made;
            if (std::this_thread::get_id() == mainThread) onMain = true;
            return std::optional(image);
        },
        "", Texture::SourceThread::Any);
    Node* const screen = add(Node::create());
    screen->setVisible(false);
    Sprite* const picture = Sprite::createWithTexture(texture);
    picture->setPosition({10, 10});
    screen->addChild(picture);
    // A panel of the screen that opens later.
    std::atomic<int> madeForPanel = 0;
    auto* const panelTexture = make<Texture>(
        image.size(),
        [&] {
            ++madeForPanel;
            return std::optional(image);
        },
        "", Texture::SourceThread::Any);
    Sprite* const panel = Sprite::createWithTexture(panelTexture);
    panel->setVisible(false);
    screen->addChild(panel);

    screen->preparePictures();
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (made == 0 && std::chrono::steady_clock::now() < patience)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(made, 1) << "made before any frame shows it";
    draw();
    EXPECT_EQ(pixel(10, 10), kBlack);

    screen->setVisible(true);
    draw();
    EXPECT_THAT(pixel(10, 10), isAbout(kRed));
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(onMain);
    EXPECT_EQ(madeForPanel, 0) << "made for a panel that is not shown";

    // Made ahead for a screen that is then left undrawn: dropped, and made afresh should it be drawn after all.
    screen->setVisible(false);
    screen->unloadPictures();
    screen->preparePictures();
    screen->forgetPreparedPictures();
    screen->setVisible(true);
    draw();
    EXPECT_THAT(pixel(10, 10), isAbout(kRed));
}

} // namespace
