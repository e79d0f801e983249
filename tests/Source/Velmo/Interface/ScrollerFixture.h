// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A card scroller over a row of 60 x 80 pick quads laid along an arch from
// x -400 to x 400 whose middle is deepest (greatest y): with spacing 1/(n-1)
// and the row in its start position, n = 5 cards sit at x -400, -200, 0, 200, 400.
#include <cmath>
#include <vector>

#include "CardScroller.h"
#include "ColorWinFixture.h"
#include "qelgame/TriangleObject3D.h"

namespace cwtest {

class ScrollerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Write("Cards.QELT", "<QELT><Object Name=\"card_T\" Position=\"0 200 0\"><Quad Width=\"60\" Height=\"80\"/>"
                            "</Object></QELT>\n");
    }
    void TearDown() override {
        scroller.reset();
        cards.clear();
        CoreTest::TearDown();
    }
    std::unique_ptr<qelgame::CTriangleObject3D> MakeCard() {
        auto card = std::make_unique<qelgame::CTriangleObject3D>(core.get());
        EXPECT_EQ(card->LoadModel(L"Cards.QELT", L"card_T", 9, 0), 1);
        return card;
    }
    // The owners' way: pre-size with the count, then append the cards.
    void Build(int count, int appended = -1) {
        scroller = std::make_unique<CCardScroller>(core.get(), count);
        scroller->SetMainCurve(new CCurveMan(1.0f, {{-400, 0, 0}, {0, 800, 0}, {400, 0, 0}}));
        scroller->SetSpacing(count > 1 ? 1.0f / static_cast<float>(count - 1) : 0.1f);
        for (int i = 0; i < (appended < 0 ? count : appended); ++i) {
            cards.push_back(MakeCard());
            scroller->AppendCardObject(cards.back().get());
        }
    }
    void Frame(float dt = 0.02f) {
        NextInput(dt);
        scroller->Update(dt, cursor.get());
    }
    // Frames until the row stops (or a limit), with the mouse parked away from the cards.
    void Settle(int limit = 2000) {
        MoveTo(0, 350);
        for (int i = 0; i < 60; ++i) Frame(0.005f);
        for (int i = 0; i < limit && scroller->GetSpeed() != 0.0f; ++i) Frame(0.005f);
        for (int i = 0; i < 60; ++i) Frame(0.005f);
    }
    // Press at one point, drag to another in a few frames, release there.
    void Drag(float x0, float x1, float z = 0.0f, int steps = 5) {
        MoveTo(x0, z);
        Frame();
        Button(true);
        Frame();
        for (int s = 1; s <= steps; ++s) {
            MoveTo(x0 + (x1 - x0) * static_cast<float>(s) / static_cast<float>(steps), z);
            Frame();
        }
        Button(false);
        Frame();
    }
    float CardX(int i) const { return scroller->GetCard(i)->GetPosition3D().x; }
    bool AllFinite() const {
        for (int i = 0; i < scroller->GetCardCount(); ++i) {
            const auto& p = scroller->GetCard(i)->GetPosition3D();
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
        }
        return std::isfinite(scroller->GetT()) && std::isfinite(scroller->GetSpeed()) &&
               std::isfinite(scroller->GetDeceleration());
    }
    // Distance of t from the nearest card stop.
    float OffStop() const {
        const float k = scroller->Step(), s = scroller->GetT() / k;
        return std::fabs(s - std::round(s)) * k;
    }

    std::vector<std::unique_ptr<qelgame::CTriangleObject3D>> cards;
    std::unique_ptr<CCardScroller> scroller;
};

} // namespace cwtest
