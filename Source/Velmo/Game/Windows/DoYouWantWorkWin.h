// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work-or-not popup: at the place where the character works it asks
// whether to work (the work shift window opens), do something else (the
// place's own offers) or leave (back to the city map through the overlay
// curtain). It slides in when its owner makes it visible, shows the place's
// picture, and slides out before handing over.
#include <array>

#include "ApplyBezierTween.h"
#include "DisabledReason.h"
#include "Manipulator.h"
#include "qelgame/GUIForm.h"

class IWorkPlaceOwner;
namespace qelgame { class CGUIButton; }

class CDoYouWantWorkWin : public qelgame::CGUIForm {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\DoYouWantWorkWin.xml";
    static constexpr int kPlaceIcons = 17;
    // The place pictures, in the order they are looked up; named after building types.
    static const std::array<const wchar_t*, kPlaceIcons> kPlaceIconNames;
    enum EChoice { kNone = 0, kWork = 1, kSomethingElse = 2 };
    enum EButton { kBWork, kBDoSomethingElse, kBExit, kButtonCount };
    // The tutorial gates of the choices other than work.
    static constexpr int kSomethingElseGate = 0;
    static constexpr int kLeaveGate = 1;
    // What a held-back choice says (section "k_hint").
    static constexpr const wchar_t* kLockedReasonKey = L"t_hint_work_choice_locked";

    CDoYouWantWorkWin(qelgame::CGameCore* core, IWorkPlaceOwner* owner);
    ~CDoYouWantWorkWin() override;

    virtual void LoadForm();
    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Render() override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;

    // The picture of a building type (index into the place icons), -1 for none.
    static int PlaceIconIndex(int buildingType);
    qelgame::CGUIBaseObject* ShownPlaceIcon() const;

    int GetChoice() const { return m_choice; }
    CManipulator& Slide() { return m_slide; }
    qelgame::CGUIButton* Button(EButton b) const { return m_buttons[b]; }

private:
    void FindChildren();
    void SlideParts();
    void UpdateButtons(float dt, qelgame::CMouseCursor* cursor);
    // A choice the tutorial still holds back says why while the cursor is on it.
    void UpdateLockedReason(qelgame::CMouseCursor* cursor);
    // A button's click, taken while nothing is chosen yet.
    void Decide(EButton clicked);
    void Leave();
    void HandOver();

    IWorkPlaceOwner* m_owner;
    int m_choice = kNone;
    std::array<qelgame::CGUIBaseObject*, 4> m_backs{};   // Background, BackUnderButtons, WorkBack, DontWorkBack
    std::array<qelgame::CGUIBaseObject*, 2> m_icons{};   // WorkIco, DontWorkIco
    std::array<qelgame::CGUIButton*, kButtonCount> m_buttons{};
    std::array<qelgame::CGUIBaseObject*, kPlaceIcons> m_placeIcons{};
    CManipulator m_slide;
    CDisabledReason m_lockedReason;
    int m_shown = 0;
    TweenRecord m_backRecord{};
    TweenRecord m_exitRecord{};
};

// The buttons' and icons' slide: from 600 below through an overshoot of 150 to the authored place.
extern const TweenRecord g_workPopupPanelRecord;
