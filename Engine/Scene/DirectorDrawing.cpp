// The director's dealings with the view.
#include "Engine/Base/Memory.h"
#include "Engine/Base/Numeric.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Nodes/Label.h"
#include "Engine/Platform/GLView.h"
#include "Engine/Scene/Director.h"
#include "Engine/Storage/Files.h"

#include <utility>

namespace engine {

void Director::setGLView(std::unique_ptr<GLView> view) {
    m_view = std::move(view);
    if (m_view) m_windowSize = m_view->size();
    setNeedsDrawing();
}

bool Director::drawScene() {
    // The pictures shown for the first time are decoded side by side, and in the first frame while the view opens.
    std::vector<Texture*> pictures;
    if (m_scene) m_scene->listShownPictures(pictures);
    bool preparing = false;
    for (Texture* picture : pictures)
        preparing |= picture->prepare();
    const bool drawn = m_view && m_view->draw([this](Renderer& renderer) {
        if (m_scene) m_scene->render(renderer, {});
        if (m_showsStatistics) drawStatistics(renderer);
    });
    // The pixels made for those pictures have now gone to the GPU, but for those of pictures the frame did not reach.
    // The heap gives their room back to the system, where it would otherwise wait for pictures of the same sizes: a
    // new screen's.
    if (preparing) releaseFreedMemory();
    return drawn;
}

void Director::drawStatistics(Renderer& renderer) const {
    const int rate = m_frameTime > 0 ? roundTo(1 / m_frameTime) : 0;
    auto* const label = make<Label>(std::to_string(rate) + " frames/s, " + std::to_string(m_drawCalls) + " draw calls");
    label->setOutline(withAlpha(kBlack, kOpaque));
    label->setAnchor({});
    label->render(renderer, {});
}

void Director::drawFrame() {
    // Taken before drawing, so that anything that changes while the frame is drawn is drawn again in the next.
    const bool needed = std::exchange(m_needsDrawing, false);
    if (!drawScene()) {
        m_needsDrawing = needed;
        return;
    }
    m_drawCalls = m_view->renderer().statistics().drawCalls;
    if (m_keepsShownFrames) m_shownFrame = m_view->renderer().readFrame();
    m_view->present();
    ++m_framesShown;
}

void Director::drawFrameIfNeeded() {
    if (needsDrawing()) drawFrame();
}

std::optional<Image> Director::snapshot() {
    return drawScene() ? std::optional(m_view->renderer().readFrame()) : std::nullopt;
}

void Director::captureScreen(const std::string& file, CaptureCallback completion) {
    const std::string path = file.starts_with('/') ? file : Files::instance().writableDirectory() + file;
    Scheduler::instance().performOnMainThread([this, path, completion = std::move(completion)] {
        const std::optional<Image> image = snapshot();
        const bool saved = image && image->savePng(path);
        if (completion) completion(saved, path);
    });
}

} // namespace engine
