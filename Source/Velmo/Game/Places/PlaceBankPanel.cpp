// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaceBankPanel.h"

#include "Effect/ParticleEffect.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PlaceCurves.h"
#include "PlaceInterface.h"
#include "SoaringDigits.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TextManager.h"
#include "qelmath/Saturate.h"

namespace {

// Looks the key up in the "k_placeinterface" text set through the place screens' core; without a
// core or a text manager it returns an empty string, so the labels then show only their numbers.
std::wstring BankText(const wchar_t* key)
{
    qelgame::CTextManager* texts = g_pPlaceGameCore ? g_pPlaceGameCore->GetTextManager() : nullptr;
    return texts ? texts->GetText(L"k_placeinterface", key) : std::wstring();
}

// Silent when the place screens' core or its sound system is missing; the panel then runs without
// sound.
void PlayBankSound(const wchar_t* name)
{
    if (g_pPlaceGameCore && g_pPlaceGameCore->GetSound()) g_pPlaceGameCore->GetSound()->Play(name, 0.0f, 1);
}

} // namespace

// Any of these lookups may come back null when the layout lacks the widget; every later use checks
// its pointer first.
void CPlaceBankPanel::FindIn(const qelgame::CGUIForm& screen)
{
    m_substrate0 = screen.GetChild(L"BankTextSubstrate0");
    m_substrate1 = screen.GetChild(L"BankTextSubstrate1");
    m_deposit = screen.GetChildAs<qelgame::CGUILabel>(L"LBankText0");
    m_interest = screen.GetChildAs<qelgame::CGUILabel>(L"LBankText1");
    m_bWithdrawal = screen.GetChildAs<qelgame::CGUIButton>(L"BMoneyWithdrawal");
}

// The click lambda keeps this panel's pointer, so the panel must live as long as the screen holds
// the binding.
void CPlaceBankPanel::BindIn(qelgame::CGUIForm& screen)
{
    screen.BindClick(L"BMoneyWithdrawal", [this] { Withdraw(); });
}

// The texts are built only when what they show changes.
void CPlaceBankPanel::UpdateTexts()
{
    const SPersonageData& d = g_pPersonage->Data();
    const int deposit = qelmath::SaturateToInt(d.deposit);
    // m_shownDeposit starts at -1, so the first call sets the text for any non-negative deposit.
    if (m_deposit && deposit != m_shownDeposit) {
        m_shownDeposit = deposit;
        m_deposit->SetText(
            CVelmo::FormatBigNumber(qelcore::FormatWide(L"%s%i", BankText(L"t_deposit_amount").c_str(), deposit)));
    }
    // A day's interest in money: a deposit of 1500 at a rate of 2 gives 2 * 1500 / 100 = 30, shown
    // as 30.00.
    const float interest = d.depositRate * d.deposit / 100.0f;
    // An exact float comparison: any change rebuilds the text, even one below the two shown
    // decimals.
    if (m_interest && interest != m_shownInterest) {
        m_shownInterest = interest;
        m_interest->SetText(CVelmo::FormatBigNumber(
            qelcore::FormatWide(L"%s%.2f", BankText(L"t_dayly_percent").c_str(), static_cast<double>(interest))));
    }
}

// The button's click runs inside its update below, with the character there.
void CPlaceBankPanel::Update(float dt, qelgame::CMouseCursor* cursor)
{
    // Without a character neither the texts nor the button are updated, so no withdrawal click can
    // happen.
    if (!g_pPersonage) return;
    UpdateTexts();
    if (m_bWithdrawal) m_bWithdrawal->Update(dt, cursor);
}

void CPlaceBankPanel::Withdraw()
{
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    // An empty or negative deposit does nothing: no effect, no money, no message.
    if (d.deposit <= 0.0f) return;
    // The money effect is placed and restarted only when the registry holds it; the withdrawal
    // itself goes on either way.
    if (Embervane::CParticleEffect* effect = g_ModuleEffects[kFxMoney2]) {
        effect->SetPosition3D(qelmath::Vec3(307.0f, 200.0f, 344.0f));
        effect->Clear();
        effect->Start(1);
    }
    // The integer goes to both the soaring digits and the wallet. The float deposit is then
    // zeroed, so any difference between the two is not kept.
    const int deposit = qelmath::SaturateToInt(d.deposit);
    g_soaringDigits.Add({426.0f, 0.0f, 358.0f}, {0.0f, 0.0f, 10000.0f}, 8, deposit, {0.0f, -1.0f, 0.0f}, 4.0f, 0.05f);
    g_pPersonage->Wallet().Earn(deposit);
    d.deposit = 0.0f;
    UpdateTexts();   // the message box takes the next frames
    PlayBankSound(L"Pol_deneg");
    ShowMessage(L"YouAreWithdrawalDeposit", 1);
    // Money is checked after the earning, so a withdrawal that lifts it to 10000 or more reports
    // the trophy.
    if (d.money >= 10000) ReportTrophy(11, 100.0f);
}

void CPlaceBankPanel::Render()
{
    // Drawn in list order (the two plates under the labels, the button last), with missing widgets
    // skipped.
    for (qelgame::CGUIBaseObject* w :
         place_curves::Widgets{m_substrate0, m_substrate1, m_deposit, m_interest, m_bWithdrawal})
        if (w) w->Render();
}
