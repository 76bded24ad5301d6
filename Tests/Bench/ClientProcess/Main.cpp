// The client as the driver runs it, drawing every frame until the login screen has been shown once. It prints "ready"
// then, and goes on as the driver does: one command a line from standard input, one answer a line.
#include "Engine/Platform/Application.h"
#include "Engine/Scene/Director.h"
#include "Host/Start.h"
#include "Tests/Drive/Driver.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    const auto options = host::parseOptions(argc, argv, "The mahjong client, timed to its first login screen");
    if (const int* const status = std::get_if<int>(&options)) return *status;

    engine::Application* const application = host::start(std::get<host::Options>(options), host::Display::Offscreen);
    if (!application || !application->launch()) return EXIT_FAILURE;

    // As the frame loop does: time passes, then the frame is drawn, until the screen has been drawn with the button.
    engine::Director& director = engine::Director::instance();
    for (bool shown = false; !shown;) {
        shown = Driver::execute("wait Button_WeiXinLogon 0") == "ok";
        director.advance(director.frameInterval());
        director.drawFrame();
    }
    glFinish();
    std::cout << "ready" << std::endl;

    for (std::string line; !director.hasEnded() && std::getline(std::cin, line);)
        std::cout << Driver::execute(line) << '\n' << std::flush;
    return EXIT_SUCCESS;
}
