// SPDX-License-Identifier: GPL-3.0-or-later
// The buy-a-home dialog: building, the buttons and the confirmed purchase.
#include "BuyAppartmentWin.h"

#include "Blind.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"

// -1 means no purchase is pending. It is static because the message box's confirm, OnBuyConfirmed,
// runs without an instance; AskToBuy sets it, and BuyChosenHome and LoadForm clear it.
int CBuyAppartmentWin::s_chosenHome = -1;
// The place whose dialog asked for confirmation, used by BuyChosenHome to reopen it under the
// curtain.
CPlace* CBuyAppartmentWin::s_pendingPlace = nullptr;

namespace {

// Colour channels from 0 to 1.
struct SColour { float r, g, b, a; };
// One furnishing write: the record (a negative record is skipped), the item id to store, and the
// colour used for both of the record's colour groups.
struct SFurnish { int record; int itemId; SColour colour; };

constexpr SColour kWhite{1, 1, 1, 1};
// Indexed by home - 1.
constexpr int kPrices[3] = {500, 1500, 5000};
// What each home writes into the furnishing records; -1 empties a record.
constexpr SFurnish kHomes[3][4] = {
    {{CBuyAppartmentWin::kWallRecord, 3000, kWhite}, {CBuyAppartmentWin::kWindowRecord, -1, kWhite},
     {CBuyAppartmentWin::kPlinthRecord, -1, kWhite}, {CBuyAppartmentWin::kFireplaceRecord, -1, kWhite}},
    {{CBuyAppartmentWin::kWallRecord, 3001, {0.5f, 0.3f, 0.3f, 1}}, {CBuyAppartmentWin::kWindowRecord, 3501, {0.9f, 0.9f, 0.9f, 1}},
     {CBuyAppartmentWin::kPlinthRecord, 2001, {0.5f, 0.3f, 0.2f, 1}}, {-1, 0, kWhite}},
    {{CBuyAppartmentWin::kWallRecord, 3002, {0.4f, 0.4f, 0.6f, 1}}, {CBuyAppartmentWin::kWindowRecord, 3501, {0.9f, 0.9f, 0.9f, 1}},
     {CBuyAppartmentWin::kPlinthRecord, 2001, {0.5f, 0.3f, 0.2f, 1}},
     {CBuyAppartmentWin::kFireplaceRecord, 10001, {0.7f, 0.8f, 0.9f, 1}}},
};
// Model part names in EPart order; LoadForm loads each one into m_roomParts at the same index.
constexpr const wchar_t* kHomePartNames[CBuyAppartmentWin::kPartCount] = {L"c_oboi_01", L"c_steni_02", L"c_pol",
                                                                     L"c_okno",    L"c_plintys",  L"c_kamin_01"};

// Plays through g_pPlaceGameCore's sound system, and stays silent if the core or its sound system
// is missing.
void PlaySound(const wchar_t* name)
{
    if (g_pPlaceGameCore && g_pPlaceGameCore->GetSound()) g_pPlaceGameCore->GetSound()->Play(name, 0.0f, 1);
}

// Expects home to be 1 to 3; BuyChosenHome checks this before paying.
void WriteHome(CPersonage& personage, int home)
{
    CPersonageFields fields(personage.Data());
    // Home 2, for example, writes records 9, 10 and 11 and skips its fourth entry (record -1),
    // which leaves the fireplace record as it was. Home 1 stores item id -1 in the window, plinth
    // and fireplace records, which empties them.
    for (const SFurnish& f : kHomes[home - 1]) {
        if (f.record < 0) continue;
        SFurnishing& slot = fields.HomeStuff(f.record);
        slot.itemId = f.itemId;
        // The same RGBA goes into colors[0..3] and colors[4..7].
        for (int c = 0; c < 2; ++c) {
            slot.colors[c * 4 + 0] = f.colour.r;
            slot.colors[c * 4 + 1] = f.colour.g;
            slot.colors[c * 4 + 2] = f.colour.b;
            slot.colors[c * 4 + 3] = f.colour.a;
        }
    }
    // Home 1 clears both housing flags; homes 2 and 3 set MoreExpensiveHousing, along with their
    // own task flags.
    if (home == 1) {
        personage.RemoveFlagByName(L"MoreExpensiveHousing");
        personage.RemoveFlagByName(L"HouseInThePrivateSector");
    } else {
        personage.SetFlagByName(L"MoreExpensiveHousing");
        if (home == 2) personage.SetFlagByName(L"SubTaskBuyAppartmentInHotel");
        if (home == 3) {
            personage.SetFlagByName(L"HouseInThePrivateSector");
            personage.SetFlagByName(L"SubTaskBuyHouseInPrivateSector");
        }
    }
    personage.Data().homeType = home;
}

} // namespace

// For example, 2 gives 1500, while 0 or 4 gives 0.
int CBuyAppartmentWin::Price(int home) { return home >= 1 && home <= 3 ? kPrices[home - 1] : 0; }

CBuyAppartmentWin::CBuyAppartmentWin(qelgame::CGameCore* core, CPlace* place) : qelgame::CGUIForm(core), m_place(place)
{
    // Only the first dialog built sets the shared core; later dialogs leave it unchanged.
    if (!g_pPlaceGameCore) g_pPlaceGameCore = core;
    SetVisible(0);
}

CBuyAppartmentWin::~CBuyAppartmentWin()
{
    CBuyAppartmentWin::Release();
    // After this, a confirmation that arrives later still pays and writes the home, but starts no
    // curtain, because BuyChosenHome skips the curtain when the place is null.
    if (s_pendingPlace == m_place) s_pendingPlace = nullptr;
}

void CBuyAppartmentWin::FindChildren()
{
    // A child missing from the layout stays null, and every later use checks for that.
    m_sky = GetChild(L"Sky");
    m_wall = GetChild(L"Wall");
    m_wall2 = GetChild(L"Wall2");
    m_wall3 = GetChild(L"Wall3");
    m_window = GetChild(L"Window");
    m_plinth = GetChild(L"Plinth");
    m_fireplaceBack = GetChild(L"FireplaceBack");
    m_back = GetChild(L"Back");
    m_backSmall = GetChild(L"BackSmallWin");
    m_icon = GetChild(L"Icon");
    m_bBuy = GetChildAs<qelgame::CGUIButton>(L"BBuyAppartment");
    m_bExit = GetChildAs<qelgame::CGUIButton>(L"BExit");
    // Ordered by home number; Render picks entry home - 1.
    m_titles = {GetChild(L"LTitleLowHouse"), GetChild(L"LTitleHotel"), GetChild(L"LTitleHouse")};
    m_prices = {GetChild(L"LPriceLowHouse"), GetChild(L"LPriceHotel"), GetChild(L"LPriceHouse")};
    if (m_icon) m_icon->SetPosition3D(qelmath::Vec3(-100.0f, 0.0f, -148.0f));
}

void CBuyAppartmentWin::LoadForm()
{
    Release();
    if (qelgame::CGUIForm::Load(kLayoutFile, 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindChildren();
        BindClick(L"BBuyAppartment", [this] { AskToBuy(); });
        BindClick(L"BExit", [this] { LeaveToMap(); });
    }
    // Each load moves the small backing, the buy button, the titles and the prices by -158 on z.
    for (qelgame::CGUIBaseObject* o : {m_backSmall, static_cast<qelgame::CGUIBaseObject*>(m_bBuy)})
        if (o) o->AddPositionZ3D(-158.0f);
    for (size_t i = 0; i < 3; ++i) {
        if (m_titles[i]) m_titles[i]->AddPositionZ3D(-158.0f);
        if (m_prices[i]) m_prices[i]->AddPositionZ3D(-158.0f);
    }
    for (size_t i = 0; i < m_roomParts.size(); ++i) {
        auto* part = new qelgame::CStaticObject3D(m_core);
        // A part whose model fails to load is deleted and its slot left null, so DrawTinted skips
        // it.
        if (part->LoadModel(kRoomFile, kHomePartNames[i], 9, 0) <= 0) {
            delete part;
            part = nullptr;
        }
        m_roomParts[i] = part;
    }
    // The dialog starts hidden with no pending purchase, even on a reload.
    Hide();
    s_chosenHome = -1;
    s_pendingPlace = nullptr;
}

void CBuyAppartmentWin::Show()
{
    m_closed = 0;
    SetVisible(1);
}

void CBuyAppartmentWin::Hide()
{
    m_closed = 1;
    SetVisible(0);
}

// Room parts are freed before the base release, and every child pointer is reset, so no pointer
// from the previous layout survives a reload.
void CBuyAppartmentWin::Release(int flags)
{
    for (auto*& part : m_roomParts) {
        delete part;
        part = nullptr;
    }
    qelgame::CGUIForm::Release(flags);
    m_sky = m_wall = m_wall2 = m_wall3 = m_window = m_plinth = m_fireplaceBack = nullptr;
    m_back = m_backSmall = m_icon = nullptr;
    m_bBuy = m_bExit = nullptr;
    m_titles = {};
    m_prices = {};
}

int CBuyAppartmentWin::Load(int flags)
{
    qelgame::CGUIForm::Load(flags);
    for (auto* part : m_roomParts)
        if (part) part->Load(flags);
    return 1;
}

int CBuyAppartmentWin::UnLoad(int flags)
{
    qelgame::CGUIForm::UnLoad(flags);
    for (auto* part : m_roomParts)
        if (part) part->UnLoad(flags);
    return 1;
}

// The buttons' handlers run inside the form's update, so a hidden dialog takes no click.
int CBuyAppartmentWin::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);
    return 0;
}

void CBuyAppartmentWin::AskToBuy()
{
    if (!m_place) return;
    // The place's building type is taken as the home number; BuyChosenHome refuses anything
    // outside 1 to 3.
    s_chosenHome = m_place->m_buildingType;
    s_pendingPlace = m_place;
    ShowMessage(L"DoYouRealyWantToBuyNewAppartment", 0);
    // Makes OnBuyConfirmed the confirm handler of the message box just shown.
    SetTopMessageBoxOwner(&CBuyAppartmentWin::OnBuyConfirmed);
}

void CBuyAppartmentWin::LeaveToMap()
{
    // Sets the character back to idle, then sends the curtain to the city map and away from this
    // place.
    if (g_pPersonage) g_pPersonage->Data().dayState = CPersonage::kDayIdle;
    if (g_blind) {
        g_blind->m_slots[CBlind::kSlotMainFrame] = CPlaceInterface::s_cityMapTarget;
        g_blind->Start(1.0f, 7.0f, 0.1f, m_place);
    }
}

SPurchase CBuyAppartmentWin::BuyChosenHome()
{
    // With no character, the pending state is left untouched. Past this point it is cleared before
    // the range check and the payment, so a refused or unpaid purchase needs a new AskToBuy.
    if (!g_pPersonage) return SPurchase::Refused(ERefusal::NoCharacter);
    if (s_chosenHome == -1) return SPurchase::Refused(ERefusal::NothingToDo);
    const int home = s_chosenHome;
    CPlace* place = s_pendingPlace;
    s_chosenHome = -1;
    s_pendingPlace = nullptr;
    if (home < 1 || home > 3) return SPurchase::Refused(ERefusal::NothingToDo);
    // If the wallet cannot pay, the error message and sound play and nothing is written to the
    // character.
    const SPurchase bought = g_pPersonage->Wallet().Pay(Price(home));
    if (!bought.Done()) {
        ShowMessage(L"NotEnoughMoney", 1);
        PlaySound(L"Error_Pokypki");
        return bought;
    }
    // Shows the amount paid as a negative money change.
    ShowMoneyDigit(-bought.paid);
    PlaySound(L"Sovershenie_pokypki");
    WriteHome(*g_pPersonage, home);
    // The place closes and opens again under the curtain, now as the character's home.
    if (g_blind && place) {
        g_blind->m_slots[CBlind::kSlotPlaceVisit] = place;
        g_blind->Start(1.0f, 7.0f, 0.1f, place);
    }
    return bought;
}

namespace {

struct STint { int part; SColour colour; };

// Converts each 0–1 channel to a byte with rounding. For example, {0.5, 0.3, 0.2, 1} becomes
// A=255, R=128 (0.5*255+0.5), G=77 and B=51, which is 0xFF804D33.
void DrawTinted(qelgame::CStaticObject3D* part, const SColour& c)
{
    if (!part) return;
    const qelcore::DWORD_COLOR argb = (static_cast<uint32_t>(c.a * 255.0f + 0.5f) << 24) |
                                      (static_cast<uint32_t>(c.r * 255.0f + 0.5f) << 16) |
                                      (static_cast<uint32_t>(c.g * 255.0f + 0.5f) << 8) |
                                      static_cast<uint32_t>(c.b * 255.0f + 0.5f);
    part->RenderShadow(0, 0, 1.0f, argb);
}

} // namespace

// The floor is drawn for every home. Then each of the home's parts draws its form backing followed
// by the tinted room model, using the same colours that kHomes writes on purchase. Any other home
// value draws only the floor.
void CBuyAppartmentWin::RenderOffer(int home)
{
    using P = CBuyAppartmentWin;
    static constexpr SColour kFloorTint{0.9f, 0.8f, 0.7f, 1};
    static constexpr SColour kWindowTint{0.9f, 0.9f, 0.9f, 1};
    static constexpr SColour kPlinthTint{0.5f, 0.3f, 0.2f, 1};
    DrawTinted(m_roomParts[kFloor], kFloorTint);
    auto draw = [this](qelgame::CGUIBaseObject* backing, int part, const SColour& c) {
        if (backing) backing->Render();
        DrawTinted(m_roomParts[static_cast<size_t>(part)], c);
    };
    switch (home) {
    case 1: draw(m_wall3, P::kWalls, kWhite); break;
    case 2:
        draw(m_wall, P::kWallpaper, {0.5f, 0.3f, 0.3f, 1});
        draw(m_window, P::kWindow, kWindowTint);
        draw(m_plinth, P::kPlinth, kPlinthTint);
        break;
    case 3:
        draw(m_wall2, P::kWallpaper, {0.4f, 0.4f, 0.6f, 1});
        draw(m_window, P::kWindow, kWindowTint);
        draw(m_plinth, P::kPlinth, kPlinthTint);
        draw(m_fireplaceBack, P::kFireplace, {0.7f, 0.8f, 0.9f, 1});
        break;
    default: break;
    }
}

int CBuyAppartmentWin::Render()
{
    // Draws nothing without a place. Otherwise it draws back to front: sky, room, backings, the
    // title and price of homes 1 to 3 only, the icon, the buttons, then the place's bars.
    if (!GetVisible() || !m_place) return 0;
    const int home = m_place->m_buildingType;
    if (m_sky) m_sky->Render();
    RenderOffer(home);
    if (m_back) m_back->Render();
    if (m_backSmall) m_backSmall->Render();
    if (home >= 1 && home <= 3) {
        if (auto* title = m_titles[static_cast<size_t>(home - 1)]) title->Render();
        if (auto* price = m_prices[static_cast<size_t>(home - 1)]) price->Render();
    }
    if (m_icon) m_icon->Render();
    if (m_bBuy) m_bBuy->Render();
    if (m_bExit) m_bExit->Render();
    CPlaceInterface::RenderBars();
    return 0;
}
