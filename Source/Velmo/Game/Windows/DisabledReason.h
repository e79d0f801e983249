// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control pointed at says in the shared hint panel what it does, and a
// greyed one why it is off: the social network's tabs, the work popup's locked
// choices and a place's exit shut by the tutorial. A disabled control reports
// no hover (the engine's update skips it), so a screen asks here whether the
// cursor is on it all the same, and keeps the text up while the cursor stays.
namespace qelgame {
class CGameCore;
class CGUIBaseObject;
class CMouseCursor;
} // namespace qelgame

// The cursor is on the visible control, enabled or not, inside the window.
bool IsPointedAt(const qelgame::CGUIBaseObject* control, qelgame::CMouseCursor* cursor);

class CDisabledReason {
public:
    // Once a frame: the control the cursor is on and the text key (section "k_hint") to show for
    // it, or null for either when there is nothing to say. The hint comes when the cursor arrives
    // (or again when another owner of the panel hid it) and goes when it leaves.
    void Update(qelgame::CGameCore* core, const qelgame::CGUIBaseObject* control, const wchar_t* key);
    // The owner closes: a reason still up goes with it.
    void Hide();
    const qelgame::CGUIBaseObject* Shown() const { return m_shown; }

private:
    const qelgame::CGUIBaseObject* m_shown = nullptr;
};
