// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuUserPanel.h"

#include "CharacterColors.h"
#include "MenuScene.h"
#include "Personage.h"
#include "UserProfiles.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIForm.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

// The destructor only calls Release, so the glow model is deleted while the layout's parts are
// just forgotten.
CMenuUserPanel::~CMenuUserPanel() { Release(); }

void CMenuUserPanel::AttachLayout(const qelgame::CGUIForm& form)
{
    m_substrate = form.GetChild(L"UserSubstrate");
    m_pedestal = form.GetChild(L"UserFurniture");
    m_plate = form.GetChild(L"UserFurniture2");
    m_userName = form.GetChildAs<qelgame::CGUILabel>(L"LUserName");
}

void CMenuUserPanel::Create(qelgame::CGameCore* core)
{
    // The previous glow is deleted first, so a second Create does not leak the first model.
    // LoadModel may give null, and every use of m_glow checks for that.
    delete m_glow;
    m_glow = CMenuScene::LoadModel(core, L"alpha_user");
}

void CMenuUserPanel::Release()
{
    delete m_glow;
    m_glow = nullptr;
    // The layout's parts are only forgotten here and are never deleted by this class.
    m_substrate = m_pedestal = m_plate = nullptr;
    m_userName = nullptr;
}

void CMenuUserPanel::Load(int flags)
{
    if (m_glow) m_glow->Load(flags);
}

void CMenuUserPanel::UnLoad(int flags)
{
    if (m_glow) m_glow->UnLoad(flags);
}

void CMenuUserPanel::ShowUserName()
{
    if (m_userName) m_userName->SetText(IUserProfiles::Current().CurrentUserName());
}

void CMenuUserPanel::Render()
{
    if (m_substrate) m_substrate->Render();
    if (m_plate) m_plate->Render();
    // The glow and the figure are drawn only for a character whose lookId is not -1. Without one,
    // the bare pedestal is drawn instead, and the name label is always drawn last.
    if (g_pPersonage && g_pPersonage->Data().lookId != -1) {
        if (m_glow) m_glow->Render();
        DrawCharacterOnStand(m_pedestal);
    } else if (m_pedestal) {
        m_pedestal->Render();
    }
    if (m_userName) m_userName->Render();
}
