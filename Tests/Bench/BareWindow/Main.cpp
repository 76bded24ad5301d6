// A bare window's first frame, as the floor of the client's start: it prints "ready" once the frame is drawn, then
// waits for its standard input to close, so that its memory can be read meanwhile.
#include "Tests/Bench/BareWindow/BareWindow.h"

#include <cstdio>
#include <iostream>
#include <string>

int main() {
    bench::BareWindow window(1280, 720);
    window.drawFrame({});
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
