// SPDX-License-Identifier: GPL-3.0-or-later
// The bank's deposit panel and the hint shown on a first visit to a place.
#include <cmath>

#include "Blind.h"
#include "Effect/ParticleEffect.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceCurves.h"
#include "PlaceInterface.h"
#include "PlaceTutorial.h"
#include "SoaringDigits.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"
#include "qelmath/Saturate.h"

namespace {

// Looks a key up in the "k_placeinterface" text section and returns an empty string when there is
// no game core or text manager, so callers can format the result without null checks.
std::wstring BankText(const wchar_t* key)
{
    qelgame::CTextManager* texts = g_pPlaceGameCore ? g_pPlaceGameCore->GetTextManager() : nullptr;
    return texts ? texts->GetText(L"k_placeinterface", key) : std::wstring();
}

// Finds a place type's first-visit hint key by a linear search of the table. A type that is not
// listed, such as 7, gives nullptr, and ShowPlaceHint then shows nothing.
const wchar_t* FirstVisitHintKey(int type)
{
    static constexpr struct { int type; const wchar_t* key; } kKeys[] = {
        {5, L"t_hint_kafe"},        {6, L"t_hint_restoran"},     {8, L"t_hint_mag_juvelir"},
        {10, L"t_hint_universitet"}, {11, L"t_hint_stadion"},     {13, L"t_hint_disko"},
        {14, L"t_hint_mag_melochi"}, {15, L"t_hint_mag_elektron"}, {16, L"t_hint_mag_eda"},
        {17, L"t_hint_mag_zveri"},   {18, L"t_hint_mag_mebel"},   {19, L"t_hint_mag_tachki"},
        {21, L"t_hint_akvapark"},    {23, L"t_hint_delfinari"},   {24, L"t_hint_cirk"},
        {25, L"t_hint_galereya"},    {26, L"t_hint_bank"},        {27, L"t_hint_aeroklub"},
    };
    for (const auto& k : kKeys)
        if (k.type == type) return k.key;
    return nullptr;
}

} // namespace

// The texts are built only when what they show changes.
void CPlaceInterface::UpdateBankTexts()
{
    const SPersonageData& d = g_pPersonage->Data();
    // The deposit is saturated to int before the comparison, so the label is rebuilt only when the
    // whole-number amount differs from m_bankShownDeposit.
    const int deposit = qelmath::SaturateToInt(d.deposit);
    if (m_lBankText0 && deposit != m_bankShownDeposit) {
        m_bankShownDeposit = deposit;
        m_lBankText0->SetText(
            CVelmo::FormatBigNumber(qelcore::FormatWide(L"%s%i", BankText(L"t_deposit_amount").c_str(), deposit)));
    }
    // The interest is depositRate percent of the deposit. For example, a rate of 5 on a deposit of
    // 200 gives 5 * 200 / 100 = 10, which is printed as 10.00.
    const float interest = d.depositRate * d.deposit / 100.0f;
    if (m_lBankText1 && interest != m_bankShownInterest) {
        m_bankShownInterest = interest;
        m_lBankText1->SetText(CVelmo::FormatBigNumber(
            qelcore::FormatWide(L"%s%.2f", BankText(L"t_dayly_percent").c_str(), static_cast<double>(interest))));
    }
}

void CPlaceInterface::ShowBankPanel(float dt, qelgame::CMouseCursor* cursor)
{
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    UpdateBankTexts();
    // The texts are refreshed even when there is no withdrawal button; only the click handling
    // below needs the button.
    if (!m_bMoneyWithdrawal) return;
    m_bMoneyWithdrawal->Update(dt, cursor);
    // A click does nothing while the deposit is zero or negative.
    if (!m_bMoneyWithdrawal->IsClicked() || d.deposit <= 0.0f) return;
    if (Embervane::CParticleEffect* effect = g_ModuleEffects[kFxMoney2]) {
        effect->SetPosition3D(qelmath::Vec3(307.0f, 200.0f, 344.0f));
        effect->Clear();
        effect->Start(1);
    }
    // The wallet earns the saturated whole-number deposit, and the float deposit is then set to
    // zero.
    const int deposit = qelmath::SaturateToInt(d.deposit);
    g_soaringDigits.Add({426.0f, 0.0f, 358.0f}, {0.0f, 0.0f, 10000.0f}, 8, deposit, {0.0f, -1.0f, 0.0f}, 4.0f, 0.05f);
    g_pPersonage->Wallet().Earn(deposit);
    d.deposit = 0.0f;
    UpdateBankTexts();   // the message box takes the next frames
    PlaySound(L"Pol_deneg");
    ShowMessage(L"YouAreWithdrawalDeposit", 1);
    // The money check runs after Earn, so the withdrawn amount counts toward the 10000 threshold.
    if (d.money >= 10000) ReportTrophy(11, 100.0f);
}

void CPlaceInterface::RenderBankPanel()
{
    // The widgets are drawn in list order, so both substrates lie under the texts and the button.
    // Null entries are skipped.
    for (qelgame::CGUIBaseObject* w :
         place_curves::Widgets{m_bankSubstrate0, m_bankSubstrate1, m_lBankText0, m_lBankText1, m_bMoneyWithdrawal})
        if (w) w->Render();
}

// The screen is dimmed only behind a hint that shows: a dimmed screen takes no clicks,
// and only the hint's end takes the dimming away.
void CPlaceInterface::ShowPlaceHint()
{
    if (!m_place || !g_pPersonage || TutorialIsBusy()) return;
    const int type = PlaceType();
    // The hint is shown only for a valid place type whose visit state is still 0.
    if (!IsPlaceType(type) || CPersonageFields(g_pPersonage->Data()).VisitState(type) != 0) return;
    const wchar_t* key = FirstVisitHintKey(type);
    if (!key) return;
    TutorialShowHintByKey(key, {0.0f, 0.0f, 0.0f});
    // The busy check is repeated because TutorialShowHintByKey may not start a hint. The finish
    // callback and the half-alpha dimming are set only when a hint has actually started.
    if (!TutorialIsBusy() || !g_pOverlayBlind) return;
    TutorialSetOnFinished(&CPlaceInterface::OnPlaceHintFinished);
    g_pOverlayBlind->ShowAtAlpha(0.5f);
}

void CPlaceInterface::OnPlaceHintFinished()
{
    if (g_pOverlayBlind) g_pOverlayBlind->StartOpening(2.0f);
}
