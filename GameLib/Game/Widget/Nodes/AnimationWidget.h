// A sprite that shows a series of atlas frames, or of image files, one after another.
#pragma once

#include "GameLib/Game/Widget/Nodes/MaskSprite.h"

#include <functional>
#include <vector>

class AnimationWidget : public MaskSprite {
public:
    static AnimationWidget* createAnimation();
    static void addPlist(const std::string& plist, const std::string& texture);

    /// Appends the names that "prefix:first:last:suffix" stands for. A fifth field is the interval, else that is 1.
    static void getPlistName(const std::string& spec, std::vector<std::string>& names, float& interval);

    /// A name that no atlas has is taken as a file. Files are shown only while there are no atlas frames.
    void addFrame(const std::string& name);
    /// Starts over with the frames of `spec`, or shows it as a still when it is a single file. A total time above 0
    /// sets the interval.
    void runFrames(const std::string& spec, float totalTime = 0);

    int getFrameCout() const;
    int getActFrameIdex() const { return m_frameIndex; }
    void setActFrame(int index);

    void setIntervalTime(float seconds);
    /// Without the loop the widget hides behind its last frame.
    void setLoop(bool loop) { m_loop = loop; }
    /// The widget is hidden for that long from its first frame in the scene.
    void setDelayTime(float seconds) { m_delay = seconds; }
    /// Called each time the index runs past the last frame.
    void setEndCallFun(std::function<void()> callback) { m_endCallback = std::move(callback); }

    void update(float dt) override;

private:
    void advanceFrame();

    float m_interval = 1.0F / 60;
    float m_elapsed = 0;
    bool m_loop = true;
    int m_frameIndex = 0;
    std::vector<engine::Strong<engine::SpriteFrame>> m_frames;
    std::vector<std::string> m_frameFiles;
    std::function<void()> m_endCallback;
    float m_delay = 0;
    float m_delayElapsed = 0;
};
