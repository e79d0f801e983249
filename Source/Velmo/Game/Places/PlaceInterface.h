// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen of a place the player has entered: the place's offers (their
// carousel, the offer in view and its hint, CPlaceOffers), the action button,
// offer groups with a carousel of their own, the colour step, the bank panel
// (CPlaceBankPanel) and the status bars.
// Panels slide on the six shared place curves; leaving slides them out and
// returns to the city map through the curtain.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "CarouselOwner.h"
#include "DisabledReason.h"
#include "HomeObjects.h"
#include "PersonageData.h"
#include "PlaceBankPanel.h"
#include "PlaceOffers.h"
#include "PlacePreview.h"
#include "PlaceWork.h"
#include "WorkPlaceOwner.h"
#include "qelgame/GUIForm.h"

namespace qelgame {
class CGUIButton;
class CGUILabel;
class CMouseCursor;
} // namespace qelgame
class CBar;
class CCarousel;
class CItem;
class CPlace;
class ICurtainTarget;

// --- Shared by every place screen ---
extern qelgame::CGameCore* g_pPlaceGameCore;
extern CCarousel* g_pSubCarousel;        // the group now browsed (an item's own carousel), not owned
extern int g_offerHintTicket;            // ticket whose hint was shown last; -1 none
extern int g_subOfferHintTicket;
extern SCartEntry g_selectedGoods;       // the previewed offer: GroupID, ItemID; -1 none
constexpr float g_carouselBaseY = -288.0f;

class CPlaceInterface : public qelgame::CGUIForm, public IWorkPlaceOwner {
public:
    enum EState { kBrowse = 0, kColourLeaving = 1, kColourOpen = 2, kEnteringGroup = 3, kGroup = 4, kLeaving = 5 };
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\PlaceInterface.xml";
    // Why the way out is shut while the tutorial holds it (section "k_hint").
    static constexpr const wchar_t* kShutExitReasonKey = L"t_hint_exit_after_tip";

    CPlaceInterface(qelgame::CGameCore* core, CPlace* place);
    ~CPlaceInterface() override;
    CPlaceInterface(const CPlaceInterface&) = delete;
    CPlaceInterface& operator=(const CPlaceInterface&) = delete;

    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Render() override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    void ReInit() override;

    virtual void LoadForm(qelgame::CGameCore* core);
    virtual void ProcessButtons();
    virtual void MarkOwnedOffers(int ownedType);
    virtual void UpdateOffers(int placeType);
    virtual void Open();
    virtual void GetPlaceText(const wchar_t* buttonKey, const wchar_t* placeKey);
    virtual int ReleaseGoods();

    void ResetCarousel();
    int PlaceType() const;

    // Reads a goods catalogue into list with the prototype's class; the prototype is consumed.
    static void LoadGoods(CGoodsList& list, const std::wstring& path, std::unique_ptr<CItem> prototype);
    static void ReleaseSharedObjects();

    // The status bars every place screen shares (CPlaceStatusBars::Shared).
    static void LoadBars(qelgame::CGameCore* core);
    static void UpdateHudBars(float dt, qelgame::CMouseCursor* cursor);
    static void RenderBars();
    static void ReleaseObjects();

    // The bank's deposit panel (the bank's screen only): its texts and withdrawal each frame, then
    // its drawing over the cards.
    void ShowBankPanel(float dt, qelgame::CMouseCursor* cursor) { m_bank.Update(dt, cursor); }
    void RenderBankPanel() { m_bank.Render(); }

    // The hint shown on a first visit to a place; while another tip shows it waits for the screen's
    // next frame without one.
    void ShowPlaceHint();
    static void OnPlaceHintFinished();

    // The city map as the curtain's map slot takes it; set by the map screen.
    static ICurtainTarget* s_cityMapTarget;

    CCarousel* Carousel() const { return m_offers.Carousel(); }
    const std::vector<CGoodsList>& Goods() const { return m_offers.Goods(); }
    int State() const { return m_state; }
    int PanelChoice() const { return m_offers.PanelChoice(); }
    const CPlacePreview& Preview() const { return m_preview; }
    CBar* BankBar() const { return m_offers.Bar(); }
    CPlaceWork& Work() { return m_work; }
    qelgame::CGUIBaseObject* Child(const wchar_t* name) const { return GetChild(name); }

    CPlace* m_place;
    qelgame::CGUIButton* m_bOk = nullptr;
    qelgame::CGUIButton* m_bCancel = nullptr;
    qelgame::CGUIButton* m_bPlus = nullptr;
    qelgame::CGUIButton* m_bMinus = nullptr;
    qelgame::CGUIButton* m_bBack = nullptr;
    qelgame::CGUIButton* m_bNext = nullptr;
    qelgame::CGUILabel* m_lTitle = nullptr;
    qelgame::CGUILabel* m_lDescr = nullptr;
    qelgame::CGUIBaseObject* m_backBNext = nullptr;
    qelgame::CGUIBaseObject* m_panelUp = nullptr;
    qelgame::CGUIBaseObject* m_panelDownCurved = nullptr;
    qelgame::CGUIBaseObject* m_frontFrame = nullptr;
    qelgame::CGUIBaseObject* m_notWorkingWin = nullptr;
    qelgame::CGUILabel* m_lNotWorkingWin = nullptr;

    // IWorkPlaceOwner: what the two work windows ask of the place screen.
    int WorkBuildingType() const override { return PlaceType(); }
    ICurtainTarget* WorkPlaceTarget() override;
    ICurtainTarget* CityMapTarget() override { return s_cityMapTarget; }
    void ShowWorkPopup() override;
    void ShowWorkingWin() override;
    void OpenOffers() override { Open(); }
    void RenderStatusBars() override { RenderBars(); }
    void ShowNextHint(const qelgame::CGUIBaseObject* target, const qelgame::CGUIForm& window,
                      std::span<const wchar_t* const> keepClear) override;
    void FinishHint() override;

protected:
    static void PlaySound(const wchar_t* name);
    CPlaceOffers m_offers;
    CPlaceWork m_work;   // made by LoadForm
    CDisabledReason m_shutExitReason;

private:
    // The buttons whose clicks wait for ProcessButtons, bit by bit.
    enum EClick : unsigned { kClickOk = 1u, kClickPlus = 2u, kClickMinus = 4u, kClickBack = 8u, kClickNext = 16u };

    void FindChildren();
    void BindButtons();
    void TakeOffer();
    void LeaveGroup();
    void PressNext();
    void StartLeaving();
    void ExplainShutExit(qelgame::CMouseCursor* cursor);
    void ShowTutorialHint(int type, int step);
    void StepState(float dt);
    void StepBrowse(float dt);
    void StepColourLeaving(float dt);
    void StepEnteringGroup(float dt);
    void StepGroup();
    void SwapOfferAndNextPanels();
    void FollowCarouselPanel(CCarousel* carousel);
    void FollowPanelCurve(float z);
    void StepPreview(float dt);
    void Leave();
    void ShowFirstVisitNote(const wchar_t* key);

    int m_state = kBrowse;
    const wchar_t* m_waitingNote = nullptr;   // a first-visit note that met another tip
    unsigned m_clicks = 0;   // EClick bits of this frame
    CPlacePreview m_preview;
    CPlaceBankPanel m_bank;
};
