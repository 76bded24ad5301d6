/*
 * Logs a debug line, then creates the application's delegate.
 */
#include "Classes/StartHook.h"

#include "Classes/AppDelegate.h"
#include "Engine/Base/Log.h"

void onLibraryLoaded() {
    engine::logLine(engine::LogLevel::Debug, "main", __func__);
    new AppDelegate;
}
