// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: its life cycle, the buttons' clicks (bound once in LoadForm),
// the frame, the draw back to front, and the music of opening and closing.
#include "WelcomeScreen.h"

#include "Blind.h"
#include "BootyWin.h"
#include "ChangePlayerWin.h"
#include "CityWayEditor.h"
#include "DisplaySettings.h"
#include "FrontEndMenus.h"
#include "GameFlow.h"
#include "MenuWindows.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "UserProfiles.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

namespace {


qelcore::CInputSystem* WelcomeInput(qelgame::CGameCore* core) { return core ? core->GetInput() : nullptr; }

qelgame::CGameSoundSystem* WelcomeSound(qelgame::CGameCore* core) { return core ? core->GetSound() : nullptr; }

std::wstring WelcomeCharacterName()
{
    return g_pPersonage ? qelcore::ReadUtf16Field(g_pPersonage->Data().name, std::size(g_pPersonage->Data().name))
                        : std::wstring();
}

} // namespace

CWelcomeScreen::CWelcomeScreen(qelgame::CGameCore* core, qelgame::CGUIBaseObject* parent)
    : qelgame::CGUIForm(core, parent), m_scene(core), m_playerFile(core)
{
    SetVisible(0);
}

CWelcomeScreen::~CWelcomeScreen()
{
    CWelcomeScreen::ReleaseForm();
}

int CWelcomeScreen::LoadForm()
{
    const bool laidOut = qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) >= 0;
    if (!laidOut) {
        qelcore::InitError(L"Load %s.", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindButtons();
        m_scene.AttachLayout(*this);
        m_userPanel.AttachLayout(*this);
        m_feed.AttachLayout(*this);
        m_editorButton.AttachLayout(*this);
        m_windowButtons.AttachLayout(*this);
        BindClicks();
        ShowUserName();
    }
    m_scene.Create();
    m_userPanel.Create(m_core);
    m_feed.Connect(m_core);
    m_editorButton.Reset();
    m_closed = 0;
    SetVisible(1);
    return laidOut ? 1 : 0;
}

void CWelcomeScreen::FindButtons()
{
    m_bPlay = GetChild(L"BPlay");
    m_bChangeUser = GetChild(L"BChangeUser");
    m_bOptions = GetChild(L"BOptions");
    m_bCredits = GetChild(L"BCredits");
    m_bAwards = GetChild(L"BAwards");
    m_bExit = GetChild(L"BExit");
}

void CWelcomeScreen::BindClicks()
{
    // In layout order: Play, Change user, Options, Credits, Awards, Exit, the
    // editor, then the window's corner. Options takes the frame, so the ones
    // after it look at m_optionsTookFrame.
    BindClick(L"BPlay", [this] { OnPlay(); });
    BindClick(L"BChangeUser", [this] { m_changeUserClicked = true; });
    BindClick(L"BOptions", [this] { OnOptions(); });
    BindClick(L"BCredits", [this] { OnCredits(); });
    BindClick(L"BAwards", [this] { OnAwards(); });
    BindClick(L"BExit", [this] {
        if (!m_optionsTookFrame) QuitFromMenu();
    });
    BindClick(L"BMapRedactor", [this] { OpenWayEditor(); });
    BindClick(L"BMinimizeWin", [this] {
        if (m_core && m_core->GetWindow()) m_core->GetWindow()->Minimize();
    });
    BindClick(L"BCloseWin", [this] { OnCloseWindow(); });
}

void CWelcomeScreen::ReleaseForm()
{
    m_scene.Release();
    m_userPanel.Release();
    m_feed.Release();
    m_editorButton.Forget();
    m_windowButtons.Forget();
    for (auto** button : {&m_bPlay, &m_bChangeUser, &m_bOptions, &m_bCredits, &m_bAwards, &m_bExit}) *button = nullptr;
    qelgame::CGUIForm::Release(0);
}

int CWelcomeScreen::Load(int flags)
{
    const int result = qelgame::CGUIForm::Load(flags);
    m_scene.Load(flags);
    m_userPanel.Load(flags);
    if (g_pChangePlayerWin) g_pChangePlayerWin->Load(flags);
    return result;
}

int CWelcomeScreen::UnLoad(int flags)
{
    const int result = qelgame::CGUIForm::UnLoad(flags);
    // The window buttons stay on every screen: they keep what they draw with.
    m_windowButtons.KeepLoaded(flags);
    m_scene.UnLoad(flags);
    m_userPanel.UnLoad(flags);
    if (g_pChangePlayerWin) g_pChangePlayerWin->UnLoad(flags);
    return result;
}

void CWelcomeScreen::SetEnable(int enable)
{
    for (auto* button : {m_bPlay, m_bExit, m_bAwards, m_bChangeUser, m_bOptions})
        if (button) button->SetEnable(enable);
}

int CWelcomeScreen::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (!GetVisible()) return 0;
    m_optionsTookFrame = false;
    m_changeUserClicked = false;
    // The buttons' handlers run in here.
    qelgame::CGUIForm::Update(dt, cursor);
    m_scene.UpdateAnims(dt);
    if (m_optionsTookFrame) return 0;
    if (m_changeUserClicked) OnChangeUser();
    CheckFullScreenKey();
    m_scene.Update(dt);
    m_feed.Update(dt);
    if (g_pCityWayEditor) CheckEditorCode(dt, cursor);
    return 0;
}

void CWelcomeScreen::CheckFullScreenKey()
{
    qelcore::CInputSystem* input = WelcomeInput(m_core);
    if (!IGameFlow::Current().CheatOn() || !input || !input->IsKey(qelcore::dik::F11, qelcore::INPUT_PRESSED)) return;
    IDisplaySettings& display = IDisplaySettings::Current();
    SDisplayMode mode = display.ModeInForce();
    mode.fullScreen = !mode.fullScreen;
    display.PrepareMode(mode);
    IGameFlow::Current().RequestState(GS_ASK_MODE);
}

void CWelcomeScreen::CheckEditorCode(float dt, qelgame::CMouseCursor* cursor)
{
    (void)cursor;
    m_editorButton.Update(dt, WelcomeInput(m_core));
}

void CWelcomeScreen::UpdateWindowButtons(float dt, qelgame::CMouseCursor* cursor)
{
    // The form's own update runs them while the menu is shown.
    if (!GetVisible()) m_windowButtons.UpdateOffMenu(dt, cursor);
}

int CWelcomeScreen::SaveBeforeLeaving()
{
    if (!g_pPersonage || SavePersonage()) return 1;
    qelcore::LogError(L"The player could not be saved; the player stays.");
    return 0;
}

void CWelcomeScreen::OnPlay()
{
    if (g_pPersonage) {
        CPersonageFields(g_pPersonage->Data()).NewsSeen() = 1;
        const std::wstring user = IUserProfiles::Current().CurrentUserName();
        if (!user.empty() && user != WelcomeCharacterName()) {
            // Another user's character: kept in its own file before it goes.
            if (!SaveBeforeLeaving()) return;
            g_pPersonage->Release();
            delete g_pPersonage;
            g_pPersonage = nullptr;
        }
    }
    if (IUserProfiles::Current().CurrentUserName().empty()) {
        // Nobody to play as: a new player first.
        HideMenuWidgets();
        ShowCreateUserWindow(1);
        return;
    }
    LoadPersonage();
    if (!g_pPersonage) {
        qelcore::LogError(L"Fail start play! Personage do not created!!! Look like some error occuired!");
        return;
    }
    if (g_pPersonage->Data().lookId == -1) {
        if (g_blind && OpenGenderWindow(this)) {
            if (qelcore::CInputSystem* input = WelcomeInput(m_core)) input->ClearAllState();
        }
        return;
    }
    // A character with a look plays on the city map; once the game is over the
    // end-of-game window opens instead.
    if (CPersonageFields(g_pPersonage->Data()).GameOver()) OpenEndOfGame(this);
    else OpenCityMap(this);
}

void CWelcomeScreen::OnOptions()
{
    if (!IFrontEndMenus::Current().HasOptionsMenu()) return;
    HideMenuWidgets();
    IGameFlow::Current().RequestState(GS_OPTIONS, GS_WORLD);
    m_optionsTookFrame = true;
}

void CWelcomeScreen::OnCredits()
{
    if (m_optionsTookFrame) return;
    HideMenuWidgets();
    IGameFlow::Current().RequestState(GS_CREDITS, GS_WORLD);
    IFrontEndMenus::Current().CreditsFromMainMenu();
}

void CWelcomeScreen::OnAwards()
{
    if (m_optionsTookFrame || !g_blind || !g_pBootyWin) return;
    g_blind->m_slots[CBlind::kSlotWelcome] = this;
    g_blind->m_slots[CBlind::kSlotBooty] = g_pBootyWin;
    m_skipMusic = 1;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    if (qelcore::CInputSystem* input = WelcomeInput(m_core)) input->ClearAllState();
}

void CWelcomeScreen::OnChangeUser()
{
    // The change-player and new-player windows rely on this save.
    if (!SaveBeforeLeaving()) return;
    if (ShowChangePlayerWindow()) HideMenuWidgets();
}

void CWelcomeScreen::OpenWayEditor()
{
    // The revealed button opens the way editor through the curtain's way-editor slot.
    if (m_optionsTookFrame || !g_blind || !g_pCityWayEditor || g_pCityWayEditor->GetVisible()) return;
    g_blind->FillAndStart({{CBlind::kSlotWelcome, this}, {CBlind::kSlotMenuMusic, g_pCityWayEditor}}, 1.0f, 7.0f,
                          0.1f);
}

void CWelcomeScreen::OnCloseWindow()
{
    // Over the menu the close button quits; over play it opens the escape menu.
    if (GetVisible()) QuitFromMenu();
    else IGameFlow::Current().RequestState(GS_ESC, GS_WORLD);
}

int CWelcomeScreen::Render()
{
    if (!GetVisible()) return 0;
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    if (render) render->SetZEnable(true);
    m_scene.RenderBack();
    if (render) render->SetZEnable(false);
    const bool newsUnseen = !IUserProfiles::Current().CurrentUserName().empty() && g_pPersonage &&
                            CPersonageFields(g_pPersonage->Data()).NewsSeen() == 0;
    m_feed.RenderNewsMark(newsUnseen);
    m_scene.RenderWaves();
    m_feed.Render();
    m_userPanel.Render();
    if (g_pCityWayEditor) m_editorButton.Render();
    RenderButtons();
    m_scene.RenderOverlays();
    return 0;
}

void CWelcomeScreen::RenderButtons()
{
    for (auto* button : {m_bExit, m_bOptions, m_bPlay, m_bAwards, m_bChangeUser})
        if (button) button->Render();
    // Credits sits with the buttons it stands beside.
    if (m_bCredits) m_bCredits->Render();
}

void CWelcomeScreen::Show()
{
    m_closed = 0;
    SetVisible(1);
    // The curtain's slot for this screen closes it with UnLoad but opens it
    // without Load: what UnLoad released comes back here.
    Load(2);
    if (!m_skipMusic) StartMenuMusic();
    m_skipMusic = 0;
}

void CWelcomeScreen::Hide()
{
    m_closed = 1;
    SetVisible(0);
    if (!m_skipMusic) StartGameMusic();
    // The places' screens outlive a change of player: their tickets take the
    // requirement marks of the character about to play.
    CPlace::RefreshOfferRequirements();
}

void CWelcomeScreen::StartMenuMusic()
{
    qelgame::CGameSoundSystem* sound = WelcomeSound(m_core);
    if (!sound) return;
    sound->Stop(L"track_game01", 0.5f);
    sound->Stop(L"track_game02", 0.5f);
    sound->Play(L"track_menu", 0.5f, 1);
}

const wchar_t* CWelcomeScreen::GameTrack()
{
    const bool odd = g_pPersonage && (g_pPersonage->Data().level % 2) != 0;
    return odd ? L"track_game01" : L"track_game02";
}

void CWelcomeScreen::StartGameMusic()
{
    qelgame::CGameSoundSystem* sound = WelcomeSound(m_core);
    if (!sound) return;
    sound->Stop(L"track_menu", 0.5f);
    sound->Play(GameTrack(), 0.5f, 1);
}

int CWelcomeScreen::SavePersonage() { return m_playerFile.Save(m_feed.ListIfReady()); }

int CWelcomeScreen::LoadPersonage() { return m_playerFile.Load(m_feed.ListIfReady()); }

std::wstring CWelcomeScreen::SavePersonageOrFolder()
{
    // The character's name as it was before the save.
    const std::wstring folder = CPlayerFile::SaveFolder();
    if (SavePersonage() || folder.empty()) return {};
    return folder;
}

int CWelcomeScreen::SavePersonageOrTell()
{
    const std::wstring folder = SavePersonageOrFolder();
    if (folder.empty()) return 1;
    CPlayerFile::TellSaveFailed(m_core, folder);
    return 0;
}
