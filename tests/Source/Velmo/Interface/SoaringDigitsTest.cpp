// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <vector>

#include "DrawnNumbers.h"
#include "SoaringDigits.h"
#include "ToolkitFixture.h"
#include "qelcore/Random.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

using qelmath::Vec3;

namespace {

const Vec3 kNoTarget(0.0f, -1.0f, 0.0f);

class SoaringDigitsTest : public tktest::ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        digits.SetCore(core.get());
        LoadSoaringDigitIcons(core.get());
        qel::SRand(7);
    }
    void TearDown() override
    {
        digits.Clear();
        ReleaseSoaringDigitIcons();
        ToolkitTest::TearDown();
    }
    float SecondsToLive(float fade)
    {
        digits.Add(Vec3(0, 0, 0), Vec3(0, 0, 0), 0, 1, kNoTarget, 0.0f, fade);
        float t = 0.0f;
        while (!digits.Digits().empty() && t < 30.0f) {
            digits.Update(0.05f);
            t += 0.05f;
        }
        return t;
    }
    CSoaringDigits digits;
};

} // namespace

TEST_F(SoaringDigitsTest, SignedTextAndNoLabelForZero)
{
    struct Case { int value; const wchar_t* text; };
    for (Case c : {Case{7, L"+ 7"}, Case{-7, L"- 7"}, Case{-120, L"- 120"}, Case{0, nullptr}}) {
        digits.Add(Vec3(0, 0, 0), Vec3(0, 0, 0), 8, c.value, kNoTarget, 4.0f, 0.05f);
        const SSoaringDigit& d = *digits.Digits().back();
        if (c.text) {
            ASSERT_NE(d.label, nullptr) << c.value;
            EXPECT_EQ(d.label->GetText(), c.text);
        } else {
            EXPECT_EQ(d.label, nullptr);
        }
    }
}

TEST_F(SoaringDigitsTest, WithoutTargetItMovesByItsAccelerationAlone)
{
    digits.Add(Vec3(426, 0, 358), Vec3(0, 0, -10000), 8, -15, kNoTarget, 4.0f, 0.05f);
    digits.Update(0.05f);   // 0.005 already waiting + 0.05: 11 steps
    const SSoaringDigit& d = *digits.Digits().front();
    EXPECT_EQ(d.hasTarget, 0);
    EXPECT_FLOAT_EQ(d.position.x, 426.0f);
    // v_k = -0.125 k; z = 358 + 0.005 * sum(v_1..v_11) = 358 - 0.005 * 0.125 * 66
    EXPECT_NEAR(d.position.z, 358.0f - 0.04125f, 1e-4f);
    EXPECT_NEAR(d.age, 11 * 3.33f * 0.005f, 1e-5f);
}

TEST_F(SoaringDigitsTest, WithTargetItHomesIn)
{
    digits.Add(Vec3(0, 0, 0), Vec3(0, 0, 0), 8, 5, Vec3(500, 0, 100), 0.0f, 0.05f);
    for (int i = 0; i < 40; ++i) digits.Update(0.05f);
    const SSoaringDigit& d = *digits.Digits().front();
    EXPECT_EQ(d.hasTarget, 1);
    // About 27 units a second along the line to the target after a short start.
    EXPECT_GT(d.position.x, 40.0f);
    EXPECT_NEAR(d.position.z / d.position.x, 0.2f, 0.01f);
    EXPECT_NEAR(d.direction.Length(), 1.0f, 1e-5f);
}

TEST_F(SoaringDigitsTest, LifetimeFollowsTheFadeRate)
{
    EXPECT_NEAR(SecondsToLive(0.05f), 6.0f, 0.1f);
    EXPECT_NEAR(SecondsToLive(0.1f), 3.0f, 0.1f);
}

// A frame's time moves every number by that time, however many are flying:
// one second of short frames (a quarter step each, as at a high frame rate)
// ages each number by one second's clock.
TEST_F(SoaringDigitsTest, AFramesTimeMovesEveryNumberOnce)
{
    for (int count : {1, 2, 4}) {
        SCOPED_TRACE(count);
        digits.Clear();
        // Far apart, so that none is spread.
        for (int i = 0; i < count; ++i)
            digits.Add(Vec3(-400.0f + 200.0f * static_cast<float>(i), 0, 0), Vec3(0, 0, 0), 0, 1, kNoTarget, 0.0f,
                       0.05f);
        for (int frame = 0; frame < 800; ++frame) digits.Update(CSoaringDigits::kStep / 4.0f);
        ASSERT_EQ(digits.Digits().size(), static_cast<size_t>(count));
        for (const auto& d : digits.Digits()) EXPECT_NEAR(d->age, 3.33f * 1.0f, 3.33f * CSoaringDigits::kStep * 2.0f);
    }
}

TEST_F(SoaringDigitsTest, DeadNumbersLeaveTheOthersInOrder)
{
    // Far enough apart not to be spread: each is known by where it started.
    digits.Add(Vec3(100, 0, 0), Vec3(0, 0, 0), 0, 1, kNoTarget, 0.0f, 0.01f);
    digits.Add(Vec3(200, 0, 0), Vec3(0, 0, 0), 0, 1, kNoTarget, 0.0f, 0.5f);
    digits.Add(Vec3(300, 0, 0), Vec3(0, 0, 0), 0, 1, kNoTarget, 0.0f, 0.01f);
    for (int i = 0; i < 30; ++i) digits.Update(0.05f);   // 1.5 s: the middle one died
    ASSERT_EQ(digits.Digits().size(), 2u);
    EXPECT_EQ(digits.Digits()[0]->position.x, 100.0f);
    EXPECT_EQ(digits.Digits()[1]->position.x, 300.0f);
}

TEST_F(SoaringDigitsTest, RenderPlacesIconAndLabelAtTheWobblePoint)
{
    ASSERT_NE(GetSoaringDigitIcon(8), nullptr);
    EXPECT_EQ(GetSoaringDigitIcon(9), nullptr);
    EXPECT_EQ(GetSoaringDigitIcon(-1), nullptr);
    digits.Add(Vec3(100, 0, 50), Vec3(0, 0, 0), 8, 3, kNoTarget, 4.0f, 0.05f);
    digits.Update(0.1f);
    digits.Render();
    const SSoaringDigit& d = *digits.Digits().front();
    const Vec3 p = d.DrawPoint();
    EXPECT_NEAR(p.x, 100.0f + 4.0f * std::sin(3.0f * d.phase), 1e-4f);
    EXPECT_EQ(p.y, 200.0f);
    EXPECT_EQ(GetSoaringDigitIcon(8)->GetPosition3D(), p);
    EXPECT_NEAR(GetSoaringDigitIcon(8)->GetAlpha(), 1.0f - 0.05f * d.age, 1e-6f);
    ASSERT_NE(d.label, nullptr);
    EXPECT_EQ(d.label->GetPosition3D(), p);
    // An icon index outside the table draws nothing and does not move any icon.
    const Vec3 before = GetSoaringDigitIcon(0)->GetPosition3D();
    digits.Add(Vec3(-300, 0, 0), Vec3(0, 0, 0), 9, 0, kNoTarget, 0.0f, 0.05f);
    digits.Render();
    EXPECT_EQ(GetSoaringDigitIcon(0)->GetPosition3D(), before);
}

// Numbers that start together are spread so that none covers another over
// their whole flight: a shift's needs falling from the status bars, coins
// flying off the money, numbers started on one point. A second batch started
// while the first still shows (another shift, another purchase) covers none of
// it either, whether the first has only just started or is half way gone.
// Each number's icon stands beside its own text, never nearer a neighbour's:
// measured from what is drawn, the widest texts included.
TEST_F(SoaringDigitsTest, NumbersStartedTogetherNeverOverlap)
{
    struct Case {
        const char* name;
        std::vector<Vec3> starts;
        Vec3 acceleration;
        float secondAfter;   // seconds until the same batch starts again; 0: once
        int unit;            // the batches' values are -unit, -2 unit, ...
    };
    const std::vector<Vec3> needs = {{-250, 0, 330}, {-250, 0, 315}, {-250, 0, 300}, {-250, 0, 285}};
    const std::vector<Vec3> coins = {{426, 0, 358}, {426, 0, 358}, {426, 0, 358}};
    const Case cases[] = {
        {"FourOnOnePoint", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 6000}, 0.0f, 6},
        {"AShiftsNeedsFromTheBars", needs, {0, 0, -10000}, 0.0f, 6},
        {"CoinsOnTheMoney", coins, {0, 0, -10000}, 0.0f, 6},
        {"TwoShiftsAFifthOfASecondApart", needs, {0, 0, -10000}, 0.2f, 6},
        {"TwoShiftsTwoSecondsApart", needs, {0, 0, -10000}, 2.0f, 6},
        {"TwoSlowShiftsFourSecondsApart", needs, {0, 0, -300}, 4.0f, 6},
        {"TwoPurchasesASecondApart", coins, {0, 0, -10000}, 1.0f, 6},
        {"TwoFourDigitPaysASecondApart", coins, {0, 0, -10000}, 1.0f, 1650},
    };
    // Within this of its own text a reader takes an icon for that number's.
    constexpr float kBeside = 8.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        digits.Clear();
        int value = 1;
        const auto addBatch = [&] {
            for (const Vec3& start : c.starts)
                digits.Add(start, c.acceleration, 8, -c.unit * value++, kNoTarget, 4.0f, 0.05f);
        };
        addBatch();
        size_t expected = c.starts.size();
        bool second = c.secondAfter <= 0.0f;
        float t = 0.0f;
        for (int frame = 0; frame < 600 && digits.Digits().size() == expected; ++frame) {
            const auto drawn = rwtest::DrawnNumbers(*dev, core->GetRender(), digits);
            for (size_t i = 0; i < drawn.size(); ++i) {
                const rwtest::SDrawnBox all = drawn[i].All();
                EXPECT_TRUE(all.l >= -512.0f && all.r <= 512.0f) << "number " << i << " on the screen: " << all;
            }
            ASSERT_TRUE(rwtest::NumbersReadApart(drawn, kBeside)) << "at frame " << frame;
            digits.Update(0.02f);
            t += 0.02f;
            if (!second && t >= c.secondAfter) {
                second = true;
                addBatch();
                expected += c.starts.size();
            }
        }
        EXPECT_TRUE(second) << "the second batch started while the first showed";
    }
}

// A still number takes the place of the one of the same icon still showing at the same point: the
// same action done again shows its figure once. Any other number there stays.
TEST_F(SoaringDigitsTest, AStillNumberTakesThePlaceOfTheSameOneOnly)
{
    const Vec3 at(-250, 0, 330);
    struct Case {
        const char* name;
        Vec3 start;
        Vec3 acceleration;
        Vec3 target;
        int icon;
        size_t left;   // numbers after the still one is added over it
    } const cases[] = {
        {"TheSameStillNumber", at, {0, 0, 0}, kNoTarget, 7, 1},
        {"AnotherIcon", at, {0, 0, 0}, kNoTarget, 5, 2},
        {"AnotherPoint", {-250, 0, 315}, {0, 0, 0}, kNoTarget, 7, 2},
        {"AFallingNumber", at, {0, 0, -10000}, kNoTarget, 7, 2},
        {"AHomingNumber", at, {0, 0, 0}, {0, 0, 0}, 7, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        digits.Clear();
        digits.Add(c.start, c.acceleration, c.icon, -6, c.target, 0.0f, 0.05f);
        digits.Update(0.5f);
        digits.AddStill(at, 7, -4, 0.0f, 0.05f);
        ASSERT_EQ(digits.Digits().size(), c.left);
        const SSoaringDigit& last = *digits.Digits().back();
        ASSERT_NE(last.label, nullptr);
        EXPECT_EQ(last.label->GetText(), L"- 4");
        EXPECT_EQ(last.age, 0.0f) << "the new one shows from its start";
    }
}

// Before the game's set-up gives the numbers their core, and after its release takes it back, a
// number still starts, moves and fades like any other, and draws its icon alone: no label is made
// without a core to make it with.
TEST_F(SoaringDigitsTest, WithoutACoreANumberShowsItsIconOnly)
{
    struct SCoreless { const char* name; bool setThenCleared; } const rows[] = {{"NeverSet", false},
                                                                                {"TakenBack", true}};
    for (const SCoreless& row : rows) {
        SCOPED_TRACE(row.name);
        CSoaringDigits coreless;
        if (row.setThenCleared) {
            coreless.SetCore(core.get());
            coreless.SetCore(nullptr);
        }
        coreless.Add(Vec3(426, 0, 358), Vec3(0, 0, -10000), 8, -120, kNoTarget, 4.0f, 0.05f);
        coreless.AddStill(Vec3(-250, 0, 330), 7, -4, 0.0f, 0.05f);
        ASSERT_EQ(coreless.Digits().size(), 2u);
        for (const auto& d : coreless.Digits()) {
            EXPECT_EQ(d->label, nullptr);
            EXPECT_EQ(d->element, nullptr);
        }
        coreless.Update(0.05f);
        const SSoaringDigit& falling = *coreless.Digits().front();
        EXPECT_LT(falling.position.z, 358.0f);
        coreless.Render();
        EXPECT_EQ(GetSoaringDigitIcon(8)->GetPosition3D(), falling.DrawPoint());
        EXPECT_NEAR(GetSoaringDigitIcon(8)->GetAlpha(), 1.0f - 0.05f * falling.age, 1e-6f);
        for (int i = 0; i < 130 && !coreless.Digits().empty(); ++i) coreless.Update(0.05f);
        EXPECT_TRUE(coreless.Digits().empty()) << "numbers without a label die in their time too";
    }
}
