// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the level-won and level-lost screens share: the player's figure
// sliding in from the right and the level friend's card from the left, the
// hint panel in which that friend speaks (fifteen lines: the opening, the
// tasks, empty lines for the button below), the game music's fade and the
// curtain back to the city map.
#include <string>
#include <vector>

#include "HintRecord.h"
#include "qelmath/Vec.h"

class CCurveMan;
class CMaxAnim;
class ICurtainTarget;
struct SLevelTaskList;
namespace qelgame { class CGameCore; class CGUIBaseObject; }

class CParentForYouWinScreenAndYouLoseScreen {
public:
    static constexpr int kHintLines = 15;
    static constexpr float kHintWidth = 600.0f;
    static constexpr float kHintX = 0.0f, kHintY = -210.0f;
    static constexpr float kFigureZ = -296.0f;

    // Draws friend card i (the friends tab's card) at a point; null until the social network is there.
    using FriendCardDraw = void (*)(int friendIndex, const qelmath::Vec3& position);
    static FriendCardDraw s_drawFriendCard;

    // What the friend says: the opening (its "FriendName" filled), the further
    // lines, then one line per task the filter keeps; empty lines make fifteen.
    struct SHintPlan {
        const wchar_t* openingKey = nullptr;    // section "k_hint"
        const wchar_t* needKey = nullptr;       // a second opening line (the lost screen)
        const SLevelTaskList* tasks = nullptr;  // may be null (no tasks)
        bool openTasksOnly = false;
        int openMark = 2;                       // a task not done: 2 cross, 0 none; a done one has its tick
        int taskAlignment = 1;                  // 0 flush left; 1 flush right, beside the marks
    };
    static std::vector<SHintRecord> HintLines(qelgame::CGameCore* core, const SHintPlan& plan, int friendIndex);

    qelmath::Vec3 FigurePoint() const;
    qelmath::Vec3 CardPoint() const;

protected:
    void CreateCurves();
    void RestartCurves();
    void UpdateCurves(float dt);
    void ReleaseCurves();
    // The player's figure and the level friend's card, each at its curve's point.
    void RenderFriendCard();
    static qelmath::Vec3 FriendPictureCentre(int friendIndex);
    // With the screen's Load: the level friend's picture.
    static void LoadFriendPicture(int flags);

    // Fades both game tracks and plays the screen's cue.
    static void PlayCue(qelgame::CGameCore* core, const wchar_t* cue);
    // Shows the hint panel with the plan's lines and puts the next button under it.
    static void ShowHint(qelgame::CGameCore* core, const SHintPlan& plan, qelgame::CGUIBaseObject* next);
    static void HideHint();
    // One part of a screen's scene on its keys (the node of the part's name); null when it fails.
    static CMaxAnim* LoadScenePart(qelgame::CGameCore* core, const wchar_t* model, const wchar_t* part,
                                   const wchar_t* anim);
    // The screen's curtain slot gets the screen and the map slot the city map; only while the
    // curtain is idle (a busy curtain would keep the slots for an unrelated change).
    static bool CurtainToCityMap(int slot, ICurtainTarget* screen);

    CCurveMan* m_figureCurve = nullptr;
    CCurveMan* m_cardCurve = nullptr;
};
