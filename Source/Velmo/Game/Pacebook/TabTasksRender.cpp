// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks tab drawn: decoration, bars, stars, one line per task with its
// cross or its tick (and the tick's sparkle once), the player's figure and the
// rival's portrait.
#include <cstdio>

#include "Bar.h"
#include "Effect/ParticleEffect.h"
#include "LevelTasks.h"
#include "PacebookFigure.h"
#include "Personage.h"
#include "TabTasks.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

// Indexed by the current level in RenderRivalAvatar. Its 21 entries cover levels 0 through
// kLastLevel, and the index is checked against its size before use.
extern std::array<qelgame::CStaticObject3D*, 21> g_FriendAvatars;

namespace {
// ComposeLine cuts any composed line longer than this many wide characters.
constexpr size_t kMaxLineUnits = 512;
const qelmath::Vec3 kFigureAt(-250.0f, 0.0f, -135.0f);
const qelmath::Vec3 kRivalAt(-256.0f, 0.0f, -90.0f);

// Skips layout children that are still null instead of failing.
void Draw(qelgame::CGUIBaseObject* child)
{
    if (child) child->Render();
}
} // namespace

// Counts the jobs whose experience reached 100. For example, 5 mastered jobs give 15. More than 20
// mastered gives 0 because of the max.
int CTabTasks::JobsStillToMaster(const SPersonageData& d)
{
    int mastered = 0;
    for (float experience : d.jobExperience)
        if (experience >= 100.0f) ++mastered;
    return std::max(0, kJobsToMaster - mastered);
}

// The decoration, bars and stars are always drawn. Effects come last so the sparkles sit over the
// task lines.
int CTabTasks::Render()
{
    for (qelgame::CGUIBaseObject* child :
         {m_taskProgressBack, m_taskTextBack, m_title, m_yourProgressName, m_rivalProgressName, m_titleTask})
        Draw(child);
    m_yourBar->Render();
    m_rivalBar->Render();
    Draw(m_yourStar);
    Draw(m_rivalStar);
    // RenderTaskLines and RenderRivalAvatar dereference g_pPersonage without checking it, so this
    // guard must stay before them. Past the last level no lines, figure or portrait are drawn.
    if (!g_pPersonage || g_pPersonage->Data().level > kLastLevel) return 0;
    RenderTaskLines();
    DrawPlayerFigure(kFigureAt);
    RenderRivalAvatar();
    for (Embervane::CParticleEffect* effect : m_effects)
        if (effect) effect->Render();
    return 0;
}

void CTabTasks::RenderTaskLines()
{
    SLevelTaskList* list = g_pLevelTasks ? g_pLevelTasks->Level(g_pPersonage->Data().level) : nullptr;
    if (!list || !m_taskString || !m_tick || !m_cross) return;
    // The task index doubles as the line number and as the slot in m_fired and m_effects. Those
    // arrays are only touched below kEffectLines.
    for (size_t i = 0; i < list->tasks.size(); ++i) {
        const SLevelTask* task = list->tasks[i].get();
        if (!task || task->name.empty()) continue;
        const int line = static_cast<int>(i);
        if (!task->done) {
            BuildTaskText(line, m_taskString, m_cross, task->name);
            // An unfinished task clears its fired flag, so its line may sparkle again once it is
            // done again.
            if (line < kEffectLines) m_fired[i] = 0;
            continue;
        }
        // fade runs from 0 to 1 once the task is done. The shared tick shrinks from 3 times its
        // size to 1 as it fades in; at fade 0.5 it is twice its size. Scale and alpha are set
        // again for every line because one tick object serves all lines.
        const float grow = 1.0f + 2.0f * (1.0f - task->fade);
        m_tick->SetScale(grow, grow, grow);
        m_tick->SetAlpha(task->fade);
        BuildTaskText(line, m_taskString, m_tick, task->name);
        // Sparkles once per line, the first time the tick is more than half faded in, and only
        // while that line's slot holds no effect.
        if (line < kEffectLines && !m_fired[i] && !m_effects[i] && task->fade > 0.5f) FireLineEffect(line);
    }
}

void CTabTasks::FireLineEffect(int line)
{
    // When the shared effect or its clone is missing, the method returns before setting m_fired,
    // so RenderTaskLines tries again next frame.
    Embervane::CParticleEffect* shared = g_ModuleEffects[kFxProsto4];
    if (!shared) return;
    Embervane::CParticleEffect* effect = shared->Clone();
    if (!effect) return;
    m_effects[static_cast<size_t>(line)] = effect;
    effect->Clear();
    effect->Start(1);
    if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"Vm_radost_up", 0.0f, 1);
    // m_tick still stands where BuildTaskText just drew it for this line, so the sparkle appears
    // on that line's tick.
    effect->SetPosition3D(m_tick->GetPosition3D());
    m_fired[static_cast<size_t>(line)] = 1;
}

void CTabTasks::RenderRivalAvatar()
{
    const int level = g_pPersonage->Data().level;
    if (level < 0 || level >= static_cast<int>(g_FriendAvatars.size())) return;
    qelgame::CStaticObject3D* avatar = g_FriendAvatars[static_cast<size_t>(level)];
    if (!avatar) return;
    // The same portrait stands on the friends tab and in the letters: both its alpha and its place come back.
    const float alpha = avatar->GetAlpha();
    const qelmath::Vec3 at = avatar->GetPosition3D();
    avatar->SetPosition3D(kRivalAt);
    avatar->SetAlpha(1.0f);
    avatar->Render();
    avatar->SetAlpha(alpha);
    avatar->SetPosition3D(at);
}

// For index 2 the line starts "3. ", followed by the "k_requirements" text for the task name. Each
// placeholder is replaced only at its first place. Without a text manager the line is only the
// number.
std::wstring CTabTasks::ComposeLine(int index, const std::wstring& name) const
{
    wchar_t number[16];
    std::swprintf(number, 16, L"%d. ", index + 1);
    std::wstring text = number;
    qelgame::CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    if (texts) text += texts->GetText(L"k_requirements", name);
    CVelmo::ReplaceFirst(text, L"NumJobs", std::to_wstring(m_jobsLeft));
    if (g_pPersonage) CVelmo::ReplaceFirst(text, L"AmountMoneySpentToFood", std::to_wstring(m_food));
    if (text.size() > kMaxLineUnits) text.resize(kMaxLineUnits);
    return text;
}

const std::wstring& CTabTasks::LineText(int index, const std::wstring& name)
{
    // The placeholders' values now (no allocation: a line is composed again only when one changes).
    m_jobsLeft = g_pPersonage ? JobsStillToMaster(g_pPersonage->Data()) : kJobsToMaster;
    m_food = g_pPersonage ? static_cast<int>(g_pPersonage->Data().moneySpentOnFood) : 0;
    if (index < 0 || index >= kCachedLines) {
        m_scratch = ComposeLine(index, name);
        return m_scratch;
    }
    SLineText& line = m_lines[static_cast<size_t>(index)];
    // Mastering one job changes m_jobsLeft, for example from 15 to 14, so every cached line is
    // composed again on its next draw.
    if (!line.valid || line.name != name || line.jobs != m_jobsLeft || line.food != m_food)
        line = {name, m_jobsLeft, m_food, ComposeLine(index, name), true};
    return line.text;
}

void CTabTasks::BuildTaskText(int index, qelgame::CGUILabel* label, qelgame::CGUIBaseObject* icon,
                              const std::wstring& name)
{
    if (!label) return;
    const qelmath::Vec3 home = label->GetPosition3D();
    qelmath::Vec3 at = home;
    at.z -= kLineStep * static_cast<float>(index);
    const std::wstring& text = LineText(index, name);
    if (label->GetText() != text) label->SetText(text);
    label->SetPosition3D(at);
    label->Render();
    if (icon) {
        // The icon stands just after the text.
        m_lastIcon = qelmath::Vec3(label->GetTextWidth() - 285.0f, at.y, at.z);
        icon->SetPosition3D(m_lastIcon);
        icon->Render();
    }
    label->SetPosition3D(home);
}
