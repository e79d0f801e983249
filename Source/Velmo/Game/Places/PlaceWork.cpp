// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaceWork.h"

#include "qelgame/GUILabel.h"

void CPlaceWork::Make(qelgame::CGameCore* core, IWorkPlaceOwner* owner)
{
    // A second Make destroys the earlier windows as their pointers are reassigned. Both windows
    // are given the same owner.
    m_shift = std::make_unique<CWorkingWin>(core, owner);
    m_shift->LoadForm();
    m_popup = std::make_unique<CDoYouWantWorkWin>(core, owner);
    m_popup->LoadForm();
}

void CPlaceWork::Release()
{
    m_shift.reset();
    m_popup.reset();
}

void CPlaceWork::Load(int flags)
{
    // Each call is guarded, so calling before Make or after Release does nothing.
    if (m_shift) m_shift->Load(flags);
    if (m_popup) m_popup->Load(flags);
}

void CPlaceWork::UnLoad(int flags)
{
    if (m_shift) m_shift->UnLoad(flags);
    if (m_popup) m_popup->UnLoad(flags);
}

void CPlaceWork::ReInit()
{
    // Only the shift window is reinitialised.
    if (m_shift) m_shift->ReInit();
}

void CPlaceWork::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (m_shift) m_shift->Update(dt, cursor);
    if (m_popup) m_popup->Update(dt, cursor);
}

void CPlaceWork::Render()
{
    if (m_shift) m_shift->Render();
    if (m_popup) m_popup->Render();
}

void CPlaceWork::ShowPopup()
{
    if (m_popup) m_popup->SetVisible(1);
}

void CPlaceWork::ShowShift()
{
    if (m_shift) m_shift->SetVisible(1);
}

void CPlaceWork::Hide()
{
    if (m_popup) m_popup->SetVisible(0);
    if (m_shift) m_shift->SetVisible(0);
}

qelgame::CGUIForm* CPlaceWork::FirstWindow(bool office) const
{
    // Null for either choice before Make or after Release.
    if (office) return m_shift.get();
    return m_popup.get();
}

void CPlaceWork::SetTitle(const std::wstring& title)
{
    // With no shift window or no title label, the title is dropped.
    if (qelgame::CGUILabel* label = m_shift ? m_shift->Label(CWorkingWin::kLTitle) : nullptr) label->SetText(title);
}
