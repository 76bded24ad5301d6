/*
 * Drives the head image manager from both ends. Some tests let it fetch over HTTPS from a local
 * server that records each path. Others ask for addresses that cannot be fetched and pass the
 * outcome in through finish(), which gives them control over the order and content of downloads. A
 * finished download is not shown at once: it waits for a frame, or for a direct call of
 * OnImagic(). The manager is a process-wide singleton, while the cache directory and the server
 * belong to the fixture.
 */
#include "Engine/Graphics/Image.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Storage/Files.h"
#include "GameLib/GameNet/ImagicDownManager.h"
#include "StandIn/Web/WebServices.h"
#include "Tests/Support/Net/NetTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using engine::Sprite;
using testing::ElementsAre;

/// Stays within one frame's worth of the manager's clock, however long the transfers take.
bool deliverUntil(const std::function<bool()>& done) {
    return runUntil(done, 0);
}

class HeadImage : public SceneTest {
protected:
    HeadImage() { Deployment::current().caFile = server.certificateFile(); }

    std::string png(int width, int height = 4) const {
        engine::Image({width, height}).savePng(scratch.path("made.png"));
        return engine::Files::instance().read(scratch.path("made.png")).value();
    }

    /// Hands the manager a download, as the HTTP client would.
    void finish(const std::string& url, const std::string& body, bool succeeded = true) {
        auto* request = engine::make<HttpRequestEx>();
        request->setUrl(url.c_str());
        auto* response = engine::make<HttpResponseEx>(request);
        response->setSucceed(succeeded);
        response->getResponseData()->assign(body.begin(), body.end());
        heads.GetImagic(nullptr, response);
    }

    // Copies the paths under the lock that the server's handler also takes, so a request that is
    // being served cannot change the list while it is read.
    std::vector<std::string> requested() {
        const std::scoped_lock lock(mutex);
        return paths;
    }

    Sprite* sprite() { return add(Sprite::create()); }
    static float width(const Sprite* shown) { return shown->contentSize().width; }

    TestFiles files;
    TempDirectory scratch;
    ImagicDownManager& heads = *ImagicDownManager::Instance();
    // Must follow scratch, which png() writes to, and precede the server, whose handler replies
    // with it.
    const std::string picture = png(8);
    std::mutex mutex;
    std::vector<std::string> paths;
    standin::HttpsServer server{[this](const standin::WebRequest& request) {
        const std::scoped_lock lock(mutex);
        paths.push_back(request.path);
        return standin::WebReply{picture};
    }};
};

// The HTTP client refuses these addresses with an empty body, which leaves the outcome to finish().
const std::string kOne = "none://host/1";
// Begins with the whole of kOne, so a manager that matched addresses by prefix would mix up the
// two.
const std::string kTwelve = "none://host/12";

// Three requests from two sprites lead to a single fetch, and the final "/0" of the address goes
// out as "/132".
TEST_F(HeadImage, IsDownloadedOnceInItsSmallSizeAndThenComesFromTheCache) {
    const std::string url = server.origin() + "/0abc/0";
    Sprite* first = sprite();
    Sprite* second = sprite();
    heads.addDown(first, url, 7, false);
    heads.addDown(first, url, 7, false);
    heads.addDown(second, url, 7, false);
    ASSERT_TRUE(deliverUntil([&] { return first->hasPicture(); }));
    EXPECT_EQ(width(second), 8);

    // No frame runs between the request and the check: a cached head is shown within addDown().
    Sprite* later = sprite();
    heads.addDown(later, url, 7, false);
    EXPECT_EQ(width(later), 8);
    EXPECT_THAT(requested(), ElementsAre("/0abc/132"));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

// The name is the id, "Idex" and the sum: -1 + 47 + 48 = 94. Were \xFF read as unsigned, it would
// add 255, and the name would end in 350.
TEST_F(HeadImage, TheCacheNameSumsTheSignedBytesOfTheAddressAsGiven) {
    files.write("7Idex94.png", png(5)); // '/' + '0' - 1
    Sprite* shown = sprite();
    heads.addDown(shown, "\xFF/0", 7, false);
    EXPECT_EQ(width(shown), 5);
}

TEST_F(HeadImage, TheStandInServesTheHeadsThatItNames) {
    const standin::WebServices services;
    services.describe(Deployment::current());
    for (int number = 0; number < 7; ++number) {
        for (const auto sex : {standin::Sex::Man, standin::Sex::Woman}) {
            Sprite* shown = sprite();
            heads.addDown(shown, services.headUrl(sex, number), number, false);
            ASSERT_TRUE(deliverUntil([&] { return width(shown) == 132; }));
        }
    }
}

// Both downloads are in before the first frame. That frame shows only the one that finished first,
// and the other follows a frame later.
TEST_F(HeadImage, GoesOnlyToThoseWhoAskedForThatVeryAddressAndOneAFrame) {
    Sprite* twelve = sprite();
    Sprite* one = sprite();
    heads.addDown(twelve, kTwelve, 12, false);
    heads.addDown(one, kOne, 1, false);
    finish(kOne, png(1));
    finish(kTwelve, png(12));
    runFrames(1);
    EXPECT_EQ(width(one), 1);
    EXPECT_FALSE(twelve->hasPicture());
    runFrames(1);
    EXPECT_EQ(width(twelve), 12);
}

// The newer head arrives first here. The older one still goes to the cache, but must not reach the
// sprite. With a text for an id, the cache name is just that text.
TEST_F(HeadImage, ALateHeadDoesNotReplaceTheOneAskedForSince) {
    Sprite* seat = sprite();
    heads.addDown(seat, kOne, "left", false);
    heads.addDown(seat, kTwelve, "seated", false);
    finish(kTwelve, png(12));
    finish(kOne, png(1));
    runFrames(2);
    EXPECT_EQ(width(seat), 12);
    EXPECT_TRUE(std::filesystem::exists(files.path("left.png")));
}

TEST_F(HeadImage, WhatIsNoSoundPictureIsNeitherShownNorKept) {
    // Text, a PNG cut after 40 bytes, a picture 4000 pixels wide, and an intact picture whose
    // transfer is marked as failed.
    const std::pair<std::string, bool> downloads[] = {
        {"<html>", true}, {picture.substr(0, 40), true}, {png(4000, 1), true}, {picture, false}};
    for (const auto& [body, succeeded] : downloads) {
        // The sprite is in no scene, so after the pool is drained only the manager could keep it
        // alive. A null pointer then shows that the manager has let go.
        const engine::Weak<Sprite> shown = Sprite::create();
        heads.addDown(shown, kOne, 1, false);
        finish(kOne, body, succeeded);
        heads.OnImagic();
        EXPECT_FALSE(shown->hasPicture());
        engine::drainReleasePool();
        EXPECT_EQ(shown.get(), nullptr);
    }
    EXPECT_TRUE(std::filesystem::is_empty(files.path()));
}

TEST_F(HeadImage, ASpriteWaitsForTwentySeconds) {
    const engine::Weak<Sprite> shown = Sprite::create();
    heads.addDown(shown, kOne, 1, false);
    // A failure with an empty body does not end the wait, unlike the failure with a body in the
    // test above. Nineteen seconds on the sprite is still held, and at twenty-one it is gone.
    finish(kOne, "", false);
    runFrames(19, 1);
    EXPECT_NE(shown.get(), nullptr);
    runFrames(2, 1);
    EXPECT_EQ(shown.get(), nullptr);
}

TEST_F(HeadImage, OnlyASpriteOrAMenuMayAsk) {
    // An empty address returns before the target is checked, so even a null target passes. With an
    // address, both null and a scene fail the check.
    heads.addDown(nullptr, "", 0, false);
    EXPECT_EQ(log.failedChecks(), 0);
    heads.addDown(nullptr, kOne, 1, false);
    heads.addDown(scene, kOne, 1, false);
    EXPECT_EQ(log.failedChecks(), 2);
}

} // namespace
