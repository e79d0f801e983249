// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen of a place the player has entered: the carousel of the place's
// offers, the hint of the offer in view, the action button, offer groups with
// a carousel of their own, the colour step, the bank panel and the status bars.
// Panels slide on the six shared place curves; leaving slides them out and
// returns to the city map through the curtain.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "CarouselOwner.h"
#include "DoYouWantWorkWin.h"
#include "HomeObjects.h"
#include "PersonageData.h"
#include "WorkPlaceOwner.h"
#include "WorkingWin.h"
#include "qelgame/GUIForm.h"

namespace qelgame {
class CGUIBackground;
class CGUIButton;
class CGUILabel;
class CMouseCursor;
} // namespace qelgame
class CBar;
class CBarRubber;
class CCarousel;
class CColorObj;
class CItem;
class CPlace;
class ICurtainTarget;

using CGoodsList = std::vector<std::unique_ptr<CItem>>;

// --- Shared by every place screen ---
extern qelgame::CGameCore* g_pPlaceGameCore;
extern CCarousel* g_pSubCarousel;        // the group now browsed (an item's own carousel), not owned
extern int g_offerHintTicket;            // ticket whose hint was shown last; -1 none
extern int g_subOfferHintTicket;
extern int g_placeFadeStarted;
extern float g_placeFade;                // fade-in of the electronics store's home preview
extern SCartEntry g_selectedGoods;       // the previewed offer: GroupID, ItemID; -1 none
constexpr float g_carouselBaseY = -288.0f;
// Electronics preview: object id by furnishing slot, -1 empty; rebuilt each frame.
extern std::array<int, kHomeStuffRecords> g_homePreviewSlots;
extern std::array<int, kKitchenStuffRecords> g_kitchenPreviewSlots;
extern int g_lastHomePreviewId;
extern int g_lastKitchenPreviewId;

// The status bars every place screen draws (owned by this set; null until LoadBars).
extern CBarRubber* g_barDayTime;
extern CBar* g_barHappiness;
extern CBar* g_barFatigue;
extern CBar* g_barSatiety;
extern qelgame::CGUIBackground* g_moneyBack;
extern qelgame::CGUILabel* g_labelMoney;

class CPlaceInterface : public qelgame::CGUIForm, public IWorkPlaceOwner {
public:
    enum EState { kBrowse = 0, kColourLeaving = 1, kColourOpen = 2, kEnteringGroup = 3, kGroup = 4, kLeaving = 5 };
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\PlaceInterface.xml";
    static constexpr const wchar_t* kBarsFile = L"Data\\Velmo\\XMLs\\PlaceInterfaceBars.xml";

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

    // The status bars.
    static void LoadBars(qelgame::CGameCore* core);
    static void UpdateHudBars(float dt, qelgame::CMouseCursor* cursor);
    static void RenderBars();
    static void ReleaseObjects();

    // The bank panel and the first-visit hint.
    void ShowBankPanel(float dt, qelgame::CMouseCursor* cursor);
    void RenderBankPanel();
    void ShowPlaceHint();
    static void OnPlaceHintFinished();

    // The city map as the curtain's map slot takes it; set by the map screen.
    static ICurtainTarget* s_cityMapTarget;

    CCarousel* Carousel() const { return m_carousel.get(); }
    const std::vector<CGoodsList>& Goods() const { return m_goods; }
    int State() const { return m_state; }
    int PanelChoice() const { return m_panelChoice; }
    float PreviewBlend() const { return m_previewBlend; }
    CBar* BankBar() const { return m_bankBar.get(); }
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
    qelgame::CGUIBaseObject* m_bankSubstrate0 = nullptr;
    qelgame::CGUIBaseObject* m_bankSubstrate1 = nullptr;
    qelgame::CGUILabel* m_lBankText0 = nullptr;
    qelgame::CGUILabel* m_lBankText1 = nullptr;
    qelgame::CGUIButton* m_bMoneyWithdrawal = nullptr;
    // The work shift window and the work-or-not popup, made by LoadForm; owned.
    std::unique_ptr<CWorkingWin> m_workingWin;
    std::unique_ptr<CDoYouWantWorkWin> m_workPopup;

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
    std::vector<CGoodsList> m_goods;
    std::unique_ptr<CCarousel> m_carousel;
    SCarouselOwner m_owner;

private:
    void FindChildren();
    void ShowTutorialHint(int type, int step);
    void UpdateBankTexts();
    void StepState(float dt);
    void StepBrowse();
    void StepColourLeaving();
    void StepEnteringGroup();
    void StepGroup();
    void SwapOfferAndNextPanels();
    void FollowCarouselPanel(CCarousel* carousel);
    void FollowPanelCurve(float z);
    void UpdateOfferHint(float dt);
    void UpdateHomePreview();
    void UpdatePreviewBlend(float dt);
    void Leave();
    void RenderElectronicsPreview();
    CItem* CurrentItem() const;
    CItem* CurrentGroupItem() const;

    int m_panelChoice = 0;
    std::unique_ptr<CBar> m_bankBar;
    int m_state = kBrowse;
    float m_previewBlend = 0.5f;
    float m_stepDt = 0.0f;   // the frame time the state step runs with
    // What the bank labels show, so their texts are set only on a change.
    int m_bankShownDeposit = -1;
    float m_bankShownInterest = -1.0f;
};
