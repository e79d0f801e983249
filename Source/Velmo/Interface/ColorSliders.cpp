// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorSliders.h"

#include "qelgame/GUIForm.h"
#include "qelgame/GUISlider.h"

// Each pointer is null when the form has no child of that name, so Find must run again after the
// form's children are released or reloaded.
void CColorSliders::Find(const qelgame::CGUIForm& form)
{
    m_hue = form.GetChildAs<qelgame::CGUISlider>(L"SliderHue");
    m_saturation = form.GetChildAs<qelgame::CGUISlider>(L"SliderSaturation");
    m_light = form.GetChildAs<qelgame::CGUISlider>(L"SliderLight");
    m_names = {form.GetChild(L"LHue"), form.GetChild(L"LSaturation"), form.GetChild(L"LLight")};
}

void CColorSliders::ShowColor(const SColorRGBA& c) { ShowColorOnSliders(c, m_hue, m_saturation, m_light); }

SColorRGBA CColorSliders::GetColor() const
{
    // All three sliders are read with no null check, so callers must check IsComplete first; the
    // slider values are taken as hue, saturation and light and turned into an RGBA colour.
    return HslToRgba(m_hue->GetValue(), m_saturation->GetValue(), m_light->GetValue());
}

void CColorSliders::SetZ(float z)
{
    // The casts give the list one element type, since the sliders and the name labels have
    // different pointer types; missing widgets are skipped.
    for (qelgame::CGUIBaseObject* w : {static_cast<qelgame::CGUIBaseObject*>(m_hue),
                                       static_cast<qelgame::CGUIBaseObject*>(m_saturation),
                                       static_cast<qelgame::CGUIBaseObject*>(m_light), m_names[0], m_names[1],
                                       m_names[2]})
        if (w) w->SetPositionZ3D(z);
}

void CColorSliders::Render() const
{
    // The names are drawn after the sliders, so a name is drawn over a slider where they overlap.
    for (qelgame::CGUIBaseObject* w : {static_cast<qelgame::CGUIBaseObject*>(m_hue),
                                       static_cast<qelgame::CGUIBaseObject*>(m_saturation),
                                       static_cast<qelgame::CGUIBaseObject*>(m_light), m_names[0], m_names[1],
                                       m_names[2]})
        if (w) w->Render();
}
