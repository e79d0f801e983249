// SPDX-License-Identifier: GPL-3.0-or-later
// SDL events to window events (no display needed: the events are built here).
#include <gtest/gtest.h>
#include <SDL2/SDL_events.h>

#include "backend/sdl/SdlEventTranslate.h"

using namespace qelcore;
using Type = SWindowEvent::Type;

namespace {

// Builds a zeroed SDL_WINDOWEVENT that carries only the sub-event code. Every other field stays
// zero.
SDL_Event WindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

} // namespace

TEST(SdlEventTranslate, WindowEventsBecomeWindowNotifications) {
    // Maximized and restored both map to Restored. The cast to int in the messages prints the code
    // as a number rather than as a character.
    const std::pair<Uint8, Type> cases[] = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, Type::FocusGained}, {SDL_WINDOWEVENT_FOCUS_LOST, Type::FocusLost},
        {SDL_WINDOWEVENT_MINIMIZED, Type::Minimized},      {SDL_WINDOWEVENT_RESTORED, Type::Restored},
        {SDL_WINDOWEVENT_MAXIMIZED, Type::Restored},       {SDL_WINDOWEVENT_CLOSE, Type::Close},
        {SDL_WINDOWEVENT_EXPOSED, Type::Exposed},          {SDL_WINDOWEVENT_ENTER, Type::MouseEnter},
        {SDL_WINDOWEVENT_LEAVE, Type::MouseLeave},         {SDL_WINDOWEVENT_DISPLAY_CHANGED, Type::DisplayChanged},
    };
    for (auto [sdl, type] : cases) {
        SWindowEvent out;
        ASSERT_TRUE(TranslateSdlEvent(WindowEvent(sdl), out)) << int(sdl);
        EXPECT_EQ(out.type, type) << int(sdl);
    }
    SWindowEvent out;
    // A window move has no mapping, so translation reports false.
    EXPECT_FALSE(TranslateSdlEvent(WindowEvent(SDL_WINDOWEVENT_MOVED), out));
    // Quitting the application maps to Close, the same as closing the window. A display event maps
    // to DisplayChanged even with a zeroed sub-event.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_TRUE(TranslateSdlEvent(quit, out));
    EXPECT_EQ(out.type, Type::Close);
    SDL_Event display{};
    display.type = SDL_DISPLAYEVENT;
    ASSERT_TRUE(TranslateSdlEvent(display, out));
    EXPECT_EQ(out.type, Type::DisplayChanged);
}

TEST(SdlEventTranslate, KeysCarryDirectInputCodesAndRepeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_RCTRL;
    e.key.repeat = 1;
    SWindowEvent out;
    ASSERT_TRUE(TranslateSdlEvent(e, out));
    EXPECT_EQ(out.type, Type::Key);
    // The SDL scancode for right control must arrive as code 0x9D, and the repeat flag is carried
    // through.
    EXPECT_EQ(out.code, 0x9D);
    EXPECT_TRUE(out.down);
    EXPECT_TRUE(out.repeat);
    // The same event is reused as a key release, which must clear both down and repeat.
    e.type = SDL_KEYUP;
    e.key.repeat = 0;
    ASSERT_TRUE(TranslateSdlEvent(e, out));
    EXPECT_FALSE(out.down);
    EXPECT_FALSE(out.repeat);
    // A scancode with no code in the table makes translation report false rather than emit a key.
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;  // no DirectInput code
    EXPECT_FALSE(TranslateSdlEvent(e, out));
}

TEST(SdlEventTranslate, MouseButtonsWheelAndText) {
    // SDL's one-based button numbers become zero-based indices: left 0, right 1, middle 2, X1 3.
    const std::pair<Uint8, int> buttons[] = {
        {SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}, {SDL_BUTTON_X1, 3}};
    for (auto [sdl, index] : buttons) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.button = sdl;
        SWindowEvent out;
        ASSERT_TRUE(TranslateSdlEvent(e, out));
        EXPECT_EQ(out.type, Type::MouseButton);
        EXPECT_EQ(out.code, index);
        EXPECT_FALSE(out.down);
    }
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 17;
    motion.motion.y = 23;
    SWindowEvent out;
    ASSERT_TRUE(TranslateSdlEvent(motion, out));
    EXPECT_EQ(out.type, Type::MouseMove);
    EXPECT_EQ(out.x, 17);
    EXPECT_EQ(out.y, 23);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // A flipped wheel direction negates the amount, so y = 2 arrives as code -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    ASSERT_TRUE(TranslateSdlEvent(wheel, out));
    EXPECT_EQ(out.code, -2);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // snprintf writes into SDL's fixed text buffer, and the translated text must hold exactly the
    // same bytes, multi-byte ones included.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "\xD0\x96z");
    ASSERT_TRUE(TranslateSdlEvent(text, out));
    EXPECT_EQ(out.type, Type::Text);
    EXPECT_EQ(out.text, "\xD0\x96z");
}
