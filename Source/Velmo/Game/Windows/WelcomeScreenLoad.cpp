// SPDX-License-Identifier: GPL-3.0-or-later
// Building the main menu: the layout's children, the scene models of
// Vm_mainmenu.QELM, the menu animations, the feed and the palms; and the
// release of all of it.
#include "WelcomeScreen.h"

#include "CurveMan.h"
#include "MaxAnim.h"
#include "qelcore/Log.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/StaticObject3D.h"

namespace {

// Each name here serves as both the node name in kSceneFile and the animation name in kAnimFile.
// Index i fills m_anims[i] and is what MenuAnimName(i) returns.
const wchar_t* const kAnimNames[CWelcomeScreen::kMenuAnimCount] = {
    L"title_name", L"play", L"back_loader", L"gorod", L"status_bar",
    L"B_options_def", L"B_options_02_def", L"B_play_def", L"B_exit_def", L"B_CUser_def"};

// Row g fills m_clouds[g], in the order the names are listed.
const wchar_t* const kCloudNames[2][CWelcomeScreen::kCloudsPerGroup] = {
    {L"back_oblako_02", L"back_oblako_06", L"back_oblako_07", L"back_oblako_08"},
    {L"back_oblako_01", L"back_oblako_03", L"back_oblako_04", L"back_oblako_05"}};

// A scene model by name; null (and nothing kept) when it does not load.
qelgame::CStaticObject3D* LoadModel(qelgame::CGameCore* core, const wchar_t* name)
{
    // On success the caller owns the model. A load result of zero or less deletes it, so that
    // name's slot stays null.
    auto* model = new qelgame::CStaticObject3D(core);
    if (model->LoadModel(CWelcomeScreen::kSceneFile, name, 9, 0) > 0) return model;
    delete model;
    return nullptr;
}

template <class T> void DeleteWelcomePart(T*& p)
{
    // Deleting and then nulling through the reference lets ReleaseForm, or a later reload, run
    // again without a double delete.
    delete p;
    p = nullptr;
}

} // namespace

const wchar_t* CWelcomeScreen::MenuAnimName(int i)
{
    // Any index outside 0..kMenuAnimCount-1, for example -1 or kMenuAnimCount itself, returns
    // null.
    return i >= 0 && i < kMenuAnimCount ? kAnimNames[i] : nullptr;
}

int CWelcomeScreen::LoadForm()
{
    // A failed layout is logged but does not stop the rest. Animations, models, the message list
    // and palms are still built, while the layout children stay unset.
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"Load %s.", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindChildren();
        CreateClouds();
        // Both wave strips start at x 500 and keep the y and z they have from the layout.
        for (auto* waves : {m_waves1, m_waves2})
            if (waves) waves->SetPosition3D(500.0f, waves->GetPosition3D().y, waves->GetPosition3D().z);
        ShowUserName();
    }
    CreateMenuAnims();
    CreateSceneModels();
    // The slider and label are layout children and are unset when the layout failed.
    // m_messListReady tells ReleaseForm that the list needs clearing.
    m_messList.Init(m_core);
    m_messList.SetScrollBar(m_slider);
    m_messList.SetLabel(m_messLabel);
    m_messList.ConnectOffers();
    m_messListReady = 1;
    CreatePalms();
    // The reveal curve and the collected keys are reset on every LoadForm, so a rebuilt menu hides
    // the editor button again.
    m_revealCurve->Reset();
    m_editorKeys.clear();
    m_closed = 0;
    SetVisible(1);
    return 1;
}

void CWelcomeScreen::FindChildren()
{
    m_okno = GetChild(L"Okno1");
    m_userSubstrate = GetChild(L"UserSubstrate");
    m_userFurniture = GetChild(L"UserFurniture");
    m_userFurniture2 = GetChild(L"UserFurniture2");
    m_newMess = GetChild(L"YouHaveNewMess");
    m_messFrame = GetChild(L"FurnitureForMessList");
    m_messTitle = GetChild(L"MessListTitle");
    m_messLabel = GetChildAs<qelgame::CGUILabel>(L"MessLabel");
    m_slider = GetChildAs<qelgame::CGUISlider>(L"Slider");
    m_bPlay = GetChild(L"BPlay");
    m_bChangeUser = GetChild(L"BChangeUser");
    m_bOptions = GetChild(L"BOptions");
    m_bCredits = GetChild(L"BCredits");
    m_bAwards = GetChild(L"BAwards");
    m_bExit = GetChild(L"BExit");
    m_bMapRedactor = GetChild(L"BMapRedactor");
    m_bEditor = GetChild(L"BEditor");
    m_editName = GetChild(L"EditName");
    m_city = GetChild(L"City");
    m_waves1 = GetChild(L"Waves_01");
    m_waves2 = GetChild(L"Waves_02");
    m_userName = GetChildAs<qelgame::CGUILabel>(L"LUserName");
    m_bCloseWin = GetChild(L"BCloseWin");
    m_bFullScrWin = GetChild(L"BFullScrWin");
    m_bMinimizeWin = GetChild(L"BMinimizeWin");
}

void CWelcomeScreen::CreateClouds()
{
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < kCloudsPerGroup; ++i) {
            // The old cloud is deleted before its replacement loads, so LoadForm can run again
            // without leaking the previous set.
            auto& cloud = m_clouds[static_cast<size_t>(g)][static_cast<size_t>(i)];
            delete cloud;
            cloud = LoadModel(m_core, kCloudNames[g][i]);
        }
}

void CWelcomeScreen::CreateMenuAnims()
{
    for (int i = 0; i < kMenuAnimCount; ++i) {
        CMaxAnim*& anim = m_anims[static_cast<size_t>(i)];
        delete anim;
        anim = new CMaxAnim(m_core);
        // A zero result from Load deletes the animation, leaving m_anims[i] null for that name.
        if (!anim->Load(kSceneFile, kAnimNames[i], kAnimFile, kAnimNames[i], 0)) DeleteWelcomePart(anim);
    }
}

void CWelcomeScreen::CreateSceneModels()
{
    // The models and names are paired by index, so their two orders must match.
    qelgame::CStaticObject3D** models[] = {&m_sun1, &m_sun2, &m_alphaModel, &m_alphaUser, &m_newsIcon};
    const wchar_t* names[] = {L"sun_01", L"sun_02", L"Aplha", L"alpha_user", L"ico_news"};
    for (size_t i = 0; i < std::size(models); ++i) {
        delete *models[i];
        *models[i] = LoadModel(m_core, names[i]);
    }
}

void CWelcomeScreen::ForgetChildren()
{
    // These children are only nulled, never deleted, because the form's Release frees them
    // afterwards.
    for (auto** child : {&m_okno, &m_userSubstrate, &m_userFurniture, &m_userFurniture2, &m_newMess, &m_messFrame,
                         &m_messTitle, &m_bPlay, &m_bChangeUser, &m_bOptions, &m_bCredits, &m_bAwards, &m_bExit,
                         &m_bMapRedactor, &m_bEditor, &m_editName, &m_city, &m_waves1, &m_waves2, &m_bCloseWin,
                         &m_bFullScrWin, &m_bMinimizeWin})
        *child = nullptr;
    m_messLabel = nullptr;
    m_slider = nullptr;
    m_userName = nullptr;
}

void CWelcomeScreen::ReleaseForm()
{
    // Owned animations, models and clouds go first. The children are forgotten before the base
    // Release, so no member points at a freed child.
    for (CMaxAnim*& anim : m_anims) DeleteWelcomePart(anim);
    for (auto** model : {&m_sun1, &m_sun2, &m_alphaModel, &m_alphaUser, &m_newsIcon}) DeleteWelcomePart(*model);
    for (auto& group : m_clouds)
        for (auto*& cloud : group) DeleteWelcomePart(cloud);
    // The list is cleared only after LoadForm has set it up. Resetting the flag makes a second
    // ReleaseForm skip this block.
    if (m_messListReady) {
        m_messList.Clear();
        m_messList.SetScrollBar(nullptr);
        m_messList.SetLabel(nullptr);
        m_messListReady = 0;
    }
    ReleasePalms();
    ForgetChildren();
    qelgame::CGUIForm::Release(0);
}
