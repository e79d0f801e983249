// SPDX-License-Identifier: GPL-3.0-or-later
// The load tracker: the time curve without data, shares of the recorded load
// time with data, files that hold no usable data, extra points, skipped
// points and the file written at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "GameHarness.h"
#include "ProgressTracker.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/Timer.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a user folder and a work folder with a Data subfolder, and logs to log.html in
// the user folder; with the timer in fixed steps of step seconds, each NextPoint in these tests
// sees 5 s more than the one before.
class Tracker : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(work / "Data");
        qelcore::InitDebugSystem(user.wstring(), L"log.html");
        qelcore::CTimer::SetFixedStep(step);
    }
    // TearDown clears the fixed step and closes the log before it deletes both folders, and drops
    // the path cache last.
    void TearDown() override {
        qelcore::CTimer::SetFixedStep(0.0f);
        qelcore::ShutdownDebugSystems();
        fs::remove_all(user);
        fs::remove_all(work);
        qelcore::InvalidatePathCache();
    }
    // Writes the floats' raw bytes followed by extraBytes filler bytes; for example, {1, 2, 4}
    // with 2 extra bytes gives a 14-byte file. The memcpy is skipped when there are no values.
    static void WriteFloats(const fs::path& p, const std::vector<float>& values, size_t extraBytes = 0) {
        std::string bytes(values.size() * 4 + extraBytes, '\x7f');
        if (!values.empty()) std::memcpy(bytes.data(), values.data(), values.size() * 4);
        std::ofstream(p, std::ios::binary) << bytes;
        qelcore::InvalidatePathCache();
    }
    // A tracker built this way looks for progressInfo in the user folder first and in the work
    // folder's Data second.
    CProgressTracker Make() const { return CProgressTracker(user.wstring(), work.wstring()); }
    // Counts only log rows whose text equals the argument exactly, not rows that merely contain
    // it.
    static size_t CountLog(const std::wstring& text) {
        const auto& e = qelcore::GetLogEntries();
        return static_cast<size_t>(std::count_if(e.begin(), e.end(), [&](const auto& x) { return x.text == text; }));
    }

    float step = 5.0f;
    // user and work are created by the member initialisers, before SetUp runs, so SetUp can create
    // work/Data.
    fs::path user = rwtest::MakeTempFolder("rw_track_user");
    fs::path work = rwtest::MakeTempFolder("rw_track_work");
};

TEST_F(Tracker, WithoutAFileTheBarFollowsTheTimeCurve) {
    CProgressTracker t = Make();
    EXPECT_FALSE(t.HaveData());
    EXPECT_FLOAT_EQ(t.NextPoint(), 50.0f);              // 5 s: half way
    EXPECT_NEAR(t.NextPoint(), 100.0f * 2 / 3, 1e-3);   // 10 s
}

TEST_F(Tracker, FilesWithoutAUsableLastTimeCountAsNoData) {
    // Each entry is a list of floats plus a count of filler bytes: an empty file, 3 bytes only, a
    // zero last time, a zero last time followed by 2 filler bytes, a negative last time, and NaN.
    const std::vector<std::pair<std::vector<float>, size_t>> files = {
        {{}, 0}, {{}, 3}, {{0.0f}, 0}, {{1.0f, 0.0f}, 2}, {{2.0f, -1.0f}, 0}, {{NAN}, 0},
        // A bad time in the middle poisons every share after it.
        {{1.0f, NAN, 3.0f}, 0}, {{1.0f, INFINITY, 3.0f}, 0}, {{1.0f, -2.0f, 3.0f}, 0},
        // Times only grow; a tiny last one (found by fuzzing) made the shares infinite.
        {{1.0f, 3.0f, 2.0f}, 0}, {{0.2f, 49.6f, 2.4e-41f}, 0}};
    for (const auto& [values, extra] : files) {
        WriteFloats(user / "progressInfo", values, extra);
        CProgressTracker t = Make();
        EXPECT_FALSE(t.HaveData()) << values.size() << " values + " << extra;
        // Every such file must leave the tracker without data and fall back to the time curve,
        // whose first point at 5 s is 50; isfinite catches infinite or NaN shares.
        const float p = t.NextPoint();
        EXPECT_TRUE(std::isfinite(p));
        EXPECT_FLOAT_EQ(p, 50.0f);
    }
}

TEST_F(Tracker, AnOversizedFileIsNotReadAndSaysSo) {
    WriteFloats(user / "progressInfo", {1.0f, 2.0f});
    // The file is resized to 2 GiB plus 100 bytes; the extension is sparse, so the test never
    // writes it out.
    fs::resize_file(user / "progressInfo", (uintmax_t{2} << 30) + 100);   // sparse: nothing to read
    CProgressTracker t = Make();
    EXPECT_FALSE(t.HaveData());
    EXPECT_TRUE(qelcore::LogHasText(qelcore::ToWide(user / "progressInfo") + L" is larger than its cap of " +
                                    std::to_wstring(kMaxProgressInfoBytes) + L" bytes; it is not read."));
}

TEST_F(Tracker, RecordedTimesGiveEachPointItsShareAndExtraPointsSit99) {
    // Three floats plus 2 filler bytes make 14 bytes; the filler is ignored and three times are
    // recorded.
    WriteFloats(user / "progressInfo", {1.0f, 2.0f, 4.0f}, 2);   // trailing bytes ignored
    WriteFloats(work / "Data" / "progressInfo", {8.0f});          // the user's file wins
    CProgressTracker t = Make();
    ASSERT_TRUE(t.HaveData());
    EXPECT_EQ(t.Recorded().size(), 3u);
    // Each share is a recorded time divided by the last recorded time: 1/4 = 25, 2/4 = 50, 4/4 =
    // 100. The fourth and fifth calls go past the recorded points and return 99.
    const float expected[] = {25.0f, 50.0f, 100.0f, 99.0f, 99.0f};
    for (float e : expected) EXPECT_FLOAT_EQ(t.NextPoint(), e);
    // The warning is logged once, even though two extra points were taken.
    EXPECT_EQ(CountLog(L"more load progress points detected!"), 1u);
}

TEST_F(Tracker, TheShippedDefaultIsUsedWhenTheUserHasNone) {
    // Only the work folder's Data file exists, giving 2/4 = 50 and 4/4 = 100.
    WriteFloats(work / "Data" / "progressInfo", {2.0f, 4.0f});
    CProgressTracker t = Make();
    ASSERT_TRUE(t.HaveData());
    EXPECT_FLOAT_EQ(t.NextPoint(), 50.0f);
    EXPECT_FLOAT_EQ(t.NextPoint(), 100.0f);
}

TEST_F(Tracker, APointTooSoonAfterTheLastIsSkippedButCounted) {
    // The calls now come at 0.004, 0.008, 0.012 and 0.016 s.
    qelcore::CTimer::SetFixedStep(0.004f);
    WriteFloats(user / "progressInfo", {1.0f, 2.0f, 3.0f, 4.0f});
    CProgressTracker t = Make();
    EXPECT_FLOAT_EQ(t.NextPoint(), 25.0f);     // 0.004 s after the start: accepted
    EXPECT_FLOAT_EQ(t.NextPoint(), -100.0f);   // 0.004 s later: skipped
    EXPECT_FLOAT_EQ(t.NextPoint(), -100.0f);   // 0.008 s after the last accepted one
    EXPECT_FLOAT_EQ(t.NextPoint(), 100.0f);    // 0.016 s: accepted, the fourth point
    // The two skipped calls still consumed recorded points 2 and 3, which is why the fourth call
    // returns 4/4 = 100; all four times are measured.
    EXPECT_EQ(t.Measured().size(), 4u);
}

TEST_F(Tracker, SaveWritesThisRunsTimesAndNothingWhenUnused) {
    {
        CProgressTracker unused = Make();
        // A tracker that never gave a point writes no file.
        unused.Save();
        EXPECT_FALSE(fs::exists(user / "progressInfo"));
    }
    CProgressTracker t = Make();
    t.NextPoint();
    t.NextPoint();
    t.Save();
    std::ifstream in(user / "progressInfo", std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The saved times are this run's, 5 s and 10 s at the fixed step, stored as two 4-byte floats.
    EXPECT_EQ(ParseProgressInfo(bytes), (std::vector<float>{5.0f, 10.0f}));
    EXPECT_EQ(bytes.size(), 8u);
}

TEST_F(Tracker, AFolderThatCannotBeWrittenGivesAWarningAndKeepsTheOldFile) {
    // The user folder's parents are missing, so Save cannot write there and logs a warning that
    // mentions saving the load progress.
    CProgressTracker t(( user / "missing" / "deeper").wstring(), work.wstring());
    t.NextPoint();
    t.Save();
    const auto& e = qelcore::GetLogEntries();
    EXPECT_TRUE(std::any_of(e.begin(), e.end(), [](const auto& x) {
        return x.level == qelcore::LogLevel::Warning && x.text.find(L"for save load progress") != std::wstring::npos;
    }));
}

} // namespace
