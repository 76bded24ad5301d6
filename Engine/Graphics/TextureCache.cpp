#include "Engine/Graphics/TextureCache.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kPngTrailer = "IEND\xAE\x42\x60\x82";
/// The signature, the header chunk and the chunks that usually follow it, up to the start of the pixels.
constexpr std::size_t kPngHeadBytes = 64;

struct Measured {
    PixelSize size;
    bool opaque = false;
};

/// A packaged PNG that is all there is taken at its header's word, and only its two ends are read, which keeps
/// start-up short. Any other file, such as a download, has to prove that it decodes.
std::optional<Measured> soundImage(const std::string& file, ImageFault& fault) {
    const Files& files = Files::instance();
    if (!file.starts_with('/')) {
        const auto edges = files.readEdges(file, kPngHeadBytes, kPngTrailer.size());
        if (!edges) return std::nullopt;
        if (edges->head.starts_with(kPngSignature) && edges->tail == kPngTrailer) {
            const auto size = Image::measure(edges->head);
            if (!size) return std::nullopt;
            return Measured{*size, Image::declaresNoTransparency(edges->head)};
        }
    }
    const std::string bytes = files.read(file).value_or("");
    const auto size = Image::decode(bytes, &fault) ? Image::measure(bytes) : std::nullopt;
    return size ? std::optional(Measured{*size}) : std::nullopt;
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
    const auto measured = soundImage(file, fault);
    if (!measured) {
        if (m_reported.insert(file).second) Image::logFault(file, fault);
        return nullptr;
    }
    if (file.starts_with('/')) {
        std::erase_if(m_textures,
                      [](const auto& entry) { return entry.first.starts_with('/') && !entry.second->isShared(); });
    }
    const auto decodeFile = [file] { return Image::load(file); };
    auto* const texture = make<Texture>(measured->size, decodeFile, file, Texture::SourceThread::Any);
    if (measured->opaque) texture->setKnownOpaque();
    return m_textures[file] = texture;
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
