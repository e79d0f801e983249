// SPDX-License-Identifier: GPL-3.0-or-later
// A screen left to the curtain: the first opening makes it once, inside a
// file-system load, with the slot's own calls; the closing and the next
// openings go to the made screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Blind.h"
#include "DeferredScreen.h"
#include "qelfile/FileSystem.h"

namespace {

// Holds the names of CLoggedScreen's calls in the order they came. SetUp clears it, so each case
// checks only its own calls.
std::vector<std::string> g_screenCalls;

class CLoggedScreen : public ICurtainTarget {
public:
    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override { Log("show", 0); }
    void CurtainHide() override { Log("hide", 1); }
    int CurtainLoad(int f) override { Log("load" + std::to_string(f), m_closed); return 1; }
    int CurtainUnLoad(int f) override { Log("unload" + std::to_string(f), m_closed); return 1; }
    void CurtainShowFinal() override { Log("showFinal", 0); }
    void CurtainHideFinal() override { Log("hideFinal", 1); }
    void CurtainShowWithMenuMusic() override { Log("showMusic", 0); }
    void CurtainHideWithGameMusic() override { Log("hideMusic", 1); }
    void CurtainCreateInterface() override { Log("create", m_closed); }
    void CurtainVisit() override { Log("visit", 0); }
    void CurtainLeave() override { Log("leave", 1); }
    // Every call is recorded, then m_closed is set. Opening calls set it to 0, closing calls set
    // it to 1, and load, unload and create pass the current value so it is unchanged.
    void Log(const std::string& what, int closed) { g_screenCalls.push_back(what); m_closed = closed; }
    int m_closed = 1;
};

CLoggedScreen g_screen;
qelfile::CFileSystem g_files;
int g_makes = 0;
int g_madeWithArg = -1;
bool g_madeInLoad = false;

// This is the factory handed to Defer. It counts the makes, keeps the argument it got, and records
// whether the file system was in the middle of a load at that moment.
ICurtainTarget* MakeScreen(int arg)
{
    ++g_makes;
    g_madeWithArg = arg;
    g_madeInLoad = g_files.Loading();
    return &g_screen;
}

// One slot-target pair is filled and started. Up to 400 frames of 0.02 then run, eight simulated
// seconds, waiting for m_active to drop to 0.
void RunCurtain(CBlind& blind, int slot, ICurtainTarget* target)
{
    ASSERT_TRUE(blind.FillAndStart({{slot, target}}, 1.0f, 7.0f, 0.1f));
    for (int i = 0; i < 400 && blind.m_active; ++i) blind.Update(0.02f);
    ASSERT_EQ(blind.m_active, 0) << "the curtain never opened again";
}

struct SCase {
    const char* name;
    int slot;
    std::vector<std::string> opening, closing;
};

// For each curtain slot, the calls the screen should receive when it opens and when it closes, in
// order.
const SCase kCases[] = {
    {"Form", CBlind::kSlotPacebook, {"show", "load2"}, {"hide", "unload2"}},
    {"Final", CBlind::kSlotFinal, {"showFinal", "load2"}, {"hideFinal", "unload2"}},
    {"MenuMusic", CBlind::kSlotMenuMusic, {"showMusic"}, {"hideMusic"}},
    {"Place", CBlind::kSlotPlace, {"create", "visit", "load2"}, {"leave", "unload2"}},
};

class DeferredScreen : public ::testing::TestWithParam<SCase> {
protected:
    // The globals are shared by every case, so each one starts with a closed screen, no makes and
    // no recorded argument.
    void SetUp() override
    {
        g_screenCalls.clear();
        g_screen.m_closed = 1;
        g_makes = 0;
        g_madeWithArg = -1;
        g_madeInLoad = false;
    }
    CBlind blind{nullptr};
    CDeferredScreen deferred;
};

} // namespace

TEST_P(DeferredScreen, TheFirstOpeningMakesItInALoadAndLaterCallsGoToTheScreen)
{
    const SCase& c = GetParam();
    deferred.Defer(&MakeScreen, 3, &g_files);
    // Before the make, the deferred object is its own target and reports closed.
    EXPECT_EQ(deferred.Target(), &deferred);
    EXPECT_EQ(deferred.GetCurtainClosed(), 1);
    EXPECT_EQ(g_makes, 0);

    RunCurtain(blind, c.slot, deferred.Target());
    EXPECT_EQ(g_makes, 1);
    EXPECT_EQ(g_madeWithArg, 3);
    EXPECT_TRUE(g_madeInLoad) << "made outside a file-system load";
    EXPECT_FALSE(g_files.Loading()) << "the load was left open";
    EXPECT_EQ(g_screenCalls, c.opening);
    EXPECT_EQ(deferred.Made(), &g_screen);
    EXPECT_EQ(deferred.Target(), &g_screen);
    EXPECT_EQ(deferred.GetCurtainClosed(), 0);

    g_screenCalls.clear();
    // The screen is now open, so the second run closes it with the slot's closing calls. The third
    // run opens it again with the opening calls, without a second make.
    RunCurtain(blind, c.slot, deferred.Target());
    EXPECT_EQ(g_screenCalls, c.closing);
    g_screenCalls.clear();
    RunCurtain(blind, c.slot, deferred.Target());
    EXPECT_EQ(g_screenCalls, c.opening);
    EXPECT_EQ(g_makes, 1) << "made again";
}

INSTANTIATE_TEST_SUITE_P(Slots, DeferredScreen, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeferredScreen, ClosingCallsBeforeTheScreenExistsMakeNothingAndResetForgetsIt)
{
    // With nothing deferred there is no target and nothing to make.
    EXPECT_EQ(deferred.Target(), nullptr) << "nothing deferred, nothing to open";
    EXPECT_EQ(deferred.Make(), nullptr);
    deferred.Defer(&MakeScreen, 0, nullptr);
    // Closing calls on a screen that does not exist yet are ignored and make nothing, and the
    // unload reports 0. Make then builds the screen once and returns the same one afterwards.
    deferred.CurtainHide();
    deferred.CurtainHideFinal();
    deferred.CurtainHideWithGameMusic();
    deferred.CurtainLeave();
    EXPECT_EQ(deferred.CurtainUnLoad(2), 0);
    EXPECT_EQ(g_makes, 0);
    EXPECT_TRUE(g_screenCalls.empty());
    EXPECT_EQ(deferred.Make(), &g_screen);
    EXPECT_EQ(deferred.Make(), &g_screen);
    EXPECT_EQ(g_makes, 1);
    deferred.Reset();
    EXPECT_FALSE(deferred.Deferred());
    EXPECT_EQ(deferred.Target(), nullptr);
    EXPECT_EQ(deferred.Made(), nullptr);
}
