// The way into the application.
#pragma once

/// To be called once, when the program has been loaded. It creates the delegate that engine::Application::current()
/// answers from then on.
void onLibraryLoaded();
