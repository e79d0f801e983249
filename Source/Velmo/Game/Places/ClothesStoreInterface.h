// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clothes store: four rows of clothes cards (accessories, torso, pants,
// shoes) of one gender's catalogues, the figure in the middle wearing what is
// tried on, paint and undress buttons per row, and the cart at the side where
// the picked pieces are bought. Every clothes store has two, one per gender.
#include <array>
#include <memory>
#include <string>
#include <cstdint>
#include <vector>

#include "ClothesStoreSlides.h"
#include "ClothesStoreTryOn.h"
#include "DoYouWantWorkWin.h"
#include "ItemColors.h"
#include "WorkPlaceOwner.h"
#include "WorkingWin.h"
#include "qelgame/GUIForm.h"

namespace qelgame {
class CGUIButton;
class CMouseCursor;
class CStaticObject3D;
} // namespace qelgame
class CArticle;
class CCardScroller;
class CColorObj;
class CCurveMan;
class CItem;
class CPlace;
class CUniCard;

class CClothesStoreInterface : public qelgame::CGUIForm, public IWorkPlaceOwner {
public:
    static constexpr int kSlots = 4;
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\ClothesStoreInterface.xml";
    static constexpr const wchar_t* kStuffFolder = L"Data\\Velmo\\XMLs\\ClothesStoreStuff\\";
    // The rows' heights on screen, slot 0 at the top.
    static constexpr float kRowZ[kSlots] = {227.0f, 49.0f, -124.0f, -288.0f};
    // Nothing bought in the slot; accessories have none.
    static constexpr int kBareId[kSlots] = {-1, 21000, 22000, 23000};
    using ECurve = CClothesStoreSlides::ECurve;
    using enum CClothesStoreSlides::ECurve;
    using CardList = std::vector<std::unique_ptr<CUniCard>>;

    CClothesStoreInterface(qelgame::CGameCore* core, CPlace* place);
    ~CClothesStoreInterface() override;
    CClothesStoreInterface(const CClothesStoreInterface&) = delete;
    CClothesStoreInterface& operator=(const CClothesStoreInterface&) = delete;

    // Set 1: the male catalogues, set 0: the female ones.
    virtual void LoadForm(int set);
    static void LoadItems(const std::wstring& path, CardList& cards, qelgame::CGameCore* core);
    void Open(int unused = 0);
    void ShowTutorialHint();
    void ReleaseItems();

    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    void ReInit() override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    // IWorkPlaceOwner: the store's own work windows.
    int WorkBuildingType() const override;
    ICurtainTarget* WorkPlaceTarget() override;
    ICurtainTarget* CityMapTarget() override;
    void ShowWorkPopup() override;
    void ShowWorkingWin() override;
    void OpenOffers() override { Open(); }
    void RenderStatusBars() override;

    // The screen that was opened last (both genders' instances share the cart).
    static CClothesStoreInterface* Current() { return s_current; }
    int Set() const { return m_set; }
    const CardList& Cards(int slot) const { return m_cards[static_cast<size_t>(slot)]; }
    CCardScroller* Scroller(int slot) const { return m_scrollers[static_cast<size_t>(slot)].get(); }
    CCurveMan* Curve(ECurve c) const { return m_slides.Get(c); }
    const SItemColors& TryOn(int slot) const { return m_tryOn[slot]; }
    static int LastPicked(int slot) { return s_lastPicked[slot]; }
    qelgame::CGUIButton* PaintButton(int slot) const { return m_paint[static_cast<size_t>(slot)]; }
    qelgame::CGUIButton* UndressButton(int slot) const { return m_undress[static_cast<size_t>(slot)]; }
    qelgame::CGUIButton* ExitButton() const { return m_exit; }
    // Whether card i of a row showed its name and price in the last drawn frame.
    bool CardTextsShown(int slot, int i) const { return m_textsShown[static_cast<size_t>(slot)][static_cast<size_t>(i)] != 0; }
    // The figure's part objects of the last drawn frame, by slot.
    static CColorObj* FigurePart(int slot) { return s_figureParts[slot]; }

    std::unique_ptr<CDoYouWantWorkWin> m_workPopup;
    std::unique_ptr<CWorkingWin> m_workingWin;

private:
    void FindChildren();
    void BuildScrollers();
    // The slides step; once all have slid out the store closes, or the colour window
    // takes over while painting.
    void StepSlides(float dt);
    void StepPainting();
    void PlaceControls();
    CUniCard* CurrentCard(int slot) const;
    void TryOnPicked();
    void SwitchShoeForm();
    bool IsHeel(int itemId) const;
    void SetShoeForm(bool heels);
    void KeepWornShoeForm();
    // A newly picked card goes into the cart and the figure wears it in the card's colour.
    void SyncCart();
    static void WearCardColour(int slot, const CUniCard& card);
    void ForgetPicks();
    void HandleUndress(float dt, qelgame::CMouseCursor* cursor);
    void TakeOff(int slot);
    bool UndressAllowed(int slot) const;
    void StepScrollers(float dt, qelgame::CMouseCursor* cursor);
    void SortDrawOrder(int slot);
    void UpdateHint();
    void HandleButtons(float dt, qelgame::CMouseCursor* cursor);
    bool Touched(int slot) const;
    // Enabled at alpha 1, or disabled and greyed at alpha 0.5.
    static void Grey(qelgame::CGUIButton* button, bool enabled);
    void StartPainting(int slot);
    void RenderFigure();
    void RenderRow(int slot);
    bool TextsClear(int slot, size_t drawn) const;
    qelmath::Vec3 FigureAnchor();

    CPlace* m_place;
    int m_set = 0;
    int m_leaving = 0;
    bool m_coveredLastFrame = false;   // a hint or the overlay was over the store
    struct SClicks {
        bool exit = false;
        int paint = -1;   // the slot whose paint button was clicked
    };
    SClicks m_clicks;   // this frame's, set by the buttons' handlers
    qelgame::CGUIBaseObject* m_background = nullptr;
    qelgame::CGUIBaseObject* m_persBase = nullptr;
    std::array<qelgame::CGUIBaseObject*, kSlots> m_backs{};
    std::array<qelgame::CGUIButton*, kSlots> m_left{};
    std::array<qelgame::CGUIButton*, kSlots> m_right{};
    qelgame::CGUIButton* m_exit = nullptr;
    std::array<qelgame::CGUIButton*, kSlots> m_paint{};
    std::array<qelgame::CGUIButton*, kSlots> m_undress{};

    std::array<std::unique_ptr<CCardScroller>, kSlots> m_scrollers;
    std::array<CardList, kSlots> m_cards;
    std::array<std::vector<int>, kSlots> m_drawOrder;
    std::array<std::vector<float>, kSlots> m_depthKeys;   // the sort's work buffers
    std::array<std::vector<uint8_t>, kSlots> m_textsShown;
    CClothesStoreSlides m_slides;
    CClothesStoreTryOn m_tryOn;
    int m_lastBrowseSound = -1;
    CItem* m_hintItem = nullptr;   // the item the hint shows now

    // Shared by the two instances.
    static CClothesStoreInterface* s_current;
    static int s_lastPicked[kSlots];
    static CColorObj* s_paintPart;
    static CArticle* s_paintArticle;
    static qelgame::CStaticObject3D* s_paintCard;
    static CColorObj* s_figureParts[kSlots];
};
