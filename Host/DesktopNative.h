// Plays the part of the Java side's class `Native` on a desktop, which has no WeChat, no payment and no location.
#pragma once

#include "Engine/Audio/Microphone.h"
#include "Engine/Java/JavaSide.h"

#include <chrono>
#include <deque>
#include <optional>

namespace host {

/// Answers the client's calls for as long as it exists.
class DesktopNative : public engine::JavaSide {
public:
    using Browser = std::function<void(const std::string& url)>;

    /// WeChat's authorisation answers as the user. Without a browser, web addresses are only logged.
    explicit DesktopNative(std::string user, Browser browser = nullptr);

    engine::JavaMethod findStaticMethod(const std::string& classPath, const std::string& name,
                                        const std::string& signature) override;

private:
    void authorise();
    void showWebPage(const std::string& url) const;
    std::string stopRecording();

    std::string m_user;
    Browser m_browser;
    std::deque<std::chrono::steady_clock::time_point> m_recentAuthorisations;
    std::optional<engine::Microphone> m_microphone;
};

} // namespace host
