/*
 * Swaps the running scene and passes each frame's time to the actions and the scheduler.
 */
#include "Engine/Scene/Director.h"

#include "Engine/Action/ActionRunner.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Platform/GLView.h"

namespace engine {

Director& Director::instance() {
    // Never deleted, so destructors that run as the process exits can still reach it.
    static auto* const director = new Director;
    return *director;
}

Director::Director() = default;

Director::~Director() = default;

void Director::runScene(Scene* scene) {
    if (m_scene) {
        // The old scene leaves and stops its actions while m_scene still holds it.
        m_scene->leaveScene();
        m_scene->stopSubtreeActions();
    }
    m_scene = scene;
    m_input.setRoot(scene);
    if (scene) scene->enterScene();
    setNeedsDrawing();
}

void Director::advance(float dt) {
    if (!m_animating) return;
    m_frameTime = dt;
    ActionRunner::instance().update(dt);
    Scheduler::instance().update(dt);
    drainReleasePool();
}

} // namespace engine
