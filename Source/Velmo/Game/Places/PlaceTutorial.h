// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the places ask of the tutorial hints. The tutorial hints install these
// when they exist; each call tests its hook, so without them a place behaves
// as after the tutorial.
#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "HintPlacement.h"
#include "qelmath/Vec.h"

namespace qelgame {
class CGUIBaseObject;
class CGUIForm;
} // namespace qelgame

struct SPlaceTutorialHooks {
    std::function<void()> finishHint;
    std::function<void(const qelmath::Vec3& position, int a, int b, int c)> showNextHint;
    // The next hint with its arrow on a rectangle (left, bottom, right, top) of the interface plane,
    // its box off the keepFree rectangles where it can be.
    std::function<void(float left, float bottom, float right, float top, std::span<const hintplace::SRect> keepFree)>
        showNextHintAt;
    std::function<void(const std::wstring& key, const qelmath::Vec3& position)> showHintByKey;
    std::function<void(void (*onFinished)())> setOnFinished;
    std::function<bool()> isBusy;
    // Whether "Do not show tips" is ticked on the hint shown last.
    std::function<bool()> boxTicked;
};
extern SPlaceTutorialHooks g_placeTutorial;

void TutorialFinishHint();
void TutorialShowNextHint(const qelmath::Vec3& position, int a, int b, int c);
// The next hint with its arrow on the control it names, its box off the other
// controls shown (the buttons the player may press); at the hint's own place
// without a target.
void TutorialShowNextHintAt(const qelgame::CGUIBaseObject* control,
                            std::initializer_list<const qelgame::CGUIBaseObject*> keepFree = {});
// The same on a rectangle of the interface plane.
void TutorialShowNextHintAt(const hintplace::SRect& target,
                            std::initializer_list<const qelgame::CGUIBaseObject*> keepFree = {});
// The next hint on a rectangle of a screen, its box off the screen's shown
// children of the keepClear names (its buttons, and the labels and values the
// hint is about, so that it never hides what it explains) and off the more
// rectangles; decoration may be covered.
void TutorialShowNextHintAt(const hintplace::SRect& target, const qelgame::CGUIForm& screen,
                            std::span<const wchar_t* const> keepClear, std::span<const hintplace::SRect> more = {});
// The same with the arrow on a control; at the hint's own place without one.
void TutorialShowNextHintAt(const qelgame::CGUIBaseObject* control, const qelgame::CGUIForm& screen,
                            std::span<const wchar_t* const> keepClear);
// A place's first-visit note by key; none once the player ticked "Do not show tips" on one.
void TutorialShowHintByKey(const std::wstring& key, const qelmath::Vec3& position);
void TutorialSetOnFinished(void (*onFinished)());
bool TutorialIsBusy();
bool TutorialBoxTicked();
