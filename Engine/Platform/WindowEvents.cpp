/*
 * Drains SDL's event queue once a frame and turns each event it knows into a call on the input
 * dispatcher, the application, the view or the director. Mouse and fingers both become touches,
 * with their places converted to scene coordinates by the view. After the queue is empty, the text
 * input area is matched to the node that has the text focus. The helpers fetch the director's view
 * without a check, so one must be set.
 */
#include "Engine/Platform/WindowEvents.h"

#include "Engine/Base/Memory.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Platform/Application.h"
#include "Engine/Scene/Director.h"

#include <SDL.h>

namespace engine {
namespace {

// The touch id of the left mouse button; press, motion and release must share it to count as one
// touch.
constexpr int kMouseTouch = 0;

InputDispatcher& input() {
    return Director::instance().input();
}

GLView& view() {
    return *Director::instance().glView();
}

Point placeOf(int x, int y) {
    return view().toScene({static_cast<float>(x), static_cast<float>(y)});
}

KeyCode keyCodeOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    default: return KeyCode::Other;
    }
}

void onKey(const SDL_KeyboardEvent& event) {
    const KeyCode key = keyCodeOf(event.keysym.sym);
    if (event.state == SDL_RELEASED)
        input().keyReleased(key);
    else if (!event.repeat || input().textFocus())
        input().keyPressed(key);
}

void onMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED)
        input().touchBegan(kMouseTouch, placeOf(event.x, event.y));
    else
        input().touchEnded(kMouseTouch, placeOf(event.x, event.y));
}

void onFinger(const SDL_TouchFingerEvent& event) {
    const auto id = static_cast<int>(event.fingerId);
    const Size window = view().windowSize();
    // SDL gives a finger's place as a fraction of the window, so 0.5 in a window 800 wide becomes
    // 400 before the view converts it.
    const Point place = view().toScene({event.x * window.width, event.y * window.height});
    switch (event.type) {
    case SDL_FINGERDOWN: return input().touchBegan(id, place);
    case SDL_FINGERUP: return input().touchEnded(id, place);
    default: return input().touchMoved(id, place);
    }
}

void onWindow(const SDL_WindowEvent& event, Application& application) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return application.enterBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    // One return to the window can bring several of these events; enterForeground() ignores the
    // repeats.
    case SDL_WINDOWEVENT_SHOWN: Director::instance().setNeedsDrawing(); return application.enterForeground();
    // What was covered, or the new part of a larger window, holds no picture until a frame is shown.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Director::instance().setNeedsDrawing();
    default: return;
    }
}

void dispatch(const SDL_Event& event, Application& application) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return onMouseButton(event.button);
    // Motion arrives whether or not a button is held, so the dispatcher also gets moves of a touch
    // that has not begun.
    case SDL_MOUSEMOTION: return input().touchMoved(kMouseTouch, placeOf(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return onFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return onKey(event.key);
    case SDL_TEXTINPUT: return input().textInput(event.text.text);
    case SDL_TEXTEDITING: return input().textComposition(event.edit.text);
    case SDL_WINDOWEVENT: return onWindow(event.window, application);
    case SDL_APP_DIDENTERBACKGROUND: return application.enterBackground();
    case SDL_APP_WILLENTERFOREGROUND: return application.enterForeground();
    case SDL_APP_LOWMEMORY:
        // The pages that this empties go with it.
        TextureCache::instance().dropUnused();
        return releaseFreedMemory();
    case SDL_RENDER_DEVICE_RESET: return view().recreateContext();
    case SDL_APP_TERMINATING:
    // Only a flag is set: the events still waiting are handled, and the frame loop stops when it
    // next checks.
    case SDL_QUIT: return Director::instance().end(); // Also what SDL makes of SIGINT and SIGTERM.
    default: return;
    }
}

} // namespace

void dispatchWindowEvents(Application& application) {
    for (SDL_Event event; SDL_PollEvent(&event);)
        dispatch(event, application);

    // Read after the events, so a focus that they moved counts in this same frame. The box is
    // taken anew each time and so follows a field that moves; no focus gives no area, which stops
    // text input.
    const Node* const focus = input().textFocus();
    view().setTextInputArea(focus ? std::optional(focus->worldBoundingBox()) : std::nullopt);
}

} // namespace engine
