// Works the running client by text commands, as a player would, through the real input path.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

/// Frames run only inside commands, each 1/60 s of game time, and only a shot draws one. NAME is a widget that is
/// visible with all its ancestors; "A:B" is B inside any such A. Places are window points from the bottom left.
class Driver {
public:
    /// Answers one line: "ok", "ok VALUE" or "error REASON". In a text, a line feed is written as "\n".
    static std::string execute(std::string_view line);

    /// The commands with their arguments, one to a line.
    static std::string usage();

    /// Told after each frame that a command runs when its work began: at the touch, key or text that came before it,
    /// as in a window's frame loop, or else as the frame began. Null for none.
    using FrameObserver = std::function<void(std::chrono::steady_clock::time_point began)>;
    static void observeFrames(FrameObserver observer);
};
