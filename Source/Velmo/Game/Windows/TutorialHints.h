// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tutorial of a new character: a fixed chain of twenty hints shown one at
// a time through the shell's hint menu. The character's tutorial step is the
// index of the last hint shown (-1 before the first, 20 when the tutorial is
// over); one hint at a time; a callback can run once when the shown hint closes.
// One instance, g_TutorialHints; the world update calls its Update.
#include <span>
#include <string>
#include <vector>

#include "HintPlacement.h"
#include "qelmath/Vec.h"

class CFrontMenu;
class CHintMenu;
class CPersonage;
class CPlace;
namespace qelgame { class CMouseCursor; }

class CTutorialHints {
public:
    static constexpr int kHintCount = 20;
    static constexpr int kDone = 20;   // the step of a finished tutorial
    static constexpr size_t kMaxKeyLength = 511;

    struct SRecord {
        std::wstring key;   // the hint's name in the hint menu
        qelmath::Vec3 position;
    };
    using FinishedCallback = void (*)();

    CTutorialHints() = default;
    CTutorialHints(const CTutorialHints&) = delete;
    CTutorialHints& operator=(const CTutorialHints&) = delete;

    // Where the hint menu slot and the character pointer live; both are read at each use.
    void SetOwner(CFrontMenu* const* hintMenu, CPersonage* const* personage);
    // The twenty hints of the chain, in order (the list is emptied first).
    void InitHints();
    void AddHint(const wchar_t* key, float x, float y, float z);
    int IsBusy() const { return m_busy; }
    // Runs once, when the hint shown now closes.
    void SetOnFinished(FinishedCallback callback) { m_onFinished = callback; }

    // The next hint of the chain at (x, y, z), or at the hint's own place for
    // (0, 0, 0); a, b, c: the hint menu's auto-placement and alignment.
    void ShowNextHint(float x, float y, float z, int a, int b, int c);
    // The next hint of the chain with its arrow on a rectangle of the interface
    // plane (the control or building it names) and its box beside it, off the
    // keepFree rectangles (the other buttons on the screen) where it can be.
    // With a key, the hint shows that text in place of its own (the same step told
    // over another screen).
    void ShowNextHintAt(float left, float bottom, float right, float top,
                        std::span<const hintplace::SRect> keepFree = {}, const wchar_t* key = nullptr);
    // The same on the building of a place type on the city map (its model's box
    // seen from above), its box off the other buildings and their names where it can be;
    // at the hint's own place when the map has no such building.
    void ShowNextHintAtBuilding(int placeType, std::span<const hintplace::SRect> keepFree = {});
    // Any hint by name at (x, 200, z), outside the chain; the step is kept. False when it
    // did not show (another hint is up, no hint menu, or no such hint): a caller that
    // waits for its close must not wait then.
    bool ShowHintByKey(const wchar_t* key, float x, float y, float z);
    // Ends the shown hint; with "do not show tips" ticked the tutorial ends.
    void FinishHint();
    void Update(float dt, qelgame::CMouseCursor* cursor);
    void Clear() { m_records.clear(); }

    const std::vector<SRecord>& Records() const { return m_records; }
    FinishedCallback OnFinished() const { return m_onFinished; }

private:
    CHintMenu* Menu() const;
    CPersonage* Personage() const { return m_personage ? *m_personage : nullptr; }
    bool Select(CHintMenu& menu, const std::wstring& key) const;
    // The next record's step taken and its hint (or the given key) selected: the
    // menu and the new step, or no menu when nothing is to show.
    CHintMenu* TakeNextStep(const wchar_t* key, int& index);
    // A building's box on the map, seen from above.
    static hintplace::SRect MapBox(const CPlace& place);
    // Whether the box the menu places at the target avoiding avoid covers neither the target nor keepFree.
    static bool BoxLeavesFree(const CHintMenu& menu, const hintplace::SRect& target,
                              std::span<const hintplace::SRect> avoid, std::span<const hintplace::SRect> keepFree);
    static constexpr size_t kMaxKeptFree = 64;

    CFrontMenu* const* m_hintMenu = nullptr;
    CPersonage* const* m_personage = nullptr;
    int m_busy = 0;
    FinishedCallback m_onFinished = nullptr;
    std::vector<SRecord> m_records;
};

extern CTutorialHints g_TutorialHints;
