// SPDX-License-Identifier: GPL-3.0-or-later
// The level tasks: reading Tasks.xml, marking tasks done from the player's
// flags, the task bar and the two-step level advance.
#include "LevelTasks.h"

#include "Item.h"
#include "Personage.h"
#include "RequirementNames.h"
#include "TaskScreens.h"
#include "ModelRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "OfferSteps.h"

int g_LevelAdvanceArmed = 0;

namespace {
// Levels done this fast win the "quick level" trophy.
constexpr int kQuickLevelDays = 5;
constexpr int kQuickLevelTrophy = 4;
} // namespace

int CLevelTasks::Load(const std::wstring& path) {
    m_levels.clear();
    qelxml::CXmlDocument doc;
    const TiXmlElement* root = doc.Load(path) ? qelxml::FirstChildElementExact(&doc.Doc(), L"Tasks") : nullptr;
    if (!root) {
        qelcore::LogError(L"Level tasks not loaded from " + path);
        return 0;
    }
    for (const TiXmlElement* level = qelxml::FirstChildElementAny(root); level;
         level = qelxml::NextSiblingElementAny(level)) {
        if (LevelCount() == kLevels) {
            qelcore::LogWarning(L"Levels after the 21st are ignored in " + path);
            break;
        }
        auto list = std::make_unique<SLevelTaskList>();
        for (const TiXmlElement* task = qelxml::FirstChildElementAny(level); task;
             task = qelxml::NextSiblingElementAny(task)) {
            const TiXmlAttribute* name = qelxml::FindExact(task, L"Name");
            if (!name) continue;
            auto entry = std::make_unique<SLevelTask>();
            entry->name = qelxml::ValueUtf8(name).substr(0, kNameUnits);
            list->tasks.push_back(std::move(entry));
        }
        m_levels.push_back(std::move(list));
    }
    return LevelCount();
}

SLevelTaskList* CLevelTasks::Level(int level) const {
    return level >= 0 && level < LevelCount() ? m_levels[static_cast<size_t>(level)].get() : nullptr;
}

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
                if (!noNews) ITaskScreens::Current().ShowTaskNews(news);
            }
        }
        all = all && task->done;
    }
    if (all) list->done = 1;
}

void CLevelTasks::Update(qelgame::CBaseObject* news, int noNews) {
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    SLevelTaskList* list = Level(d.level);
    if (!list) return;
    if (!m_tasksShown) {
        m_tasksShown = 1;
        ShowNewLevelTasks();
    }
    if (ITaskScreens::Current().FriendWindowState() == ITaskScreens::kWindowHidden) CheckLevel(d.level, news, noNews);
    if (list->done) {
        if (!g_LevelAdvanceArmed) g_LevelAdvanceArmed = 1;
        else Advance();
    }
    if (d.level < kLevels) UpdateLevelProgress();
}

bool CLevelTasks::LevelNewsPending() const {
    if (!g_pPersonage) return false;
    const SLevelTaskList* list = Level(g_pPersonage->Data().level);
    return list && (!m_tasksShown || list->done);
}

void CLevelTasks::Advance() {
    SPersonageData& d = g_pPersonage->Data();
    if (d.daysCounter < kQuickLevelDays) ReportTrophy(kQuickLevelTrophy, 100.0f);
    d.daysCounter = 0;
    ++d.level;
    if (d.level < kLevels) PlayLevelMusic(d.level);
    m_tasksShown = 0;
    g_LevelAdvanceArmed = 0;
    SetupNewLevel();
    SavePlayer();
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
    d.taskBar = static_cast<float>(done) / static_cast<float>(list->tasks.size());
}

void CLevelTasks::ResetDone() {
    m_tasksShown = 0;
    g_LevelAdvanceArmed = 0;   // armed for a level of the character before the load
    for (auto& list : m_levels) {
        list->done = 0;
        for (auto& task : list->tasks) task->done = 0;
    }
}
