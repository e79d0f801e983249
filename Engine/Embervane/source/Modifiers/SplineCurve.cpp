// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modifiers/SplineCurve.h"

#include "Settings/SettingsReader.h"
#include "qelcore/Xml.h"

namespace Embervane {

// Before the first point, the result is the first y. At or after the last point, or when no
// segment matches, the result is the last y.
float SampleSpline(const SplineCurve& curve, float t)
{
    if (t < curve.front().x) return curve.front().y;
    for (size_t i = 0; i + 1 < curve.size(); ++i) {
        const Vector2& a = curve[i];
        const Vector2& b = curve[i + 1];
        // Segments are tried in stored order, and the first one whose x range holds t wins. A
        // segment with equal or descending x never matches, so it never divides by zero. For
        // example, (0, 1) and (1, 0) at t = 0.25 give 0.75.
        if (a.x <= t && t < b.x) return a.y + ((t - a.x) / (b.x - a.x)) * (b.y - a.y);
    }
    return curve.back().y;
}

// For example, age 0.5 and liveTime 2 give 0.25.
float SplineTime(float age, float liveTime) { return (1.0f / liveTime) * age; }

void AppendCurves(const TiXmlElement* container, bool clampY, SplineCurves& curves)
{
    // A null container appends nothing.
    if (!container) return;
    for (TiXmlElement* s = qelxml::IterateChildrenElementUpper(container, L"Spline", nullptr); s;
         s = qelxml::IterateChildrenElementUpper(container, L"Spline", s)) {
        // A Spline with no Point children still appends an empty curve, which each caller must
        // handle.
        SplineCurve curve;
        for (TiXmlElement* p = qelxml::IterateChildrenElementUpper(s, L"Point", nullptr); p;
             p = qelxml::IterateChildrenElementUpper(s, L"Point", p)) {
            float y = qelxml::AttrFloat(p, L"Y", 0.0f);
            // Only Y is clamped; X is stored as read.
            curve.emplace_back(qelxml::AttrFloat(p, L"X", 0.0f), clampY ? Settings::Clamp01(y) : y);
        }
        curves.push_back(std::move(curve));
    }
}

} // namespace Embervane
