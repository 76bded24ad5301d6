// The least that a program must do to show pictures: an SDL window with an OpenGL ES 2.0 context of the same kind as
// the client's, and one shader that draws textured, tinted triangles in a single call. The client's figures are
// measured against it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace bench {

/// A corner as the bare loop hands it to GL: a place in window points, a place in the texture, and a tint.
struct Corner {
    float x, y;
    float u, v;
    std::uint8_t rgba[4];
};

class BareWindow {
public:
    /// Throws std::runtime_error when the window or its context cannot be had.
    BareWindow(int width, int height);
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;
    ~BareWindow();

    /// Clears the frame, draws the triangles in one call with blending, shows the frame and waits for GL to finish.
    void drawFrame(std::span<const Corner> corners);

private:
    void buildProgram();

    int m_width;
    int m_height;
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    unsigned m_program = 0;
    unsigned m_texture = 0;
    std::vector<Corner> m_inClipSpace;
};

/// Resident memory in kilobytes, from /proc; 0 where it cannot be read.
long residentKilobytes(int pid);

} // namespace bench
