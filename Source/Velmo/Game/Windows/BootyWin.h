// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trophies window and the game's one trophy bookkeeping. The window is a
// scrolling column of trophy cards with three filters (all, won, missing),
// opened from the main menu or a home through the curtain. The bookkeeping
// stores every reported trophy progress in the character, keeps the cards and
// the two meta trophies (ten won, twenty won) in step, and queues each won
// trophy for the award popup, which the map shows one after another.
#include <array>
#include <string>
#include <vector>

#include "CurtainTarget.h"
#include "qelgame/GUIForm.h"

class CBootyCard;
namespace qelgame {
class CGUISlider;
} // namespace qelgame

class CBootyWin : public qelgame::CGUIForm, public ICurtainTarget {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\BootyWin.xml";
    static constexpr const wchar_t* kCatalogueFile = L"Data\\Velmo\\XMLs\\BootyStuff.xml";
    static constexpr const wchar_t* kCardLayoutFile = L"Data\\Velmo\\XMLs\\Booty.xml";
    enum EFilter { kAll = 0, kHave = 1, kMissed = 2, kFilterCount = 3 };
    static constexpr int kTenTrophies = 13;      // meta trophy: ten trophies won
    static constexpr int kTwentyTrophies = 14;   // meta trophy: twenty trophies won
    static constexpr float kCountsAt = 99.0f;    // a trophy counts for the meta trophies
    static constexpr float kQueueAt = 99.8f;     // a trophy is announced
    static constexpr float kRowStep = 108.0f;    // card height 96 plus gap 12
    static constexpr float kViewHeight = 450.0f;
    static constexpr float kTop = 165.0f;
    static constexpr float kCardX = 20.0f;

    explicit CBootyWin(qelgame::CGameCore* core);
    ~CBootyWin() override;

    // Loads the layout and the catalogue; ends closed. A layout that does not load is logged.
    void LoadForm();
    void ReadBootyStuff(const std::wstring& file);
    void Show();
    void Hide();
    void Release(int flags = 0) override;
    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    void ReInit() override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    // Trophy bookkeeping.
    void SetTrophyProgress(int id, float percent);
    void RefreshCards();
    void ShowPendingTrophy();

    // The views.
    void RebuildFilterLists();
    void ApplyFilter();
    void SetSliderStep(int filter);
    void LayoutCards(const std::vector<CBootyCard*>& cards, float dt);

    // The main menu's curtain target: BExit opens it when the window was opened from the menu.
    static ICurtainTarget* s_menuTarget;

    // Opening from a home (the home screen's Awards button, which then starts the curtain):
    // BExit returns to the first place of that building type.
    void SetReturnPlace(int placeType);

    // ICurtainTarget (slot 7).
    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override { Show(); }
    void CurtainHide() override { Hide(); }
    int CurtainLoad(int flags) override { return Load(flags); }
    int CurtainUnLoad(int flags) override { return UnLoad(flags); }

    int IsClosed() const { return m_closed; }
    int GetFilter() const { return m_filter; }
    void SetFilter(int filter) { m_filter = filter; }
    const std::vector<CBootyCard*>& Cards() const { return m_cards; }
    const std::vector<CBootyCard*>& HaveCards() const { return m_have; }
    const std::vector<CBootyCard*>& MissedCards() const { return m_missed; }
    const std::vector<CBootyCard*>& FilterCards(int filter) const;
    CBootyCard* Card(int id) const;   // null beyond the catalogue
    qelgame::CGUISlider* Slider() const { return m_slider; }
    qelgame::CGUIBaseObject* FilterButton(int filter) const { return m_filterButtons[filter]; }
    qelgame::CGUIBaseObject* ExitButton() const { return m_exit; }
    int GetReturnPlace() const { return m_returnPlace; }
    int GetReturnToPlace() const { return m_returnToPlace; }

private:
    void FindChildren();
    void ClearChildren();
    void ReleaseCards();
    void Exit();
    void ScrollByWheel();
    void UpdateMetaTrophies();

    int m_closed = 1;
    int m_filter = kAll;
    qelgame::CGUIBaseObject* m_back = nullptr;
    qelgame::CGUIBaseObject* m_furniture = nullptr;
    std::array<qelgame::CGUIBaseObject*, kFilterCount> m_filterButtons{};
    qelgame::CGUIBaseObject* m_exit = nullptr;
    qelgame::CGUISlider* m_slider = nullptr;
    qelgame::CGUIBaseObject* m_title = nullptr;
    std::vector<CBootyCard*> m_cards;    // owned, in trophy id order
    std::vector<CBootyCard*> m_have;     // not owned
    std::vector<CBootyCard*> m_missed;   // not owned
    std::array<float, kFilterCount> m_sliderPos{};
    int m_returnPlace = -1;
    int m_returnToPlace = 0;
};
