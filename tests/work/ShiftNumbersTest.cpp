// SPDX-License-Identifier: GPL-3.0-or-later
// The floating numbers of a shift (its time, the needs and the pay) over the
// place screens' status bars: each readable, over none of the bars, the money
// panel nor the shift window's title, and none over another, for as long as
// they fly, with a second shift worked while the first's numbers still show.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "Bar.h"
#include "BarRubber.h"
#include "PlaceInterface.h"
#include "WorkFixture.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace work_test {
namespace {

struct SArea {
    float left, bottom, right, top;
    bool Meets(const SArea& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

template <class T> void Grow(SArea& area, const T* part) {
    if (!part) return;
    qelmath::Vec3 lo, hi;
    part->GetAABBox(lo, hi, 1);
    area = {std::min(area.left, lo.x), std::min(area.bottom, lo.z), std::max(area.right, hi.x),
            std::max(area.top, hi.z)};
}

// What a number covers where it is drawn now: its text from the left end of the
// label's 200-wide place (centred on the point) to the icon's right edge (28 wide,
// on the point).
SArea NumberArea(const SSoaringDigit& d) {
    const qelmath::Vec3 p = d.DrawPoint();
    return {p.x - CSoaringDigits::kTextReachLeft, p.z - CSoaringDigits::kBoxHeight / 2,
            p.x + CSoaringDigits::kIconReachRight, p.z + CSoaringDigits::kBoxHeight / 2};
}

class ShiftNumbers : public WorkTest {
protected:
    void TearDown() override {
        CPlaceInterface::ReleaseObjects();
        WorkTest::TearDown();
    }
};

TEST_F(ShiftNumbers, StayClearOfTheStatusBarsTheMoneyPanelTheTitleAndEachOther) {
    CPlaceInterface::LoadBars(core.get());
    OpenWorkingWin();
    std::vector<SArea> hud;
    for (const CBar* bar : std::initializer_list<const CBar*>{g_barDayTime, g_barHappiness, g_barSatiety, g_barFatigue}) {
        ASSERT_NE(bar, nullptr);
        SArea area{1e9f, 1e9f, -1e9f, -1e9f};
        Grow(area, bar->m_background);
        Grow(area, bar->m_icon);
        Grow(area, bar->m_hintTrigger);
        hud.push_back(area);
    }
    ASSERT_NE(g_moneyBack, nullptr);
    SArea money{1e9f, 1e9f, -1e9f, -1e9f};
    Grow(money, g_moneyBack->GetModel());
    hud.push_back(money);
    const qelgame::CGUILabel* title = working->Label(CWorkingWin::kLTitle);
    ASSERT_NE(title, nullptr);
    SArea titleArea{};
    ASSERT_TRUE(title->GetRect(titleArea.left, titleArea.bottom, titleArea.right, titleArea.top));
    hud.push_back(titleArea);

    // Seconds from the first shift to the second; 0: one shift.
    for (const float secondAfter : {0.0f, 0.2f, 1.0f, 3.0f}) {
        SCOPED_TRACE(secondAfter);
        g_soaringDigits.Clear();
        Data().happiness = 50.0f;
        Data().dayTimeLeft = Data().dayLength;
        working->WorkShift();
        const auto& digits = g_soaringDigits.Digits();
        ASSERT_EQ(digits.size(), 5u) << "the time, three needs and the pay";
        size_t flying = digits.size();
        bool second = secondAfter == 0.0f;
        float t = 0.0f;
        for (int frame = 0; frame < 400 && digits.size() == flying; ++frame) {
            for (size_t i = 0; i < digits.size(); ++i) {
                const SArea a = NumberArea(*digits[i]);
                for (size_t h = 0; h < hud.size(); ++h)
                    ASSERT_FALSE(a.Meets(hud[h])) << "number " << i << " over HUD part " << h << " at frame " << frame;
                for (size_t j = i + 1; j < digits.size(); ++j)
                    ASSERT_FALSE(a.Meets(NumberArea(*digits[j])))
                        << "numbers " << i << " and " << j << " at frame " << frame;
            }
            g_soaringDigits.Update(0.02f);
            t += 0.02f;
            if (!second && t >= secondAfter) {
                second = true;
                working->WorkShift();
                ASSERT_EQ(digits.size(), flying + 5u) << "the second shift's numbers";
                flying = digits.size();
            }
        }
        EXPECT_TRUE(second);
    }
}

} // namespace
} // namespace work_test
