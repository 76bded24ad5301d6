// Shows users' head images on sprites. Each is downloaded once and then kept as a PNG in the writable directory.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Yub/YubSingleton.h"
#include "GameLib/GameNet/HttpResponseEx.h"

#include <deque>

class ImagicDownManager : public YubSingleton<ImagicDownManager>, public engine::RefCounted {
public:
    ImagicDownManager();
    ~ImagicDownManager() override;

    /// Asks WeChat for the small size of the image. With `keepSize` the sprite stays as large as it is shown.
    /// An empty URL does nothing.
    void addDown(engine::Node* node, const std::string& url, int userId, bool keepSize = true);
    /// The cache file is the name followed by ".png".
    void addDown(engine::Node* node, const std::string& url, const std::string& fileName, bool keepSize = true);
    /// No head that is still on its way will be shown on the sprite.
    void forget(const engine::Node* sprite);

    void GetImagic(HttpClientEx* client, HttpResponseEx* response);
    void upTime(float dt);
    /// Applies the oldest finished download. One a frame, so that a list full of heads does not stall it.
    void OnImagic();
    /// Whether every head asked for has been shown, or given up on.
    bool isIdle() const { return m_waiting.empty() && m_finished.empty(); }

private:
    /// A node that waits for a download.
    struct ImagicDownInfo {
        engine::Strong<engine::Node> sprite;
        engine::Strong<engine::Node> menu;
        std::string url;
        std::string path;
        float age = 0;
        bool keepSize = false;
    };

    std::vector<ImagicDownInfo> m_waiting;
    std::deque<engine::Strong<HttpResponseEx>> m_finished;
};
