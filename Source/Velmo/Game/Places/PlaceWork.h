// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work step of a place screen: the work-or-not popup that stands in for the
// way out at the character's workplace, and the shift window it leads to (the
// office opens the shift at once). Both are made with the screen's layout and
// drawn over it.
#include <memory>
#include <string>

#include "DoYouWantWorkWin.h"
#include "WorkingWin.h"

namespace qelgame {
class CGameCore;
class CMouseCursor;
} // namespace qelgame
class IWorkPlaceOwner;

class CPlaceWork {
public:
    void Make(qelgame::CGameCore* core, IWorkPlaceOwner* owner);
    void Release();
    void Load(int flags);
    void UnLoad(int flags);
    void ReInit();
    void Update(float dt, qelgame::CMouseCursor* cursor);
    void Render();

    void ShowPopup();
    void ShowShift();
    void Hide();
    // What a visit to the workplace shows first: the office its shift, any other place the popup.
    qelgame::CGUIForm* FirstWindow(bool office) const;
    // The place's name over the shift.
    void SetTitle(const std::wstring& title);

    CWorkingWin* Shift() const { return m_shift.get(); }
    CDoYouWantWorkWin* Popup() const { return m_popup.get(); }

private:
    std::unique_ptr<CWorkingWin> m_shift;
    std::unique_ptr<CDoYouWantWorkWin> m_popup;
};
