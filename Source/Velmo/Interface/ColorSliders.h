// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour window's three sliders (hue, saturation, light) with their names.
#include <array>

#include "ColorConvert.h"

namespace qelgame {
class CGUIBaseObject;
class CGUIForm;
class CGUISlider;
} // namespace qelgame

class CColorSliders {
public:
    // Finds the sliders and their names in the form's layout (null where one is missing).
    void Find(const qelgame::CGUIForm& form);
    // Whether all three sliders are there: only then do they give a colour.
    bool IsComplete() const { return m_hue && m_saturation && m_light; }
    // The slider rule: hue slider 360 - hue (kept for a grey), saturation, light.
    void ShowColor(const SColorRGBA& c);
    // The colour the sliders stand at; only when IsComplete.
    SColorRGBA GetColor() const;
    // Moves the sliders and their names to height z.
    void SetZ(float z);
    // The sliders, then their names.
    void Render() const;

    qelgame::CGUISlider* GetHue() const { return m_hue; }
    qelgame::CGUISlider* GetSaturation() const { return m_saturation; }
    qelgame::CGUISlider* GetLight() const { return m_light; }

private:
    qelgame::CGUISlider* m_hue = nullptr;
    qelgame::CGUISlider* m_saturation = nullptr;
    qelgame::CGUISlider* m_light = nullptr;
    std::array<qelgame::CGUIBaseObject*, 3> m_names{};
};
