// SPDX-License-Identifier: GPL-3.0-or-later
#include "Blind.h"
#include "LogSourceLine.h"
#include "MessageBoxQueue.h"
#include "ToolkitFixture.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/TextManager.h"

namespace fs = std::filesystem;

namespace {

// Counts callback runs across a test. SetUp resets it, and both the OK and the cancel tests use
// it.
int g_okCalls = 0;
void CountOk() { ++g_okCalls; }

class MessageBoxTest : public tktest::ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        // Box titles and messages are looked up by key in these texts, so they must load before
        // any box is shown.
        ASSERT_GT(core->GetTextManager()->Load(L"DataLoc/Texts/Texts.xml"), 0);
        CMessageBox::SetCore(core.get());
        overlay = std::make_unique<CBlind>(core.get());
        // The boxes dim the screen through this global overlay. It must be set before ShowMessage
        // and cleared only after the boxes are deleted in TearDown.
        g_overlayBlind = overlay.get();
        g_okCalls = 0;
    }
    void TearDown() override
    {
        // Boxes are deleted while the overlay and core they use still exist, so they go before the
        // overlay and the core.
        DeleteMessageBoxes();
        g_overlayBlind = nullptr;
        overlay.reset();
        CMessageBox::ClearCore();
        ToolkitTest::TearDown();
    }
    // One game frame: input and cursor, the overlay, then the boxes.
    void Frame(float dt = 0.02f)
    {
        NextFrame(dt);
        overlay->Update(dt);
        // The overlay is stepped before the boxes, in the same order a game frame uses.
        UpdateMessageBoxes(dt, cursor.get());
    }
    CMessageBox* Head() { return MessageBoxQueue().empty() ? nullptr : MessageBoxQueue().front(); }
    // A press and a release each take their own frame after the move, so the button sees the
    // cursor over it before the click.
    void ClickAt(float px, float py)
    {
        MoveTo(px, py);
        Frame();
        Button(true);
        Frame();
        Button(false);
        Frame();
    }
    std::unique_ptr<CBlind> overlay;
};

} // namespace

TEST_F(MessageBoxTest, TextsComeFromTheKeyAndOkSitsInTheMiddleInModeOne)
{
    ShowMessage(L"NotEnoughMoney", 1);
    ShowMessage(L"DoYouRealyWantToBuyNewAppartment", 0);
    ASSERT_EQ(MessageBoxQueue().size(), 2u);
    CMessageBox* one = MessageBoxQueue()[0];
    CMessageBox* zero = MessageBoxQueue()[1];
    ASSERT_NE(one->m_title, nullptr);
    EXPECT_EQ(one->m_title->GetText(), L"Not enough money");
    EXPECT_EQ(one->m_message->GetText(), L"You do not have enough money for that.");
    EXPECT_EQ(zero->m_title->GetText(), L"New home");
    // In mode 1 the cancel button is never looked up. Mode 0 has one, with cancel at centre + 85,
    // as the cancel test clicks.
    EXPECT_EQ(one->m_cancel, nullptr);          // not looked up in mode 1
    ASSERT_NE(zero->m_cancel, nullptr);
    EXPECT_FLOAT_EQ(one->m_ok->GetPosition3D().x - zero->m_ok->GetPosition3D().x, 85.0f);
}

TEST_F(MessageBoxTest, SlidesInWithAnOvershootAndDimsTheScreen)
{
    // The slide runs from z 700 to 384 but passes 384 on the way: at 0.5 it is at 346, beyond the
    // resting place.
    EXPECT_FLOAT_EQ(CMessageBox::SlideZ(0.0f), 700.0f);
    EXPECT_FLOAT_EQ(CMessageBox::SlideZ(0.5f), 346.0f);
    EXPECT_FLOAT_EQ(CMessageBox::SlideZ(1.0f), 384.0f);
    ShowMessage(L"DayTimeIsOver");
    Frame(0.25f);
    ASSERT_NE(Head(), nullptr);
    // After 0.25 s the fade is 0.5, so fading in takes 0.5 s. The box's alpha follows the fade.
    EXPECT_FLOAT_EQ(Head()->m_fade, 0.5f);
    EXPECT_FLOAT_EQ(Head()->GetPosition3D().z, 346.0f);
    EXPECT_FLOAT_EQ(Head()->GetAlpha(), 0.5f);
    // While a box is open, the overlay is active and aims at alpha 0.5.
    EXPECT_EQ(overlay->m_active, 1);
    EXPECT_EQ(overlay->m_targetAlpha, 0.5f);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Head()->m_fade, 1.0f);
    EXPECT_FLOAT_EQ(Head()->GetPosition3D().z, 384.0f);
    EXPECT_EQ(overlay->m_alpha, 0.5f);   // holds until the box closes
}

TEST_F(MessageBoxTest, OkRunsItsCallbackOnceAndTheNextBoxFollowsOnTheSameFrame)
{
    ShowMessage(L"YouGotNewJob");
    // The callback is set on the top box, here the first one, before the second is queued.
    SetTopMessageBoxOwner(&CountOk);
    ShowMessage(L"YouJustGotLoan");
    CMessageBox* first = Head();
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(NoMessageBoxOpen(), 0);
    // OK stands at the centre column, 70 units below the middle once slid in.
    ClickAt(512.0f, 384.0f + 70.0f);
    EXPECT_EQ(g_okCalls, 1);
    ASSERT_EQ(Head(), first);
    EXPECT_EQ(first->m_closing, 1);
    // A box that is closing ignores further clicks on OK.
    ClickAt(512.0f, 384.0f + 70.0f);   // fading out: no second call
    EXPECT_EQ(g_okCalls, 1);
    CMessageBox* second = MessageBoxQueue().size() > 1 ? MessageBoxQueue()[1] : Head();
    int frames = 0;
    while (Head() != second && frames < 100) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(Head(), second);
    // The next box is stepped on the very frame the first leaves the queue, so its fade has
    // already moved.
    EXPECT_GT(second->m_fade, 0.0f);   // updated on the frame the first went away
    EXPECT_EQ(MessageBoxQueue().size(), 1u);
    EXPECT_EQ(NoMessageBoxOpen(), 0);
}

TEST_F(MessageBoxTest, NoMessageBoxOpenOnlyAfterTheFadeOut)
{
    ShowMessage(L"YouAreNotHungry");
    for (int i = 0; i < 40; ++i) Frame();
    ClickAt(512.0f, 454.0f);
    ASSERT_EQ(Head()->m_closing, 1);
    int frames = 0;
    while (!NoMessageBoxOpen() && frames < 100) {
        ASSERT_GE(Head()->m_fade, 0.0f);
        Frame();
        ++frames;
    }
    EXPECT_EQ(NoMessageBoxOpen(), 1);
    // Fading out runs at 4 per second, so 0.25 s takes at least 12 frames of 0.02 s.
    // NoMessageBoxOpen turns 1 only after that.
    EXPECT_GE(frames, 12);   // 0.25 s at 4 per second, 0.02 s frames
    EXPECT_EQ(overlay->GetVisible(), 0);
    EXPECT_LT(overlay->m_alpha, 0.5f);   // the dimming lifts with the box
}

TEST_F(MessageBoxTest, CancelRunsOnlyTheCancelCallback)
{
    ShowMessage(L"DoYouRealyWantToBuyNewAppartment", 0);
    // Only the cancel callback is set; OK has none, so the count shows which button ran.
    Head()->m_onCancel = &CountOk;
    SetTopMessageBoxOwner(nullptr);
    for (int i = 0; i < 40; ++i) Frame();
    ClickAt(512.0f + 85.0f, 454.0f);
    EXPECT_EQ(g_okCalls, 1);
    EXPECT_EQ(Head()->m_closing, 1);
}

// A layout that cannot be loaded must not block the queue.
TEST_F(MessageBoxTest, BoxWithoutItsLayoutIsDroppedAndLaterBoxesShow)
{
    const auto game = fs::current_path();
    // Running from the test's own directory hides Data\Velmo\XMLs\MessageBox.xml, so the box
    // cannot load its layout.
    fs::current_path(dir);
    const size_t before = qelcore::GetLogEntries().size();
    ShowMessage(L"NotEnoughMoney");
    fs::current_path(game);
    // The failed box is dropped, and its path is logged from ErrorAddFileAndLine.
    EXPECT_EQ(NoMessageBoxOpen(), 1);
    bool logged = false;
    const auto& log = qelcore::GetLogEntries();
    for (size_t i = before; i < log.size(); ++i)
        logged = logged || (log[i].text == L"Data\\Velmo\\XMLs\\MessageBox.xml" &&
                            rwtest::FiledAt(log[i], "ErrorAddFileAndLine"));
    EXPECT_TRUE(logged);
    // With the layout reachable again, a new box opens normally.
    ShowMessage(L"NotEnoughMoney");
    EXPECT_EQ(NoMessageBoxOpen(), 0);
}

// A plain TEST has no fixture, so no core is set. Both calls log instead of opening a box.
TEST(MessageBoxNoCore, ShowMessageWithoutACoreLogs)
{
    CMessageBox::ClearCore();
    const size_t before = qelcore::GetLogEntries().size();
    ShowMessage(L"NotEnoughMoney");
    ShowMessageText(L"a", L"b");
    const auto& log = qelcore::GetLogEntries();
    ASSERT_EQ(log.size(), before + 2);
    EXPECT_EQ(log[before].text, L"gCore is NULL!");
    // Each row names the call that filed it; the two calls file from their own lines.
    EXPECT_TRUE(rwtest::FiledAt(log[before], "ErrorAddFileAndLine")) << rwtest::SourceLineOf(log[before]);
    EXPECT_TRUE(rwtest::FiledAt(log[before + 1], "ErrorAddFileAndLine")) << rwtest::SourceLineOf(log[before + 1]);
    EXPECT_NE(log[before].line, log[before + 1].line);
    EXPECT_EQ(NoMessageBoxOpen(), 1);
}
