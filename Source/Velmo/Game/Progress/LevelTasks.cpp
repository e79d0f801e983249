// SPDX-License-Identifier: GPL-3.0-or-later
// The level tasks: reading Tasks.xml, marking tasks done from the player's
// flags, the task bar, the two-step level advance and what a new level brings.
#include "LevelTasks.h"

#include <algorithm>

#include "Item.h"
#include "Personage.h"
#include "RequirementNames.h"
#include "TaskScreens.h"
#include "ModelRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "OfferSteps.h"
#include "PersonageFields.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TextManager.h"
#include "Blind.h"
#include "MessageBoxQueue.h"

// Drives the two-step advance. Update sets it to 1 on the first call that finds the current level
// done, and calls Advance on the next such call. Advance and ResetDone set it back to 0.
int g_LevelAdvanceArmed = 0;

namespace {
// Levels done this fast win the "quick level" trophy.
constexpr int kQuickLevelDays = 5;
constexpr int kQuickLevelTrophy = 4;
} // namespace

// Clears the loaded levels first, so a failed load leaves none and returns 0. Otherwise it returns
// the number of levels read.
int CLevelTasks::Load(const std::wstring& path) {
    m_levels.clear();
    qelxml::CXmlDocument doc;
    const TiXmlElement* root = doc.Load(path) ? qelxml::FirstChildElementExact(&doc.Doc(), L"Tasks") : nullptr;
    if (!root) {
        qelcore::LogError(L"Level tasks not loaded from " + path);
        return 0;
    }
    // Each child element of Tasks is one level, in document order, whatever its tag name.
    for (const TiXmlElement* level = qelxml::FirstChildElementAny(root); level;
         level = qelxml::NextSiblingElementAny(level)) {
        // Checked before a list is added, so at most kLevels lists are kept and later elements are
        // dropped.
        if (LevelCount() == kLevels) {
            qelcore::LogWarning(L"Levels after the 21st are ignored in " + path);
            break;
        }
        auto list = std::make_unique<SLevelTaskList>();
        for (const TiXmlElement* task = qelxml::FirstChildElementAny(level); task;
             task = qelxml::NextSiblingElementAny(task)) {
            const TiXmlAttribute* name = qelxml::FindExact(task, L"Name");
            // A task element without a Name attribute is skipped rather than stored with an empty
            // name.
            if (!name) continue;
            auto entry = std::make_unique<SLevelTask>();
            entry->name = qelxml::ValueUtf8(name).substr(0, kNameUnits);
            list->tasks.push_back(std::move(entry));
        }
        m_levels.push_back(std::move(list));
    }
    return LevelCount();
}

// Gives null for a negative level or one past those loaded, so callers only need a null check.
SLevelTaskList* CLevelTasks::Level(int level) const {
    return level >= 0 && level < LevelCount() ? m_levels[static_cast<size_t>(level)].get() : nullptr;
}

// Marks each not-yet-done task once the player has its requirement flag; a task is never unmarked
// here. A level whose list is already done is not checked again.
void CLevelTasks::CheckLevel(int level, qelgame::CBaseObject* news, int noNews) {
    SLevelTaskList* list = Level(level);
    if (!list || list->done || !g_pPersonage) return;
    bool all = true;
    for (auto& task : list->tasks) {
        if (!task->done) {
            // A name missing from the requirement table (id 0) is never done.
            const int id = CRequirementNames::GetRequirementId(task->name);
            if (id != 0 && g_pPersonage->HasFlag(id)) {
                task->done = 1;
                // One news per task that becomes done on this call, unless noNews is set.
                if (!noNews) ITaskScreens::Current().ShowTaskNews(news);
            }
        }
        all = all && task->done;
    }
    // `all` starts true, so a level with no tasks is done on its first check.
    if (all) list->done = 1;
}

// Order per call: show the new level's letter once, check the tasks, then advance or arm. With a
// level done at call N, call N sets the flag and call N+1 advances.
void CLevelTasks::Update(qelgame::CBaseObject* news, int noNews) {
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    SLevelTaskList* list = Level(d.level);
    if (!list) return;
    if (!m_tasksShown) {
        m_tasksShown = 1;
        ShowNewLevelTasks();
    }
    // Tasks are only checked while the friend window is hidden.
    if (ITaskScreens::Current().FriendWindowState() == ITaskScreens::kWindowHidden) CheckLevel(d.level, news, noNews);
    if (list->done) {
        if (!g_LevelAdvanceArmed) g_LevelAdvanceArmed = 1;
        else Advance();
    }
    // After Advance from the last level, d.level equals kLevels and the bar is left as it was.
    if (d.level < kLevels) UpdateLevelProgress();
}

bool CLevelTasks::LevelNewsPending() const {
    if (!g_pPersonage) return false;
    const SLevelTaskList* list = Level(g_pPersonage->Data().level);
    // True while the letter has not been shown or a done level is waiting for its advance.
    return list && (!m_tasksShown || list->done);
}

// Callers must have checked g_pPersonage, as Update does. The trophy test reads the old day count
// before it is reset. The level is raised before the music and setup, so both act on the new
// level. The save comes last so it holds the places that were opened.
void CLevelTasks::Advance() {
    SPersonageData& d = g_pPersonage->Data();
    if (d.daysCounter < kQuickLevelDays) ReportTrophy(kQuickLevelTrophy, 100.0f);
    d.daysCounter = 0;
    ++d.level;
    if (d.level < kLevels) PlayLevelMusic(d.level);
    // Clearing it makes the next Update show the new level's letter.
    m_tasksShown = 0;
    g_LevelAdvanceArmed = 0;
    SetupNewLevel();
    ITaskScreens::Current().SavePlayer();
}

void CLevelTasks::UpdateLevelProgress() {
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    const SLevelTaskList* list = Level(d.level);
    if (!list || list->tasks.empty()) {
        d.taskBar = 0.0f;
        return;
    }
    int done = 0;
    for (const auto& task : list->tasks) done += task->done ? 1 : 0;
    // Fraction of done tasks, for example 2 of 5 gives 0.4. A missing or empty list gives 0.
    d.taskBar = static_cast<float>(done) / static_cast<float>(list->tasks.size());
}

void CLevelTasks::ResetDone() {
    m_tasksShown = 0;
    // Also cleared here so a flag set before the load cannot advance the reset level.
    g_LevelAdvanceArmed = 0;   // armed for a level of the character before the load
    for (auto& list : m_levels) {
        list->done = 0;
        for (auto& task : list->tasks) task->done = 0;
    }
}

// What a new level brings: its task letter, its music, the places it opens,
// and the save that keeps the advance.
namespace {

// Place types each level opens, and the social network's career chapter it starts (-1: none).
struct SNewLevel {
    int level;
    std::vector<int> places;
    int careerChapter;
};
// Looked up by the level field, not by position. Levels absent from the table open nothing here.
const SNewLevel kNewLevels[] = {
    {1, {7, 12, 25, 14, 15, 16}, -1}, {2, {18}, -1}, {3, {11, 21, 28}, 0}, {4, {26}, -1}, {5, {6}, -1},
    {6, {24}, -1}, {7, {10}, -1}, {8, {27}, -1}, {9, {2}, -1}, {11, {}, 1}, {13, {23}, -1}, {14, {8, 13}, -1},
    {16, {22}, -1}, {17, {3}, -1}, {18, {20}, 2},
};
constexpr int kManOfTheYearLevel = 18;

const std::wstring& Text(qelgame::CGameCore* core, const wchar_t* section, const std::wstring& key) {
    static const std::wstring none;
    // Falls back to a static empty string, so the returned reference is still valid without a text
    // manager.
    return core && core->GetTextManager() ? core->GetTextManager()->GetText(section, key) : none;
}

} // namespace

// One line per task's requirement text, joined by newlines with none at the end, cut to
// kLetterUnits.
std::wstring CLevelTasks::LetterText(int level) const {
    std::wstring text;
    if (const SLevelTaskList* list = Level(level))
        for (size_t i = 0; i < list->tasks.size(); ++i) {
            if (i > 0) text += L'\n';
            text += Text(m_core, L"k_requirements", list->tasks[i]->name);
        }
    if (text.size() > kLetterUnits) text.resize(kLetterUnits);
    return text;
}

void CLevelTasks::ShowNewLevelTasks() {
    if (!g_pPersonage) return;
    const int level = g_pPersonage->Data().level;
    const std::wstring title = Text(m_core, L"k_messbox", L"t_title_TaskForNewLevel");
    const std::wstring text = LetterText(level);
    ITaskScreens& screens = ITaskScreens::Current();
    // Nothing is shown and the map buttons stay as they are when the friend window is absent.
    if (screens.FriendWindowState() == ITaskScreens::kWindowAbsent) return;
    screens.DisableMapButtons();
    screens.ComposeTaskMessage(level, title, text);
}

void CLevelTasks::SetupNewLevel() {
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    CPersonageFields fields(d);
    const auto it = std::find_if(std::begin(kNewLevels), std::end(kNewLevels),
                                 [&](const SNewLevel& n) { return n.level == d.level; });
    if (it == std::end(kNewLevels)) return;
    // Each listed place type is both opened and highlighted.
    for (int type : it->places) fields.PlaceOpen(type) = fields.PlaceHighlight(type) = 1;
    if (it->careerChapter >= 0) fields.CareerChapter() = it->careerChapter;
    // The home screen's buttons grow with the levels.
    if (d.level == 1) fields.HomeButton(EHomeButton::Eat) = fields.HomeButton(EHomeButton::Wear) = 1;
    if (d.level == 4) fields.HomeButton(EHomeButton::Rest) = 1;
    if (d.level == kManOfTheYearLevel) {
        ITaskScreens::Current().DisableMapButtons();
        ITaskScreens::Current().OpenManOfTheYear();
    }
}

void CLevelTasks::PlayLevelMusic(int level) const {
    qelgame::CGameSoundSystem* sound = m_core ? m_core->GetSound() : nullptr;
    if (!sound) return;
    // The two tracks alternate. For example, level 4 stops track_game01 and plays track_game02,
    // and level 5 does the reverse.
    const bool even = level % 2 == 0;
    sound->Stop(even ? L"track_game01" : L"track_game02", 0.5f);
    sound->Play(even ? L"track_game02" : L"track_game01", 0.5f, 1);
}

// When the world update lets the level tasks run.
void CLevelTasks::UpdateFromWorld(qelgame::CBaseObject* news, bool onCityMap) {
    // The level tasks run only when all of these hold: both curtains are idle, the first day
    // switch is on, no tutorial hint or message box is open, and the level is below kLevels.
    if (!g_pLevelTasks || !g_pPersonage) return;
    // Not while a curtain moves: the news would start another one.
    if (!g_blind || !g_pOverlayBlind || g_blind->m_active || g_pOverlayBlind->m_active) return;
    const SPersonageData& d = g_pPersonage->Data();
    if (!d.daySwitches[0] || ITaskScreens::Current().TutorialHintBusy() || !NoMessageBoxOpen() ||
        d.level >= kLevels)
        return;
    // On the map only while she stands or walks to a place: the way home ends the day.
    if (onCityMap && d.dayState != CPersonage::kDayIdle && d.dayState != CPersonage::kDayWalkToPlace) return;
    g_pLevelTasks->Update(news, 0);
}
