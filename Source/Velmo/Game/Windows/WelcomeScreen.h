// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: the animated seaside scene (CMenuScene), the current user's
// name and figure (CMenuUserPanel), the message feed (CMenuFeed) and the
// buttons that start play, change the user, open the options, credits and
// trophies, and quit. It also keeps the player save file (SavePersonage /
// LoadPersonage through CPlayerFile), a hidden way-editor button that an
// arrow-key code reveals (CWayEditorButton) and the window's corner buttons
// (CWindowButtons). The fade curtain opens and closes it through its own-form
// slot for the main menu (CBlind::kSlotWelcome).
#include <deque>
#include <string>

#include "CurtainTarget.h"
#include "MenuFeed.h"
#include "MenuScene.h"
#include "MenuUserPanel.h"
#include "PlayerFile.h"
#include "WayEditorButton.h"
#include "WindowButtons.h"
#include "qelgame/GUIForm.h"

namespace qelgame {
class CGUILabel; class CStaticObject3D; class CTextManager;
}
class CMaxAnim;

class CWelcomeScreen : public qelgame::CGUIForm, public ICurtainTarget {
public:
    static constexpr int kMenuAnimCount = CMenuScene::kAnimCount;
    static constexpr int kCloudsPerGroup = CMenuScene::kCloudsPerGroup;
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\WelcomeScreen.xml";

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
    static void SaveFailedTexts(qelgame::CTextManager* texts, std::wstring& title, std::wstring& text)
    {
        CPlayerFile::SaveFailedTexts(texts, title, text);
    }
    // The layout with its clicks bound, the scene models, the animations, the feed and the palms.
    // 0 when the layout did not load (logged): the menu would have no buttons.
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
    void ReleaseMenuObjects() { m_scene.PlayOnceAndHold(); }
    // Disables BPlay, BExit, BAwards, BChangeUser and BOptions (they stay drawn).
    void HideMenuWidgets() { SetEnable(0); }
    // The close, full-screen and minimise buttons; every frame, visible or not
    // (their clicks are bound in LoadForm).
    void UpdateWindowButtons(float dt, qelgame::CMouseCursor* cursor);
    // Draws the three window buttons over everything.
    void RenderTopObjects() { m_windowButtons.Render(); }
    // Collects arrow keys while the editor button is hidden and slides it in
    // once the last eight keys are the code; its click opens the way editor.
    void CheckEditorCode(float dt, qelgame::CMouseCursor* cursor);
    // The node (and model object) name of menu animation i; null outside 0..9.
    static const wchar_t* MenuAnimName(int i) { return CMenuScene::AnimName(i); }

    // ICurtainTarget (slot 5 does not Load on open: Show reloads what UnLoad released).
    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override { Show(); }
    void CurtainHide() override { Hide(); }
    int CurtainLoad(int flags) override { return Load(flags); }
    int CurtainUnLoad(int flags) override { return UnLoad(flags); }

    int IsClosed() const { return m_closed; }
    // The label the current user's name is shown in (null without a layout).
    qelgame::CGUILabel* GetUserNameLabel() const { return m_userPanel.GetNameLabel(); }
    // Shows the current user's name in the label.
    void ShowUserName() { m_userPanel.ShowUserName(); }
    CMessList& GetMessList() { return m_feed.GetList(); }
    int HasMessList() const { return m_feed.IsReady(); }
    // Read by tests and the bench.
    float GetWavePhase() const { return m_scene.GetWavePhase(); }
    qelgame::CStaticObject3D* GetCloud(int group, int i) const { return m_scene.GetCloud(group, i); }
    qelgame::CGUIBaseObject* GetEditorButton() const { return m_editorButton.GetButton(); }
    const std::deque<unsigned char>& GetEditorKeys() const { return m_editorButton.GetKeys(); }
    CMaxAnim* GetMenuAnim(int i) const { return m_scene.GetAnim(i); }
    int GetMusicSkip() const { return m_skipMusic; }
    // The game music of the character's level: track_game01 on odd levels,
    // track_game02 on even ones and without a character.
    static const wchar_t* GameTrack();

private:
    void FindButtons();
    void BindClicks();
    // Saves the character before it or its user goes; 0 (and an error row)
    // when a character exists and could not be saved.
    int SaveBeforeLeaving();
    void OnPlay();
    void OnOptions();
    void OnAwards();
    void OnCredits();
    void OnChangeUser();
    void OnCloseWindow();
    void OpenWayEditor();
    // F11 with cheats on: full screen toggled through the mode question.
    void CheckFullScreenKey();
    void RenderButtons();
    void StartMenuMusic();
    void StartGameMusic();

    int m_closed = 1;
    int m_skipMusic = 0;
    // The options menu takes the frame: no later button counts with it, and
    // the scene rests that frame.
    bool m_optionsTookFrame = false;
    // Change user sits before Options in the layout: its click waits for the form's update to end.
    bool m_changeUserClicked = false;

    // Layout children (owned by the form).
    qelgame::CGUIBaseObject* m_bPlay = nullptr;
    qelgame::CGUIBaseObject* m_bChangeUser = nullptr;
    qelgame::CGUIBaseObject* m_bOptions = nullptr;
    qelgame::CGUIBaseObject* m_bCredits = nullptr;
    qelgame::CGUIBaseObject* m_bAwards = nullptr;
    qelgame::CGUIBaseObject* m_bExit = nullptr;

    CMenuScene m_scene;
    CMenuUserPanel m_userPanel;
    CMenuFeed m_feed;
    CWayEditorButton m_editorButton;
    CWindowButtons m_windowButtons;
    CPlayerFile m_playerFile;
};
