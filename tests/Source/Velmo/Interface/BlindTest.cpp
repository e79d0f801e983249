// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Blind.h"
#include "GameHarness.h"
#include "SoaringDigits.h"
#include "qelcore/Log.h"

namespace {

// Every fake screen appends to this one shared list, so the order of hooks across all screens in a
// run can be checked as a whole. SetUp empties it before each test.
std::vector<std::string> g_calls;

// A screen that logs every curtain hook as "<name>:<hook>" and flips its closed flag.
class CFakeScreen : public ICurtainTarget {
public:
    CFakeScreen(std::string name, int closed) : m_name(std::move(name)), m_closed(closed) {}
    // The curtain reads this flag to choose each slot's hooks. As these tests expect, 1 gets the
    // showing hooks, 0 gets the hiding hooks, and any other value (see the flag-7 test) gets none.
    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override { Log("show"); m_closed = 0; }
    void CurtainHide() override { Log("hide"); m_closed = 1; }
    // Load and unload log their argument, so the expected strings read "load2" and "unload2". Both
    // return 0.
    int CurtainLoad(int f) override { Log("load" + std::to_string(f)); return 0; }
    int CurtainUnLoad(int f) override { Log("unload" + std::to_string(f)); return 0; }
    void CurtainShowFinal() override { Log("showFinal"); m_closed = 0; }
    void CurtainHideFinal() override { Log("hideFinal"); m_closed = 1; }
    void CurtainShowWithMenuMusic() override { Log("showMusic"); m_closed = 0; }
    void CurtainHideWithGameMusic() override { Log("hideMusic"); m_closed = 1; }
    void CurtainCreateInterface() override { Log("create"); }
    void CurtainVisit() override { Log("visit"); m_closed = 0; }
    void CurtainLeave() override { Log("leave"); m_closed = 1; }
    // The "<name>:" prefix keeps calls from different screens apart in the shared log.
    void Log(const std::string& what) { g_calls.push_back(m_name + ":" + what); }
    std::string m_name;
    int m_closed;
};

// Runs n updates of dt each. With the default of 0.02 s, 20 frames cover 0.4 s of curtain time.
void Frames(CBlind& b, int n, float dt = 0.02f)
{
    for (int i = 0; i < n; ++i) b.Update(dt);
}

class BlindTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    // Built with nullptr. The fixture builds a fresh curtain for every test.
    CBlind blind{nullptr};
};

} // namespace

TEST_F(BlindTest, FadesInHoldsTogglesAndFadesOut)
{
    CFakeScreen form("form", 1);
    blind.m_slots[CBlind::kSlotForm] = &form;
    blind.Start(1.0f, 7.0f, 0.1f, nullptr);
    // A started run begins at alpha 0.0001, not 0.
    EXPECT_FLOAT_EQ(blind.m_alpha, 0.0001f);
    // 0.0001 + 7 × 0.1 = 0.7001 is still below the target of 1.0, so no hooks run yet.
    blind.Update(0.1f);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(blind.GetVisible(), 1);
    // 0.7001 + 0.7 would be 1.4001. It is clamped to exactly 1.0, which is why the test uses
    // EXPECT_EQ rather than a tolerance.
    Frames(blind, 1, 0.1f);   // reaches the target alpha
    EXPECT_EQ(blind.m_alpha, 1.0f);
    Frames(blind, 1, 0.05f);  // holding
    EXPECT_TRUE(g_calls.empty());
    // The time held so far is 0.05 + 0.06 = 0.11, which passes the hold of 0.1. The form's flag is
    // 1, so it gets show and then load2. Its slot is emptied and the opening begins.
    Frames(blind, 1, 0.06f);  // hold runs out: toggle
    EXPECT_EQ(g_calls, (std::vector<std::string>{"form:show", "form:load2"}));
    EXPECT_EQ(blind.m_slots[CBlind::kSlotForm], nullptr);
    EXPECT_EQ(blind.m_opening, 1);
    // Opening drops alpha at the same rate: 1.0 − 0.7 = 0.3.
    Frames(blind, 1, 0.1f);
    EXPECT_NEAR(blind.m_alpha, 0.3f, 1e-5f);
    EXPECT_EQ(blind.m_active, 1);
    // 0.3 − 0.7 = −0.4 is clamped to 0, and the run ends on this frame.
    Frames(blind, 1, 0.1f);   // drops below 0 on this frame
    EXPECT_EQ(blind.m_alpha, 0.0f);
    EXPECT_EQ(blind.m_active, 0);
    // Visibility is only read after one more update at dt 0, once the run has ended.
    blind.Update(0.0f);
    EXPECT_EQ(blind.GetVisible(), 0);

    // The same form filled again on the next run is closed.
    g_calls.clear();
    // CurtainShow set the form's flag to 0, so this run hides and unloads it instead.
    blind.m_slots[CBlind::kSlotForm] = &form;
    blind.Start(1.0f, 7.0f, 0.1f, nullptr);
    Frames(blind, 20);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"form:hide", "form:unload2"}));
}

TEST_F(BlindTest, RefusedStartKeepsThePrefilledSlots)
{
    CFakeScreen a("a", 1), place("place", 1);
    // A hold of −1 keeps the curtain waiting at its target, so it stays busy.
    blind.Start(1.0f, 7.0f, -1.0f, nullptr);
    Frames(blind, 3, 0.025f);
    ASSERT_GT(blind.m_alpha, 0.0f);
    blind.m_slots[CBlind::kSlotBooty] = &a;
    // The curtain is mid-run, so this start is dropped whole. The place slot stays empty, the
    // booty slot keeps its pointer, and the hold stays −1.
    blind.Start(1.0f, 7.0f, 0.1f, &place);   // busy: dropped
    EXPECT_EQ(blind.m_slots[CBlind::kSlotPlace], nullptr);
    EXPECT_EQ(blind.m_slots[CBlind::kSlotBooty], &a);
    EXPECT_EQ(blind.m_hold, -1.0f);
}

// Filling and starting is one step: a busy curtain takes none of the slots (so they cannot toggle
// with a later, unrelated run); an idle one takes them all and runs them.
TEST_F(BlindTest, FillAndStartTakesTheSlotsOnlyWhenItStarts)
{
    CFakeScreen network("network", 0), won("won", 1), other("other", 1);
    blind.m_slots[CBlind::kSlotBooty] = &other;
    blind.Start(1.0f, 7.0f, -1.0f, nullptr);
    Frames(blind, 2);
    // The curtain is busy from the earlier start, so FillAndStart returns false and writes neither
    // slot.
    EXPECT_FALSE(blind.FillAndStart({{CBlind::kSlotPacebook, &network}, {CBlind::kSlotYouWin, &won}}, 1.0f, 7.0f,
                                    0.1f));
    EXPECT_EQ(blind.m_slots[CBlind::kSlotPacebook], nullptr);
    EXPECT_EQ(blind.m_slots[CBlind::kSlotYouWin], nullptr);
    EXPECT_EQ(blind.m_hold, -1.0f);

    // ResetClear makes the curtain idle, so the next fill is accepted. The booty slot is emptied
    // by hand so that `other` cannot appear in the log from that slot.
    blind.ResetClear();
    blind.m_slots[CBlind::kSlotBooty] = nullptr;
    g_calls.clear();
    // The entry for index 99 adds no hooks for `other` to the log. Network (flag 0) is hidden, and
    // won (flag 1) is shown.
    EXPECT_TRUE(blind.FillAndStart({{CBlind::kSlotPacebook, &network}, {CBlind::kSlotYouWin, &won}, {99, &other}},
                                   1.0f, 7.0f, 0.1f));
    Frames(blind, 20);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"network:hide", "network:unload2", "won:show", "won:load2"}));
}

TEST_F(BlindTest, AnOpeningThatLandsExactlyOnZeroEnds)
{
    // A target of 0.5 at rate 2 with dt 1/32 adds 0.0625 per frame. After 100 frames alpha is held
    // at 0.5 with no end to the hold.
    blind.Start(0.5f, 2.0f, -1.0f, nullptr);
    Frames(blind, 100, 1.0f / 32.0f);
    ASSERT_EQ(blind.m_alpha, 0.5f);
    blind.StartOpening(2.0f);
    // These values are exact in binary, so alpha reaches 0.0 exactly rather than passing below it.
    // The run must still end.
    Frames(blind, 8, 1.0f / 32.0f);   // 0.5 - 8 x 0.0625 = 0 exactly
    EXPECT_EQ(blind.m_alpha, 0.0f);
    EXPECT_EQ(blind.m_active, 0);
    EXPECT_EQ(blind.m_opening, 0);
}

TEST_F(BlindTest, HoldMinusOneWaitsForStartOpeningAndRunsNoSlots)
{
    CFakeScreen a("a", 1);
    blind.m_slots[CBlind::kSlotPacebook] = &a;
    blind.Start(0.5f, 2.0f, -1.0f, nullptr);
    // 500 frames, or 10 s, never end a hold of −1: alpha sits at 0.5 and no hook runs.
    Frames(blind, 500);
    EXPECT_EQ(blind.m_alpha, 0.5f);
    EXPECT_TRUE(g_calls.empty());
    // Opening a run that had a hold of −1 ends it without toggling any slot, so the pacebook slot
    // keeps its pointer.
    blind.StartOpening(2.0f);
    Frames(blind, 100);
    EXPECT_EQ(blind.m_active, 0);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(blind.m_slots[CBlind::kSlotPacebook], &a);
}

TEST_F(BlindTest, SlotOrderAndHooksOfEverySlot)
{
    std::vector<std::unique_ptr<CFakeScreen>> screens;
    for (int i = 0; i < CBlind::kSlotCount; ++i) {
        screens.push_back(std::make_unique<CFakeScreen>(std::to_string(i), 1));
        // Slot i holds screen i, and every flag is 1, so each slot gets its opening hooks.
        blind.m_slots[i] = screens.back().get();
    }
    // Rate 100 at 0.02 s adds 2 per frame, so alpha reaches 1 on the first frame. The hold of 0.01
    // is spent on the next frame, and five frames are enough for the toggle. The place argument is
    // screens[0] again.
    blind.Start(1.0f, 100.0f, 0.01f, screens[0].get());
    Frames(blind, 5);
    // As expected here: slot 0 gets create and visit, and slot 1 gets visit. Slots 5 and 6 show
    // without loading. Slot 12 uses the Final variant, and slot 13 only switches music. Slot 15
    // runs before slot 14.
    const std::vector<std::string> opened = {
        "0:create", "0:visit", "0:load2", "1:visit", "1:load2", "2:show", "2:load2", "3:show", "3:load2",
        "4:show", "4:load2", "5:show", "6:show", "7:show", "7:load2", "8:show", "8:load2", "9:show", "9:load2",
        "10:show", "10:load2", "11:show", "11:load2", "12:showFinal", "12:load2", "13:showMusic",
        "15:show", "15:load2", "14:show", "14:load2"};
    EXPECT_EQ(g_calls, opened);

    g_calls.clear();
    // Opening at 2 per frame brings alpha to 0 within these frames.
    Frames(blind, 10);
    ASSERT_EQ(blind.m_alpha, 0.0f);
    // Toggling emptied every slot, so they are filled again. Every flag is now 0, so the same
    // slots get their closing hooks.
    for (int i = 0; i < CBlind::kSlotCount; ++i) blind.m_slots[i] = screens[static_cast<size_t>(i)].get();
    blind.Start(1.0f, 100.0f, 0.01f, screens[0].get());
    Frames(blind, 5);
    const std::vector<std::string> closed = {
        "0:leave", "0:unload2", "1:leave", "1:unload2", "2:hide", "2:unload2", "3:hide", "3:unload2",
        "4:hide", "4:unload2", "5:hide", "5:unload2", "6:hide", "7:hide", "7:unload2", "8:hide", "8:unload2",
        "9:hide", "9:unload2", "10:hide", "10:unload2", "11:hide", "11:unload2", "12:hideFinal", "12:unload2",
        "13:hideMusic", "15:hide", "15:unload2", "14:hide", "14:unload2"};
    EXPECT_EQ(g_calls, closed);
}

TEST_F(BlindTest, OtherFlagValuesLeaveTheTargetButClearTheSlot)
{
    CFakeScreen odd("odd", 7);
    blind.m_slots[CBlind::kSlotYouWin] = &odd;
    // With flag 7 the slot runs no hook, yet it is still emptied at the toggle.
    blind.Start(1.0f, 100.0f, 0.01f, nullptr);
    Frames(blind, 5);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(blind.m_slots[CBlind::kSlotYouWin], nullptr);
}

TEST_F(BlindTest, ClosingTheCityMapClearsTheOverlayForGood)
{
    CBlind overlay(nullptr);
    // The closing of the main-frame slot reaches the overlay through this global. It is reset at
    // the end so later tests do not see a dangling pointer.
    g_overlayBlind = &overlay;
    // The overlay is held at 0.85 with a hold of −1, as a standing dimming.
    overlay.Start(0.85f, 8.0f, -1.0f, nullptr);
    Frames(overlay, 30);
    ASSERT_EQ(overlay.m_alpha, 0.85f);
    CFakeScreen map("map", 0);
    blind.m_slots[CBlind::kSlotMainFrame] = &map;
    blind.Start(1.0f, 100.0f, 0.01f, nullptr);
    Frames(blind, 5);
    // Flag 0 means the map is hidden, and hiding it takes the overlay down at once: alpha 0, idle,
    // not opening.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"map:hide", "map:unload2"}));
    EXPECT_EQ(overlay.m_alpha, 0.0f);
    EXPECT_EQ(overlay.m_opening, 0);
    EXPECT_EQ(overlay.m_active, 0);
    EXPECT_EQ(overlay.GetAlpha(), 0.0f);
    // Further frames do not bring the overlay back.
    Frames(overlay, 10);
    EXPECT_EQ(overlay.m_alpha, 0.0f);
    EXPECT_EQ(overlay.GetVisible(), 0);
    // Idle again: a new start is accepted.
    overlay.Start(0.5f, 2.0f, -1.0f, nullptr);
    EXPECT_EQ(overlay.m_active, 1);
    g_overlayBlind = nullptr;
}

// A place that dims the screen behind its first-visit note as it opens, in the same run that closes the map.
class CDimmingPlace : public CFakeScreen {
public:
    // Flag 1, so the opening run visits this place.
    CDimmingPlace() : CFakeScreen("place", 1) {}
    void CurtainVisit() override
    {
        CFakeScreen::CurtainVisit();
        // The dimming goes up during the place's visit, which comes before the map's hide in the
        // same toggle. The hide does not take this dimming down.
        if (g_overlayBlind) g_overlayBlind->ShowAtAlpha(0.5f);
    }
};

TEST_F(BlindTest, ADimmingTheOpenedPlacePutsUpOutlivesTheMapsCloseUntilItIsOpened)
{
    CBlind overlay(nullptr);
    g_overlayBlind = &overlay;
    CDimmingPlace place;
    CFakeScreen map("map", 0);
    blind.m_slots[CBlind::kSlotMainFrame] = &map;
    blind.Start(1.0f, 100.0f, 0.01f, &place);
    Frames(blind, 5);
    // Here the place's hooks run before the map's hooks in the same toggle.
    ASSERT_EQ(g_calls, (std::vector<std::string>{"place:create", "place:visit", "place:load2", "map:hide",
                                                 "map:unload2"}));
    // Both curtains advance together for 2 s.
    for (int i = 0; i < 100; ++i) {   // the curtain opens over the place; the dimming stands
        blind.Update(0.02f);
        overlay.Update(0.02f);
    }
    EXPECT_EQ(blind.m_active, 0);
    EXPECT_EQ(overlay.m_alpha, 0.5f);
    EXPECT_EQ(overlay.GetVisible(), 1);
    // The note's end opens it.
    overlay.StartOpening(2.0f);
    Frames(overlay, 20);
    EXPECT_EQ(overlay.m_active, 0);
    EXPECT_EQ(overlay.GetVisible(), 0);
    g_overlayBlind = nullptr;
}

// A dimming shown after a timed run (a hold of 0.1 spent), or while a run opens, stays until it is opened.
TEST_F(BlindTest, ShowAtAlphaHoldsWhateverRunCameBefore)
{
    // Each row first runs part of a timed curtain, then shows a dimming on top of it.
    struct SShowAtAlphaHoldRow {
        const char* what;
        int framesAfterStart;   // of a (1.0, 7.0, 0.1) run before the dimming is shown
    };
    // At 0.02 s per frame, 60 frames is 1.2 s, which ends the whole run. 14 frames leaves it
    // opening. 0 frames never starts it.
    const SShowAtAlphaHoldRow rows[] = {{"the run over", 60}, {"the run opening", 14}, {"never started", 0}};
    for (const SShowAtAlphaHoldRow& row : rows) {
        SCOPED_TRACE(row.what);
        CBlind overlay(nullptr);
        if (row.framesAfterStart > 0) {
            overlay.Start(1.0f, 7.0f, 0.1f, nullptr);
            Frames(overlay, row.framesAfterStart);
        }
        // ShowAtAlpha replaces whatever state the run was in. The 100 frames that follow do not
        // move alpha off 0.5.
        overlay.ShowAtAlpha(0.5f);
        Frames(overlay, 100);
        EXPECT_EQ(overlay.m_alpha, 0.5f);
        EXPECT_EQ(overlay.GetVisible(), 1);
        overlay.StartOpening(2.0f);
        Frames(overlay, 20);
        EXPECT_EQ(overlay.m_active, 0);
    }
}

// A dimming the map's close cleared, whose owner's end then asks to open it.
TEST_F(BlindTest, OpeningACurtainThatIsAlreadyClearLeavesItIdle)
{
    CBlind overlay(nullptr);
    overlay.ShowAtAlpha(0.5f);
    // ResetClear takes the dimming down before its owner asks for the opening.
    overlay.ResetClear();
    // Opening a curtain that is already clear leaves it idle at alpha 0, without going negative.
    overlay.StartOpening(2.0f);
    Frames(overlay, 10);
    EXPECT_EQ(overlay.m_opening, 0);
    EXPECT_EQ(overlay.m_active, 0);
    EXPECT_EQ(overlay.m_alpha, 0.0f);
    // Opening a curtain that never started sets no opening state either.
    blind.StartOpening(2.0f);   // never started
    EXPECT_EQ(blind.m_opening, 0);
    blind.Start(1.0f, 7.0f, 0.1f, nullptr);   // and a new start is taken
    EXPECT_EQ(blind.m_active, 1);
}

TEST_F(BlindTest, StartOpeningDuringClosingReversesAndStartWithTargetsFillsTwoSlots)
{
    CFakeScreen form("form", 1), chooser("chooser", 0);
    // Fills the form and choose-body slots, then starts in one call.
    blind.StartWithTargets(&form, &chooser, 1.0f, 7.0f, 0.1f);
    EXPECT_EQ(blind.m_slots[CBlind::kSlotForm], &form);
    EXPECT_EQ(blind.m_slots[CBlind::kSlotChooseBody], &chooser);
    Frames(blind, 3);
    const float reached = blind.m_alpha;
    // Reverses the run while it is still closing. The next update lowers alpha below the level it
    // had reached.
    blind.StartOpening(7.0f);
    blind.Update(0.02f);
    EXPECT_LT(blind.m_alpha, reached);
}

TEST_F(BlindTest, ShowAtAlphaAndRenderWithAlphaRestore)
{
    // ShowAtAlpha sets alpha, the target and visibility at once, without any frame.
    blind.ShowAtAlpha(0.6f);
    EXPECT_EQ(blind.m_alpha, 0.6f);
    EXPECT_EQ(blind.m_targetAlpha, 0.6f);
    EXPECT_EQ(blind.GetVisible(), 1);
    CBlind hidden(nullptr);
    hidden.SetAlpha(0.2f);
    hidden.SetVisible(0);
    // RenderWithAlpha draws with a temporary alpha and visibility, then puts back both the earlier
    // alpha (0.2) and the hidden state.
    hidden.RenderWithAlpha(0.5f);
    EXPECT_EQ(hidden.GetAlpha(), 0.2f);
    EXPECT_EQ(hidden.GetVisible(), 0);
}

// A number that rose just before a screen change floats on to its end: neither
// the screen curtain, the overlay's curtain nor another one cuts it short.
TEST_F(BlindTest, AScreenChangeLeavesTheFloatingNumbersToFloatOn)
{
    const qelmath::Vec3 noTarget(0.0f, -1.0f, 0.0f);
    enum EAs { kScreenCurtain, kOverlay, kNeither };
    struct Case { EAs as; size_t left; };
    // Each case registers the test curtain differently: as the screen curtain, as the overlay, or
    // as neither. In every case one number must remain.
    for (const Case c : {Case{kScreenCurtain, 1}, Case{kOverlay, 1}, Case{kNeither, 1}}) {
        g_soaringDigits.Clear();
        g_soaringDigits.Add(qelmath::Vec3(0, 0, 0), qelmath::Vec3(0, 0, 0), 8, 0, noTarget, 0.0f, 0.01f);
        // The form slot holds a flag-0 screen, so this run closes a screen while the number
        // floats.
        g_blind = c.as == kScreenCurtain ? &blind : nullptr;
        g_overlayBlind = c.as == kOverlay ? &blind : nullptr;
        CFakeScreen place("place", 0);
        blind.m_slots[CBlind::kSlotForm] = &place;
        blind.Start(1.0f, 7.0f, 0.1f, nullptr);
        Frames(blind, 20);
        EXPECT_EQ(g_soaringDigits.Digits().size(), c.left) << c.as;
        // Ends the run so the next case starts with an idle curtain.
        Frames(blind, 40);
    }
    g_blind = nullptr;
    g_overlayBlind = nullptr;
    g_soaringDigits.Clear();
}

// Each screen the curtain shows leaves a line of the program's memory in the
// log, after the screens it closed let theirs go; a closed one and the menu
// music's switch leave none.
TEST_F(BlindTest, EachScreenShownLogsTheMemoryOnce)
{
    // The debug log goes to a temporary folder that is removed before the assertions. A failure
    // then still leaves nothing behind.
    const std::filesystem::path folder = rwtest::MakeTempFolder("blindlog");
    ASSERT_TRUE(qelcore::InitDebugSystem(folder.wstring(), L"log.html"));
    // Place has flag 0, so it is hidden and logs no line. Map and network have flag 1 and are
    // shown, so each logs one line. Music only switches music and logs none.
    CFakeScreen place("place", 0), map("map", 1), network("network", 1), music("music", 1);
    blind.m_slots[CBlind::kSlotPlace] = &place;
    blind.m_slots[CBlind::kSlotMainFrame] = &map;
    blind.m_slots[CBlind::kSlotPacebook] = &network;
    blind.m_slots[CBlind::kSlotMenuMusic] = &music;
    blind.Start(1.0f, 100.0f, 0.01f, nullptr);
    Frames(blind, 5);
    // Shutting the debug system down before the file is read leaves every line in it.
    qelcore::ShutdownDebugSystems();
    std::ifstream in(folder / "log.html", std::ios::binary);
    const std::string html((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove_all(folder);
    std::vector<std::string> lines;
    // Takes each "Memory with …" entry up to its " shown: " marker. The expected list fixes both
    // the count and the order of the lines.
    for (size_t at = html.find("Memory with "); at != std::string::npos; at = html.find("Memory with ", at + 1))
        lines.push_back(html.substr(at, html.find(" shown: ", at) - at));
    EXPECT_EQ(lines, (std::vector<std::string>{"Memory with the city map", "Memory with the network"})) << html;
    // Both figures are there, in megabytes.
    const size_t first = html.find("the city map shown: resident ");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(html.find(" MB, peak ", first), std::string::npos);
}
