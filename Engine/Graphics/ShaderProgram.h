// A fragment shader in GLSL ES 1.00, linked with the engine's vertex shader. It declares what it uses of
//
//     varying vec2 v_texCoord;
//     varying vec4 v_color;
//     uniform sampler2D u_texture;
//
// Colours and texels have premultiplied alpha, and so must its result. The default precision is set for it.
#pragma once

#include "Engine/Graphics/Texture.h"

#include <map>
#include <variant>

namespace engine {

class ShaderProgram : public RefCounted {
public:
    static constexpr unsigned kPositionAttribute = 0;
    static constexpr unsigned kTexCoordAttribute = 1;
    static constexpr unsigned kColorAttribute = 2;
    /// Which of the textures of a draw call a corner's picture is in, for the renderer's own shaders.
    static constexpr unsigned kUnitAttribute = 3;

    /// Null for an empty source or one that does not build. Without a GL context building waits for the first
    /// drawing; if it fails then, sprites are drawn as if they had no shader. Either failure is logged.
    static ShaderProgram* create(std::string fragmentSource);
    explicit ShaderProgram(std::string fragmentSource) : m_source(std::move(fragmentSource)) {}

    /// Builds the program anew from another source, or the same. False when create() would have given null.
    bool rebuild(std::string fragmentSource);

    /// -1 for a uniform that the shader does not use, and for all while there is no GL context.
    int uniformLocation(const std::string& name);

    /// For the renderer: makes this the current program. False when it does not build.
    bool use();

private:
    bool ensureBuilt();

    std::string m_source; ///< Empty once it has failed.
    GpuHandle m_handle;
};

/// A program with the values that one sprite gives its uniforms: a vec2 or a sampler2D each.
struct Shading {
    using Value = std::variant<Point, Strong<Texture>>;

    Strong<ShaderProgram> program;
    std::map<std::string, Value> uniforms;

    friend bool operator==(const Shading&, const Shading&) = default;
};

} // namespace engine
