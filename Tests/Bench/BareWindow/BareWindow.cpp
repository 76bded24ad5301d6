/*
 * Opens an SDL window with an OpenGL ES 2.0 context and draws textured, tinted triangles in it; a
 * separate function reads a process's resident memory. The constructor makes the context current
 * before buildProgram, whose GL calls need one, and the program and texture made there serve every
 * later drawFrame. Each frame is converted into one kept vector, from which GL reads the corners
 * directly.
 */
#include "Tests/Bench/BareWindow/BareWindow.h"

#include <GLES2/gl2.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

constexpr const char* kFragmentSource = R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

/// As large as the client's larger sheets, and translucent at the edges, so that blending does real work.
constexpr int kTextureSize = 1024;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

unsigned compile(GLenum kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) throw std::runtime_error("the bare loop's shader does not compile");
    return shader;
}

} // namespace

BareWindow::BareWindow(int width, int height) : m_width(width), m_height(height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("SDL has no video");
    // Attributes act on what is created after them, so they are set before both the window and the
    // context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    m_window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    if (!m_window) fail("no window");
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) fail("no OpenGL ES 2.0 context");
    SDL_GL_MakeCurrent(m_window, m_context);
    buildProgram();
}

BareWindow::~BareWindow() {
    // GL objects are deleted while their context still exists, and the context goes before its
    // window.
    glDeleteTextures(1, &m_texture);
    glDeleteProgram(m_program);
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
}

void BareWindow::buildProgram() {
    m_program = glCreateProgram();
    glAttachShader(m_program, compile(GL_VERTEX_SHADER, kVertexSource));
    glAttachShader(m_program, compile(GL_FRAGMENT_SHADER, kFragmentSource));
    // A bound location takes effect at the next link, so these come before glLinkProgram. The
    // numbers match the attribute arrays in drawFrame.
    glBindAttribLocation(m_program, 0, "a_position");
    glBindAttribLocation(m_program, 1, "a_texCoord");
    glBindAttribLocation(m_program, 2, "a_color");
    // Linking also sets u_texture to 0, the texture unit that is active by default, so no
    // glUniform call is needed.
    glLinkProgram(m_program);

    std::vector<std::uint8_t> texels(std::size_t{kTextureSize} * kTextureSize * 4);
    for (std::size_t i = 0; i < texels.size(); i += 4) {
        const std::size_t x = i / 4 % kTextureSize;
        texels[i] = static_cast<std::uint8_t>(x);
        texels[i + 1] = static_cast<std::uint8_t>(i / 4 / kTextureSize);
        texels[i + 2] = 200;
        // The first 4 of every 64 columns are fully transparent: x = 0 to 3, 64 to 67, and so on,
        // 16 stripes across the texture.
        texels[i + 3] = x % 64 < 4 ? 0 : 255;
    }
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSize, kTextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void BareWindow::drawFrame(std::span<const Corner> corners) {
    // The client turns window points into GL's units on the processor each frame, and so does this.
    m_inClipSpace.assign(corners.begin(), corners.end());
    for (Corner& corner : m_inClipSpace) {
        // Maps 0..width to -1..1: at a width of 1280, 0 gives -1, 640 gives 0 and 1280 gives 1.
        // For y, 0 is the bottom edge.
        corner.x = 2 * corner.x / static_cast<float>(m_width) - 1;
        corner.y = 2 * corner.y / static_cast<float>(m_height) - 1;
    }

    glViewport(0, 0, m_width, m_height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // front() needs an element. An empty span still clears and shows a frame.
    if (!m_inClipSpace.empty()) {
        glUseProgram(m_program);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const Corner& first = m_inClipSpace.front();
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        // No buffer is bound, so these are addresses inside m_inClipSpace, read at glDrawArrays;
        // the vector must not change in between.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.x);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.u);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.rgba);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_inClipSpace.size()));
    }
    SDL_GL_SwapWindow(m_window);
    // Waits for the drawing to complete, so that a caller timing drawFrame counts GL's work too.
    glFinish();
}

long residentKilobytes(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // stol stops at the blank after the digits: "VmRSS: 5120 kB" gives 5120.
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    // Reached when the file does not open or has no such line.
    return 0;
}

} // namespace bench
