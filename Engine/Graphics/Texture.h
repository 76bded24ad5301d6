// A picture for the GPU. It knows its size from the start, gets its pixels when it is first drawn, and keeps no copy.
#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/RefCounted.h"
#include "Engine/Base/Workers.h"
#include "Engine/Graphics/AtlasPage.h"
#include "Engine/Graphics/GpuHandle.h"
#include "Engine/Graphics/Image.h"

#include <functional>

namespace engine {

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { ClampToEdge, Repeat };

class Texture : public RefCounted {
public:
    /// Yields the pixels: for the first drawing, and again whenever the GL context has been lost.
    using Source = std::function<std::optional<Image>()>;

    /// Where the source may be called.
    enum class SourceThread { Main, Any };

    /// A texture that holds on to the image. Those of files come from the TextureCache.
    static Texture* create(Image image);
    Texture(PixelSize size, Source source, std::string file = {}, SourceThread thread = SourceThread::Main);
    ~Texture() override;

    /// How many there are, of files and of anything else.
    static std::size_t liveCount();

    /// In pixels, each of which a sprite shows as one point.
    Size size() const { return m_size; }
    /// The name it was loaded by, if any.
    const std::string& file() const { return m_file; }

    TextureFilter filter() const { return m_filter; }
    void setFilter(TextureFilter filter) { m_filter = filter; }
    TextureWrap wrap() const { return m_wrap; }
    void setWrap(TextureWrap wrap) { m_wrap = wrap; }

    /// For a texture about to be drawn for the first time, whose source may run on any thread: starts making the
    /// pixels on a worker, so that they are ready, or nearly, when they are drawn. The main thread meanwhile goes on
    /// with other work, such as other pictures or opening the GL context. Whether it started. Pixels made so for a
    /// picture that the frame did not reach after all, as one scrolled out of sight, wait for the frame that does.
    bool prepare();
    /// Drops pixels that prepare() made and no frame has taken.
    void forgetPreparation() { m_prepared = {}; }

    /// Lets go of the GPU copy of a picture that has a texture of its own, and of pixels made ahead; the next drawing
    /// makes them again from the source. A picture in a shared page keeps its place there.
    void unload();

    /// The bytes that the GPU holds for the pictures with textures of their own, pages aside.
    static std::size_t ownBytes();

    // For the renderer

    /// Whether the last frames that had the picture drew it only under a picture that covers the whole window. It is
    /// then neither made ahead nor sent to the GPU until a frame shows it.
    bool isCovered() const { return m_coveredFrames > 0; }
    /// That a frame, counted by the renderer, showed the picture.
    void noteShown(unsigned frame);
    /// That a frame had the picture only under a cover. After a few such frames in a row its GPU copy goes.
    void noteCovered(unsigned frame);

    // The GPU holds one copy of a picture: in a page that it shares with other pictures, or in a texture of its own.
    // Its first drawing chooses, and every later drawing takes it from there.

    /// Binds its own texture to the active unit, uploading first if need be. False when the source yields nothing.
    /// `reduced` says that it is about to be drawn so small that it needs mipmaps to look smooth. A picture that was
    /// in a shared page leaves it, for a drawing that cannot take it from there.
    bool bind(bool reduced);
    /// Its place in a page that it shares with other pictures, its pixels sent there first if need be (which
    /// `uploaded` tells). Null for a picture that is large, sharp or repeated, that has a texture of its own, and when
    /// the source yields nothing.
    const AtlasPage::Place* share(bool& uploaded);
    /// Whether its copy is in a shared page, which it then is drawn from however it is placed.
    bool isInSharedPage() const { return m_place.has_value(); }
    /// False until it has been bound or shared, unless it was known before.
    bool isOpaque() const { return m_opaque; }
    /// For a picture whose file declares no transparency: known to be opaque before its pixels are made, so that the
    /// frame that first draws it can leave out what it covers.
    void setKnownOpaque() { m_opaque = true; }
    /// Whether the GPU holds its pixels, which it loses with the context.
    bool isUploaded() const { return static_cast<bool>(m_handle); }

private:
    struct Pixels {
        std::optional<Image> image; ///< Premultiplied.
        bool opaque = false;
    };
    static Pixels makePixels(const Source& source);

    /// With the smaller levels that a picture drawn reduced samples from, made from the pixels at hand.
    bool upload(bool withMipmaps);
    void dropOwnCopy();
    /// Premultiplied. None, and no source any more, when the source yields nothing.
    std::optional<Image> takePixels();
    bool isShareable() const;

    Size m_size;
    Source m_source; ///< Empty once it has failed.
    SourceThread m_sourceThread;
    Pending<Pixels> m_prepared; ///< Valid from prepare() until they are drawn or forgotten.
    std::string m_file;
    GpuHandle m_handle;
    std::size_t m_ownBytes = 0; ///< Of m_handle, as uploaded.
    TextureFilter m_filter = TextureFilter::Linear;
    TextureWrap m_wrap = TextureWrap::ClampToEdge;
    bool m_opaque = false;
    bool m_hasMipmaps = false;
    std::optional<AtlasPage::Place> m_place;
    unsigned m_placeGeneration = 0; ///< Of the page, when the pixels were sent there.
    unsigned m_shownFrame = 0;
    unsigned m_coveredFrame = 0;
    int m_coveredFrames = 0; ///< In a row.
};

} // namespace engine
