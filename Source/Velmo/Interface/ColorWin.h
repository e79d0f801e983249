// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simplest colour window: a form with three sliders and two buttons that
// slides its widgets in and out on motion curves. It reads no slider and
// writes no colour; callers start its curves and make it visible.
#include <array>
#include <memory>

#include "CurveMan.h"
#include "qelgame/GUIForm.h"

namespace qelgame { class CGUISlider; }
class CCarousel;

class CColorWin : public qelgame::CGUIForm {
public:
    enum ECurve { kMain, kPanel, kBackButton, kTickets, kPresets, kCurveCount };

    explicit CColorWin(qelgame::CGameCore* core);
    ~CColorWin() override;

    // Loads the layout and finds its children; the form ends invisible.
    // Returns 0 on success, < 0 when the layout failed (logged).
    int LoadFromXml();
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    // Every curve runs back; the form hides once the main curve is idle again.
    void Close();

    CCurveMan* GetCurve(ECurve c) const { return m_curves[c].get(); }
    int IsClosed() const { return m_closed; }
    qelgame::CGUISlider* GetSliderHue() const { return m_sliderHue; }
    qelgame::CGUISlider* GetSliderSaturation() const { return m_sliderSaturation; }
    qelgame::CGUISlider* GetSliderLight() const { return m_sliderLight; }
    // Not built yet: stays null and every use checks for it.
    CCarousel* GetCarousel() const { return m_carousel; }

private:
    void FindChildren();
    void MoveWidgets(float dt);

    int m_closed = 1;
    qelgame::CGUIBaseObject* m_bOk = nullptr;
    qelgame::CGUIBaseObject* m_bBack = nullptr;
    qelgame::CGUIBaseObject* m_back = nullptr;
    qelgame::CGUIBaseObject* m_panelDownCurved = nullptr;
    qelgame::CGUIBaseObject* m_ticketsBack = nullptr;
    qelgame::CGUIBaseObject* m_presetsBack = nullptr;
    qelgame::CGUISlider* m_sliderHue = nullptr;
    qelgame::CGUISlider* m_sliderSaturation = nullptr;
    qelgame::CGUISlider* m_sliderLight = nullptr;
    std::array<std::unique_ptr<CCurveMan>, kCurveCount> m_curves;
    CCarousel* m_carousel = nullptr;
};
