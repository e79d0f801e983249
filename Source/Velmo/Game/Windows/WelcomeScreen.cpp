// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's life cycle: construction, the engine Load and UnLoad, the
// menu buttons' enabling and the user name label.
#include "WelcomeScreen.h"

#include "ChangePlayerWin.h"
#include "CurveMan.h"
#include "UserProfiles.h"
#include "MaxAnim.h"
#include "VelmoRegistry.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

const std::array<unsigned char, CWelcomeScreen::kCodeLength> CWelcomeScreen::kEditorCode = {
    0xCB, 0xC8, 0xCD, 0xD0, 0xD0, 0xCD, 0xC8, 0xCB};

CWelcomeScreen::CWelcomeScreen(qelgame::CGameCore* core, qelgame::CGUIBaseObject* parent)
    : qelgame::CGUIForm(core, parent),
      m_revealCurve(std::make_unique<CCurveMan>(2.0f, 3, qelmath::Vec3(-600.0f, 0.0f, 0.0f),
                                                qelmath::Vec3(-380.0f, 0.0f, 0.0f),
                                                qelmath::Vec3(-470.0f, 0.0f, 0.0f)))
{
    SetVisible(0);
}

CWelcomeScreen::~CWelcomeScreen()
{
    CWelcomeScreen::ReleaseForm();
}

int CWelcomeScreen::Load(int flags)
{
    const int result = qelgame::CGUIForm::Load(flags);
    for (CMaxAnim* anim : m_anims)
        if (anim) anim->Load(flags);
    for (auto* model : {m_sun1, m_sun2, m_alphaModel, m_alphaUser, m_newsIcon})
        if (model) model->Load(flags);
    for (auto& group : m_clouds)
        for (auto* cloud : group)
            if (cloud) cloud->Load(flags);
    for (auto* palm : m_palms)
        if (palm) palm->Load(flags);
    if (g_pChangePlayerWin) g_pChangePlayerWin->Load(flags);
    return result;
}

int CWelcomeScreen::UnLoad(int flags)
{
    const int result = qelgame::CGUIForm::UnLoad(flags);
    // The window buttons stay on every screen: they keep what they draw with.
    for (auto* button : {m_bCloseWin, m_bFullScrWin, m_bMinimizeWin})
        if (button) button->Load(flags);
    for (CMaxAnim* anim : m_anims)
        if (anim) anim->UnLoad(flags);
    for (auto* model : {m_sun1, m_sun2, m_alphaModel, m_alphaUser, m_newsIcon})
        if (model) model->UnLoad(flags);
    for (auto& group : m_clouds)
        for (auto* cloud : group)
            if (cloud) cloud->UnLoad(flags);
    for (auto* palm : m_palms)
        if (palm) palm->UnLoad(flags);
    if (g_pChangePlayerWin) g_pChangePlayerWin->UnLoad(flags);
    return result;
}

void CWelcomeScreen::SetEnable(int enable)
{
    for (auto* button : {m_bPlay, m_bExit, m_bAwards, m_bChangeUser, m_bOptions})
        if (button) button->SetEnable(enable);
}

void CWelcomeScreen::HideMenuWidgets()
{
    SetEnable(0);
}

void CWelcomeScreen::ReleaseMenuObjects()
{
    for (CMaxAnim* anim : m_anims)
        if (anim) anim->PlayOnceAndHold();
}

void CWelcomeScreen::ShowUserName()
{
    if (m_userName) m_userName->SetText(IUserProfiles::Current().CurrentUserName());
}

int CWelcomeScreen::IsEditorCode(const std::deque<unsigned char>& keys)
{
    if (keys.size() != kEditorCode.size()) return 0;
    for (size_t i = 0; i < kEditorCode.size(); ++i)
        if (keys[i] != kEditorCode[i]) return 0;
    return 1;
}
