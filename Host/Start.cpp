#include "Host/Start.h"

#include "Classes/StartHook.h"
#include "Engine/Base/Log.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Browser.h"
#include "Engine/Storage/Files.h"
#include "Host/ConfigFile.h"
#include "Host/DesktopNative.h"

#include <malloc.h>

namespace host {

engine::Application* start(const Options& options, Display display) {
    // Blocks of a megabyte and more, such as pictures being decoded and the software renderer's copies of them, go
    // back to the system when they are freed. Left to itself the allocator raises this bound after the first such
    // block and then keeps their room in its heaps, which at a table held several megabytes that nothing used.
    constexpr int kOwnMappingBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // The main thread keeps a heap of its own, and all the others share one: the software renderer alone starts
    // thirty threads, and each would otherwise hold a heap for the few small blocks it ever takes.
    constexpr int kHeaps = 2;
    mallopt(M_ARENA_MAX, kHeaps);
    try {
        Deployment::current() = readConfigFile(options.configFile);
    } catch (const ConfigError& error) {
        engine::logError("%s", error.what());
        return nullptr;
    }
    engine::Files& files = engine::Files::instance();
    if (!files.setWritableDirectory(options.profile)) {
        engine::logError("%s: cannot write to the profile directory", options.profile.c_str());
        return nullptr;
    }
    // Two clients on one profile would each save their own settings over the other's.
    switch (files.holdWritableDirectory()) {
    case engine::Files::Hold::Held: break;
    case engine::Files::Hold::InUse:
        engine::logError("%s: the profile is in use by another client", options.profile.c_str());
        return nullptr;
    case engine::Files::Hold::Failed:
        engine::logError("%s: cannot lock the profile directory", options.profile.c_str());
        return nullptr;
    }
    files.removeUnfinishedWrites();
    engine::GLView::setOptions({.size = options.size, .offscreen = display == Display::Offscreen});
    static DesktopNative native(options.user, display == Display::Window ? engine::openInBrowser : nullptr);

    onLibraryLoaded();
    return engine::Application::current();
}

} // namespace host
