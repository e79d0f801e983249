// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The body colour picker: one colour button per body colour of the player
// character and the hue, saturation and light sliders. Clicking a button loads
// its colour into the sliders and makes it the one being edited; every frame
// the sliders' colour goes into that body colour and onto its button. Four
// small buttons edit body colours 0 to 3; the three-colour layout's three big
// buttons edit body colours 0, 1 and 3.
#include <array>
#include <memory>

#include "ColorButton.h"
#include "ColorConvert.h"
#include "CurtainTarget.h"
#include "qelgame/GUIForm.h"

namespace qelgame { class CGUISlider; }

class CChooseBodyColorWin : public qelgame::CGUIForm, public ICurtainTarget {
public:
    static constexpr int kSmallButtons = 4;
    static constexpr int kBigButtons = 3;

    explicit CChooseBodyColorWin(qelgame::CGameCore* core);
    ~CChooseBodyColorWin() override;

    // Loads the layout and makes the buttons; ends closed. Always 0 (a failed
    // layout is logged and leaves the window without children).
    int LoadFromXml();
    // The curtain's open hook: resets the body colours to the defaults.
    void Show();
    void HideForm();
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;

    void SetSlidersFromColor(const SColorRGBA& c);
    // Writes the sliders' colour into the current body colour and its button.
    void ApplySliders();
    // The name plate of the body colour the sliders edit stands out.
    void MarkCurrentName();

    // ICurtainTarget
    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override { Show(); }
    void CurtainHide() override { HideForm(); }
    int CurtainLoad(int flags) override { return Load(flags); }
    int CurtainUnLoad(int flags) override { return UnLoad(flags); }

    int IsClosed() const { return m_closed; }
    int GetCurrentPart() const { return m_currentPart; }
    int GetThreeColorLayout() const { return m_threeColors; }
    void SetThreeColorLayout(int on) { m_threeColors = on; }
    CColorButton* GetSmallButton(int i) const { return m_small[static_cast<size_t>(i)].get(); }
    CColorButton* GetBigButton(int i) const { return m_big[static_cast<size_t>(i)].get(); }
    qelgame::CGUISlider* GetSliderHue() const { return m_sliderHue; }
    qelgame::CGUISlider* GetSliderSaturation() const { return m_sliderSaturation; }
    qelgame::CGUISlider* GetSliderLight() const { return m_sliderLight; }

private:
    void FindChildren();
    void MakeButtons();
    void BindButtons();
    // A swatch of the layout in use clicked: the sliders take its colour and it is the part edited.
    void PickSwatch(bool big, int index);
    void HandOverToCityMap();
    void PlacePlates();
    // The body colour a big button edits (0, 1, 3).
    static int BigButtonBodyColor(int i) { return i == 2 ? 3 : i; }

    int m_closed = 1;
    int m_threeColors = 0;
    qelgame::CGUIBaseObject* m_back = nullptr;
    qelgame::CGUIBaseObject* m_panelBack = nullptr;
    qelgame::CGUIBaseObject* m_colorPresetBack = nullptr;
    qelgame::CGUIBaseObject* m_stand = nullptr;
    std::array<qelgame::CGUIBaseObject*, 4> m_substrates{};
    qelgame::CGUISlider* m_sliderHue = nullptr;
    qelgame::CGUISlider* m_sliderSaturation = nullptr;
    qelgame::CGUISlider* m_sliderLight = nullptr;
    qelgame::CGUIBaseObject* m_bDone = nullptr;
    std::array<std::unique_ptr<CColorButton>, kSmallButtons> m_small;
    std::array<std::unique_ptr<CColorButton>, kBigButtons> m_big;
    std::array<qelgame::CGUIBaseObject*, 4> m_names{};
    int m_currentPart = 1;
};
