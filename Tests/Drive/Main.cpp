// The client without a window or sound, steered from standard input: one command a line, one answer a line.
#include "Engine/Platform/Application.h"
#include "Engine/Scene/Director.h"
#include "Host/Start.h"
#include "Tests/Drive/Driver.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    const auto options = host::parseOptions(
        argc, argv, "The mahjong client without a window. It reads these from standard input:\n" + Driver::usage());
    // The result holds either an exit status, with which the program ends here, or the options to
    // start with.
    if (const int* const status = std::get_if<int>(&options)) return *status;

    engine::Application* const application = host::start(std::get<host::Options>(options), host::Display::Offscreen);
    if (!application) return EXIT_FAILURE;
    if (!application->launch()) {
        application->close();
        return EXIT_FAILURE;
    }

    // Whether the client has ended is asked before reading, so the program does not wait for
    // another line after a command that ended it. Each answer is flushed, since the sender may
    // wait for it before writing on.
    for (std::string line; !engine::Director::instance().hasEnded() && std::getline(std::cin, line);)
        std::cout << Driver::execute(line) << '\n' << std::flush;
    application->close();
    return engine::Director::instance().hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
