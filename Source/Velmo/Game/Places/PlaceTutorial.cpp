// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaceTutorial.h"

#include <array>

#include "ModelRegistry.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GUIForm.h"

// The hooks start empty. Each wrapper below tests its hook, so a call made before the hooks are
// installed does nothing or returns false.
SPlaceTutorialHooks g_placeTutorial;

void TutorialFinishHint()
{
    // Does nothing while the hook is unset.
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
    // The control's rectangle is read in the order left, bottom, right, top. With no control, or
    // when GetRect fails, the hint falls back to its own place with the same arguments ShowAt uses
    // for its fallback.
    if (control && control->GetRect(target.left, target.bottom, target.right, target.top))
        TutorialShowNextHintAt(target, keepFree);
    else TutorialShowNextHint(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1, 1, 4);
}

namespace {

// The rectangles a hint box keeps off, gathered without allocating.
class CKeepFree {
public:
    // Only what is on the screen: a hidden control leaves its place to the box.
    void Add(const qelgame::CGUIBaseObject* control)
    {
        hintplace::SRect r;
        // A hidden control, or one without a rectangle, adds nothing, so the box may cover it.
        if (control && control->GetVisible() && control->GetRect(r.left, r.bottom, r.right, r.top)) Add(r);
    }
    void Add(const hintplace::SRect& r)
    {
        // Only the first 24 rectangles are kept. Any beyond that are dropped without notice, and
        // the box may then cover them.
        if (m_count < m_rects.size()) m_rects[m_count++] = r;
    }
    // A view into the fixed array. It stays valid only as long as this object does, which is long
    // enough for the hook called from ShowAt.
    std::span<const hintplace::SRect> Rects() const { return {m_rects.data(), m_count}; }

private:
    std::array<hintplace::SRect, 24> m_rects{};
    size_t m_count = 0;
};

void ShowAt(const hintplace::SRect& target, const CKeepFree& keepFree)
{
    // Without the rectangle hook, the plain next hint is shown instead, and both the target and
    // the keep-free rectangles are lost.
    if (!g_placeTutorial.showNextHintAt) {
        TutorialShowNextHint(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1, 1, 4);
        return;
    }
    g_placeTutorial.showNextHintAt(target.left, target.bottom, target.right, target.top, keepFree.Rects());
}

} // namespace

void TutorialShowNextHintAt(const hintplace::SRect& target,
                            std::initializer_list<const qelgame::CGUIBaseObject*> keepFree)
{
    CKeepFree free;
    for (const qelgame::CGUIBaseObject* other : keepFree) free.Add(other);
    ShowAt(target, free);
}

void TutorialShowNextHintAt(const hintplace::SRect& target, const qelgame::CGUIForm& screen,
                            std::span<const wchar_t* const> keepClear, std::span<const hintplace::SRect> more)
{
    CKeepFree free;
    // A name the screen does not find gives a null child, and Add skips it.
    for (const wchar_t* name : keepClear) free.Add(screen.GetChild(name));
    // Raw rectangles are added after the named children, so they are the first to drop once the
    // limit of 24 is reached.
    for (const hintplace::SRect& r : more) free.Add(r);
    ShowAt(target, free);
}

void TutorialShowNextHintAt(const qelgame::CGUIBaseObject* control, const qelgame::CGUIForm& screen,
                            std::span<const wchar_t* const> keepClear)
{
    hintplace::SRect target;
    if (control && control->GetRect(target.left, target.bottom, target.right, target.top))
        TutorialShowNextHintAt(target, screen, keepClear);
    else TutorialShowNextHint(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1, 1, 4);
}

void TutorialShowHintByKey(const std::wstring& key, const qelmath::Vec3& position)
{
    // Notes are off only when the field is exactly 1. With no character, the note is still asked
    // for.
    if (g_pPersonage && CPersonageFields(g_pPersonage->Data()).PlaceNotesOff() == 1) return;
    if (g_placeTutorial.showHintByKey) g_placeTutorial.showHintByKey(key, position);
}

void TutorialSetOnFinished(void (*onFinished)())
{
    if (g_placeTutorial.setOnFinished) g_placeTutorial.setOnFinished(onFinished);
}

bool TutorialIsBusy()
{
    // False when the hook is unset, so a place treats the tutorial as not busy.
    return g_placeTutorial.isBusy && g_placeTutorial.isBusy();
}

bool TutorialBoxTicked()
{
    return g_placeTutorial.boxTicked && g_placeTutorial.boxTicked();
}
