#include "Engine/Graphics/Renderer.h"

#include "Engine/Base/Check.h"
#include "Engine/Base/Numeric.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kPlainSource = R"(
varying vec4 v_color;
void main() { gl_FragColor = v_color; })";

constexpr const char* kTexturedSource = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

// Left to itself GL leans on the mipmap that is smaller than the sprite, which blurs the faces of small tiles.
constexpr const char* kReducedSource = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord, -0.7) * v_color; })";

constexpr const char* kAlphaTestSource = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_threshold;
void main() {
    if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
    gl_FragColor = vec4(1.0);
})";

/// Picks the texel from the unit that the corners name. Each picture keeps its own texture coordinates, and so looks
/// as it would in a draw call of its own.
constexpr const char* kCombinedSource = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_unit;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
void main() {
    vec4 texel;
    if (v_unit < 0.5) texel = texture2D(u_texture, v_texCoord);
    else texel = texture2D(u_texture1, v_texCoord);
    gl_FragColor = texel * v_color;
})";

/// Down to half its size a picture is smooth with plain linear filtering, which is sharper and cheaper than mipmaps.
constexpr float kMaxTexelsPerPixel = 2.01F;
/// Each open mask has one bit of the stencil buffer.
constexpr int kMaxMaskDepth = 8;

void bindAttributes(const Vertex& first) {
    using Program = ShaderProgram;
    glVertexAttribPointer(Program::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(Program::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoord);
    glVertexAttribPointer(Program::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glVertexAttribPointer(Program::kUnitAttribute, 1, GL_FLOAT, GL_FALSE, sizeof first, &first.unit);
}

/// Textures take the units from 1 up.
void setUniforms(const Shading& shading, bool reduced) {
    GLint unit = 0;
    for (const auto& [name, value] : shading.uniforms) {
        const GLint location = shading.program->uniformLocation(name);
        if (const auto* point = std::get_if<Point>(&value)) {
            glUniform2f(location, point->x, point->y);
        } else if (Texture* texture = std::get<Strong<Texture>>(value)) {
            glActiveTexture(GL_TEXTURE0 + ++unit);
            if (texture->bind(reduced)) glUniform1i(location, unit);
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

/// So that the next sprite with this program gets none of these values.
void clearUniforms(const Shading& shading) {
    for (const auto& [name, value] : shading.uniforms) {
        const GLint location = shading.program->uniformLocation(name);
        if (std::holds_alternative<Point>(value))
            glUniform2f(location, 0, 0);
        else
            glUniform1i(location, 0);
    }
}

bool isSameMaterial(const Material& a, const Material& b) {
    return a.texture == b.texture && (a.shading && b.shading ? *a.shading == *b.shading : a.shading == b.shading);
}

} // namespace

Quad makeQuad(const Transform& toWorld, const Rect& area, const Rect& source, Size textureSize, Rgba color) {
    const auto corner = [&](Point place, Point texel) {
        return Vertex{toWorld.apply(place), {texel.x / textureSize.width, texel.y / textureSize.height}, color};
    };
    // The source's y runs down, so its origin belongs at the area's top.
    return {corner({area.left(), area.bottom()}, {source.left(), source.top()}),
            corner({area.right(), area.bottom()}, {source.right(), source.top()}),
            corner({area.left(), area.top()}, {source.left(), source.bottom()}),
            corner({area.right(), area.top()}, {source.right(), source.bottom()})};
}

Renderer::Renderer()
    : m_plain(kPlainSource), m_textured(kTexturedSource), m_reduced(kReducedSource), m_alphaTest(kAlphaTestSource),
      m_combined(kCombinedSource) {}

void Renderer::beginFrame(Size windowSize, PixelRect viewport) {
    m_windowSize = windowSize;
    m_viewport = viewport;
    m_pixelsPerPoint = {viewport.width / windowSize.width, viewport.height / windowSize.height};
    m_statistics = {};
    m_keptCorners.clear();
    ++m_frame;

    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    m_clip = {{}, windowSize};

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnableVertexAttribArray(ShaderProgram::kPositionAttribute);
    glEnableVertexAttribArray(ShaderProgram::kTexCoordAttribute);
    glEnableVertexAttribArray(ShaderProgram::kColorAttribute);
    glEnableVertexAttribArray(ShaderProgram::kUnitAttribute);
}

void Renderer::finishFrame() {
    flush();
    for (const Strong<Texture>& picture : m_coveredPictures)
        picture->noteCovered(m_frame);
    m_coveredPictures.clear();
}

Image Renderer::readFrame() const {
    const auto [x, y, width, height] = m_viewport;
    Image image({width, height});
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    for (int row = 0; row < height / 2; ++row) // GL delivers the bottom row first.
        std::swap_ranges(&image.at(0, row), &image.at(0, row) + width, &image.at(0, height - 1 - row));
    return image;
}

void Renderer::drawQuad(const Material& material, Quad quad) {
    // An upright picture that straddles pixels would be blurred.
    const bool upright = quad[0].position.y == quad[1].position.y && quad[0].position.x == quad[2].position.x;
    if (upright) {
        for (Vertex& corner : quad)
            corner.position = snapToPixel(corner.position);
        // Screens lie on top of one another, and filling the window is what a frame mostly costs.
        if (hidesEverything(material, quad)) {
            for (const Batch& batch : m_batches) {
                for (int unit = 0; unit < batch.unitCount; ++unit) {
                    if (Texture* const picture = batch.units[unit].texture) m_coveredPictures.emplace_back(picture);
                }
            }
            discardBatches();
        }
    }
    addTriangles(material, std::array{quad[0], quad[1], quad[2], quad[2], quad[1], quad[3]}, upright);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> corners) {
    addTriangles(material, corners, false);
}

void Renderer::addTriangles(const Material& material, std::span<const Vertex> corners, bool upright) {
    if (corners.empty() || isClippedAway(corners)) return;
    const auto isClear = [](const Vertex& corner) { return corner.color.a == 0; };
    if (!m_maskBeingDrawn && std::ranges::all_of(corners, isClear)) return;

    const bool reduced = material.texture && isReduced(*material.texture, corners.first<3>());
    const AtlasPage::Place* const place = shareTexture(material, reduced, corners, upright);
    if (material.texture && !place && !material.texture->isUploaded() && !material.texture->isCovered()) {
        // Now rather than when the batch is drawn, so that a picture that cannot be had leaves a gap in its batch.
        // One that was hidden under a cover waits for the drawing, since it most likely is again.
        if (!material.texture->bind(reduced)) return;
        ++m_statistics.textureUploads;
    }
    const Unit unit = place ? Unit{nullptr, place->page} : Unit{material.texture, nullptr};
    // Sharp pictures keep draw calls of their own, as they always had.
    const bool combines = material.texture && material.texture->filter() == TextureFilter::Linear &&
                          !material.shading && !reduced && !m_maskBeingDrawn && isSmall(corners);
    const Material drawn{nullptr, material.shading};
    int unitIndex = m_batches.empty() ? -1 : unitIn(m_batches.back(), drawn, unit, combines, reduced);
    if (unitIndex < 0) {
        m_batches.push_back({.material = drawn,
                             .units = {unit},
                             .unitCount = material.texture ? 1 : 0,
                             .combines = combines,
                             .reduced = reduced,
                             .firstVertex = static_cast<int>(m_vertices.size())});
        unitIndex = 0;
    }

    if (m_keepsCorners) m_keptCorners.insert(m_keptCorners.end(), corners.begin(), corners.end());
    Batch& batch = m_batches.back();
    batch.vertexCount += static_cast<int>(corners.size());
    batch.translucent |= material.texture && !material.texture->isOpaque();
    for (Vertex corner : corners) {
        const auto [x, y] = corner.position;
        corner.position = {2 * x / m_windowSize.width - 1, 2 * y / m_windowSize.height - 1};
        corner.unit = static_cast<float>(unitIndex);
        if (place) {
            const auto side = static_cast<float>(place->page->side());
            corner.texCoord = {(static_cast<float>(place->area.x) + corner.texCoord.x * place->area.width) / side,
                               (static_cast<float>(place->area.y) + corner.texCoord.y * place->area.height) / side};
        }
        batch.translucent |= corner.color.a != kOpaque;
        m_vertices.push_back(corner);
    }
}

// A shader that picks between textures samples both for every pixel of its draw call, which on a software
// rasteriser costs as much as the calls it saves as soon as the pictures are large.
bool Renderer::isSmall(std::span<const Vertex> corners) const {
    constexpr float kMostPixels = 20000; // About 140 pixels square.
    const Point a = corners[1].position - corners[0].position;
    const Point b = corners[2].position - corners[0].position;
    return std::abs(a.x * b.y - a.y * b.x) * m_pixelsPerPoint.x * m_pixelsPerPoint.y <= kMostPixels;
}

int Renderer::unitIn(Batch& batch, const Material& material, const Unit& unit, bool combines, bool reduced) {
    if (batch.combines != combines || batch.reduced != reduced || !isSameMaterial(material, batch.material)) return -1;
    const auto begin = batch.units.begin();
    const auto end = begin + batch.unitCount;
    if (const auto found = std::find(begin, end, unit); found != end) return static_cast<int>(found - begin);
    if (!combines || batch.unitCount == kMostUnits) return batch.unitCount == 0 && unit == Unit{} ? 0 : -1;
    batch.units[batch.unitCount] = unit;
    return batch.unitCount++;
}

// A picture joins a shared page when it is first drawn plainly at its own size, as most small pictures are, so that
// neighbours of different pictures are one draw call; from then on it is drawn from there however it is placed. One
// first drawn otherwise keeps a texture of its own, which costs less than the room it would take in a page. A custom
// shader reads its texture its own way, and a reduced picture needs mipmaps: both take the picture to a texture of
// its own, where it then stays.
const AtlasPage::Place* Renderer::shareTexture(const Material& material, bool reduced, std::span<const Vertex> corners,
                                               bool upright) {
    if (!material.texture || material.shading || reduced) return nullptr;
    if (!material.texture->isInSharedPage() && !(upright && isAtFullSize(*material.texture, corners))) return nullptr;
    const auto withinPicture = [](const Vertex& corner) {
        return corner.texCoord.x >= 0 && corner.texCoord.x <= 1 && corner.texCoord.y >= 0 && corner.texCoord.y <= 1;
    };
    if (!std::ranges::all_of(corners, withinPicture)) return nullptr;
    bool uploaded = false;
    const AtlasPage::Place* const place = material.texture->share(uploaded);
    if (uploaded) ++m_statistics.textureUploads;
    return place;
}

Point Renderer::snapToPixel(Point world) const {
    // A little over a half, so that rounding errors do not send the two edges of a centred picture different ways.
    constexpr float kBias = 0.51F;
    const auto snap = [](float points, float scale) { return std::floor(points * scale + kBias) / scale; };
    return {snap(world.x, m_pixelsPerPoint.x), snap(world.y, m_pixelsPerPoint.y)};
}

bool Renderer::isClippedAway(std::span<const Vertex> corners) const {
    const auto all = [corners](auto holds) { return std::ranges::all_of(corners, holds, &Vertex::position); };
    return all([this](Point p) { return p.x <= m_clip.left(); }) ||
           all([this](Point p) { return p.x >= m_clip.right(); }) ||
           all([this](Point p) { return p.y <= m_clip.bottom(); }) ||
           all([this](Point p) { return p.y >= m_clip.top(); });
}

// Judged by area, so that a picture squeezed along one axis is not blurred along the other without need.
bool Renderer::isReduced(const Texture& texture, std::span<const Vertex, 3> triangle) const {
    const auto area = [triangle](Point Vertex::*member) {
        const Point a = triangle[1].*member - triangle[0].*member;
        const Point b = triangle[2].*member - triangle[0].*member;
        return std::abs(a.x * b.y - a.y * b.x);
    };
    const float texels = area(&Vertex::texCoord) * texture.size().width * texture.size().height;
    const float pixels = area(&Vertex::position) * m_pixelsPerPoint.x * m_pixelsPerPoint.y;
    return texels > pixels * kMaxTexelsPerPixel * kMaxTexelsPerPixel;
}

// Then each pixel takes a texel's middle.
bool Renderer::isAtFullSize(const Texture& texture, std::span<const Vertex> upright) const {
    constexpr float kSlack = 1e-3F;
    const auto matches = [&](const Vertex& end, float Point::*axis, float pixelsPerPoint, float texels) {
        const float pixels = std::abs(end.position.*axis - upright[0].position.*axis) * pixelsPerPoint;
        return std::abs(pixels - std::abs(end.texCoord.*axis - upright[0].texCoord.*axis) * texels) < kSlack;
    };
    return matches(upright[1], &Point::x, m_pixelsPerPoint.x, texture.size().width) &&
           matches(upright[2], &Point::y, m_pixelsPerPoint.y, texture.size().height);
}

bool Renderer::hidesEverything(const Material& material, const Quad& upright) const {
    const Point low = upright.front().position;
    const Point high = upright.back().position;
    const Point windowEnd = snapToPixel({m_windowSize.width, m_windowSize.height});
    const bool covers = low.x <= 0 && low.y <= 0 && high.x >= windowEnd.x && high.y >= windowEnd.y;
    const auto isOpaque = [](const Vertex& corner) { return corner.color.a == kOpaque; };
    return covers && std::ranges::all_of(upright, isOpaque) && !material.shading &&
           (!material.texture || material.texture->isOpaque());
}

void Renderer::flush() {
    if (m_batches.empty()) return;
    if (m_clearsMask) clearMask(std::nullopt);
    bindAttributes(m_vertices.front());
    for (const Batch& batch : m_batches)
        drawBatch(batch);
    discardBatches();
}

void Renderer::discardBatches() {
    m_batches.clear();
    m_vertices.clear();
}

void Renderer::drawBatch(const Batch& batch) {
    const Shading* const shading = batch.material.shading;
    for (int unit = 0; unit < batch.unitCount; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        const auto [texture, page] = batch.units[unit];
        if (page) {
            page->bind();
            continue;
        }
        const bool uploads = !texture->isUploaded();
        if (!texture->bind(batch.reduced)) {
            glActiveTexture(GL_TEXTURE0);
            return;
        }
        if (uploads) ++m_statistics.textureUploads;
        texture->noteShown(m_frame);
    }
    glActiveTexture(GL_TEXTURE0);
    const bool shaded = shading && !m_maskBeingDrawn && shading->program->use();
    if (shaded)
        setUniforms(*shading, batch.reduced);
    else if (!useOwnProgram(batch))
        return;

    const bool blends = shaded || batch.translucent;
    (blends ? glEnable : glDisable)(GL_BLEND);

    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    ++m_statistics.drawCalls;

    if (shaded) clearUniforms(*shading);
}

bool Renderer::useOwnProgram(const Batch& batch) {
    if (batch.unitCount == 0) return m_plain.use();
    if (!m_maskBeingDrawn && batch.unitCount == 1) return (batch.reduced ? m_reduced : m_textured).use();
    if (!m_maskBeingDrawn) {
        if (!m_combined.use()) return false;
        glUniform1i(m_combined.uniformLocation("u_texture"), 0);
        glUniform1i(m_combined.uniformLocation("u_texture1"), 1);
        return true;
    }
    if (m_maskBeingDrawn->alphaThreshold >= 1) return m_plain.use();

    if (!m_alphaTest.use()) return false;
    glUniform1f(m_alphaTest.uniformLocation("u_threshold"), m_maskBeingDrawn->alphaThreshold);
    return true;
}

void Renderer::clipToRect(const Rect& world, const std::function<void()>& drawContent) {
    const Rect outer = m_clip;
    const Point low{std::max(world.left(), outer.left()), std::max(world.bottom(), outer.bottom())};
    const Point high{std::min(world.right(), outer.right()), std::min(world.top(), outer.top())};
    if (!(low.x < high.x && low.y < high.y)) return;

    setClip({low, {high.x - low.x, high.y - low.y}});
    drawContent();
    setClip(outer);
}

void Renderer::setClip(const Rect& world) {
    flush();
    m_clip = world;
    applyScissor(world);
}

void Renderer::applyScissor(const Rect& world) {
    const auto toPixels = [](float points, float scale) { return roundTo(points * scale); };
    const int left = toPixels(world.left(), m_pixelsPerPoint.x);
    const int bottom = toPixels(world.bottom(), m_pixelsPerPoint.y);
    glScissor(m_viewport.x + left, m_viewport.y + bottom, toPixels(world.right(), m_pixelsPerPoint.x) - left,
              toPixels(world.top(), m_pixelsPerPoint.y) - bottom);
    (world == Rect{{}, m_windowSize} ? glDisable : glEnable)(GL_SCISSOR_TEST);
}

void Renderer::clipToMask(const Mask& mask, const std::function<void()>& drawContent) {
    if (m_maskBeingDrawn || !VERIFY(m_maskDepth < kMaxMaskDepth, "masks are nested too deeply")) {
        drawContent();
        return;
    }
    const std::optional<Rect> bounds = writeMask(mask);
    setMaskDepth(m_maskDepth + 1);
    // What a mask lets through lies within its shapes, where alone its bit of the stencil buffer has been cleared.
    if (bounds)
        clipToRect(*bounds, drawContent);
    else
        drawContent();
    setMaskDepth(m_maskDepth - 1);
}

// Sets the next free bit of the stencil buffer where the content may show, and clears it elsewhere: around the
// shapes only, as clearing the whole buffer for each head at a table is what its frame would mostly cost.
std::optional<Rect> Renderer::writeMask(const Mask& mask) {
    constexpr GLint kAllBits = 0xFF;
    flush();
    glEnable(GL_STENCIL_TEST);
    glStencilMask(1U << m_maskDepth);
    glClearStencil(mask.inverted ? kAllBits : 0);
    glStencilFunc(GL_ALWAYS, mask.inverted ? 0 : kAllBits, kAllBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    m_maskBeingDrawn = &mask;
    m_clearsMask = true;
    mask.draw();

    // A mask that was drawn in more than one go has had the whole buffer cleared, by flush().
    std::optional<Rect> bounds;
    if (m_clearsMask && !mask.inverted) bounds = boundsOfBatches();
    if (m_clearsMask) clearMask(bounds);
    flush();
    m_maskBeingDrawn = nullptr;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    return bounds;
}

// Of what waits to be drawn, in window points, with a pixel to spare on each side.
Rect Renderer::boundsOfBatches() const {
    Point low{m_windowSize.width, m_windowSize.height};
    Point high;
    for (const Vertex& corner : m_vertices) {
        const Point world{(corner.position.x + 1) / 2 * m_windowSize.width,
                          (corner.position.y + 1) / 2 * m_windowSize.height};
        low = {std::min(low.x, world.x), std::min(low.y, world.y)};
        high = {std::max(high.x, world.x), std::max(high.y, world.y)};
    }
    const Point spare{1 / m_pixelsPerPoint.x, 1 / m_pixelsPerPoint.y};
    low = low - spare;
    high = high + spare;
    return high.x > low.x && high.y > low.y ? Rect{low, {high.x - low.x, high.y - low.y}} : Rect{};
}

void Renderer::clearMask(const std::optional<Rect>& area) {
    m_clearsMask = false;
    if (area) {
        if (area->size.width <= 0) return; // Nothing is drawn, and nothing will show.
        applyScissor(*area);
    }
    glClear(GL_STENCIL_BUFFER_BIT);
    if (area) applyScissor(m_clip);
}

void Renderer::setMaskDepth(int depth) {
    flush();
    m_maskDepth = depth;
    const GLint bits = (1 << depth) - 1;
    glStencilFunc(GL_EQUAL, bits, bits);
    if (depth == 0) glDisable(GL_STENCIL_TEST);
}

} // namespace engine
