// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the work-or-not popup and the work shift window need of the screen
// that owns them: the place screen, its derived store screens and the clothes
// store implement it, so every owner gets the same hand-overs.
#include <span>

class ICurtainTarget;
namespace qelgame {
class CGUIBaseObject;
class CGUIForm;
} // namespace qelgame

class IWorkPlaceOwner {
public:
    virtual ~IWorkPlaceOwner() = default;

    // The building type (1..28) of the owner's place; 0 when it has none.
    virtual int WorkBuildingType() const = 0;
    // The owner's place as the curtain's first target (closed when the player leaves).
    virtual ICurtainTarget* WorkPlaceTarget() = 0;
    // The city map as the curtain's map slot takes it; null: the curtain only closes the place.
    virtual ICurtainTarget* CityMapTarget() = 0;
    virtual void ShowWorkPopup() = 0;     // the work-or-not popup asks (again)
    virtual void ShowWorkingWin() = 0;    // the work shift window opens
    virtual void OpenOffers() = 0;        // the place's own screen: its offers
    virtual void RenderStatusBars() = 0;  // the place screens' needs bars
    // The tutorial's hint steps of the work road (nothing without the tutorial),
    // the arrow on the button the hint asks for, the box off the window's
    // children of the keepClear names (its other buttons, what the hint explains).
    virtual void ShowNextHint(const qelgame::CGUIBaseObject* target, const qelgame::CGUIForm& window,
                              std::span<const wchar_t* const> keepClear) {
        (void)target;
        (void)window;
        (void)keepClear;
    }
    virtual void FinishHint() {}
};
