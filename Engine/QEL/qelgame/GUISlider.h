// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A slider: the track (LoadName) and a thumb part moved along the track's x
// extent (<Range Min Max Value Step Thumb="object"/>), or with Vertical="1"
// down its z extent (the minimum at the top, as a scrolled list starts).
// Pressing or dragging on it sets the value from the cursor.
#include "qelgame/GUIBaseObject.h"

namespace qelgame {

class CGUISlider : public CGUIBaseObject {
public:
    explicit CGUISlider(CGameCore* core, CGUIBaseObject* parent = nullptr);
    ~CGUISlider() override;

    // Value in min..max (clamped; snapped to the step when the step is > 0).
    void SetValue(float value);
    float GetValue() const { return m_value; }
    // Position 0..1 along the range.
    void SetPos(float t);
    float GetPos() const;
    float GetMin() const { return m_min; }
    float GetMax() const { return m_max; }
    void SetSliderStep(float step) { m_step = step > 0 ? step : 0; SetValue(m_value); }
    float GetSliderStep() const { return m_step; }
    bool IsVertical() const { return m_vertical; }
    const CStaticObject3D* GetThumb() const { return m_thumb; }
    // A second value kept for the caller (e.g. a marker); not drawn.
    void SetSecondValue(float v) { m_second = v; }
    float GetSecondValue() const { return m_second; }
    // True when the value changed in this frame's Update.
    bool IsChanged() const { return m_changed; }

    int Render() override;
    void Release(int flags = 0) override;

protected:
    int LoadControl(TiXmlElement* element, int flags) override;
    void OnUpdate(float dt, CMouseCursor* cursor) override;

private:
    void PlaceThumb();
    float m_min = 0, m_max = 1, m_value = 0, m_step = 0, m_second = 0;
    bool m_changed = false;
    bool m_vertical = false;
    CStaticObject3D* m_thumb = nullptr;   // a part of the control
};

} // namespace qelgame
