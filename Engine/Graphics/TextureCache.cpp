#include "Engine/Graphics/TextureCache.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kPngTrailer = "IEND\xAE\x42\x60\x82";
/// The signature, and the header chunk's length, type, width and height.
constexpr std::size_t kPngSizeBytes = 24;

/// A packaged PNG that is all there is taken at its header's word, and only its two ends are read, which keeps
/// start-up short. Any other file, such as a download, has to prove that it decodes.
std::optional<PixelSize> soundImageSize(const std::string& file, ImageFault& fault) {
    const Files& files = Files::instance();
    if (!file.starts_with('/')) {
        const auto edges = files.readEdges(file, kPngSizeBytes, kPngTrailer.size());
        if (!edges) return std::nullopt;
        if (edges->head.starts_with(kPngSignature) && edges->tail == kPngTrailer) return Image::measure(edges->head);
    }
    const std::string bytes = files.read(file).value_or("");
    return Image::decode(bytes, &fault) ? Image::measure(bytes) : std::nullopt;
}

} // namespace

TextureCache& TextureCache::instance() {
    static auto* const cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::load(const std::string& file) {
    if (file.empty()) return nullptr;
    if (const auto found = m_textures.find(file); found != m_textures.end()) return found->second;

    ImageFault fault = ImageFault::Damaged;
    const auto size = soundImageSize(file, fault);
    if (!size) {
        if (m_reported.insert(file).second) Image::logFault(file, fault);
        return nullptr;
    }
    if (file.starts_with('/')) {
        std::erase_if(m_textures,
                      [](const auto& entry) { return entry.first.starts_with('/') && !entry.second->isShared(); });
    }
    const auto decodeFile = [file] { return Image::load(file); };
    return m_textures[file] = make<Texture>(*size, decodeFile, file, Texture::SourceThread::Any);
}

void TextureCache::forget(const std::string& file) {
    m_textures.erase(file);
    m_reported.erase(file);
}

void TextureCache::dropUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return !entry.second->isShared(); });
    for (const auto& [file, texture] : m_textures)
        texture->forgetPreparation();
}

} // namespace engine
