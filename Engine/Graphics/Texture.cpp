#include "Engine/Graphics/Texture.h"

#include "Engine/Graphics/Mipmaps.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <utility>

namespace engine {
namespace {

std::atomic<std::size_t> textures{0};
std::size_t ownTextureBytes = 0;
/// A chain of mipmaps takes a third more than the picture.
constexpr std::size_t kMipmapShare = 3;

/// A frame or two can show a cover that goes away again, as a screen does that slides past.
constexpr int kCoveredFramesBeforeUnloading = 2;

/// Returns whether every pixel is opaque.
bool premultiply(Image& image) {
    bool opaque = true;
    for (Rgba& pixel : image.pixels()) {
        if (pixel.a == kOpaque) continue;
        pixel = {modulate(pixel.r, pixel.a), modulate(pixel.g, pixel.a), modulate(pixel.b, pixel.a), pixel.a};
        opaque = false;
    }
    return opaque;
}

/// Plain ES 2.0 neither repeats nor mipmaps a texture unless its sides are powers of two.
bool isFullySupported(Size size) {
    static const bool anySize =
        std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_texture_npot") != nullptr;
    return anySize || (std::has_single_bit(static_cast<unsigned>(size.width)) &&
                       std::has_single_bit(static_cast<unsigned>(size.height)));
}

} // namespace

Texture* Texture::create(Image image) {
    const PixelSize size = image.size();
    return make<Texture>(size, [image = std::move(image)] { return image; });
}

Texture::Texture(PixelSize size, Source source, std::string file, SourceThread thread)
    : m_size{static_cast<float>(size.width), static_cast<float>(size.height)}, m_source(std::move(source)),
      m_sourceThread(thread), m_file(std::move(file)) {
    ++textures;
}

Texture::~Texture() {
    --textures;
    dropOwnCopy();
    if (m_place) m_place->page->release(m_place->area);
}

std::size_t Texture::liveCount() {
    return textures;
}

std::size_t Texture::ownBytes() {
    return ownTextureBytes;
}

void Texture::dropOwnCopy() {
    m_handle.reset();
    ownTextureBytes -= std::exchange(m_ownBytes, 0);
}

bool Texture::bind(bool reduced) {
    const bool linear = m_filter == TextureFilter::Linear;
    const bool mipmapped = reduced && linear && isFullySupported(m_size);
    if (!m_handle) {
        // Drawn in a way that a page cannot serve, such as through a shader of its own: the one copy moves here.
        if (m_place) {
            m_place->page->release(m_place->area);
            m_place.reset();
        }
        if (!upload(mipmapped)) return false;
    }
    glBindTexture(GL_TEXTURE_2D, m_handle.name());
    if (mipmapped && !std::exchange(m_hasMipmaps, true)) {
        // Drawn at full size before: the pixels are made again for the purpose, which a small picture does quickly.
        if (const std::optional<Image> image = takePixels())
            uploadSmallerLevels(*image);
        else
            glGenerateMipmap(GL_TEXTURE_2D);
        ownTextureBytes += m_ownBytes / kMipmapShare;
        m_ownBytes += m_ownBytes / kMipmapShare;
    }

    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);

    const GLint wrap = m_wrap == TextureWrap::Repeat && isFullySupported(m_size) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return true;
}

Texture::Pixels Texture::makePixels(const Source& source) {
    Pixels pixels{.image = source()};
    if (pixels.image) pixels.opaque = premultiply(*pixels.image);
    return pixels;
}

bool Texture::prepare() {
    // A picture that has been drawn before is only made again after the GL context is lost, which is rare.
    if (m_sourceThread != SourceThread::Any || !m_source || m_prepared.isValid() || m_handle || m_place || isCovered())
        return false;
    Image::prepareDecoders();
    m_prepared = computeAside<Pixels>([source = m_source] { return makePixels(source); });
    return true;
}

std::optional<Image> Texture::takePixels() {
    Pixels pixels = m_prepared.isValid() ? m_prepared.take() : m_source ? makePixels(m_source) : Pixels{};
    if (!pixels.image) {
        m_source = nullptr;
        m_opaque = false;
        return std::nullopt;
    }
    m_opaque = pixels.opaque;
    return std::move(pixels.image);
}

void Texture::unload() {
    m_prepared = {};
    if (m_source) dropOwnCopy();
}

void Texture::noteShown(unsigned frame) {
    m_shownFrame = frame;
    m_coveredFrames = 0;
}

void Texture::noteCovered(unsigned frame) {
    if (m_shownFrame == frame || std::exchange(m_coveredFrame, frame) == frame) return;
    if (++m_coveredFrames >= kCoveredFramesBeforeUnloading) unload();
}

bool Texture::isShareable() const {
    return m_filter == TextureFilter::Linear && m_wrap == TextureWrap::ClampToEdge &&
           std::max(m_size.width, m_size.height) <= static_cast<float>(AtlasPage::largestPicture());
}

const AtlasPage::Place* Texture::share(bool& uploaded) {
    uploaded = false;
    if (!m_source || m_handle || !isShareable()) return nullptr;
    if (!m_place) {
        m_place = AtlasPage::reserve({static_cast<int>(m_size.width), static_cast<int>(m_size.height)});
        if (!m_place) return nullptr;
        m_placeGeneration = 0;
    }
    AtlasPage& page = *m_place->page;
    if (m_placeGeneration == page.generation()) return &*m_place;

    const std::optional<Image> image = takePixels();
    if (!image) return nullptr;
    if (image->width() != m_place->area.width || image->height() != m_place->area.height) {
        page.release(m_place->area);
        m_place.reset();
        return nullptr;
    }
    page.write(m_place->area, *image);
    m_placeGeneration = page.generation();
    uploaded = true;
    return &*m_place;
}

bool Texture::upload(bool withMipmaps) {
    const std::optional<Image> image = takePixels();
    if (!image) return false;
    m_hasMipmaps = withMipmaps;

    GLuint name = 0;
    glGenTextures(1, &name);
    dropOwnCopy();
    m_handle.reset(name, [](GLuint texture) { glDeleteTextures(1, &texture); });
    m_ownBytes = image->pixels().size_bytes();
    if (withMipmaps) m_ownBytes += m_ownBytes / kMipmapShare;
    ownTextureBytes += m_ownBytes;
    glBindTexture(GL_TEXTURE_2D, name);
    // With the default filter, drivers set room aside for mipmaps that most textures never need.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width(), image->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels().data());
    if (withMipmaps) uploadSmallerLevels(*image);
    return true;
}

} // namespace engine
