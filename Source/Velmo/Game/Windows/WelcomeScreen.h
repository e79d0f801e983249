// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: the animated seaside scene, the current user's name and
// figure, the message feed and the buttons that start play, change the user,
// open the options, credits and trophies, and quit. It also owns the player
// save file (SavePersonage / LoadPersonage) and a hidden way-editor button
// that an arrow-key code reveals. The fade curtain opens and closes it through
// its own-form slot for the main menu (CBlind::kSlotWelcome).
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "CurtainTarget.h"
#include "MessList.h"
#include "RandomOscillator.h"
#include "qelgame/GUIForm.h"

namespace qelgame {
class CBaseObject; class CGUILabel; class CGUISlider; class CStaticObject3D; class CTextManager;
}
class CCurveMan;
class CMaxAnim;

class CWelcomeScreen : public qelgame::CGUIForm, public ICurtainTarget {
public:
    static constexpr int kMenuAnimCount = 10;
    static constexpr int kCloudsPerGroup = 4;
    static constexpr int kPalmCount = 18;
    static constexpr int kCodeLength = 8;
    // The way-editor code, oldest key first: Left, Up, Right, Down, Down, Right, Up, Left.
    static const std::array<unsigned char, kCodeLength> kEditorCode;
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\WelcomeScreen.xml";
    static constexpr const wchar_t* kSceneFile = L"Vm_mainmenu.QELM";
    static constexpr const wchar_t* kAnimFile = L"Data\\Velmo\\Animations\\MainMenu\\Vm_main_menu.xaf";

    explicit CWelcomeScreen(qelgame::CGameCore* core, qelgame::CGUIBaseObject* parent = nullptr);
    ~CWelcomeScreen() override;
    CWelcomeScreen(const CWelcomeScreen&) = delete;
    CWelcomeScreen& operator=(const CWelcomeScreen&) = delete;

    // The curtain's open and close hooks: visibility, the music, and (on hide)
    // the offer tickets' requirement marks brought up to date.
    virtual void Show();
    virtual void Hide();
    // The current user's character from its save file (or new); does nothing
    // while a character exists. Always 1.
    virtual int LoadPersonage();
    // Writes the character to its save file. 1 when written; 0 when there is no
    // character, its name is empty, or the write failed (the old file stays).
    virtual int SavePersonage();
    // SavePersonage, and when a character's write failed, a message box that
    // says so and names the folder. 1 when nothing was lost (written, or no character).
    int SavePersonageOrTell();
    // SavePersonage for the game's end, which tells after the window is gone:
    // the save's folder when a character's write failed, otherwise empty.
    std::wstring SavePersonageOrFolder();
    // The message box's title and text for a save that failed (k_messbox); the
    // folder goes below the text. English without a text manager.
    static void SaveFailedTexts(qelgame::CTextManager* texts, std::wstring& title, std::wstring& text);
    // The layout, the scene models, the animations, the feed and the palms.
    virtual int LoadForm();
    virtual void ReleaseForm();

    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    // Enables (1) or disables (0) the five menu buttons; the form stays usable.
    // Every window and menu that closes toward the main menu calls SetEnable(1).
    void SetEnable(int enable) override;

    // Plays every menu animation once and holds its last key.
    void ReleaseMenuObjects();
    // Disables BPlay, BExit, BAwards, BChangeUser and BOptions (they stay drawn).
    void HideMenuWidgets();
    // The close, full-screen and minimise buttons; every frame, visible or not.
    void UpdateWindowButtons(float dt, qelgame::CMouseCursor* cursor);
    // Draws the three window buttons over everything.
    void RenderTopObjects();
    // Collects arrow keys while the editor button is hidden; slides it in once
    // the last eight keys are the code; its click opens the way editor.
    void CheckEditorCode(float dt, qelgame::CMouseCursor* cursor);
    // The editor code test on a key sequence (oldest first); 1 on a match.
    static int IsEditorCode(const std::deque<unsigned char>& keys);
    // The node (and model object) name of menu animation i; null outside 0..9.
    static const wchar_t* MenuAnimName(int i);

    // ICurtainTarget (slot 5 does not Load on open: Show reloads what UnLoad released).
    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override { Show(); }
    void CurtainHide() override { Hide(); }
    int CurtainLoad(int flags) override { return Load(flags); }
    int CurtainUnLoad(int flags) override { return UnLoad(flags); }

    int IsClosed() const { return m_closed; }
    // The label the current user's name is shown in (null without a layout).
    qelgame::CGUILabel* GetUserNameLabel() const { return m_userName; }
    // Shows the current user's name in the label.
    void ShowUserName();
    CMessList& GetMessList() { return m_messList; }
    int HasMessList() const { return m_messListReady; }
    // Read by tests and the bench.
    float GetWavePhase() const { return m_wavePhase; }
    qelgame::CStaticObject3D* GetCloud(int group, int i) const { return m_clouds[group][static_cast<size_t>(i)]; }
    qelgame::CGUIBaseObject* GetEditorButton() const { return m_bMapRedactor; }
    const std::deque<unsigned char>& GetEditorKeys() const { return m_editorKeys; }
    CMaxAnim* GetMenuAnim(int i) const { return i >= 0 && i < kMenuAnimCount ? m_anims[static_cast<size_t>(i)] : nullptr; }
    CCurveMan* GetRevealCurve() const { return m_revealCurve.get(); }
    int GetMusicSkip() const { return m_skipMusic; }
    // The game music of the character's level: track_game01 on odd levels,
    // track_game02 on even ones and without a character.
    static const wchar_t* GameTrack();

private:
    // WelcomeScreenUpdate.cpp
    // 0 when a button took the whole frame.
    int UpdateButtons();
    // Saves the character before it or its user goes; 0 (and an error row)
    // when a character exists and could not be saved.
    int SaveBeforeLeaving();
    void OnPlay();
    void OnChangeUser();
    void UpdateScene(float dt);
    void UpdateSuns(float dt);
    void UpdateClouds(float dt);
    // WelcomeScreenLoad.cpp
    void FindChildren();
    void CreateClouds();
    void CreateSceneModels();
    void CreateMenuAnims();
    void CreatePalms();
    void ReleasePalms();
    void ForgetChildren();
    // WelcomeScreenSave.cpp
    // Reads the current user's file over the new character; 1 on a good read.
    int ReadSaveFile();
    // The profile's display mode, volumes and mode choice, after a good read.
    void ApplyUserOptions();
    // WelcomeScreenRender.cpp
    void RenderScene();
    void RenderWaves();
    void RenderFigure();
    void RenderButtons();
    // WelcomeScreenMusic.cpp
    void StartMenuMusic();
    void StartGameMusic();
    void RefreshTickets();

    int m_closed = 1;
    int m_skipMusic = 0;

    // Layout children (owned by the form).
    qelgame::CGUIBaseObject* m_okno = nullptr;
    qelgame::CGUIBaseObject* m_userSubstrate = nullptr;
    qelgame::CGUIBaseObject* m_userFurniture = nullptr;
    qelgame::CGUIBaseObject* m_userFurniture2 = nullptr;
    qelgame::CGUIBaseObject* m_newMess = nullptr;
    qelgame::CGUIBaseObject* m_messFrame = nullptr;
    qelgame::CGUIBaseObject* m_messTitle = nullptr;
    qelgame::CGUILabel* m_messLabel = nullptr;
    qelgame::CGUISlider* m_slider = nullptr;
    qelgame::CGUIBaseObject* m_bPlay = nullptr;
    qelgame::CGUIBaseObject* m_bChangeUser = nullptr;
    qelgame::CGUIBaseObject* m_bOptions = nullptr;
    qelgame::CGUIBaseObject* m_bCredits = nullptr;
    qelgame::CGUIBaseObject* m_bAwards = nullptr;
    qelgame::CGUIBaseObject* m_bExit = nullptr;
    qelgame::CGUIBaseObject* m_bMapRedactor = nullptr;
    qelgame::CGUIBaseObject* m_bEditor = nullptr;
    qelgame::CGUIBaseObject* m_editName = nullptr;
    qelgame::CGUIBaseObject* m_city = nullptr;
    qelgame::CGUIBaseObject* m_waves1 = nullptr;
    qelgame::CGUIBaseObject* m_waves2 = nullptr;
    qelgame::CGUILabel* m_userName = nullptr;
    qelgame::CGUIBaseObject* m_bCloseWin = nullptr;
    qelgame::CGUIBaseObject* m_bFullScrWin = nullptr;
    qelgame::CGUIBaseObject* m_bMinimizeWin = nullptr;

    // Scene objects (owned).
    std::array<CMaxAnim*, kMenuAnimCount> m_anims{};
    qelgame::CStaticObject3D* m_sun1 = nullptr;
    qelgame::CStaticObject3D* m_sun2 = nullptr;
    qelgame::CStaticObject3D* m_alphaModel = nullptr;
    qelgame::CStaticObject3D* m_alphaUser = nullptr;
    qelgame::CStaticObject3D* m_newsIcon = nullptr;
    // Group A drifts slowly, group B three times as fast.
    std::array<std::array<qelgame::CStaticObject3D*, kCloudsPerGroup>, 2> m_clouds{};
    std::array<qelgame::CBaseObject*, kPalmCount> m_palms{};

    CMessList m_messList;
    int m_messListReady = 0;

    std::unique_ptr<CCurveMan> m_revealCurve;
    std::deque<unsigned char> m_editorKeys;
    float m_wavePhase = 0.0f;
    std::unique_ptr<CRandomOscillator> m_sunGlow[2];
    float m_newMessTime = 0.0f;
};
