// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the places ask of the tutorial hints. The tutorial hints install these
// when they exist; each call tests its hook, so without them a place behaves
// as after the tutorial.
#include <functional>
#include <string>

#include "qelmath/Vec.h"

namespace qelgame { class CGUIBaseObject; }

struct SPlaceTutorialHooks {
    std::function<void()> finishHint;
    std::function<void(const qelmath::Vec3& position, int a, int b, int c)> showNextHint;
    // The next hint with its arrow on a rectangle (left, bottom, right, top) of the interface plane.
    std::function<void(float left, float bottom, float right, float top)> showNextHintAt;
    std::function<void(const std::wstring& key, const qelmath::Vec3& position)> showHintByKey;
    std::function<void(void (*onFinished)())> setOnFinished;
    std::function<bool()> isBusy;
};
extern SPlaceTutorialHooks g_placeTutorial;

void TutorialFinishHint();
void TutorialShowNextHint(const qelmath::Vec3& position, int a, int b, int c);
// The next hint with its arrow on the control it names; at the hint's own place without one.
void TutorialShowNextHintAt(const qelgame::CGUIBaseObject* control);
// The same on a rectangle (left, bottom, right, top) of the interface plane.
void TutorialShowNextHintAt(float left, float bottom, float right, float top);
void TutorialShowHintByKey(const std::wstring& key, const qelmath::Vec3& position);
void TutorialSetOnFinished(void (*onFinished)());
bool TutorialIsBusy();
