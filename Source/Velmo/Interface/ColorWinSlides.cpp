// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorWinSlides.h"

// Starting at idle means a curve already at its end on the first frame is not counted as just
// arrived.
int CColorWinSlides::s_lastPresetsState = CCurveMan::kIdle;

CColorWinSlides::CColorWinSlides()
{
    using V = qelmath::Vec3;
    using L = std::initializer_list<V>;
    // Each curve takes a speed and three points. For the main curve, z starts at -600, passes 150,
    // which lies beyond its resting point, and ends at 0.
    m_curves[kMain] = std::make_unique<CCurveMan>(3.0f, L{V(0, 0, -600), V(0, 0, 150), V(0, 0, 0)});
    m_curves[kPanel] = std::make_unique<CCurveMan>(4.0f, L{V(0, 0, -600), V(0, 0, 150), V(0, 0, 0)});
    m_curves[kBackButton] = std::make_unique<CCurveMan>(3.0f, L{V(630, 0, 0), V(120, 0, 0), V(150, 0, 0)});
    m_curves[kTickets] = std::make_unique<CCurveMan>(3.0f, L{V(-330, 0, 0), V(120, 0, 0), V(0, 0, 0)});
    m_curves[kPresets] = std::make_unique<CCurveMan>(3.0f, L{V(660, 0, 0), V(180, 0, 0), V(300, 0, 0)});
    // The object's z stays at -102 throughout; only its x changes.
    m_curves[kObject] = std::make_unique<CCurveMan>(3.0f, L{V(-672, 0, -102), V(-222, 0, -102), V(-342, 0, -102)});
}

void CColorWinSlides::SlideIn(bool withArticle)
{
    for (ECurve c : {kMain, kPanel, kBackButton, kPresets}) {
        m_curves[c]->Reset();
        m_curves[c]->Start();
    }
    m_curves[kTickets]->Reset();
    m_curves[kObject]->Reset();
    // Without an article, the tickets and object curves stay reset.
    if (withArticle) {
        m_curves[kTickets]->Start();
        m_curves[kObject]->Start();
    }
}

void CColorWinSlides::SlideOut()
{
    for (auto& c : m_curves) c->StartBack();
}

// SetT(1) followed by Update(0) puts each curve's current point at its end without any time
// passing.
void CColorWinSlides::JumpIn()
{
    for (ECurve c : {kMain, kPanel, kBackButton, kPresets}) {
        CCurveMan& curve = *m_curves[c];
        curve.Reset();
        curve.Start();
        curve.SetT(1.0f);
        curve.Update(0.0f);
    }
}

void CColorWinSlides::Reset()
{
    for (auto& c : m_curves) c->Reset();
}

void CColorWinSlides::Update(float dt)
{
    for (auto& c : m_curves) c->Update(dt);
}

// This reads and then overwrites the shared last state, so a second call in the same frame would
// lose the arrival frame.
bool CColorWinSlides::PresetsCarryCard()
{
    const int state = m_curves[kPresets]->GetState();
    const bool running = state == CCurveMan::kForward || state == CCurveMan::kBackward;
    const bool justArrived = state == CCurveMan::kAtEnd && s_lastPresetsState == CCurveMan::kForward;
    s_lastPresetsState = state;
    return running || justArrived;
}
