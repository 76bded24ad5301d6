/*
 * Makes sure the director has a view, sets the frame rate and then runs the first scene; a false
 * return means that no scene was started. Going to the background stops the animation before the
 * game manager, if there is one, hears of it, and coming back starts it again before the manager
 * is told.
 */
#include "Classes/AppDelegate.h"

#include "Classes/LumoGame.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Game/GameBase.h"
#include "GameLib/Game/Game/GameManagerBase.h"

#include <cstdlib>
#include <ctime>

using engine::Director;

namespace {

constexpr float kFrameInterval = 1.0F / 60;
/// As the window's title shows it.
constexpr const char* kGameName = "月满麻将";

} // namespace

engine::SurfaceAttributes AppDelegate::surfaceAttributes() const {
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director& director = Director::instance();
    // A view the director already holds is kept, and only a missing one is created.
    if (!director.glView()) {
        auto view = engine::GLView::create(kGameName);
        if (!view) return false;
        director.setGLView(std::move(view));
    }
    director.setShowsStatistics(false);
    director.setFrameInterval(kFrameInterval);

    GameBase::removeLeftoverClips();
    engine::Scene* scene = LumoGame::scene();
    if (!scene) return false;
    // Seeds the drand48 family only; rand() has a seed of its own.
    srand48(std::time(nullptr));
    director.runScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::instance().stopAnimation();
    if (auto* manager = GameManagerBase::pInstanceBase()) manager->applicationDidEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::instance().startAnimation();
    if (auto* manager = GameManagerBase::pInstanceBase()) manager->applicationWillEnterForeground();
}
