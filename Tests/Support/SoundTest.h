// An open sound device that nobody hears, so that every packaged sound a test plays is really decoded.
#pragma once

#include "Tests/Support/AudioCapture.h"
#include "Tests/Support/LogCapture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <set>

class SoundTest : public testing::Test {
protected:
    using Names = std::set<std::string>;

    static constexpr int kPhraseCount = 10;

    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(engine::Audio::instance().openDevice());
    }

    /// A missing or damaged file is an error line.
    void TearDown() override {
        engine::Audio::instance().closeDevice();
        EXPECT_THAT(log.errors(), testing::IsEmpty());
    }

    /// Every recording that `play` chooses from.
    Names recordingsOf(const std::function<void()>& play) {
        constexpr int kDraws = 100;
        ::srand48(1);
        audio.clear();
        for (int draw = 0; draw < kDraws; ++draw)
            play();
        const std::vector<std::string> played = audio.effects();
        return {played.begin(), played.end()};
    }

    /// The MP3 files whose names are the stem and a number from `first` to `last`.
    static Names numbered(const std::string& stem, int first, int last) {
        Names names;
        for (int number = first; number <= last; ++number)
            names.insert(stem + std::to_string(number) + ".mp3");
        return names;
    }

    LogCapture log;
    AudioCapture audio;
};
