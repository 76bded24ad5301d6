// A bare window's first frame, as the floor of the client's start: it prints "ready" once the frame is drawn, then
// waits for its standard input to close, so that its memory can be read meanwhile. Asked "first-frame", it answers how
// long the frame took to draw and show, in milliseconds.
#include "Tests/Bench/BareWindow/BareWindow.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

int main() {
    bench::BareWindow window(1280, 720);
    const auto start = std::chrono::steady_clock::now();
    window.drawFrame({});
    const std::chrono::duration<double, std::milli> firstFrame = std::chrono::steady_clock::now() - start;
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "first-frame") std::cout << firstFrame.count() << std::endl;
    }
    return 0;
}
