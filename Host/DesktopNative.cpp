#include "Host/DesktopNative.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"
#include "GameLib/GameNet/JniCallback.h"
#include "GameLib/GameNet/JniFun.h"
#include "GameLib/GameNet/MCWebReq.h"
#include "GameLib/GameNet/VoiceCodec.h"
#include "GameLib/Platform/Deployment.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace host {
namespace {

constexpr const char* kCancelled = "cancelled";
constexpr std::size_t kMaxRecentAuthorisations = 5;
constexpr std::chrono::seconds kRecent{10};
/// Twenty seconds, which just fit into one packet.
constexpr std::size_t kMaxClipSamples = 20 * voice::kSampleRate;

const std::string& text(const engine::JavaArguments& arguments, std::size_t index = 0) {
    return std::get<std::string>(arguments.at(index));
}

/// A method that returns nothing.
template <class Work>
engine::JavaMethod procedure(Work work) {
    return [work](const engine::JavaArguments& arguments) {
        work(arguments);
        return std::string();
    };
}

/// Whether anything at all has the name: a folder or a link, even one that leads nowhere, keeps it as well as a file.
bool isTaken(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

/// Under the first free name of "share-1", "share-2" and so on.
void saveShare(const std::string& extension, const std::optional<std::string>& content) {
    std::string path;
    for (int number = 1; path.empty() || isTaken(path); ++number)
        path = engine::Files::instance().writableDirectory() + "share-" + std::to_string(number) + extension;

    if (content && engine::Files::write(path, *content))
        engine::logInfo("Shared as %s", path.c_str());
    else
        engine::logError("Cannot share as %s", path.c_str());
}

bool isWebAddress(const std::string& url) {
    const auto hasScheme = [&](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
}

} // namespace

DesktopNative::DesktopNative(std::string user, Browser browser)
    : m_user(std::move(user)), m_browser(std::move(browser)) {}

engine::JavaMethod DesktopNative::findStaticMethod(const std::string& classPath, const std::string& name,
                                                   const std::string& /*signature*/) {
    using Arguments = const engine::JavaArguments&;
    const auto openPage = procedure([this](Arguments a) { showWebPage(text(a)); });
    const auto noLocation = procedure([](Arguments) {});
    const std::map<std::string, engine::JavaMethod> methods{
        {"LoginWX", procedure([this](Arguments) { authorise(); })},
        {"ShareImageWX", procedure([](Arguments a) { saveShare(".png", engine::Files::instance().read(text(a))); })},
        {"ShareTextWX", procedure([](Arguments a) { saveShare(".txt", text(a) + '\n'); })},
        {"ShareUrlWX",
         procedure([](Arguments a) { saveShare(".txt", text(a, 1) + '\n' + text(a, 2) + '\n' + text(a) + '\n'); })},
        {"showWebView", openPage},
        {"versionUpdate", openPage},
        {"startSoundRecord", procedure([this](Arguments) { m_microphone.emplace(voice::kSampleRate); })},
        {"stopSoundRecord", [this](Arguments) { return stopRecording(); }},
        {"startWeiXinPay", procedure([](Arguments) { JniCallback::WxPayResp(kCancelled); })},
        {"startHuiPay", procedure([](Arguments) { JniCallback::HuiPayResp(kCancelled); })},
        {"startGPS", noLocation},
        {"getGPSLocation", noLocation},
    };
    const auto method = methods.find(name);
    return classPath == JniFun::kNativeClass && method != methods.end() ? method->second : nullptr;
}

void DesktopNative::authorise() {
    // The client answers a refused code by asking for another. A person would soon give up, and so must this.
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(m_recentAuthorisations, [&](auto time) { return now - time > kRecent; });
    if (m_recentAuthorisations.size() >= kMaxRecentAuthorisations) {
        engine::logError("WeChat keeps refusing the sign-in; check \"wechat\" in the config file");
        return JniCallback::WxLoginGetFailToken(kCancelled);
    }
    m_recentAuthorisations.push_back(now);

    const Deployment::WeChat& weChat = Deployment::current().weChat;
    const std::string code = "user-" + MCWebReq::urlEncode(m_user);
    JniCallback::WxLoginGetAccessToken(weChat.appId + ':' + weChat.secret + ':' + code + ":authorization_code");
}

void DesktopNative::showWebPage(const std::string& url) const {
    // A server can choose the address.
    if (!isWebAddress(url)) return engine::logError("The web view opens only http and https addresses");
    engine::logInfo("Web view: %s", url.substr(0, url.find('?')).c_str());
    if (m_browser) m_browser(url);
}

std::string DesktopNative::stopRecording() {
    voice::Samples samples = m_microphone ? m_microphone->takeSamples() : voice::Samples();
    m_microphone.reset();
    // A machine without sound has a capture device that makes up silence, and no microphone has heard that: a real one
    // always hears some noise.
    const bool heardNothing = std::ranges::all_of(samples, [](std::int16_t sample) { return sample == 0; });
    if (samples.size() < voice::kFrameSamples || heardNothing) return {};
    samples.resize(std::min(samples.size(), kMaxClipSamples));

    // A clip is sent as soon as it is recorded, so one file serves them all and nothing piles up.
    const std::string path = engine::Files::instance().writableDirectory() + "recording.amr";
    return engine::Files::write(path, voice::encodeAmr(samples)) ? path : std::string();
}

} // namespace host
