// The root layer of the only scene. It reads the skins and the script values, and is the parent of all that is shown.
//
// When the script value "UITest" names a scene file, that file is shown in place of the lobby, under a grid and with
// two buttons: one reads all scripts again, the other switches the grid.
#pragma once

#include "Engine/Scene/Layer.h"

#include <string>

class LumoGame : public engine::Layer {
public:
    /// Null when a file that the first screen needs cannot be read.
    static engine::Scene* scene();
    static LumoGame* create();
    bool init() override;

    void update(float dt) override;
    void onKeyReleased(engine::KeyCode key) override;

    void reLoad(engine::RefCounted* sender);
    void reMask(engine::RefCounted* sender);

    /// Ends the application.
    static void ExitGame();
    static std::string setString(std::string text) { return text; }

private:
    void showLoginBackground();
    void startLayoutTest();
    void buildTestedLayout();
    bool isMaskSwitchedOn() const;
    void showMask(bool shown);

    bool m_testsLayout = false;
};
