// SPDX-License-Identifier: GPL-3.0-or-later
// What a new level brings: its task letter, its music, the places it opens,
// and the save that keeps the advance.
#include <algorithm>

#include "LevelTasks.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "TaskScreens.h"
#include "ModelRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TextManager.h"

namespace {

// Place types each level opens, and the social network's career chapter it starts (-1: none).
struct SNewLevel {
    int level;
    std::vector<int> places;
    int careerChapter;
};
// Levels not in the table, such as 10, 12 and 15, open nothing: SetupNewLevel returns before its
// home-button and man-of-the-year checks.
const SNewLevel kNewLevels[] = {
    {1, {7, 12, 25, 14, 15, 16}, -1}, {2, {18}, -1}, {3, {11, 21, 28}, 0}, {4, {26}, -1}, {5, {6}, -1},
    {6, {24}, -1}, {7, {10}, -1}, {8, {27}, -1}, {9, {2}, -1}, {11, {}, 1}, {13, {23}, -1}, {14, {8, 13}, -1},
    {16, {22}, -1}, {17, {3}, -1}, {18, {20}, 2},
};
constexpr int kManOfTheYearLevel = 18;

// The function-local static empty string keeps the returned reference valid when there is no core
// or no text manager.
const std::wstring& Text(qelgame::CGameCore* core, const wchar_t* section, const std::wstring& key) {
    static const std::wstring none;
    return core && core->GetTextManager() ? core->GetTextManager()->GetText(section, key) : none;
}

} // namespace

std::wstring CLevelTasks::LetterText(int level) const {
    std::wstring text;
    if (const SLevelTaskList* list = Level(level))
        for (size_t i = 0; i < list->tasks.size(); ++i) {
            // A newline goes only between tasks, so tasks A and B give "A\nB" with no trailing
            // newline; an unknown level or one without tasks gives an empty letter.
            if (i > 0) text += L'\n';
            text += Text(m_core, L"k_requirements", list->tasks[i]->name);
        }
    // The cut comes after joining, so a 1030-unit letter keeps its first 1024 units and may end in
    // the middle of a line.
    if (text.size() > kLetterUnits) text.resize(kLetterUnits);
    return text;
}

void CLevelTasks::ShowNewLevelTasks() {
    if (!g_pPersonage) return;
    const int level = g_pPersonage->Data().level;
    const std::wstring title = Text(m_core, L"k_messbox", L"t_title_TaskForNewLevel");
    const std::wstring text = LetterText(level);
    ITaskScreens& screens = ITaskScreens::Current();
    // The title and text are built before this check, but nothing is disabled or composed while
    // the friend window is absent.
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
    // Each listed place type is both opened and highlighted; level 1 gets the six types 7, 12, 25,
    // 14, 15 and 16.
    for (int type : it->places) fields.PlaceOpen(type) = fields.PlaceHighlight(type) = 1;
    // A chapter of -1 leaves the current career chapter as it is.
    if (it->careerChapter >= 0) fields.CareerChapter() = it->careerChapter;
    // The home screen's buttons grow with the levels.
    if (d.level == 1) fields.HomeButton(EHomeButton::Eat) = fields.HomeButton(EHomeButton::Wear) = 1;
    if (d.level == 4) fields.HomeButton(EHomeButton::Rest) = 1;
    // At level 18, place 20 and chapter 2 are already set when the map buttons are disabled and
    // the man of the year screen opens.
    if (d.level == kManOfTheYearLevel) {
        ITaskScreens::Current().DisableMapButtons();
        ITaskScreens::Current().OpenManOfTheYear();
    }
}

void CLevelTasks::PlayLevelMusic(int level) const {
    qelgame::CGameSoundSystem* sound = m_core ? m_core->GetSound() : nullptr;
    if (!sound) return;
    // Even levels stop track_game01 and play track_game02; odd ones do the reverse, so level 3
    // plays track_game01 and the tracks alternate with each advance.
    const bool even = level % 2 == 0;
    sound->Stop(even ? L"track_game01" : L"track_game02", 0.5f);
    sound->Play(even ? L"track_game02" : L"track_game01", 0.5f, 1);
}

void CLevelTasks::SavePlayer() const {
    // When the screens report that they saved, the file save below is skipped.
    if (ITaskScreens::Current().SavePlayer()) return;
    if (!g_pPersonage) return;
    const SPersonageData& d = g_pPersonage->Data();
    const std::wstring name = qelcore::ReadUtf16Field(d.name, std::size(d.name));
    // The save path is made from the name, so without one the advance is only logged.
    if (name.empty()) {
        qelcore::LogWarning(L"Level advance not saved: the character has no name");
        return;
    }
    g_pPersonage->SaveToFile(CPersonage::SaveFilePath(name));
}
