// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaceTutorial.h"

SPlaceTutorialHooks g_placeTutorial;

void TutorialFinishHint()
{
    if (g_placeTutorial.finishHint) g_placeTutorial.finishHint();
}

void TutorialShowNextHint(const qelmath::Vec3& position, int a, int b, int c)
{
    if (g_placeTutorial.showNextHint) g_placeTutorial.showNextHint(position, a, b, c);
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
