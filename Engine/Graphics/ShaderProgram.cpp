/*
 * Builds a GL program from one fixed vertex shader and a fragment source that the caller gives, no
 * earlier than it has to. Asking for a uniform or making the program current first goes through
 * ensureBuilt(), which returns at once while the handle is set. The kept source doubles as state:
 * a failed build empties it, so later calls fail without another attempt until rebuild() brings a
 * new one.
 */
#include "Engine/Graphics/ShaderProgram.h"

#include "Engine/Base/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Corner colours arrive with straight alpha and leave premultiplied: (1, 0.5, 0, 0.5) becomes
// (0.5, 0.25, 0, 0.5). Positions pass through unchanged, so they must already be in clip space.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute float a_unit;
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_unit;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_unit = a_unit;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
})";

// Medium precision cannot address the texels of a large picture.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

/// Adds what the compiler has to say to the messages.
void attachShader(GLuint program, GLenum type, const char* source, std::string& messages) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    std::array<char, 512> text{};
    glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
    messages += text.data();
    glAttachShader(program, shader);
    glDeleteShader(shader); // Goes with the program.
}

} // namespace

ShaderProgram* ShaderProgram::create(std::string fragmentSource) {
    auto* const program = make<ShaderProgram>("");
    return program->rebuild(std::move(fragmentSource)) ? program : nullptr;
}

bool ShaderProgram::rebuild(std::string fragmentSource) {
    m_source = std::move(fragmentSource);
    // Without this, ensureBuilt() would find the old program and never look at the new source.
    m_handle.reset();
    return GpuHandle::hasContext() ? ensureBuilt() : !m_source.empty();
}

int ShaderProgram::uniformLocation(const std::string& name) {
    return ensureBuilt() ? glGetUniformLocation(m_handle.name(), name.c_str()) : -1;
}

bool ShaderProgram::use() {
    if (!ensureBuilt()) return false;
    glUseProgram(m_handle.name());
    return true;
}

bool ShaderProgram::ensureBuilt() {
    if (m_handle) return true;
    if (m_source.empty() || !GpuHandle::hasContext()) return false;

    const GLuint program = glCreateProgram();
    m_handle.reset(program, glDeleteProgram);
    std::string messages;
    attachShader(program, GL_VERTEX_SHADER, kVertexSource, messages);
    attachShader(program, GL_FRAGMENT_SHADER, (kFragmentPrelude + m_source).c_str(), messages);
    // Locations take effect at the next link, so they have to be bound before it.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glBindAttribLocation(program, kUnitAttribute, "a_unit");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    // A shader that failed to compile keeps the program from linking, so this one query covers
    // both stages.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return true;

    std::ranges::replace(messages, '\n', ' ');
    logError("A shader does not build: %s", messages.c_str());
    m_handle.reset();
    m_source.clear();
    return false;
}

} // namespace engine
