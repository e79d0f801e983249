// SPDX-License-Identifier: GPL-3.0-or-later
// Frame-by-frame key and button state: the modes 1 (went down), 2 (held),
// 4 (went up), taps between frames, ClearAllState, virtual keys.
#include <gtest/gtest.h>

#include "qelcore/InputSystem.h"

using namespace qelcore;

namespace {

int g_fakeWindow;

// The three modes of one key as flags, e.g. "12-".
std::string Modes(const CInputSystem& input, int dik) {
    std::string s;
    s += input.IsKey(dik, 1) ? '1' : '-';
    s += input.IsKey(dik, 2) ? '2' : '-';
    s += input.IsKey(dik, 4) ? '4' : '-';
    return s;
}

class InputSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(input.Init(&g_fakeWindow), 0);
        ASSERT_EQ(input.Acquire(), 0);
    }
    CInputSystem input;
};

// Steps: 'D' key down, 'U' key up, 'R' auto-repeat down, '|' a frame's Update.
struct SEdgeCase {
    const char* steps;
    const char* modes;  // after the last step
};

TEST(InputSystem, EdgesAndModesFrameByFrame) {
    const SEdgeCase cases[] = {
        {"D|", "12-"},       // went down this frame, and is held
        {"D||", "-2-"},      // held on the next frame, no new edge
        {"D||U|", "--4"},    // went up
        {"D|U||", "---"},    // the frame after the release
        {"DU|", "1-4"},      // a tap between two updates shows both edges once
        {"DU||", "---"},
        {"D|R|", "-2-"},     // auto-repeat is no new press
        {"D|D|", "-2-"},     // neither is a second down without an up
        {"U|", "---"},       // a release never seen going down is ignored
        {"D|UD|", "124"},    // released and pressed again within one frame
        {"DUDU|", "1-4"},    // two taps in one frame still report each edge once
        {"|", "---"},
    };
    for (const auto& c : cases) {
        CInputSystem input;
        ASSERT_EQ(input.Init(&g_fakeWindow), 0);
        ASSERT_EQ(input.Acquire(), 0);
        for (const char* p = c.steps; *p; ++p) {
            switch (*p) {
            case 'D': input.OnKey(dik::S, true); break;
            case 'U': input.OnKey(dik::S, false); break;
            case 'R': input.OnKey(dik::S, true, true); break;
            case '|': input.Update(); break;
            }
        }
        EXPECT_EQ(Modes(input, dik::S), c.modes) << "steps " << c.steps;
    }
}

// The left button's three modes as flags, as Modes gives a key's.
std::string ButtonModes(const CInputSystem& input) {
    std::string s;
    s += input.IsButton(0, 1) ? '1' : '-';
    s += input.IsButton(0, 2) ? '2' : '-';
    s += input.IsButton(0, 4) ? '4' : '-';
    return s;
}

// Consuming the left button's release spends that click only: its edges go,
// a press still held stays, and a key pressed, the right button held and the
// wheel turned in the same frame still reach whatever reads them later.
// Steps: 'D' left down, 'U' left up, 'C' consume its release, '|' Update.
TEST(InputSystem, ConsumingAReleaseSpendsTheClickAndLeavesTheRest) {
    const SEdgeCase cases[] = {
        {"D||U|C", "---"},    // a click whose press came frames before
        {"DU|C", "---"},      // a tap within one frame: its press goes with it
        {"D|C", "12-"},       // nothing released: nothing to take
        {"D|UD|C", "12-"},    // released and pressed again: the new press stays
        {"D|U|C|", "---"},    // and no release shows a frame later
        {"D|U|C|D|", "12-"},  // the next click comes as usual
        {"D|U|C|D|U|", "--4"},
    };
    for (const auto& c : cases) {
        CInputSystem input;
        ASSERT_EQ(input.Init(&g_fakeWindow), 0);
        ASSERT_EQ(input.Acquire(), 0);
        input.OnMouseButton(1, true);
        for (const char* p = c.steps; *p; ++p) {
            switch (*p) {
            case 'D': input.OnMouseButton(0, true); break;
            case 'U': input.OnMouseButton(0, false); break;
            case 'C': input.ConsumeButtonRelease(0); break;
            case '|':
                input.OnKey(dik::RETURN, true);
                input.OnKey(dik::RETURN, false);
                input.OnMouseWheel(120);
                input.Update();
                break;
            }
        }
        EXPECT_EQ(ButtonModes(input), c.modes) << "steps " << c.steps;
        EXPECT_EQ(Modes(input, dik::RETURN), "1-4") << "the frame's key, steps " << c.steps;
        EXPECT_TRUE(input.IsButton(1, 2)) << "the right button held, steps " << c.steps;
        EXPECT_EQ(input.GetWheel(), 120) << "steps " << c.steps;
        EXPECT_EQ(input.GetKeyStrokes().size(), 1u) << "steps " << c.steps;
    }
}

TEST_F(InputSystemTest, ModeIsAMaskAndOtherKeysStayUp) {
    input.OnKey(dik::GRAVE, true);
    input.Update();
    EXPECT_TRUE(input.IsKey(dik::GRAVE, 1 | 4));
    EXPECT_FALSE(input.IsKey(dik::GRAVE, 4));
    EXPECT_FALSE(input.IsKey(dik::GRAVE, 0));
    EXPECT_FALSE(input.IsKey(dik::B, 1 | 2 | 4));
    EXPECT_FALSE(input.IsKey(-1, 2));
    EXPECT_FALSE(input.IsKey(300, 2));
}

TEST_F(InputSystemTest, ClearAllStateForgetsHeldKeysEdgesAndTheReleaseThatFollows) {
    input.OnKey(dik::LCONTROL, true);
    input.OnMouseButton(0, true);
    input.Update();
    ASSERT_TRUE(input.IsButton(0, 1));
    input.ClearAllState();
    EXPECT_FALSE(input.IsKey(dik::LCONTROL, 2));
    EXPECT_FALSE(input.IsButton(0, 1));
    // The button that was down when the state was cleared comes up: a screen
    // that acts on "went up" must not see a click it never saw start.
    input.OnMouseButton(0, false);
    input.OnKey(dik::LCONTROL, false);
    input.Update();
    EXPECT_FALSE(input.IsButton(0, 4));
    EXPECT_FALSE(input.IsKey(dik::LCONTROL, 4));
    // Events gathered but not yet taken by Update are dropped as well.
    input.OnKey(dik::RETURN, true);
    input.OnText(L"x");
    input.ClearAllState();
    input.Update();
    EXPECT_FALSE(input.IsKey(dik::RETURN, 1 | 2));
    EXPECT_TRUE(input.GetTypedText().empty());
}

TEST_F(InputSystemTest, NothingIsTakenWhileNotAcquired) {
    CInputSystem idle;
    EXPECT_LT(idle.Init(nullptr), 0);
    EXPECT_LT(idle.Acquire(), 0);
    input.OnKey(dik::ESCAPE, true);
    input.UnAcquire();  // also forgets what was gathered
    input.OnKey(dik::B, true);
    input.OnMouseButton(1, true);
    input.OnText(L"abc");
    input.Update();
    EXPECT_FALSE(input.IsKey(dik::ESCAPE, 1));
    EXPECT_FALSE(input.IsKey(dik::B, 1));
    EXPECT_FALSE(input.IsButton(1, 1));
    EXPECT_TRUE(input.GetTypedText().empty());
    ASSERT_EQ(input.Acquire(), 0);
    input.OnKey(dik::B, true);
    input.Update();
    EXPECT_TRUE(input.IsKey(dik::B, 1));
}

TEST_F(InputSystemTest, VirtualKeysNameTheirOwnKeysNotTheScanCodesWithTheSameNumber) {
    struct SCase {
        int dikDown;
        int vk;
        bool expected;
    };
    const SCase cases[] = {
        {dik::LCONTROL, vk::CONTROL, true},  {dik::RCONTROL, vk::CONTROL, true},
        {dik::LCONTROL, 0xA2, true},         {dik::RCONTROL, 0xA2, false},
        {dik::W, vk::CONTROL, false},        // DIK W is 0x11, the number of VK_CONTROL
        {dik::C, vk::DELETE_, false},        // DIK C is 0x2E, the number of VK_DELETE
        {dik::DELETE_, vk::DELETE_, true},   {dik::ESCAPE, vk::ESCAPE, true},
        {dik::F1, vk::F1, true},             {dik::F11, vk::F11, true},
        {dik::RETURN, vk::RETURN, true},     {dik::NUMPADENTER, vk::RETURN, true},
        {dik::A, 'A', true},                 {dik::N1, '1', true},
        {dik::ESCAPE, vk::F1, false},
    };
    for (const auto& c : cases) {
        input.ClearAllState();
        input.OnKey(c.dikDown, true);
        input.Update();
        EXPECT_EQ(input.IsVKey(c.vk, 2), c.expected) << "dik " << c.dikDown << " vk " << c.vk;
        EXPECT_EQ(input.IsVKey(c.vk, 1), c.expected) << "dik " << c.dikDown << " vk " << c.vk;
    }
}

TEST_F(InputSystemTest, ButtonsHaveTheirOwnEdgesAndVirtualKeys) {
    input.OnMouseButton(1, true);
    input.OnMouseButton(0, true);
    input.OnMouseButton(0, false);
    input.Update();
    EXPECT_TRUE(input.IsButton(0, 1));
    EXPECT_TRUE(input.IsButton(0, 4));
    EXPECT_FALSE(input.IsButton(0, 2));
    EXPECT_TRUE(input.IsButton(1, 2));
    EXPECT_TRUE(input.IsVKey(0x02, 2));  // VK_RBUTTON
    EXPECT_FALSE(input.IsButton(2, 1 | 2 | 4));
    EXPECT_FALSE(input.IsButton(8, 2));
}

TEST_F(InputSystemTest, PointerWheelTextAndStrokesChangeOnlyAtUpdate) {
    input.OnMouseMove(100, 200);
    input.OnMouseWheel(120);
    input.OnMouseWheel(120);
    input.OnText(L"Пр");
    input.OnText(L"!");
    input.OnKey(dik::BACK, true);
    input.OnKey(dik::BACK, true, true);
    input.OnKey(dik::BACK, true, true);
    EXPECT_EQ(input.GetMouseX(), 512);  // not before the frame takes them
    EXPECT_TRUE(input.GetTypedText().empty());
    input.Update();
    EXPECT_EQ(input.GetMouseX(), 100);
    EXPECT_EQ(input.GetMouseY(), 200);
    EXPECT_EQ(input.GetWheel(), 240);
    EXPECT_EQ(input.GetTypedText(), L"Пр!");
    EXPECT_EQ(input.GetKeyStrokes(), (std::vector<int>{dik::BACK, dik::BACK, dik::BACK}));
    EXPECT_TRUE(input.IsKey(dik::BACK, 1));
    input.Update();
    EXPECT_EQ(input.GetMouseX(), 100);  // the position stays
    EXPECT_EQ(input.GetWheel(), 0);     // the rest is per frame
    EXPECT_TRUE(input.GetTypedText().empty());
    EXPECT_TRUE(input.GetKeyStrokes().empty());
}

} // namespace
