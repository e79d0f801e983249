// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game headless: a window closed at any point of the module's long
// load ends the run cleanly (the load stops instead of going on with deleted
// objects and released services).
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "qelcore/StringUtil.h"

namespace velmo_test {

class ClosedDuringTheLoad : public ::testing::TestWithParam<int> {};

TEST_P(ClosedDuringTheLoad, EndsWithoutErrors)
{
    rwtest::CGameHarness h;
    ASSERT_EQ(h.Run({.maxFrames = GetParam()}), 0);
    const std::vector<std::wstring> order = {L"Game init [OK].", L"Release No Window Beg.", L"Start game [OK].",
                                             L"GameCore Release OK.", L"WinApp. OK."};
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), order), L"");
    for (const auto& e : h.Entries())
        EXPECT_NE(e.level, qelcore::LogLevel::Error) << qelcore::WideToUtf8(e.text);
}

// Frames into the load: the effects, the image catalogues, the buildings, the shared windows.
INSTANTIATE_TEST_SUITE_P(Frames, ClosedDuringTheLoad, ::testing::Values(8, 15, 40, 90, 140, 160));

} // namespace velmo_test
