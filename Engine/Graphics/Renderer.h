// Draws what the nodes hand it, with OpenGL ES 2.0. Consecutive shapes of one material become one draw call.
#pragma once

#include "Engine/Graphics/ShaderProgram.h"

#include <array>
#include <optional>

namespace engine {

struct Vertex {
    Point position; ///< In window points.
    Point texCoord; ///< Fractions of the texture, from its top left.
    Rgba color;
    float unit = 0; ///< Set by the renderer.
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

/// The quad that shows the `source` pixels of a texture, counted from its top left, in a node's `area`. A negative
/// size of the area mirrors the picture.
Quad makeQuad(const Transform& toWorld, const Rect& area, const Rect& source, Size textureSize, Rgba color);

/// What it refers to must last until the frame is finished.
struct Material {
    Texture* texture = nullptr; ///< None for plain colour.
    const Shading* shading = nullptr;
};

struct FrameStatistics {
    int drawCalls = 0;
    /// Textures whose pixels were made and sent to the GPU: a picture's first frame, a label's after a change.
    int textureUploads = 0;
};

class Renderer {
public:
    Renderer();

    /// Starts a frame on black, in which the window's points fill the viewport.
    void beginFrame(Size windowSize, PixelRect viewport);
    void finishFrame();
    /// The finished frame, which is opaque.
    Image readFrame() const;
    /// Of the frame being drawn, or else the last one.
    FrameStatistics statistics() const { return m_statistics; }

    float pixelsPerPoint() const { return m_pixelsPerPoint.x; }

    /// While on, the corners of every triangle of a frame are kept, in window points, so that a measurement can draw
    /// the same shapes by other means.
    void keepCorners(bool keep) { m_keepsCorners = keep; }
    /// Of the frame being drawn, or else the last one.
    const std::vector<Vertex>& keptCorners() const { return m_keptCorners; }

    void drawQuad(const Material& material, Quad quad);
    /// Three corners for each.
    void drawTriangles(const Material& material, std::span<const Vertex> corners);

    /// Runs `drawContent` with the drawing confined to a rectangle in window points. Clips of both kinds nest.
    void clipToRect(const Rect& world, const std::function<void()>& drawContent);

    struct Mask {
        std::function<void()> draw;
        /// Texels count where their alpha is above this. From 1 up the shapes count whole.
        float alphaThreshold = 1;
        bool inverted = false;
    };
    /// Runs `drawContent` with the drawing confined to what the mask covers, or to the rest when it is inverted.
    void clipToMask(const Mask& mask, const std::function<void()>& drawContent);

private:
    /// What a texture unit holds for a draw call: a texture of its own, or a shared page.
    struct Unit {
        Texture* texture = nullptr;
        AtlasPage* page = nullptr;
        friend bool operator==(const Unit&, const Unit&) = default;
    };
    /// A shared page and one other texture, say, which is enough to keep the pages' batches whole around the small
    /// pictures that are drawn scaled. The renderer's shader for several textures takes this many.
    static constexpr int kMostUnits = 2;

    struct Batch {
        Material material; ///< Its texture is in the units.
        std::array<Unit, kMostUnits> units{};
        int unitCount = 0;
        /// Plain pictures, several textures of which one draw call can take.
        bool combines = false;
        bool reduced = false;
        bool translucent = false;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    /// The corners of an upright quad come first, in the order of a Quad.
    void addTriangles(const Material& material, std::span<const Vertex> corners, bool upright);
    Point snapToPixel(Point world) const;
    bool isClippedAway(std::span<const Vertex> corners) const;
    bool isReduced(const Texture& texture, std::span<const Vertex, 3> triangle) const;
    /// Whether the picture may share a draw call with another texture.
    bool isSmall(std::span<const Vertex> corners) const;
    bool hidesEverything(const Material& material, const Quad& upright) const;
    bool isAtFullSize(const Texture& texture, std::span<const Vertex> upright) const;
    const AtlasPage::Place* shareTexture(const Material& material, bool reduced, std::span<const Vertex> corners,
                                         bool upright);
    void flush();
    void discardBatches();
    void drawBatch(const Batch& batch);
    bool useOwnProgram(const Batch& batch);
    /// The unit of the batch that holds the picture, or -1 when a new batch has to begin.
    static int unitIn(Batch& batch, const Material& material, const Unit& unit, bool combines, bool reduced);
    void setClip(const Rect& world);
    /// The rectangle around the mask's shapes, unless the content may show beyond them.
    std::optional<Rect> writeMask(const Mask& mask);
    Rect boundsOfBatches() const;
    /// Clears the present mask's bit of the stencil buffer in an area, or everywhere.
    void clearMask(const std::optional<Rect>& area);
    void applyScissor(const Rect& world);
    void setMaskDepth(int depth);

    ShaderProgram m_plain;
    ShaderProgram m_textured;
    ShaderProgram m_reduced;
    ShaderProgram m_alphaTest;
    ShaderProgram m_combined;
    std::vector<Batch> m_batches; ///< Those that wait to be drawn, all under the present clips.
    std::vector<Vertex> m_vertices;
    std::vector<Vertex> m_keptCorners;
    FrameStatistics m_statistics;
    PixelRect m_viewport;
    Point m_pixelsPerPoint{1, 1};
    Size m_windowSize;
    Rect m_clip;
    int m_maskDepth = 0;
    const Mask* m_maskBeingDrawn = nullptr;
    bool m_clearsMask = false; ///< The mask being drawn has yet to clear its bit.
    bool m_keepsCorners = false;
    unsigned m_frame = 0;
    /// Own textures of pictures that a picture over the whole window has hidden in this frame.
    std::vector<Strong<Texture>> m_coveredPictures;
};

} // namespace engine
