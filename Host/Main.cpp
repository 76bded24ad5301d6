// The client in a window.
#include "Engine/Platform/Application.h"
#include "Host/Start.h"

#include <cstdlib>

// Help and command line mistakes end here with the status from parseOptions, before anything
// starts. A null application means that start has failed.
int main(int argc, char** argv) {
    const auto options = host::parseOptions(argc, argv, "Online four-player mahjong");
    if (const int* const status = std::get_if<int>(&options)) return *status;

    engine::Application* const application = host::start(std::get<host::Options>(options), host::Display::Window);
    return application ? application->run() : EXIT_FAILURE;
}
