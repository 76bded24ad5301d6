// Sets the engine up at launch, and passes on the application's going to the background and coming back.
#pragma once

#include "Engine/Platform/Application.h"

class AppDelegate : public engine::Application {
public:
    engine::SurfaceAttributes surfaceAttributes() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
