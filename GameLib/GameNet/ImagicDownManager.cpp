#include "GameLib/GameNet/ImagicDownManager.h"

#include "Engine/Base/Scheduler.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Storage/Files.h"
#include "Engine/Ui/Menu.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/GameNet/MCWebReq.h"

#include <algorithm>

namespace {

constexpr float kPatienceSeconds = 20;
/// Other players choose the addresses, and a small file can declare a huge picture.
constexpr int kMaxHeadSide = 1280;

int byteSum(const std::string& text) {
    int sum = 0;
    for (const char byte : text)
        sum += static_cast<signed char>(byte);
    return sum;
}

/// A WeChat head's address ends in its size, where 0 is the largest.
std::string withSmallSize(std::string url) {
    constexpr std::string_view kLargest = "/0";
    constexpr std::string_view kSmall = "/132";
    std::size_t last = std::string::npos;
    for (auto at = url.find(kLargest); at != std::string::npos; at = url.find(kLargest, at + kSmall.size()))
        last = at;
    if (last != std::string::npos) url.replace(last, kLargest.size(), kSmall);
    return url;
}

std::string cachePath(const std::string& name) {
    return engine::Files::instance().writableDirectory() + name + ".png";
}

bool isCached(const std::string& path) {
    return engine::Files::instance().exists(path) && engine::TextureCache::instance().load(path);
}

bool saveHead(HttpResponseEx& download, const std::string& path) {
    // Half a picture may well decode, and would then stay in the cache for good.
    if (!download.isSucceed()) return false;
    const std::string_view bytes(download.getResponseData()->data(), download.getResponseData()->size());
    const auto size = engine::Image::measure(bytes);
    if (!size || std::max(size->width, size->height) > kMaxHeadSide) return false;
    const auto image = engine::Image::decode(bytes);
    return image && image->savePng(path);
}

} // namespace

ImagicDownManager::ImagicDownManager() {
    engine::Scheduler::instance().schedule(&ImagicDownManager::upTime, this);
}

ImagicDownManager::~ImagicDownManager() {
    engine::Scheduler::instance().unschedule(&ImagicDownManager::upTime, this);
}

void ImagicDownManager::addDown(engine::Node* node, const std::string& url, int userId, bool keepSize) {
    addDown(node, withSmallSize(url), std::to_string(userId) + "Idex" + std::to_string(byteSum(url)), keepSize);
}

void ImagicDownManager::addDown(engine::Node* node, const std::string& url, const std::string& fileName,
                                bool keepSize) {
    if (url.empty()) return;
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    auto* menu = dynamic_cast<engine::Menu*>(node);
    if (!VERIFY(sprite || menu)) return;
    const std::string path = cachePath(fileName);

    // A head that the sprite asked for earlier, for the seat's last player perhaps, must not arrive on top of this one.
    for (ImagicDownInfo& info : m_waiting) {
        if (info.sprite == sprite && info.path != path) info.sprite = nullptr;
    }

    if (isCached(path)) {
        if (sprite) WidgetFun::setImagic(sprite, path, keepSize);
        return;
    }

    bool downloading = false;
    for (const ImagicDownInfo& info : m_waiting) {
        if (info.path != path) continue;
        if (info.sprite == sprite) return;
        downloading = true;
    }
    if (!downloading) MCWebReq::instance().getFileEx(url, std::bind_front(&ImagicDownManager::GetImagic, this));
    m_waiting.push_back({.sprite = sprite, .menu = menu, .url = url, .path = path, .keepSize = keepSize});
}

void ImagicDownManager::forget(const engine::Node* sprite) {
    for (ImagicDownInfo& info : m_waiting) {
        if (info.sprite.get() == sprite) info.sprite = nullptr;
    }
}

void ImagicDownManager::GetImagic(HttpClientEx*, HttpResponseEx* response) {
    m_finished.emplace_back(response);
}

void ImagicDownManager::upTime(float dt) {
    OnImagic();
    for (ImagicDownInfo& info : m_waiting)
        info.age += dt;
    std::erase_if(m_waiting, [](const ImagicDownInfo& info) { return info.age > kPatienceSeconds; });
}

void ImagicDownManager::OnImagic() {
    if (m_finished.empty()) return;
    const engine::Strong<HttpResponseEx> download = std::move(m_finished.front());
    m_finished.pop_front();
    // The records stay until their time is up, which keeps a dead address from being asked again at once.
    if (download->getResponseData()->empty()) return;

    const std::string url = download->getHttpRequest()->getUrl();
    const auto isServed = [&](const ImagicDownInfo& info) { return info.url == url; };
    const auto first = std::ranges::find_if(m_waiting, isServed);
    const std::string path = first == m_waiting.end() ? cachePath("test") : first->path;

    if (saveHead(*download, path)) {
        engine::TextureCache::instance().forget(path);
        for (const ImagicDownInfo& info : m_waiting) {
            if (isServed(info) && info.sprite) WidgetFun::setImagic(info.sprite, path, info.keepSize);
        }
    }
    std::erase_if(m_waiting, isServed);
}
