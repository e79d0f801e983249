// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaceTutorial.h"

#include <array>

#include "qelgame/GUIBaseObject.h"

SPlaceTutorialHooks g_placeTutorial;

void TutorialFinishHint()
{
    if (g_placeTutorial.finishHint) g_placeTutorial.finishHint();
}

void TutorialShowNextHint(const qelmath::Vec3& position, int a, int b, int c)
{
    if (g_placeTutorial.showNextHint) g_placeTutorial.showNextHint(position, a, b, c);
}

void TutorialShowNextHintAt(const qelgame::CGUIBaseObject* control,
                            std::initializer_list<const qelgame::CGUIBaseObject*> keepFree)
{
    hintplace::SRect target;
    if (control && control->GetRect(target.left, target.bottom, target.right, target.top))
        TutorialShowNextHintAt(target, keepFree);
    else TutorialShowNextHint(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1, 1, 4);
}

void TutorialShowNextHintAt(const hintplace::SRect& target,
                            std::initializer_list<const qelgame::CGUIBaseObject*> keepFree)
{
    if (!g_placeTutorial.showNextHintAt) {
        TutorialShowNextHint(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1, 1, 4);
        return;
    }
    // Only what is on the screen: a hidden control leaves its place to the box.
    std::array<hintplace::SRect, 8> free{};
    size_t count = 0;
    for (const qelgame::CGUIBaseObject* other : keepFree) {
        hintplace::SRect r;
        if (count < free.size() && other && other->GetVisible() && other->GetRect(r.left, r.bottom, r.right, r.top))
            free[count++] = r;
    }
    g_placeTutorial.showNextHintAt(target.left, target.bottom, target.right, target.top,
                                   std::span<const hintplace::SRect>(free.data(), count));
}

void TutorialShowHintByKey(const std::wstring& key, const qelmath::Vec3& position)
{
    if (g_placeTutorial.showHintByKey) g_placeTutorial.showHintByKey(key, position);
}

void TutorialSetOnFinished(void (*onFinished)())
{
    if (g_placeTutorial.setOnFinished) g_placeTutorial.setOnFinished(onFinished);
}

bool TutorialIsBusy()
{
    return g_placeTutorial.isBusy && g_placeTutorial.isBusy();
}
