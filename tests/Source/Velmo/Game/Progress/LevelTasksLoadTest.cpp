// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the task lists: the file's shape, and the shipped Tasks.xml.
#include <set>

#include "RequirementNames.h"
#include "TasksFixture.h"

namespace {

using tasks_test::TasksTest;

// Levels are the root's child elements in file order, and tasks are the children of each level,
// whatever their tag names. Load returns the number of levels, which is 3 here. Each level child
// that has a Name attribute becomes a task, and that attribute's value is the task name.
TEST_F(TasksTest, LevelsAndTasksAreReadInFileOrderWhateverTheirElementNames) {
    CLevelTasks t(core.get());
    // The third level tests what a task read skips. The lower-case name attribute is skipped, and
    // so is the bare Task with no Name. The extra Other attribute is ignored, and the comment node
    // does not count as a task.
    ASSERT_EQ(t.Load(Write("t.xml", R"(<Tasks>
  <First><A Name="SubTaskGetJob"/><B Name="PhotoCamera"/></First>
  <Whatever/>
  <Third><Task name="Charm50"/><Task/><Task Name="SubTaskBuyClothes" Other="1"/><!-- note --></Third>
</Tasks>)")), 3);
    ASSERT_EQ(t.LevelCount(), 3);
    // Collects a level's task names in stored order, so each level's whole list is checked in one
    // comparison.
    auto names = [&](int level) {
        std::vector<std::wstring> out;
        for (const auto& task : t.Level(level)->tasks) out.push_back(task->name);
        return out;
    };
    EXPECT_EQ(names(0), (std::vector<std::wstring>{L"SubTaskGetJob", L"PhotoCamera"}));
    // The childless Whatever element still counts as a level: level 1 exists but has no tasks.
    EXPECT_TRUE(names(1).empty());
    // "name" in another letter case is not the Name attribute: that task is skipped like one without a name.
    EXPECT_EQ(names(2), std::vector<std::wstring>{L"SubTaskBuyClothes"});
    // Level returns nullptr outside 0 to LevelCount() - 1, on both sides.
    EXPECT_EQ(t.Level(3), nullptr);
    EXPECT_EQ(t.Level(-1), nullptr);
}

TEST_F(TasksTest, AFileThatCannotBeUsedLeavesNoLevelsAndSaysSo) {
    struct Case {
        const char* what;
        std::string xml;   // empty: no such file
    };
    const Case cases[] = {
        {"missing file", ""},
        {"root in another letter case", R"(<tasks><Level><Task Name="SubTaskGetJob"/></Level></tasks>)"},
        {"other root", R"(<Levels><Level><Task Name="SubTaskGetJob"/></Level></Levels>)"},
        {"not XML", "<Tasks><Level>"},
    };
    for (const Case& c : cases) {
        CLevelTasks t(core.get());
        // A good one-level file is loaded first, so the checks below show that a failed load
        // empties the list rather than just finding nothing to read.
        ASSERT_EQ(t.Load(Write("ok.xml", R"(<Tasks><L><T Name="SubTaskGetJob"/></L></Tasks>)")), 1);
        // The error count is taken before the bad load, so the check at the end sees only errors
        // from that load.
        const size_t errors = LogCount(qelcore::LogLevel::Error);
        const std::wstring path = c.xml.empty() ? Wide(dir / "absent.xml") : Write("bad.xml", c.xml);
        // The root name is matched with its letter case. An unclosed element fails the parse.
        EXPECT_EQ(t.Load(path), 0) << c.what;
        EXPECT_EQ(t.LevelCount(), 0) << c.what << ": the levels read before are gone";
        EXPECT_GT(LogCount(qelcore::LogLevel::Error), errors) << c.what;
        // Nothing to do then, whatever the character's level: not even the level's letter is tried.
        t.Update(nullptr, 0);
        EXPECT_EQ(t.TasksShown(), 0) << c.what;
    }
}

// The file holds one level with a 300-unit name plus 24 empty levels, 25 in all. Load keeps and
// counts only 21 of them.
TEST_F(TasksTest, LongNamesAreCutAndLevelsBeyondTheLastAreIgnored) {
    std::string xml = "<Tasks><L><T Name=\"" + std::string(300, 'N') + "\"/></L>";
    for (int i = 1; i < 25; ++i) xml += "<L/>";
    CLevelTasks t(core.get());
    EXPECT_EQ(t.Load(Write("long.xml", xml + "</Tasks>")), 21);
    // The name keeps its first 199 units. Only one warning is logged for the cut name and the
    // dropped levels together.
    EXPECT_EQ(t.Level(0)->tasks[0]->name, std::wstring(199, L'N'));
    EXPECT_EQ(LogCount(qelcore::LogLevel::Warning), 1u);
}

TEST_F(TasksTest, TheShippedTasksGiveTwentyOneLevelsOfKnownAchievableTasks) {
    CLevelTasks t(core.get());
    ASSERT_EQ(t.Load(L"Data\\Velmo\\XMLs\\Tasks.xml"), 21);
    // These requirement names must never appear in the file, even though they are requirements.
    const std::set<std::wstring> codeOnly = {L"SubTaskVisit5NewLocations", L"SubTaskBuyFurniture",
                                             L"SubTaskPurchaseDearestSofa", L"SubTaskStayProfyProducer"};
    std::set<std::wstring> seen;
    for (int level = 0; level < 21; ++level) {
        const SLevelTaskList* list = t.Level(level);
        ASSERT_NE(list, nullptr);
        EXPECT_GE(list->tasks.size(), 2u) << "level " << level;
        for (const auto& task : list->tasks) {
            EXPECT_NE(CVelmo::GetRequirementId(task->name), 0) << task->name;
            EXPECT_EQ(codeOnly.count(task->name), 0u) << task->name;
            // set::insert reports false on a repeat, so a name asked for by any two levels fails
            // the check.
            EXPECT_TRUE(seen.insert(task->name).second) << task->name << " is asked for twice";
            EXPECT_FALSE(core->GetTextManager()->GetText(L"k_requirements", task->name).empty())
                << task->name << " has no task text";
        }
        const std::wstring letter = t.LetterText(level);
        EXPECT_LE(letter.size(), CLevelTasks::kLetterUnits);
        // The letter joins task texts with '\n', so a level with n tasks has n - 1 newlines. This
        // holds only while no shipped task text contains a newline of its own.
        EXPECT_EQ(static_cast<size_t>(std::count(letter.begin(), letter.end(), L'\n')), list->tasks.size() - 1);
    }
    // The title used for each level's letter must be present in the texts.
    EXPECT_FALSE(core->GetTextManager()->GetText(L"k_messbox", L"t_title_TaskForNewLevel").empty());
    EXPECT_EQ(LogCount(qelcore::LogLevel::Error), 0u);
    EXPECT_EQ(LogCount(qelcore::LogLevel::Warning), 0u);
}

TEST_F(TasksTest, TheLetterJoinsTheTaskTextsAndIsCutAt1024Units) {
    ASSERT_EQ(core->GetTextManager()->Load(Write("texts.xml", "<Texts><Section Name=\"k_requirements\">"
                                                              "<Text Key=\"LongOne\">" + std::string(1500, 'w') +
                                                              "</Text></Section></Texts>")),
              1);
    LoadLevels({{"SubTaskGetJob", "NotARequirement", "PhotoCamera"}, {"SubTaskGetJob", "LongOne"}});
    // NotARequirement has no text, so its line is empty, which is why the letter has two newlines
    // in a row.
    EXPECT_EQ(tasks->LetterText(0), L"Get a job\n\nBuy a photo camera") << "a task without a text leaves its line empty";
    const std::wstring cut = tasks->LetterText(1);
    // For level 1, "Get a job\n" (10 units) plus the 1500-unit text gives 1510 units, which is cut
    // to 1024.
    EXPECT_EQ(cut.size(), 1024u);
    EXPECT_EQ(cut.substr(0, 10), L"Get a job\n");
    // A level past the last one gives an empty letter.
    EXPECT_EQ(tasks->LetterText(2), L"");
}

} // namespace
