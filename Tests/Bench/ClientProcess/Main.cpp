// The client as the driver runs it, drawing every frame until the login screen has been shown once. It prints "ready"
// then, and goes on as the driver does: one command a line from standard input, one answer a line. One command more,
// "idle SECONDS", runs the frame loop in real time, as a player's client does, and answers the processor time that the
// whole process, with all its threads, spent in each second of it.
#include "Engine/Platform/Application.h"
#include "Engine/Scene/Director.h"
#include "Host/Start.h"
#include "Tests/Drive/Driver.h"

#include <GLES2/gl2.h>

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <iostream>

namespace {

double processorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

std::string idle(engine::Application& application, std::string_view argument) {
    float seconds = 0;
    const char* const end = argument.data() + argument.size();
    if (std::from_chars(argument.data(), end, seconds).ptr != end || !(seconds > 0)) return "error usage: idle SECONDS";
    const double before = processorSeconds();
    application.runFor(std::chrono::duration<float>(seconds));
    return "ok " + std::to_string((processorSeconds() - before) / seconds);
}

} // namespace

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

    constexpr std::string_view kIdle = "idle ";
    for (std::string line; !director.hasEnded() && std::getline(std::cin, line);) {
        const bool idles = line.starts_with(kIdle);
        std::cout << (idles ? idle(*application, std::string_view(line).substr(kIdle.size())) : Driver::execute(line))
                  << '\n'
                  << std::flush;
    }
    application->close();
    return EXIT_SUCCESS;
}
