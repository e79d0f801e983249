// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the main menu back to front: the scene with depth test, then the
// interface (news mark, waves, feed, figure, name, buttons) and the animated
// overlays last.
#include "WelcomeScreen.h"

#include "CharacterColors.h"
#include "UserProfiles.h"
#include "MaxAnim.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "VelmoRegistry.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"

namespace {

template <class T> void Draw(T* object)
{
    if (object) object->Render();
}

// The animations drawn with the scene; the others go over the interface.
bool IsSceneAnim(int i) { return i == 0 || i == 3; }   // title_name, gorod

} // namespace

int CWelcomeScreen::Render()
{
    if (!GetVisible()) return 0;
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    if (render) render->SetZEnable(true);
    RenderScene();
    if (render) render->SetZEnable(false);
    const bool newsUnseen = !IUserProfiles::Current().CurrentUserName().empty() && g_pPersonage &&
                            CPersonageFields(g_pPersonage->Data()).NewsSeen() == 0;
    if (newsUnseen) Draw(m_newMess);
    RenderWaves();
    // The feed's panel goes under its lines: over them it would hide the text.
    Draw(m_messFrame);
    if (m_messListReady) m_messList.Render();
    Draw(m_messTitle);
    Draw(m_slider);
    RenderFigure();
    Draw(m_userName);
    if (g_pCityWayEditor) Draw(m_bMapRedactor);
    RenderButtons();
    for (int i = 0; i < kMenuAnimCount; ++i)
        if (!IsSceneAnim(i)) Draw(m_anims[static_cast<size_t>(i)]);
    return 0;
}

void CWelcomeScreen::RenderScene()
{
    Draw(m_okno);
    Draw(m_alphaModel);
    Draw(m_sun1);
    Draw(m_sun2);
    for (auto& group : m_clouds)
        for (auto* cloud : group) Draw(cloud);
    Draw(m_anims[3]);
    Draw(m_anims[0]);
    Draw(m_city);
    for (auto* palm : m_palms) Draw(palm);
}

void CWelcomeScreen::RenderWaves()
{
    for (auto* waves : {m_waves2, m_waves1}) {
        if (!waves) continue;
        if (qelgame::CStaticObject3D* model = waves->GetModel()) model->SetTextureOffset(m_wavePhase, 0.0f);
        waves->Render();
    }
}

void CWelcomeScreen::RenderFigure()
{
    Draw(m_userSubstrate);
    Draw(m_userFurniture2);
    if (g_pPersonage && g_pPersonage->Data().lookId != -1) {
        Draw(m_alphaUser);
        DrawCharacterOnStand(m_userFurniture);
    } else {
        Draw(m_userFurniture);
    }
}

void CWelcomeScreen::RenderButtons()
{
    for (auto* button : {m_bExit, m_bOptions, m_bPlay, m_bAwards, m_bChangeUser}) Draw(button);
    // Credits sits with the buttons it stands beside.
    Draw(m_bCredits);
}
