// SPDX-License-Identifier: GPL-3.0-or-later
#include "backend/sdl/SdlEventTranslate.h"

#include "qelcore/KeyTables.h"

namespace qelcore {
namespace {

using Type = SWindowEvent::Type;

// Both SDL_WINDOWEVENT_RESTORED and SDL_WINDOWEVENT_MAXIMIZED become Restored. Moves, resizes and
// other kinds return false, so PollEvent skips them.
bool TranslateWindowEvent(const SDL_WindowEvent& w, SWindowEvent& out) {
    switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = Type::FocusGained; return true;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.type = Type::FocusLost; return true;
    case SDL_WINDOWEVENT_MINIMIZED: out.type = Type::Minimized; return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: out.type = Type::Restored; return true;
    case SDL_WINDOWEVENT_CLOSE: out.type = Type::Close; return true;
    case SDL_WINDOWEVENT_EXPOSED: out.type = Type::Exposed; return true;
    case SDL_WINDOWEVENT_ENTER: out.type = Type::MouseEnter; return true;
    case SDL_WINDOWEVENT_LEAVE: out.type = Type::MouseLeave; return true;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: out.type = Type::DisplayChanged; return true;
    default: return false;
    }
}

// SDL numbers buttons 1 left, 2 middle, 3 right; the game 0 left, 1 right, 2 middle.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
    }
}

} // namespace

bool TranslateSdlEvent(const SDL_Event& sdl, SWindowEvent& out) {
    // Resetting first stops fields such as text or repeat from a previous event leaking into this
    // one.
    out = SWindowEvent();
    switch (sdl.type) {
    case SDL_QUIT:
        out.type = Type::Close;
        return true;
    case SDL_WINDOWEVENT:
        return TranslateWindowEvent(sdl.window, out);
    case SDL_DISPLAYEVENT:
        out.type = Type::DisplayChanged;
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.type = Type::Key;
        out.code = SdlScancodeToDik(sdl.key.keysym.scancode);
        out.down = sdl.type == SDL_KEYDOWN;
        out.repeat = sdl.key.repeat != 0;
        // A scancode with no DirectInput code (0) is dropped.
        return out.code != 0;
    case SDL_MOUSEMOTION:
        out.type = Type::MouseMove;
        out.x = sdl.motion.x;
        out.y = sdl.motion.y;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        out.type = Type::MouseButton;
        out.code = ButtonIndex(sdl.button.button);
        out.down = sdl.type == SDL_MOUSEBUTTONDOWN;
        // Buttons other than the five known ones map to -1 and are dropped.
        return out.code >= 0;
    case SDL_MOUSEWHEEL:
        out.type = Type::MouseWheel;
        // When the OS flips the wheel, SDL marks it, and y is negated so one sign always means the
        // same physical direction. A purely horizontal scroll gives 0 and is dropped.
        out.code = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y : sdl.wheel.y;
        return out.code != 0;
    case SDL_TEXTINPUT:
        out.type = Type::Text;
        // SDL delivers the typed text as a UTF-8 byte string.
        out.text = sdl.text.text;
        return !out.text.empty();
    default:
        return false;
    }
}

} // namespace qelcore
