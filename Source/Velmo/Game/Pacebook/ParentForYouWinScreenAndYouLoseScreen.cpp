// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParentForYouWinScreenAndYouLoseScreen.h"

#include <cstring>

#include "Blind.h"
#include "CurveMan.h"
#include "FriendTexts.h"
#include "ItemColors.h"
#include "LevelTasks.h"
#include "MainFrame.h"
#include "MaxAnim.h"
#include "Personage.h"
#include "TaskPlaceholders.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TextManager.h"

// RenderFriendCard skips the card while this is null.
CParentForYouWinScreenAndYouLoseScreen::FriendCardDraw CParentForYouWinScreenAndYouLoseScreen::s_drawFriendCard = nullptr;

namespace {

// The most wide chars one hint line keeps; longer texts are cut.
constexpr size_t kLineUnits = 512;
// The width given to the empty lines that pad the panel.
constexpr float kEmptyWidth = 200.0f;

// Returns a reference to a static empty string when there is no core or text manager; callers copy
// the result.
const std::wstring& Text(qelgame::CGameCore* core, const wchar_t* section, const std::wstring& key) {
    static const std::wstring none;
    return core && core->GetTextManager() ? core->GetTextManager()->GetText(section, key) : none;
}

// Example: a 600-unit text keeps its first 512 units.
SHintRecord Line(std::wstring text, int a, int b, int c, int d, float width) {
    if (text.size() > kLineUnits) text.resize(kLineUnits);
    return SHintRecord(std::move(text), a, b, c, d, width);
}

} // namespace

// Each curve starts at x ±630, off screen, passes its place at ±330 and settles at ±410; the card
// mirrors the figure on the left.
void CParentForYouWinScreenAndYouLoseScreen::CreateCurves() {
    // Our figure reaches 78 units below its point: it stands at z -296 to keep its feet on the screen.
    m_figureCurve = new CCurveMan(1.0f, 3, qelmath::Vec3(630.0f, 200.0f, kFigureZ), qelmath::Vec3(330.0f, 200.0f, kFigureZ),
                                  qelmath::Vec3(410.0f, 200.0f, kFigureZ));
    m_cardCurve = new CCurveMan(1.0f, 3, qelmath::Vec3(-630.0f, 200.0f, -210.0f), qelmath::Vec3(-330.0f, 200.0f, -210.0f),
                                qelmath::Vec3(-410.0f, 200.0f, -210.0f));
}

// CreateCurves must have run: both curves are dereferenced without checks.
void CParentForYouWinScreenAndYouLoseScreen::RestartCurves() {
    for (CCurveMan* curve : {m_figureCurve, m_cardCurve}) {
        curve->Reset();
        curve->Start();
    }
}

void CParentForYouWinScreenAndYouLoseScreen::UpdateCurves(float dt) {
    m_figureCurve->Update(dt);
    m_cardCurve->Update(dt);
}

void CParentForYouWinScreenAndYouLoseScreen::ReleaseCurves() {
    delete m_figureCurve;
    delete m_cardCurve;
    // Nulled so a second release is harmless; until CreateCurves runs again, the curve methods
    // must not be called.
    m_figureCurve = m_cardCurve = nullptr;
}

qelmath::Vec3 CParentForYouWinScreenAndYouLoseScreen::FigurePoint() const { return m_figureCurve->GetCurrentPoint(); }

qelmath::Vec3 CParentForYouWinScreenAndYouLoseScreen::CardPoint() const { return m_cardCurve->GetCurrentPoint(); }

void CParentForYouWinScreenAndYouLoseScreen::RenderFriendCard() {
    if (!g_pPersonage) return;
    const SPersonageData& d = g_pPersonage->Data();
    SImageOutfit outfit{};
    static_assert(sizeof outfit == sizeof d.lookColors);
    std::memcpy(&outfit, d.lookColors, sizeof outfit);
    CVelmo::ApplyImageItems(FigurePoint(), outfit, 0, 0, 0.0f, 0);
    // Subtracting the picture's centre centres the card on its curve. Example: centre (12,0,-5)
    // and curve point (-410,200,-210) draw the card at (-422,200,-205).
    if (s_drawFriendCard) s_drawFriendCard(d.level, CardPoint() - FriendPictureCentre(d.level));
}

// Where friend i's picture stands from its model's origin: the card is drawn centred on its curve.
qelmath::Vec3 CParentForYouWinScreenAndYouLoseScreen::FriendPictureCentre(int i) {
    // Only x and z shift; without a picture or mesh the result is the origin, so no shift.
    // Example: a box from x -20 to 40 and z 10 to 30 gives (10,0,20).
    const auto* picture = dynamic_cast<const qelgame::CStaticObject3D*>(CVelmo::GetListEntryValue(i));
    if (!picture || !picture->GetMesh()) return {};
    qelmath::Vec3 low, high;
    picture->GetAABBox(low, high, 0);
    return {(low.x + high.x) / 2.0f, 0.0f, (low.z + high.z) / 2.0f};
}

void CParentForYouWinScreenAndYouLoseScreen::LoadFriendPicture(int flags) {
    if (!g_pPersonage) return;
    // The network lets go of its pictures' textures when it closes; the screen needs its friend's.
    if (qelgame::CBaseObject* picture = CVelmo::GetListEntryValue(g_pPersonage->Data().level)) picture->Load(flags);
}

std::vector<SHintRecord> CParentForYouWinScreenAndYouLoseScreen::HintLines(qelgame::CGameCore* core,
                                                                          const SHintPlan& plan, int friendIndex) {
    // The opening, an optional need line and two empty lines come first, so there is room for 12
    // tasks, or 11 with a need line. Tasks past that are dropped, and empty lines pad the list to
    // exactly 15.
    std::vector<SHintRecord> lines;
    lines.reserve(kHintLines);
    std::wstring opening = Text(core, L"k_hint", plan.openingKey);
    // Only the first "FriendName" is replaced.
    CVelmo::ReplaceFirst(opening, L"FriendName", FriendText(FriendNameKey(friendIndex)));
    lines.push_back(Line(std::move(opening), 2, 0, 0, 1, kHintWidth));
    if (plan.needKey) lines.push_back(Line(Text(core, L"k_hint", plan.needKey), 2, 1, 0, 1, kHintWidth));
    for (int i = 0; i < 2; ++i) lines.push_back(Line(L"", 0, 0, 0, 1, kEmptyWidth));
    const SPersonageData* data = g_pPersonage ? &g_pPersonage->Data() : nullptr;
    if (plan.tasks)
        for (const auto& task : plan.tasks->tasks) {
            if (plan.openTasksOnly && task->done) continue;
            if (lines.size() == kHintLines) break;   // further tasks have no room
            std::wstring text = Text(core, L"k_requirements", task->name);
            FillTaskPlaceholders(text, data);
            // A done task always gets mark 1; an open one gets the plan's openMark.
            lines.push_back(Line(std::move(text), plan.taskAlignment, 1, task->done ? 1 : plan.openMark, 1, kHintWidth));
        }
    while (lines.size() < kHintLines) lines.push_back(Line(L"", 0, 0, 0, 1, kEmptyWidth));
    return lines;
}

void CParentForYouWinScreenAndYouLoseScreen::PlayCue(qelgame::CGameCore* core, const wchar_t* cue) {
    qelgame::CGameSoundSystem* sound = core ? core->GetSound() : nullptr;
    if (!sound) return;
    // Both game tracks fade before the cue, so the cue is not heard over the music.
    sound->FadeOut(L"track_game01", 0.2f);
    sound->FadeOut(L"track_game02", 0.2f);
    sound->Play(cue, 0.0f, 1);
}

void CParentForYouWinScreenAndYouLoseScreen::ShowHint(qelgame::CGameCore* core, const SHintPlan& plan,
                                                      qelgame::CGUIBaseObject* next) {
    if (!g_pUniHint || !g_pPersonage) return;
    std::vector<SHintRecord*> records;
    // Each line is moved into a new record that is passed to Show.
    for (SHintRecord& line : HintLines(core, plan, g_pPersonage->Data().level))
        records.push_back(new SHintRecord(std::move(line)));
    g_pUniHint->m_maxWidth = kHintWidth;
    g_pUniHint->Show(std::move(records));
    // Placed once the lines are known: the panel is kept on screen by its height.
    g_pUniHint->SetPosition(kHintX, kHintY, 0);
    if (!next) return;
    const qelmath::Vec3 at = g_pUniHint->GetPosition3D();
    // Example: panel at z -210, frame height 300, KH 1: the button goes to z -210 + 20 - 150 =
    // -340, under the panel.
    next->SetPosition3D(at.x, at.y, at.z + 20.0f * qelgame::GetKH() - g_pUniHint->GetFrameHeight() / 2.0f);
}

void CParentForYouWinScreenAndYouLoseScreen::HideHint() {
    if (g_pUniHint && g_pUniHint->m_shown) g_pUniHint->Hide();
}

bool CParentForYouWinScreenAndYouLoseScreen::CurtainToCityMap(int slot, ICurtainTarget* screen) {
    // False when there is no curtain or when FillAndStart refuses.
    return g_blind && g_blind->FillAndStart({{slot, screen}, {CBlind::kSlotMainFrame, g_pMainFrame}}, 1.0f, 7.0f, 0.1f);
}

CMaxAnim* CParentForYouWinScreenAndYouLoseScreen::LoadScenePart(qelgame::CGameCore* core, const wchar_t* model,
                                                                const wchar_t* part, const wchar_t* anim) {
    auto* scene = new CMaxAnim(core);
    // The part name serves as both part and node; any result other than 1 deletes the scene and
    // returns null.
    if (scene->Load(model, part, anim, part, 0) == 1) return scene;
    delete scene;
    return nullptr;
}
