// SPDX-License-Identifier: GPL-3.0-or-later
#include "BarFixture.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"

namespace {

// LoadedBar loads the Plain() description and its effects into a new bar.
class BarTest : public tktest::BarTest {
protected:
    std::unique_ptr<CBar> LoadedBar()
    {
        auto bar = std::make_unique<CBar>(core.get());
        bar->LoadAndReset(Description(Plain()));
        bar->LoadEffects();
        return bar;
    }
};

} // namespace

TEST_F(BarTest, LoadsTheDescriptionAndRecordsPartOffsets)
{
    auto bar = LoadedBar();
    EXPECT_EQ(bar->m_maximum, 100.0f);
    EXPECT_EQ(bar->GetProgress(), 40.0f);
    ASSERT_NE(bar->m_pruning, nullptr);
    EXPECT_EQ(bar->m_pruningOffset, qelmath::Vec3(140, 200, -300));
    // The hint text is looked up from the group and key in the description.
    EXPECT_EQ(bar->m_hintText, L"Not enough money");
    EXPECT_EQ(bar->m_soundUp, L"BarUp");
    ASSERT_NE(bar->m_increase, nullptr);
    ASSERT_NE(bar->m_decrease, nullptr);
    // Parts move by their recorded offsets: (140, 200, -300) + (10, 0, 5) = (150, 200, -295).
    bar->SetPosition(10, 0, 5);
    EXPECT_EQ(bar->m_pruning->GetPosition3D(), qelmath::Vec3(150, 200, -295));
    EXPECT_EQ(bar->GetPosition(), qelmath::Vec3(10, 0, 5));
    EXPECT_EQ(bar->m_icon->GetPosition3D(), qelmath::Vec3(-170, 200, -300));   // the icon does not move
}

TEST_F(BarTest, SmoothRiseIsClampedRunsOneSecondAndEndsWithTheFullEffect)
{
    auto bar = LoadedBar();
    // The target is clamped to the maximum, and the rise effect starts at once. While rising,
    // GetProgressClamped reports the target.
    bar->SetProgressSmooth(150.0f);
    EXPECT_EQ(bar->m_target, 100.0f);
    EXPECT_TRUE(Emitting(bar->m_increase));
    EXPECT_EQ(bar->GetProgressClamped(), 100.0f);
    Run(*bar, 0.5f);
    // Halfway through the one-second change from 40 to 100, the value is about 70.
    EXPECT_NEAR(bar->GetProgress(), 70.0f, 0.2f);
    EXPECT_EQ(bar->m_full, nullptr);
    bar->SetProgress(10.0f);   // ignored while moving
    EXPECT_NEAR(bar->GetProgress(), 70.0f, 0.2f);
    // The remaining 0.52 s ends the change. The full effect then starts, the rise effect stops,
    // and pruning reaches 0 at the maximum.
    Run(*bar, 0.52f);
    EXPECT_EQ(bar->GetProgress(), 100.0f);
    EXPECT_EQ(bar->m_phase, 0.0f);
    ASSERT_NE(bar->m_full, nullptr);
    EXPECT_TRUE(Emitting(bar->m_full));
    EXPECT_FALSE(Emitting(bar->m_increase));
    EXPECT_EQ(bar->m_pruning->GetScaleX(), 0.0f);
}

// The rate decides how long a smooth change runs: 4 per second ends a rise in a quarter second;
// a negative rate is taken as 0 (the change waits instead of running backward).
TEST_F(BarTest, SmoothRateSetsTheLengthOfASmoothChange)
{
    // Each row is a change from 10 to 90 at a given rate. At rate 4, 0.12 s gives about 10 + 80 *
    // 0.48, near 48.5. A negative rate is stored as 0, so the value stays at 10.
    struct SCase { float rate; float after; float want; };
    for (const SCase& c : {SCase{4.0f, 0.12f, 48.5f}, SCase{4.0f, 0.26f, 90.0f}, SCase{1.0f, 0.24f, 29.3f},
                           SCase{-3.0f, 0.5f, 10.0f}}) {
        auto bar = LoadedBar();
        // The value is settled at 10 before the rate is changed.
        bar->SetProgress(10.0f);
        Run(*bar, 1.0f);
        bar->SetSmoothRate(c.rate);
        EXPECT_EQ(bar->GetSmoothRate(), c.rate < 0.0f ? 0.0f : c.rate);
        bar->SetProgressSmooth(90.0f);
        Run(*bar, c.after);
        EXPECT_NEAR(bar->GetProgress(), c.want, 0.5f) << c.rate << " " << c.after;
    }
}

TEST_F(BarTest, SmoothFallReportsTheValueAndSmoothToTheSameValueStillBlocks)
{
    auto bar = LoadedBar();
    // Unlike the rise, a fall reports its current value through GetProgressClamped.
    bar->SetProgressSmooth(10.0f);
    Run(*bar, 0.2f);
    EXPECT_EQ(bar->GetProgressClamped(), bar->GetProgress());
    Run(*bar, 1.0f);
    // A smooth change to the current value starts no rise effect, yet SetProgress is still refused
    // until a further second has run.
    bar->SetProgressSmooth(bar->GetProgress());
    EXPECT_FALSE(Emitting(bar->m_increase));
    bar->SetProgress(50.0f);
    EXPECT_EQ(bar->GetProgress(), 10.0f);
    Run(*bar, 1.02f);
    bar->SetProgress(50.0f);
    EXPECT_EQ(bar->GetProgress(), 50.0f);
}

TEST_F(BarTest, InstantSetsStartTheirEffectOnceAndStopHalfASecondAfterTheLast)
{
    auto bar = LoadedBar();
    bar->SetProgress(30.0f);
    Run(*bar, 0.6f);
    ASSERT_EQ(bar->m_decreaseRunning, 0);
    // -5 clamps to 0, and this set leaves the decrease effect off.
    bar->SetProgress(-5.0f);
    EXPECT_EQ(bar->GetProgress(), 0.0f);
    EXPECT_EQ(bar->m_decreaseRunning, 0);
    bar->SetProgress(30.0f);
    Run(*bar, 0.6f);
    bar->SetProgress(10.0f);
    EXPECT_EQ(bar->m_decreaseRunning, 1);
    const float started = bar->m_decrease->GetElapsedTime();
    Run(*bar, 0.3f);
    // The running effect is not restarted, and the half-second stop timer runs from this last set.
    // It is still on after 0.4 s and off after 0.6 s.
    bar->SetProgress(5.0f);   // still running: not restarted
    EXPECT_GT(bar->m_decrease->GetElapsedTime(), started);
    Run(*bar, 0.4f);
    EXPECT_EQ(bar->m_decreaseRunning, 1);
    Run(*bar, 0.2f);
    EXPECT_EQ(bar->m_decreaseRunning, 0);
    EXPECT_FALSE(Emitting(bar->m_decrease));
}

TEST_F(BarTest, InstantMaximumTwiceStartsTheFullEffectOnce)
{
    auto bar = LoadedBar();
    bar->SetProgress(100.0f);
    ASSERT_NE(bar->m_full, nullptr);
    Run(*bar, 0.1f);
    const float elapsed = bar->m_full->GetElapsedTime();
    ASSERT_GT(elapsed, 0.0f);
    // Setting the maximum again leaves the full effect's elapsed time unchanged, so it was not
    // restarted.
    bar->SetProgress(100.0f);
    EXPECT_EQ(bar->m_full->GetElapsedTime(), elapsed);
}

TEST_F(BarTest, PruningFollowsTheValue)
{
    auto bar = LoadedBar();
    bar->SetProgress(25.0f);
    bar->Update(0.0f, nullptr, 0);
    // Pruning is 1 - 25 / 100 = 0.75.
    EXPECT_FLOAT_EQ(bar->m_pruning->GetScaleX(), 0.75f);
}

TEST_F(BarTest, HoverShowsTheHintOnlyWhileHintsAreOn)
{
    auto bar = LoadedBar();
    bar->SetHintOffset(0.0f, -250.0f);
    // With the hint offset applied, screen point (512, 684) lies over the trig quad.
    MoveTo(512.0f, 384.0f + 300.0f);   // over the trigger
    NextFrame();
    // With the last argument 0, hints are off, so hovering changes nothing.
    bar->Update(0.02f, cursor.get(), 0);
    EXPECT_EQ(bar->m_hovered, 0);
    bar->Update(0.02f, cursor.get(), 1);
    EXPECT_EQ(bar->m_hovered, 1);
    EXPECT_EQ(hint->m_shown, 1);
    ASSERT_EQ(hint->Lines().size(), 1u);
    EXPECT_EQ(hint->Lines()[0]->offsetX, 0.0f);   // alignment 2: centred
    // The hint's z comes from the -250 offset.
    EXPECT_EQ(hint->GetPosition3D().z, -250.0f);
    MoveTo(100.0f, 100.0f);
    NextFrame();
    bar->Update(0.02f, cursor.get(), 0);
    // While hints are off, the hovered state is left as it was, even after the cursor leaves.
    EXPECT_EQ(bar->m_hovered, 1);
    bar->Update(0.02f, cursor.get(), 1);
    EXPECT_EQ(bar->m_hovered, 0);
    EXPECT_EQ(hint->m_hiding, 1);
}

TEST_F(BarTest, WithoutTriggerNoHintAndEffectsStayPut)
{
    // With no HintT there is no hover, the effect keeps its position and there is no icon, so the
    // icon position is the zero vector.
    auto bar = std::make_unique<CBar>(core.get());
    bar->LoadAndReset(Description("<Background ModelName='back'/><MaxProgress Percents='10'/>"
                                  "<IncreaseEffectPath Path='Data\\Velmo\\ParticleEffects\\Vm_progress_fx_radost2'/>"));
    bar->LoadEffects();
    ASSERT_NE(bar->m_increase, nullptr);
    const qelmath::Vec3 at = bar->m_increase->GetPosition3D();
    MoveTo(512.0f, 684.0f);
    NextFrame();
    bar->SetProgress(5.0f);
    bar->Update(0.1f, cursor.get(), 1);
    EXPECT_EQ(bar->m_hovered, 0);
    EXPECT_EQ(bar->m_increase->GetPosition3D(), at);
    EXPECT_EQ(bar->GetIconPosition(), qelmath::Vec3());
}

// A repeated part replaces the first one (which is freed) rather than leaking it.
TEST_F(BarTest, RepeatedPartReplacesTheEarlierOne)
{
    CBar bar(core.get());
    // The upper-case tag is read as the same part, and the later back2 sets the offset of 50.
    bar.LoadAndReset(Description("<Background ModelName='back'/><BACKGROUND ModelName='back2'/>"));
    ASSERT_NE(bar.m_background, nullptr);
    EXPECT_EQ(bar.m_backgroundOffset.x, 50.0f);
}

// Missing keys leave defined values: nothing shown filled, no NaN.
TEST_F(BarTest, MissingMaximumShowsNothingFilled)
{
    CBar bar(core.get());
    // With no maximum, every value clamps to 0 and pruning stays at a full 1.
    bar.LoadAndReset(Description("<Pruning ModelName='prun'/>"));
    EXPECT_EQ(bar.m_maximum, 0.0f);
    bar.SetProgress(5.0f);
    bar.Update(0.02f, nullptr, 0);
    EXPECT_EQ(bar.GetProgress(), 0.0f);
    EXPECT_EQ(bar.m_pruning->GetScaleX(), 1.0f);
}

TEST_F(BarTest, BadDescriptionsAreLogged)
{
    // Only log entries written after this point are checked.
    const size_t before = qelcore::GetLogEntries().size();
    CBar bar(core.get());
    // An empty file name is the first logged failure, and the missing model name the second.
    bar.LoadAndReset(Description("<Background ModelName='nope'/>", ""));
    bar.LoadAndReset(Description("<Background ModelName='nope'/>"));
    bar.LoadFromFile(L"Data\\Velmo\\XMLs\\NoBar.xml");
    bar.LoadEffects();   // no effect named: nothing to load, nothing to log
    std::vector<std::wstring> texts;
    for (size_t i = before; i < qelcore::GetLogEntries().size(); ++i) texts.push_back(qelcore::GetLogEntries()[i].text);
    // FirstMissingInOrder returns an empty string when all three messages appear in this order.
    EXPECT_EQ(rwtest::FirstMissingInOrder(texts, {L"String FileName is empty.", L"nope don't loaded.",
                                                  L"Data\\Velmo\\XMLs\\NoBar.xml don't loaded."}),
              L"");
    for (const std::wstring& text : texts) EXPECT_EQ(text.find(L"Load ParticleEffect"), std::wstring::npos) << text;
    EXPECT_EQ(bar.m_background, nullptr);
    EXPECT_EQ(bar.m_increase, nullptr);
    EXPECT_EQ(bar.m_decrease, nullptr);
}

TEST_F(BarTest, LoadFromFileTakesTheHintPointFromTheTrigger)
{
    // trigM sits at (200, 200, -300), so the hint point is x 200, z -300.
    const std::wstring path = Write("Booty.xml", "<Bar FileName='TBar'><HintT ModelName='trigM'/>"
                                                 "<MaxProgress Percents='50'/></Bar>");
    CBar bar(core.get());
    bar.LoadFromFile(path);
    EXPECT_EQ(bar.m_maximum, 50.0f);
    EXPECT_EQ(bar.m_hintX, 200.0f);
    EXPECT_EQ(bar.m_hintZ, -300.0f);
}

// Names longer than any fixed buffer are kept whole, not overrun.
TEST_F(BarTest, LongFolderAndSoundNamesAreKeptWhole)
{
    const std::string longName(700, 'n');
    CBar bar(core.get());
    bar.LoadAndReset(Description("<SoundOnSetSmoothUp Name='" + longName + "'/><IncreaseEffectPath Path='" + longName +
                                 "'/><MaxProgress Percents='10'/>"));
    EXPECT_EQ(bar.m_soundUp.size(), 700u);
    EXPECT_EQ(bar.m_increaseFolder.size(), 700u);
    bar.LoadEffects();   // no such folder: logged, nothing made
    EXPECT_EQ(bar.m_increase, nullptr);
    bar.SetProgressSmooth(5.0f);
    // A target of 5 lies within the maximum of 10, so it is kept unclamped.
    EXPECT_EQ(bar.m_target, 5.0f);
}
