// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaceTutorial.h"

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

void TutorialShowNextHintAt(const qelgame::CGUIBaseObject* control)
{
    float left = 0, bottom = 0, right = 0, top = 0;
    if (control && control->GetRect(left, bottom, right, top)) TutorialShowNextHintAt(left, bottom, right, top);
    else TutorialShowNextHint(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1, 1, 4);
}

void TutorialShowNextHintAt(float left, float bottom, float right, float top)
{
    if (g_placeTutorial.showNextHintAt) g_placeTutorial.showNextHintAt(left, bottom, right, top);
    else TutorialShowNextHint(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1, 1, 4);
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
