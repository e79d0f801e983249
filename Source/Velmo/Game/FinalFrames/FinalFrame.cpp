// SPDX-License-Identifier: GPL-3.0-or-later
// A career's ending picture: its layout, the figure's parts and face plates, the hint
// that leads back to the career tab, and the picture drawn with the character in it (the
// skin part tinted with the character's skin colour, the career's outfit, the head on top).
#include "FinalFrame.h"

#include <cstdio>
#include <cstring>

#include "Blind.h"
#include "BootyWin.h"
#include "ColorObj.h"
#include "ItemColors.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "TutorialHints.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

// The defaults are zero cards and no career tab. Without installed hooks, trophy 2 reads 0 and the
// return goes to the city map.
int (*CFinalFrame::s_reachedCardsInBestBranch)() = [] { return 0; };
ICurtainTarget* (*CFinalFrame::s_careerTabTarget)() = [] { return static_cast<ICurtainTarget*>(nullptr); };
ICurtainTarget* CFinalFrame::s_cityMapTarget = nullptr;

namespace {

// The order matches EPart: three skin parts tinted at render, then three outfit parts. Both
// triples follow FigureKind's order, so kSkinMan + kind and kMan + kind pick the pair.
const wchar_t* const kPartNames[CFinalFrame::kPartCount] = {L"c_man", L"c_man_kachek", L"c_woman",
                                                            L"man", L"man_kachek", L"woman"};

template <class T> void Delete(T*& p) {
    delete p;
    p = nullptr;
}

} // namespace

CFinalFrame::CFinalFrame(qelgame::CGameCore* core, int branch) : qelgame::CGUIForm(core, nullptr), m_branch(branch) {}

CFinalFrame::~CFinalFrame() {
    for (qelgame::CStaticObject3D*& part : m_figure) Delete(part);
    // The qualified call runs this class's plate release.
    CFinalFrame::ReleaseFaceTextures();
}

void CFinalFrame::LoadFiles(const wchar_t* form, const wchar_t* figure, const wchar_t* plates,
                            qelcore::SourcePlace where) {
    // Cleared first, so a failed layout leaves no stale button pointer.
    m_close = nullptr;
    if (qelgame::CGUIForm::Load(std::wstring(form), 1) < 0) {
        qelcore::InitError(L"Load %s", form);
        // The logged place is the caller's, which defaults to the line calling LoadFiles.
        qelcore::ErrorAddFileAndLine(where);
        qelcore::AddDebugError();
    } else {
        m_close = GetChild(L"BClose");
        BindClick(L"BClose", [this] {
            // Once a return is pending or started, further clicks are ignored.
            if (m_return != kReturnNone) return;
            CloseHint();
            ReturnToCareerTab();
        });
    }
    // PrepareForm must come before LoadFaceTextures: it creates the empty plates that are then
    // loaded. All three steps run even when the layout failed.
    PrepareForm();
    LoadFigure(figure);
    LoadFaceTextures(plates);
}

// Old plates are freed, then fresh empty plates are made for face ids 1..20. Slot 0 is never
// filled.
void CFinalFrame::PrepareForm() {
    ReleaseFaceTextures();
    m_closed = 1;
    SetVisible(0);
    for (int face = 1; face <= kFaces; ++face) {
        m_womanPlates[face] = new qelgame::CTriangleObject3D(m_core);
        m_manPlates[face] = new qelgame::CTriangleObject3D(m_core);
    }
}

void CFinalFrame::LoadFigure(const std::wstring& file) {
    for (int i = 0; i < kPartCount; ++i) {
        // Each slot is freed before reloading. A part whose LoadModel answers 0 leaves the slot
        // null.
        Delete(m_figure[i]);
        auto* part = new qelgame::CStaticObject3D(m_core);
        if (part->LoadModel(file, kPartNames[i], 9, 0) == 0) delete part;
        else m_figure[i] = part;
    }
}

void CFinalFrame::LoadFaceTextures(const std::wstring& file) {
    wchar_t name[16];
    for (int face = 1; face <= kFaces; ++face) {
        // Node names run WF_1_T..WF_20_T for women and MF_1_T..MF_20_T for men. A negative load
        // result deletes that plate; any other result keeps it.
        std::swprintf(name, std::size(name), L"WF_%i_T", face);
        if (m_womanPlates[face] && m_womanPlates[face]->LoadModel(file, name, 9, 0) < 0) Delete(m_womanPlates[face]);
        std::swprintf(name, std::size(name), L"MF_%i_T", face);
        if (m_manPlates[face] && m_manPlates[face]->LoadModel(file, name, 9, 0) < 0) Delete(m_manPlates[face]);
    }
}

void CFinalFrame::ReleaseFaceTextures() {
    // Starts at 0 to match the array, though slot 0 stays null.
    for (int face = 0; face <= kFaces; ++face) {
        Delete(m_womanPlates[face]);
        Delete(m_manPlates[face]);
    }
}

qelgame::CTriangleObject3D* CFinalFrame::FacePlate(int gender, int faceId) const {
    // Ids outside 1..20 give null. Gender 1 picks the man's plate; any other gender picks the
    // woman's.
    if (faceId < 1 || faceId > kFaces) return nullptr;
    return gender == 1 ? m_manPlates[faceId] : m_womanPlates[faceId];
}

void CFinalFrame::SetHeads(const qelmath::Vec3& man, const qelmath::Vec3& muscular, const qelmath::Vec3& woman) {
    m_head[kHeadMan] = man;
    m_head[kHeadManMuscular] = muscular;
    m_head[kHeadWoman] = woman;
}

void CFinalFrame::ShowWithHint(void (*onHintFinished)()) {
    m_closed = 0;
    m_return = kReturnNone;
    // Stored before ShowEndHint, which hands it to the hint menu as its finish call.
    m_onHintFinished = onHintFinished;
    m_hintWaiting = false;
    SetVisible(1);
    if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"chapter_end", 0.0f, 1);
    if (g_pPersonage) g_pPersonage->SetFlagByName(L"SubTaskGetSuccessInOneOfCareerBranch");
    ShowEndHint();
    // ShowBase runs last, after the hint and return state are settled.
    ShowBase();
}

void CFinalFrame::ShowEndHint() {
    // It stands low at a side, wholly on screen and beside the figure in the middle.
    if (g_TutorialHints.ShowHintByKey(L"t_hint_endofchapter", m_tipAt.x, m_tipAt.y, m_tipAt.z)) {
        g_TutorialHints.SetOnFinished(m_onHintFinished);
        return;
    }
    // A tip already up keeps the screen: the hint follows once that tip is closed (Update).
    if (g_TutorialHints.IsBusy()) {
        m_hintWaiting = true;
        return;
    }
    // Without a hint menu nothing would ever close: the return is asked at once.
    ReturnToCareerTab();
}

// Trophy 1 is the share of five career endings reached: 2 non-zero endings give 40%. Trophy 2 is
// the best branch's cards out of three: 2 give 66.7%. An out-of-range face id is logged and leaves
// the heads where SetHeads put them.
void CFinalFrame::ShowBase() {
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    int finished = 0;
    for (int32_t ending : d.careerEndings) finished += ending != 0;
    if (g_pBootyWin) {
        g_pBootyWin->SetTrophyProgress(1, static_cast<float>(finished) / 5.0f * 100.0f);
        g_pBootyWin->SetTrophyProgress(2, static_cast<float>(s_reachedCardsInBestBranch()) / 3.0f * 100.0f);
    }
    const int face = d.lookParts[CPersonageFields::kFace];
    if (face < 1 || face > kFaces) {
        qelcore::InitError(L"FaceID out of range!");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    if (d.gender == 1) {
        // A man's plate places both the plain and the muscular head.
        if (const qelgame::CTriangleObject3D* plate = m_manPlates[face])
            m_head[kHeadMan] = m_head[kHeadManMuscular] = plate->GetPosition3D();
    } else if (d.gender == 0) {
        // Gender 0 sets only the woman's head. Any other gender moves no head, and a missing plate
        // keeps the SetHeads value.
        if (const qelgame::CTriangleObject3D* plate = m_womanPlates[face]) m_head[kHeadWoman] = plate->GetPosition3D();
    }
}

void CFinalFrame::Hide() {
    m_closed = 1;
    // Reset so the next Show can ask for the return again.
    m_return = kReturnNone;
    m_hintWaiting = false;
    SetVisible(0);
}

void CFinalFrame::ReturnToCareerTab() {
    // Ignored while closed or after a request. A pending request is retried by Update each frame
    // until the curtain accepts it.
    if (m_closed || m_return != kReturnNone) return;
    m_hintWaiting = false;
    m_return = kReturnPending;
    TryReturn();
}

bool CFinalFrame::TryReturn() {
    // The curtain must exist, be fully clear (alpha 0) and be idle.
    if (!g_blind || g_blind->m_alpha != 0.0f || g_blind->m_active) return false;
    // Slots are filled only now: a refused start would leave them to toggle with another change.
    ICurtainTarget* careerTab = s_careerTabTarget();
    g_blind->m_slots[CBlind::kSlotFinal] = this;
    // With the network, the career tab fills its slot. Without it, the main-frame slot gets the
    // city map.
    if (careerTab) g_blind->m_slots[CBlind::kSlotPacebook] = careerTab;
    else g_blind->m_slots[CBlind::kSlotMainFrame] = s_cityMapTarget;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    m_return = kReturnStarted;
    return true;
}

void CFinalFrame::CloseHint() {
    // Acts only while this screen's callback is still the hint's. Clearing it before FinishHint
    // keeps finishing from calling it.
    if (!m_onHintFinished || g_TutorialHints.OnFinished() != m_onHintFinished) return;
    g_TutorialHints.SetOnFinished(nullptr);
    g_TutorialHints.FinishHint();
}

int CFinalFrame::Load(int flags) {
    const int result = qelgame::CGUIForm::Load(flags);
    for (qelgame::CStaticObject3D* part : m_figure)
        if (part) part->Load(flags);
    return result;
}

int CFinalFrame::UnLoad(int flags) {
    const int result = qelgame::CGUIForm::UnLoad(flags);
    for (qelgame::CStaticObject3D* part : m_figure)
        if (part) part->UnLoad(flags);
    return result;
}

int CFinalFrame::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);
    // A deferred end hint appears on the first frame with no tip up.
    if (m_hintWaiting && !g_TutorialHints.IsBusy()) {
        m_hintWaiting = false;
        ShowEndHint();
    }
    if (m_return == kReturnPending) TryReturn();
    return 0;
}

int CFinalFrame::FigureKind() const {
    if (!g_pPersonage) return -1;
    const SPersonageData& d = g_pPersonage->Data();
    // A body type of 3 gives the muscular man. Genders other than 0 and 1 draw no figure.
    if (d.gender == 1) return CVelmo::BodyTypeFromLook(d.lookId) == 3 ? kHeadManMuscular : kHeadMan;
    return d.gender == 0 ? kHeadWoman : -1;
}

qelgame::CStaticObject3D* CFinalFrame::DrawnSkin() const {
    const int kind = FigureKind();
    // Uses the same index as Render's tinted draw.
    return kind < 0 ? nullptr : m_figure[kSkinMan + kind];
}

int CFinalFrame::Render() {
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Render();
    const int kind = FigureKind();
    // Nothing is drawn for an unknown figure. Past this check, g_pPersonage is non-null, because
    // FigureKind returned 0 or more.
    if (kind < 0) return 0;
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    if (render) render->SetZEnable(true);
    const SPersonageData& d = g_pPersonage->Data();
    const SColorRGBA skin{d.bodyColors[0], d.bodyColors[1], d.bodyColors[2], d.bodyColors[3]};
    // The skin part is drawn through RenderShadow with the character's body colour, converted to
    // ARGB.
    if (qelgame::CStaticObject3D* part = m_figure[kSkinMan + kind]) part->RenderShadow(0, 0, 1.0f, CColorObj::ToArgb(skin));
    if (qelgame::CStaticObject3D* part = m_figure[kMan + kind]) part->Render();
    SImageOutfit outfit{};
    // The byte copy depends on the outfit and lookColors having the same size.
    static_assert(sizeof outfit == sizeof d.lookColors);
    std::memcpy(&outfit, d.lookColors, sizeof outfit);
    // The head's items go at the position for this figure kind, as set by SetHeads or ShowBase.
    CVelmo::ApplyImageItems(m_head[kind], outfit, 0, 1, 0.0f, 0);
    // Depth testing is on only for the figure, then switched off again.
    if (render) render->SetZEnable(false);
    return 0;
}
