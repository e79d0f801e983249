// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work shift window: each press of its work button spends a shift's hours
// and needs, pays the wage and adds 10 to the job's experience on the bar; at
// 100 the character becomes an expert in the job and every later shift pays a
// fifth more. It slides in when the work-or-not popup's work choice (or an
// office visit) makes it visible, and slides out on BBack to the popup, or at
// the office to the city map.
#include <array>

#include "PersonageData.h"

#include "ApplyBezierTween.h"
#include "Bar.h"
#include "Manipulator.h"
#include "MessageBox.h"

class IWorkPlaceOwner;
namespace Embervane { class CParticleEffect; }
namespace qelgame {
class CGUIButton;
class CGUILabel;
class CStaticObject3D;
} // namespace qelgame

class CWorkingWin : public CMessageBox, public CBar {
public:
    static constexpr const wchar_t* kWorkLayoutFile = L"Data\\Velmo\\XMLs\\WorkingWin.xml";
    static constexpr const wchar_t* kBarFile = L"Data\\Velmo\\XMLs\\ProfyBar.xml";
    static constexpr int kOfficeType = 20;
    static constexpr int kExpertsTrophy = 15;
    static constexpr int kMoneyTrophy = 11;
    static constexpr int kRichMoney = 10000;
    static constexpr float kExpert = 100.0f;
    static constexpr float kShiftExperience = 10.0f;
    enum ELabel { kLTitle, kLJob, kLJobName, kLWage, kLWageVal, kLSomeBonus, kLSomeBonusVal, kLabelCount };

    CWorkingWin(qelgame::CGameCore* core, IWorkPlaceOwner* owner);
    ~CWorkingWin() override;

    // Loads the layout, the back plate and the bar; 0 (a failed layout is logged).
    int LoadForm();
    int LoadFromXml() override { return LoadForm(); }
    using CBar::LoadFromXml;   // the bar's description reader stays callable
    void ReleaseForm() override;
    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    // Also the bar's draw: the bar part draws the whole window.
    int Render() override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    using CBar::Update;

    // One press of the work button.
    void WorkShift();
    // The pay of an expert's shift: the wage and a fifth of it, fraction dropped toward zero.
    static int ExpertPay(int wage);
    static int Bonus(int wage);
    // The experience slot of the current job; null without a job or with a bad id (logged when asked).
    static float* JobExperience(SPersonageData& d, bool logBadId);

    int IsClosing() const { return m_closing; }
    CManipulator& Slide() { return m_slide; }
    qelgame::CGUIButton* WorkButton() const { return m_ok; }
    qelgame::CGUIButton* BackButton() const { return m_bBack; }
    qelgame::CGUILabel* Label(ELabel l) const { return m_labels[l]; }
    Embervane::CParticleEffect* CoinEffect() const { return m_coins; }

private:
    void FindChildren();
    void UpdateBackButton();
    void Open();
    void SlideParts();
    void SyncBar(float dt);
    void StepClosing();
    void ShowBonus();
    qelmath::Vec3 CoinBurstStart() const;
    qelmath::Vec3 CelebrationPoint() const;
    void BecomeExpert(SPersonageData& d);
    void PlaySound(const wchar_t* name);

    qelgame::CGameCore* m_gameCore;
    IWorkPlaceOwner* m_owner;
    qelgame::CStaticObject3D* m_backPlate = nullptr;
    std::array<qelgame::CGUIBaseObject*, 4> m_panel{};   // MiniWinBack, BackForText0..2
    std::array<qelgame::CGUILabel*, kLabelCount> m_labels{};
    qelgame::CGUIButton* m_bBack = nullptr;
    CManipulator m_slide;
    int m_wasShown = 0;   // the visibility at the end of the last update
    int m_bonusShown = -2;   // the bonus on the label; -1 none
    Embervane::CParticleEffect* m_coins = nullptr;
    TweenRecord m_barRecord{};
    TweenRecord m_backRecord{};
};

// The panel's slide: from 600 below through an overshoot of 150 to the authored place.
extern const TweenRecord g_workPanelRecord;
