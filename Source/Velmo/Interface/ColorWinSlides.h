// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the colour window slides in and out: one curve for each part that moves (the
// window's body, the card tray, the back button, the tickets, the presets stand and
// an article's object), started, reversed and stepped together.
#include <array>
#include <memory>

#include "CurveMan.h"

class CColorWinSlides {
public:
    enum ECurve { kMain, kPanel, kBackButton, kTickets, kPresets, kObject, kCurveCount };

    CColorWinSlides();

    // Slides in from the start; the tickets and the object only when an article slides with it.
    void SlideIn(bool withArticle);
    void SlideOut();
    // Stands in at once (character mode: the tickets and the object stay where they are).
    void JumpIn();
    void Reset();
    void Update(float dt);

    // The window's body is in (the buttons act only then), or back at its start.
    bool IsIn() const { return m_curves[kMain]->GetState() == CCurveMan::kAtEnd; }
    bool IsOut() const { return m_curves[kMain]->GetState() == CCurveMan::kIdle; }
    CCurveMan* Get(ECurve c) const { return m_curves[c].get(); }
    qelmath::Vec3 Point(ECurve c) const { return m_curves[c]->GetCurrentPoint(); }

    // Whether the card on the stand rides with the presets curve this frame: while it runs
    // and on the frame it arrives. Called once a frame, after Update.
    bool PresetsCarryCard();

private:
    std::array<std::unique_ptr<CCurveMan>, kCurveCount> m_curves;
    // Shared by every colour window: the presets curve's state seen last frame.
    static int s_lastPresetsState;
};
