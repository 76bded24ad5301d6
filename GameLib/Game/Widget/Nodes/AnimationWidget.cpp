/*
 * Plays a series of pictures by counting time in update(). A spec is expanded into names, and each
 * name becomes an atlas frame or, failing that, a file name; advanceFrame() then moves the index
 * on whenever the interval is over. Atlases have to be added before the names that use them, since
 * addFrame() looks each name up just once.
 */
#include "GameLib/Game/Widget/Nodes/AnimationWidget.h"

#include "Engine/Base/Check.h"
#include "GameLib/Game/Script/utility.h"

namespace {

/// Far beyond any animation; a longer range is a mistake that would only exhaust the memory.
constexpr long long kMaxFrameCount = 1000;

} // namespace

AnimationWidget* AnimationWidget::createAnimation() {
    auto* widget = engine::make<AnimationWidget>();
    widget->setUpdatesEveryFrame(true);
    return widget;
}

void AnimationWidget::addPlist(const std::string& plist, const std::string& texture) {
    engine::SpriteFrameCache::instance().addAtlas(plist, texture);
}

// "walk_:1:3:.png" stands for the numbers 1 to 3 between the prefix and the suffix, and ":0.1"
// behind it sets the interval. A reversed range adds no names and leaves the interval at 1.
void AnimationWidget::getPlistName(const std::string& spec, std::vector<std::string>& names, float& interval) {
    interval = 1;
    const auto fields = utility::split(spec, ":");
    if (fields.size() != 4 && fields.size() != 5) return;

    const long long first = utility::parseInt(fields[1]);
    const long long last = utility::parseInt(fields[2]);
    // 0 to 999 is the longest range from 0 that passes.
    if (!VERIFY(last - first < kMaxFrameCount, "too many frames")) return;
    for (long long number = first; number <= last; ++number)
        names.push_back(utility::toString(fields[0], number, fields[3]));
    if (fields.size() == 5 && first <= last) interval = utility::parseFloat(fields[4]);
}

void AnimationWidget::addFrame(const std::string& name) {
    VERIFY(!name.empty(), "frame name error");
    if (auto* frame = engine::SpriteFrameCache::instance().find(name)) {
        m_frames.emplace_back(frame);
    } else {
        m_frameFiles.push_back(name);
    }
}

void AnimationWidget::runFrames(const std::string& spec, float totalTime) {
    if (spec.empty()) return;
    m_frames.clear();
    m_frameFiles.clear();

    std::vector<std::string> names;
    float ignoredInterval = 0;
    getPlistName(spec, names, ignoredInterval);
    if (names.empty()) {
        // Both lists are empty by now, so the frame count is 0 and update() leaves the still
        // alone.
        setImage(spec);
        return;
    }

    for (const std::string& name : names)
        addFrame(name);
    setActFrame(0);
    setVisible(true);
    // Four names in 2 seconds give 0.5 each. Without a total time the earlier interval stays, and
    // the one in the spec is not used.
    if (totalTime > 0) setIntervalTime(totalTime / static_cast<float>(names.size()));
}

int AnimationWidget::getFrameCout() const {
    return static_cast<int>(m_frames.empty() ? m_frameFiles.size() : m_frames.size());
}

void AnimationWidget::setActFrame(int index) {
    m_frameIndex = index;
    // A negative index turns into a huge number here and so fails both range checks.
    const auto place = static_cast<std::size_t>(index);
    if (place < m_frames.size()) {
        setFrame(m_frames[place]);
    } else if (VERIFY(place < m_frameFiles.size())) {
        setImage(m_frameFiles[place]);
    }
}

void AnimationWidget::setIntervalTime(float seconds) {
    VERIFY(seconds > 0, "time error");
    m_interval = seconds;
}

void AnimationWidget::update(float dt) {
    m_delayElapsed += dt;
    if (m_delayElapsed < m_delay) {
        setVisible(false);
        return;
    }
    m_elapsed += dt;
    if (m_elapsed >= m_interval && getFrameCout() > 0) advanceFrame();
}

void AnimationWidget::advanceFrame() {
    setVisible(true);
    m_elapsed = 0;
    if (++m_frameIndex >= getFrameCout()) {
        // Read before the callback, so a setLoop() inside it counts only from the next pass.
        const bool loops = m_loop;
        // A copy, since the callback may set another one.
        if (const auto callback = m_endCallback) callback();
        if (!loops) {
            setVisible(false);
            return;
        }
        m_frameIndex = 0;
    }
    setActFrame(m_frameIndex);
}
