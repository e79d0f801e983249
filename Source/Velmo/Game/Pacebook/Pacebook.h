// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The in-game social network: a full screen with four tabs (career, tasks,
// friends, stats), the player's name and figure, the day-time bar and the
// money, a button back to the map (or to the home it was opened from) and one
// to the main menu. It opens and closes only through the curtain's network
// slot. The tasks tab decides level won and level lost while it runs.
#include <array>
#include <functional>

#include "CurtainTarget.h"
#include "DisabledReason.h"
#include "qelgame/GUIForm.h"

class CBarRubber;
class CCurveMan;
class CHomeInterface;
class CPacebookTab;
class CTabTasks;
class CTabFriends;
class CTabStats;
class CTabCareer;
namespace qelgame {
class CGUIBackground;
class CGUILabel;
class CStaticObject3D;
} // namespace qelgame

// Friend i's large portrait (one per level), lent by the friends tab's cards; null where none.
extern std::array<qelgame::CStaticObject3D*, 21> g_FriendAvatars;

class CPacebook : public qelgame::CGUIForm, public ICurtainTarget {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Pacebook\\Pacebook.xml";
    static constexpr const wchar_t* kBarsFile = L"Data\\Velmo\\XMLs\\Pacebook\\PaceBars.xml";
    enum ETab { kTabCareer = 0, kTabTasks = 1, kTabFriends = 2, kTabStats = 3, kTabCount = 4 };
    enum EReturn { kReturnToMap = 0, kReturnToHome = 1 };

    // The two letters drawn over the network (the career letter and the advisor's). Their windows
    // are made by their own code; the network reaches them through these, each may be unset.
    struct SLetterHooks {
        std::function<void(qelgame::CGameCore*)> create;          // makes and loads both
        std::function<void()> release;                            // deletes both
        std::function<qelgame::CGUIBaseObject*(int)> window;      // 0 contents letter, 1 advisor letter
    };
    static SLetterHooks s_letters;

    explicit CPacebook(qelgame::CGameCore* core);
    ~CPacebook() override;

    int LoadForm();
    void Show();
    void Refresh();
    void Hide();
    void Close();
    void HideTabs();
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    void ReInit() override;
    void ReleaseForm();
    // After a work shift: a career card reached opens the network on the career tab, closing
    // `place` (or the map) through the screen curtain; true when the curtain took it.
    bool OnJobChanged(ICurtainTarget* place);
    void ResetForUser();
    void StoreCareerCards();
    // The career part: the reached cards of the revealed rows count; a chapter
    // above the one last shown opens its cards on the career tab (true then).
    void CheckCareerCards();
    bool OpenNewCareerChapter();
    void ShowCareerTab();
    static CPacebookTab* MakeCareerTab(qelgame::CGameCore* core);

    // Makes tab i current: the other tab buttons enabled, its own disabled.
    void SelectTab(int tab);
    // Opened from a home: BMap goes back to that home.
    void SetReturnHome(CHomeInterface* home);
    void SetReturnMode(int mode) { m_returnMode = mode; }

    // ICurtainTarget (the network slot).
    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override { Show(); }
    void CurtainHide() override { Hide(); }
    int CurtainLoad(int flags) override { return Load(flags); }
    int CurtainUnLoad(int flags) override { return UnLoad(flags); }

    int IsClosed() const { return m_closed; }
    int GetCurrentTab() const { return m_currentTab; }
    int GetReturnMode() const { return m_returnMode; }
    int GetMenuRequested() const { return m_menuRequested; }
    CPacebookTab* Tab(int i) const { return i >= 0 && i < kTabCount ? m_tabs[static_cast<size_t>(i)] : nullptr; }
    CTabTasks* TasksTab() const;
    CTabFriends* FriendsTab() const;
    CTabStats* StatsTab() const;
    CTabCareer* CareerTab() const;
    qelgame::CGUIBaseObject* TabButton(int i) const
    {
        return i >= 0 && i < kTabCount ? m_tabButtons[static_cast<size_t>(i)] : nullptr;
    }
    qelgame::CGUIBaseObject* MapButton() const { return m_bMap; }
    qelgame::CGUIBaseObject* MenuButton() const { return m_bMenu; }
    qelgame::CGUILabel* UserName() const { return m_userName; }
    qelgame::CGUILabel* MoneyLabel() const { return m_money; }
    CBarRubber* DayTimeBar() const { return m_dayTime; }
    qelgame::CStaticObject3D* HeadIcon() const { return m_headIcon; }
    CCurveMan* ZoomCurve() const { return m_zoom; }
    // A letter window is up: the network's own controls wait.
    static bool LetterVisible();
    static qelgame::CGUIBaseObject* LetterWindow(int which);

private:
    void FindChildren();
    void BindButtons();
    void OpenMenu();
    void ChooseTab(int tab);
    void LoadBars();
    void MarkFriendCards();
    void UpdateControls(float dt, qelgame::CMouseCursor* cursor);
    void UpdateMapButton();
    void UpdateZoom(float dt);
    void UpdateBars(float dt);
    void UpdateTabHints(qelgame::CMouseCursor* cursor);
    void UpdateTutorial();
    void UpdateLetters(float dt, qelgame::CMouseCursor* cursor);

    int m_closed = 1;
    qelgame::CGUIBaseObject *m_back = nullptr, *m_head = nullptr, *m_tabBack = nullptr;
    qelgame::CGUIBaseObject *m_bMenu = nullptr, *m_bMap = nullptr;
    std::array<qelgame::CGUIBaseObject*, kTabCount> m_tabButtons{};
    qelgame::CGUILabel* m_userName = nullptr;
    CHomeInterface* m_returnHome = nullptr;
    CCurveMan* m_zoom;
    std::array<CPacebookTab*, kTabCount> m_tabs{};
    int m_currentTab = kTabTasks;
    int m_returnMode = kReturnToMap;
    CBarRubber* m_dayTime;
    qelgame::CGUIBackground* m_moneyBack;
    qelgame::CGUIBaseObject* m_furniture = nullptr;
    qelgame::CGUILabel* m_money;
    qelgame::CStaticObject3D* m_headIcon = nullptr;
    int m_menuRequested = 0;
    bool m_mapRequested = false; // the map button clicked: acted on after the frame's other controls
    int m_moneyShown = -1;       // what the money label shows
    CDisabledReason m_tabHint;   // the hint of the tab button under the cursor
};
