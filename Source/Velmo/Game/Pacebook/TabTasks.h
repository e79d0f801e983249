// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tasks tab: the current level's tasks, one numbered line each with a
// cross or a tick, under two bars, the player's (the share of tasks done) and
// the rival's (the days used of the days allowed). It is also where a level is
// decided: a full player bar opens the level-won screen, a full rival bar the
// level-lost screen, both through the curtain. Advancing the level belongs to
// the level tasks; this tab only decides and switches screens.
#include <array>
#include <string>

#include "PacebookTab.h"
#include "qelmath/Vec.h"

class CBar;
class CCurveMan;
class ICurtainTarget;
struct SPersonageData;
namespace Embervane { class CParticleEffect; }
namespace qelgame { class CGUILabel; }

class CTabTasks : public CPacebookTab {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Pacebook\\TabTasks.xml";
    static constexpr const wchar_t* kBarsFile = L"Data\\Velmo\\XMLs\\Pacebook\\PaceBars.xml";
    static constexpr int kEffectLines = 7;     // lines with a done effect; further lines have none
    static constexpr float kLineStep = 20.0f;  // lines are this far apart, the first at the label's place
    static constexpr float kBarRate = 4.0f;    // the bars' smooth changes take a quarter second
    static constexpr int kLastLevel = 20;
    static constexpr int kJobsToMaster = 20;

    explicit CTabTasks(qelgame::CGameCore* core);
    ~CTabTasks() override;

    int LoadForm() override;
    void Release(int flags = 0) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    int Load(int flags) override;
    int UnLoad(int flags) override;

    // Draws one task line: number, text with its placeholders filled, and the icon after the text.
    void BuildTaskText(int index, qelgame::CGUILabel* label, qelgame::CGUIBaseObject* icon, const std::wstring& name);
    void ReleaseEffects();
    // The star curves back to idle and both bars empty at once: the next level starts undecided.
    void ResetForNextLevel();

    // Days used of days allowed for a level, 0..; 0 (logged once) when no days are allowed.
    static float RivalRatio(const SPersonageData& d, int level);
    // Jobs still to master for the "NumJobs" placeholder, not below 0.
    static int JobsStillToMaster(const SPersonageData& d);

    CBar* YourBar() const { return m_yourBar; }
    CBar* RivalBar() const { return m_rivalBar; }
    CCurveMan* YourStarCurve() const { return m_yourStarCurve; }
    CCurveMan* RivalStarCurve() const { return m_rivalStarCurve; }
    qelgame::CGUIBaseObject* Tick() const { return m_tick; }
    qelgame::CGUIBaseObject* Cross() const { return m_cross; }
    qelgame::CGUILabel* TaskString() const { return m_taskString; }
    Embervane::CParticleEffect* Effect(int line) const;
    int EffectFired(int line) const;
    // Where the last task icon was drawn (the tutorial hint points there).
    const qelmath::Vec3& LastIconPosition() const { return m_lastIcon; }

private:
    // A composed line, kept until its task or a placeholder value changes.
    struct SLineText {
        std::wstring name;
        int jobs = -1;
        int food = -1;
        std::wstring text;
        bool valid = false;
    };
    static constexpr int kCachedLines = 12;

    void FindChildren();
    void LoadBars();
    void UpdateLevelPast(float dt);
    void UpdateBars(float dt);
    void Decide();
    // Fills the network's slot and the outcome screen's and starts the curtain, in one step; false while busy.
    static bool OpenOutcome(int slot);
    void UpdateTaskFades(float dt);
    void UpdateEffects(float dt);
    void UpdateStars(float dt);
    void RenderTaskLines();
    void RenderRivalAvatar();
    void FireLineEffect(int line);
    std::wstring ComposeLine(int index, const std::wstring& name) const;
    const std::wstring& LineText(int index, const std::wstring& name);

    qelgame::CGUIBaseObject* m_taskProgressBack = nullptr;
    qelgame::CGUIBaseObject* m_taskTextBack = nullptr;
    qelgame::CGUIBaseObject* m_title = nullptr;
    qelgame::CGUIBaseObject* m_yourProgressName = nullptr;
    qelgame::CGUIBaseObject* m_rivalProgressName = nullptr;
    qelgame::CGUIBaseObject* m_titleTask = nullptr;
    CBar* m_yourBar;
    CBar* m_rivalBar;
    qelgame::CGUIBaseObject* m_yourStar = nullptr;
    qelgame::CGUIBaseObject* m_rivalStar = nullptr;
    qelgame::CGUIBaseObject* m_tick = nullptr;
    qelgame::CGUIBaseObject* m_cross = nullptr;
    qelgame::CGUILabel* m_taskString = nullptr;
    CCurveMan* m_yourStarCurve;
    CCurveMan* m_rivalStarCurve;
    std::array<Embervane::CParticleEffect*, kEffectLines> m_effects{};
    std::array<int, kEffectLines> m_fired{};
    std::array<SLineText, kCachedLines> m_lines;
    std::wstring m_scratch;   // lines past the cache
    qelmath::Vec3 m_lastIcon;
    int m_jobsLeft = 0;
    int m_food = 0;
};
