// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each floating number draws where it is now, measured from the device's
// record: its text and its icon apart, so that a test sees which icon a reader
// pairs with which number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DrawnBoxes.h"
#include "SoaringDigits.h"
#include "qelgame/GUILabel.h"
#include "qelgame/InterfaceView.h"

namespace rwtest {

struct SDrawnNumber {
    SDrawnBox text, icon;
    SDrawnBox All() const {
        SDrawnBox all = text;
        if (!icon.Empty()) all.Add(icon);
        return all;
    }
};

// The distance between two boxes; 0 when they touch or overlap.
inline float Gap(const SDrawnBox& a, const SDrawnBox& b) {
    const float dx = std::max({0.0f, b.l - a.r, a.l - b.r});
    const float dz = std::max({0.0f, b.b - a.t, a.b - b.t});
    return std::sqrt(dx * dx + dz * dz);
}

// Drawn through the interface camera, as a frame draws them.
inline std::vector<SDrawnNumber> DrawnNumbers(qelcore::CNullRenderDevice& dev, qelcore::CRenderSystem* render,
                                              CSoaringDigits& digits) {
    const qelgame::CInterfaceViewScope view(render, true);
    std::vector<SDrawnNumber> out;
    for (const auto& d : digits.Digits()) {
        const std::vector<SDrawnBox> all = DrawnTriangles(dev, [&] { digits.RenderDigit(*d); });
        // The label alone, left where the number's draw put it: its triangles come first.
        const size_t text = d->label ? DrawnTriangles(dev, [&] { d->label->Render(); }).size() : 0;
        SDrawnNumber n;
        for (size_t i = 0; i < all.size(); ++i) (i < text ? n.text : n.icon).Add(all[i]);
        out.push_back(n);
    }
    return out;
}

// Every number reads as one: its icon drawn, level with its own text (their
// middles within half `beside` in height), within `beside` of it and nearer it than
// any other number's text, and no two numbers' boxes meet.
inline ::testing::AssertionResult NumbersReadApart(const std::vector<SDrawnNumber>& numbers, float beside) {
    for (size_t i = 0; i < numbers.size(); ++i) {
        const SDrawnNumber& n = numbers[i];
        if (n.icon.Empty()) return ::testing::AssertionFailure() << "number " << i << " draws no icon";
        if (n.text.Empty()) continue;
        const float level = std::fabs((n.icon.b + n.icon.t) - (n.text.b + n.text.t)) / 2.0f;
        if (level > beside / 2.0f)
            return ::testing::AssertionFailure()
                   << "number " << i << ": icon " << n.icon << " is not level with its text " << n.text;
        const float own = Gap(n.icon, n.text);
        if (own > beside)
            return ::testing::AssertionFailure()
                   << "number " << i << ": icon " << n.icon << " is " << own << " from its text " << n.text;
        for (size_t j = 0; j < numbers.size(); ++j) {
            if (j == i) continue;
            const SDrawnNumber& o = numbers[j];
            if (!o.text.Empty() && Gap(n.icon, o.text) <= own)
                return ::testing::AssertionFailure() << "number " << i << "'s icon " << n.icon << " is as near number "
                                                     << j << "'s text " << o.text << " as its own " << n.text;
            if (j > i && n.All().Overlaps(o.All()))
                return ::testing::AssertionFailure()
                       << "numbers " << i << " and " << j << " meet: " << n.All() << " and " << o.All();
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace rwtest
