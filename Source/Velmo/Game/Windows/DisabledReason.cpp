// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisabledReason.h"

#include "HintRecord.h"
#include "UniHint.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GameCore.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/TextManager.h"

namespace {

// The panel is 300 wide, and the text wraps 20 narrower at 280. The panel sits 70 below the
// control's z.
constexpr float kHintWidth = 300.0f;
constexpr float kBelowControl = 70.0f;

} // namespace

// This is a direct hit test on the cursor's position rather than the engine's hover, so it works
// on a disabled control too.
bool IsPointedAt(const qelgame::CGUIBaseObject* control, qelgame::CMouseCursor* cursor) {
    return control && control->GetVisible() && cursor && cursor->IsWindow() && control->HitTest(cursor->GetPosition3D(1));
}

void CDisabledReason::Update(qelgame::CGameCore* core, const qelgame::CGUIBaseObject* control, const wchar_t* key) {
    if (!control || !key) {
        Hide();
        return;
    }
    if (!g_pUniHint || !core || !core->GetTextManager()) return;
    // Another owner of the shared panel may have hidden it meanwhile (a screen closing): then it comes back.
    if (control == m_shown && g_pUniHint->m_shown && !g_pUniHint->m_hiding) return;
    m_shown = control;
    g_pUniHint->m_maxWidth = kHintWidth;
    g_pUniHint->Show({new SHintRecord(core->GetTextManager()->GetText(L"k_hint", key), 2, 0, 0, 1, kHintWidth - 20.0f)});
    const qelmath::Vec3 at = control->GetPosition3D();
    g_pUniHint->SetPosition(at.x, at.z - kBelowControl, 0);
}

void CDisabledReason::Hide() {
    // Only a hint this object showed is hidden, so another owner's text on the shared panel stays.
    if (!m_shown) return;
    m_shown = nullptr;
    if (g_pUniHint) g_pUniHint->Hide();
}
