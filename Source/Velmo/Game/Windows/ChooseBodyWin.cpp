// SPDX-License-Identifier: GPL-3.0-or-later
// The head and body chooser: the layout, the stands and turntables, the arrows,
// OK and Back, and drawing the figures between the window's back and front layers.
#include <cstring>

#include "ChooseBodyWin.h"

#include "Blind.h"
#include "CharacterColors.h"
#include "ChooseGender.h"
#include "ColorObj.h"
#include "ColorWinMoreFlex.h"
#include "CurveMan.h"
#include "ExchangeSort.h"
#include "ImageDrawScale.h"
#include "ItemColors.h"
#include "MainMenuLink.h"
#include "PersImageCatalogues.h"
#include "PersImageLook.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "UserWindows.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {

const wchar_t* const kLayout = L"Data\\Velmo\\XMLs\\ChooseBodyWin.xml";
const wchar_t* const kStandFile = L"Vm_loc_magaz_shmot_menu_01.QELT";
const wchar_t* const kStandObject = L"panel_kartochka_T";

// The turntables' straight tracks: heads on the long one, bodies on the short one.
constexpr float kHeadTrack = 1450.0f;
// These are half-lengths: BuildTurntables runs each curve from -half to +half. The head track is
// therefore 2900 units long and the body track 870.
constexpr float kBodyTrack = 435.0f;
constexpr float kTrackY = 1.0f;
constexpr float kTrackZ = -610.0f;
// Copied into each turntable's m_width.
constexpr float kFrontWidth = 10.0f;

// Null when the gender has no such group. The gender must already be a valid index into
// g_PersImageStuff.
const PersImageItems* Group(int gender, int group) {
    const auto it = g_PersImageStuff[gender].find(group);
    return it == g_PersImageStuff[gender].end() ? nullptr : &it->second;
}

// The choices of a group: its keys 1, 2, ... up to the first one missing. The bodies'
// group also holds the looks that only the clothes use (11, 33, 55, 66).
int ChoiceCount(int gender, int group) {
    // Counting stops at the first gap. Example: keys {1, 2, 3, 5, 11} give 3, so 5 and 11 are not
    // offered. A null group gives 0.
    const PersImageItems* items = Group(gender, group);
    int n = 0;
    while (items && items->count(n + 1)) ++n;
    return n;
}

const wchar_t* const kBodyPresets = L"Data\\Velmo\\XMLs\\ColorPresets\\ColorBody.xml";
// The figure stands this far above its stand.
constexpr float kFigureLift = 500.0f;
// The close-up grows the figure about its middle, so legs of different lengths would end at
// different heights: the figure is placed by its feet instead, this far from the old middle
// (a little into the stage, which is drawn over the soles).
constexpr float kFeetLine = -66.0f;
// The male head over the fifth body sits off the common head place.
constexpr float kLiftedHeadX = 32.0f;
constexpr float kLiftedHeadZ = -12.0f;

// -1 without a character or for any gender other than 0 and 1. Callers skip their work on -1.
int Gender() {
    if (!g_pPersonage) return -1;
    const int g = g_pPersonage->Data().gender;
    return g == 0 || g == 1 ? g : -1;
}

} // namespace

// The game passes itself as the owner; the window asks nothing of it.
CChooseBodyWin::CChooseBodyWin(qelgame::CGameCore* core, void* /*owner*/) : qelgame::CGUIForm(core, nullptr) {
    SetVisible(0);
}

CChooseBodyWin::~CChooseBodyWin() { ReleaseWindow(); }

// Unlike ReleaseWindow, this deletes the figure as well as the stand.
void CChooseBodyWin::ReleaseFigure(SFigureRecord& record) {
    delete record.figure;
    delete record.stand;
    record.figure = nullptr;
    record.stand = nullptr;
}

// Turntables, curves and the record lists are all reset here, so LoadForm can rebuild from
// nothing.
void CChooseBodyWin::ReleaseWindow() {
    qelgame::CGUIForm::Release(0);
    for (int g = 0; g < kGenders; ++g) {
        for (auto& record : m_drawn[g]) {
            // Only the stand is deleted. The records themselves go with clear below, and m_heads
            // and m_bodies, which point into them, are cleared with them.
            record->figure = nullptr;   // the catalogue's
            delete record->stand;
        }
        m_drawn[g].clear();
        m_heads[g].clear();
        m_bodies[g].clear();
    }
    // The turntables are set back to defaults, since they referred to the stands deleted above.
    for (CTurntable& t : m_turntables) t = CTurntable{};
}

int CChooseBodyWin::LoadForm() {
    ReleaseWindow();
    // A layout that fails still gets its child lookups (all null), its turntables and its figures,
    // but no button bindings. Turntables must exist before BuildGender adds stands to them.
    const bool loaded = LoadWindowLayout(*this, kLayout, 1) == 0;
    FindChildren();
    if (loaded) BindButtons();
    BuildTurntables();
    for (int g = 0; g < kGenders; ++g) {
        BuildGender(g);
        SortDrawn(g);
    }
    m_closed = 1;
    SetVisible(0);
    return 0;
}

void CChooseBodyWin::FindChildren() {
    m_bHeadLeft = GetChild(L"BHeadLeft");
    m_bHeadRight = GetChild(L"BHeadRight");
    m_bBodyLeft = GetChild(L"BBodyLeft");
    m_bBodyRight = GetChild(L"BBodyRight");
    m_bOk = GetChild(L"BOk");
    m_bBack = GetChild(L"BBack");
    m_back = GetChild(L"Back");
    m_mainWin = GetChild(L"MainWin");
    m_leftPan = GetChild(L"LeftPan");
    m_rightPan = GetChild(L"RightPan");
    for (size_t i = 0; i < m_furniture.size(); ++i) m_furniture[i] = GetChild(L"Furniture" + std::to_wstring(i));
    m_title = GetChild(L"LTitle");
    const wchar_t* const rowLabels[] = {L"LHeadLeft", L"LHeadRight", L"LBodyLeft", L"LBodyRight"};
    for (size_t i = 0; i < m_rowLabels.size(); ++i) m_rowLabels[i] = GetChild(rowLabels[i]);
}

void CChooseBodyWin::BuildTurntables() {
    for (int t = 0; t < kTurntableCount; ++t) {
        const float half = (t == kFemaleHeads || t == kMaleHeads) ? kHeadTrack : kBodyTrack;
        m_curves[t] = std::make_unique<CCurveMan>(
            1.0f, std::initializer_list<qelmath::Vec3>{{-half, kTrackY, kTrackZ}, {half, kTrackY, kTrackZ}});
        CTurntable& turntable = m_turntables[t];
        turntable.m_curve = m_curves[t].get();
        turntable.m_centre = qelmath::Vec3(0.0f, kTrackY, kTrackZ);
        turntable.m_width = kFrontWidth;
    }
}

qelgame::CTriangleObject3D* CChooseBodyWin::NewStand() {
    // LoadModel reports success with 1. On failure the stand is deleted and null is returned, and
    // the caller skips that choice.
    auto* stand = new qelgame::CTriangleObject3D(m_core);
    // On the track from the start: stepping then glides the stands along it.
    if (stand->LoadModel(kStandFile, kStandObject, 9) == 1) {
        stand->SetPosition3D(0.0f, kTrackY, kTrackZ);
        return stand;
    }
    delete stand;
    return nullptr;
}

void CChooseBodyWin::BuildGender(int g) {
    // Gender 0 uses the female turntables; any other value uses the male ones.
    CTurntable& heads = m_turntables[g == 0 ? kFemaleHeads : kMaleHeads];
    CTurntable& bodies = m_turntables[g == 0 ? kFemaleBodies : kMaleBodies];
    // m_drawn owns each record, and the returned raw pointer stays valid while the record lives.
    // Records with a stand ride on the turntable; records with only a followed stand ride on a
    // head's stand.
    auto draw = [this, g](int group, int i, qelgame::CTriangleObject3D* stand, qelgame::CTriangleObject3D* followed) {
        m_drawn[g].push_back(std::make_unique<SFigureRecord>(SFigureRecord{FindImagePart(Group(g, group), i), stand, followed}));
        return m_drawn[g].back().get();
    };
    // The parts that ride on a head's stand.
    std::vector<int> headParts = {kImageHair, kImageFace};
    // Only women's heads carry the extra part.
    if (g == 0) headParts.push_back(kImageExtra);
    // A choice whose stand fails is left out of both the turntable and m_heads. The turntable's
    // positions and m_heads therefore stay aligned, and m_front indexes both.
    for (int i = 1; i <= ChoiceCount(g, kImageHead); ++i) {
        qelgame::CTriangleObject3D* stand = NewStand();
        if (!stand) continue;
        heads.Add(stand);
        m_heads[g].push_back(draw(kImageHead, i, stand, nullptr));
        for (int group : headParts) draw(group, i, nullptr, stand);
    }
    for (int i = 1; i <= ChoiceCount(g, kImageBody); ++i) {
        qelgame::CTriangleObject3D* stand = NewStand();
        if (!stand) continue;
        bodies.Add(stand);
        m_bodies[g].push_back(draw(kImageBody, i, stand, nullptr));
    }
}

// Orders the records by their figure's y, lowest first; records without a figure get the key 0.
// Example: keys [5, 0, 3] give the order [1, 2, 0]. The member vectors serve as scratch space.
void CChooseBodyWin::SortDrawn(int g) {
    auto& drawn = m_drawn[g];
    m_sortKeys.clear();
    m_sortOrder.clear();
    for (size_t i = 0; i < drawn.size(); ++i) {
        m_sortKeys.push_back(drawn[i]->figure ? drawn[i]->figure->GetPosition3D().y : 0.0f);
        m_sortOrder.push_back(static_cast<int>(i));
    }
    ExchangeSortAscending(m_sortKeys, m_sortOrder);
    std::vector<std::unique_ptr<SFigureRecord>> sorted;
    sorted.reserve(drawn.size());
    // Only the owning pointers move. The records stay where they are, so the raw pointers in
    // m_heads and m_bodies remain valid.
    for (int i : m_sortOrder) sorted.push_back(std::move(drawn[static_cast<size_t>(i)]));
    drawn = std::move(sorted);
}

void CChooseBodyWin::Show() {
    m_closed = 0;
    SetVisible(1);
}

void CChooseBodyWin::Hide() {
    m_closed = 1;
    SetVisible(0);
    EnableMainMenu();
}

int CChooseBodyWin::Load(int flags) {
    qelgame::CGUIForm::Load(flags);
    // Only the figures of the character's gender come into memory.
    if (g_pPersonage && (g_pPersonage->Data().gender == 0 || g_pPersonage->Data().gender == 1))
        for (auto& record : m_drawn[g_pPersonage->Data().gender])
            if (record->figure) record->figure->LoadParts();
    return 1;
}

int CChooseBodyWin::UnLoad(int flags) {
    qelgame::CGUIForm::UnLoad(flags);
    return 1;
}

// Picks which male head slot gets the lift, from the body in front. Example: 6 heads with body 3
// in front and head 5 in front gives 0; body 5 with head 0 gives 5. Other bodies give -1, so no
// head is lifted.
int CChooseBodyWin::LiftedMaleHead(int bodyFront, int headFront, int headCount) {
    if (headCount <= 0) return -1;
    switch (bodyFront) {
    case 4: return headFront;
    case 3: return (headFront + 1) % headCount;
    case 5: return (headFront - 1 + headCount) % headCount;
    default: return -1;
    }
}

// Starts from the character's look, or a default look without one, then puts the shown body on it
// and the one head id on every head part.
SPersImageLook CChooseBodyWin::ChoiceLook(int gender, int bodyId, int headId) {
    SPersImageLook look = g_pPersonage ? g_pPersonage->ImageLook() : SPersImageLook{};
    look.gender = gender;
    look.lookId = bodyId;
    look.headType = look.hairId = look.faceId = headId;
    look.extraId = gender == 0 ? headId : 0;
    look.wornMarks = nullptr;   // trying on is not wearing
    look.shadow = nullptr;
    // Before the colour window the character has no colours yet: the defaults she gets there.
    if (!HasCharacterBodyColors()) {
        SColorRGBA* colours[4] = {&look.skin, &look.faceColor, &look.extraColor, &look.hair};
        // The four defaults are written in order to skin, face, extra and hair.
        for (size_t i = 0; i < 4; ++i) *colours[i] = kDefaultBodyColors[i];
    }
    return look;
}

int CChooseBodyWin::DrawFront(int g) const {
    const CTurntable& bodies = m_turntables[g == 0 ? kFemaleBodies : kMaleBodies];
    const CTurntable& heads = m_turntables[g == 0 ? kFemaleHeads : kMaleHeads];
    const auto& bodyRecords = m_bodies[g];
    const auto& headRecords = m_heads[g];
    // Either front out of range, a missing figure, or a stand scaled to 0.1 or less means nothing
    // is drawn and 0 is returned.
    if (bodies.m_front < 0 || bodies.m_front >= static_cast<int>(bodyRecords.size()) || heads.m_front < 0 ||
        heads.m_front >= static_cast<int>(headRecords.size()))
        return 0;
    const SFigureRecord& body = *bodyRecords[static_cast<size_t>(bodies.m_front)];
    const SFigureRecord& head = *headRecords[static_cast<size_t>(heads.m_front)];
    const qelgame::CTriangleObject3D* stand = body.Stand();
    if (!body.figure || !head.figure || !stand || stand->GetScaleX() <= 0.1f) return 0;
    SImageOutfit outfit{};
    // Without a character the outfit stays zeroed.
    if (g_pPersonage) std::memcpy(&outfit, g_pPersonage->Data().lookColors, sizeof outfit);
    const qelmath::Vec3 p = stand->GetPosition3D();
    qelmath::Vec3 lo(0.0f, 0.0f, 0.0f), hi(0.0f, 0.0f, 0.0f);
    if (body.figure->GetModel()) body.figure->GetModel()->GetAABBox(lo, hi, 0);
    const CImageDrawScale closeUp(kCloseUp);
    // The feet go to the stand's z plus 500 - 66, corrected by the model's lowest z at close-up
    // scale. Example: with lo.z at 0 and the stand at -610, the feet land at -176.
    CVelmo::DrawImageLook(ChoiceLook(g, body.figure->GetItemID(), head.figure->GetItemID()),
                          qelmath::Vec3(p.x, p.y, p.z + kFigureLift + kFeetLine - lo.z * kCloseUp), outfit, 0, 0,
                          0.0f, 0);
    return 1;
}

int CChooseBodyWin::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);
    UpdateTurntables(dt);
    return 0;
}

void CChooseBodyWin::BindButtons() {
    BindClick(L"BHeadLeft", [this] { Step(true, true); });
    BindClick(L"BHeadRight", [this] { Step(true, false); });
    BindClick(L"BBodyLeft", [this] { Step(false, true); });
    BindClick(L"BBodyRight", [this] { Step(false, false); });
    BindClick(L"BOk", [this] { OnOk(); });
    BindClick(L"BBack", [this] { OnBack(); });
}

// Does nothing without a valid gender. The heads flag picks the turntable and forward picks the
// direction.
void CChooseBodyWin::Step(bool heads, bool forward) {
    const int g = Gender();
    if (g < 0) return;
    CTurntable& turntable = heads ? m_turntables[g == 0 ? kFemaleHeads : kMaleHeads]
                                  : m_turntables[g == 0 ? kFemaleBodies : kMaleBodies];
    if (forward) turntable.StepForward();
    else turntable.StepBack();
}

void CChooseBodyWin::OnOk() {
    // Men get the body presets loaded into g_pColorWinMoreFlex. Any other gender value, -1
    // included, gets the body colour window. The look is stored after the curtain starts, and only
    // for a valid gender.
    if (!g_pColorWinMoreFlex || !g_blind) return;
    const int g = Gender();
    if (g == 1) {
        g_pColorWinMoreFlex->LoadFromXml(m_core, 0, kBodyPresets);
        g_blind->m_slots[CBlind::kSlotColorWin] = g_pColorWinMoreFlex;
    } else {
        g_blind->m_slots[CBlind::kSlotColorWin] = g_pBodyColorWinMoreFlex;
    }
    g_blind->m_slots[CBlind::kSlotChooseBody] = this;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    if (g >= 0) StoreLook(g);
}

void CChooseBodyWin::StoreLook(int g) {
    CPersonageFields fields(g_pPersonage->Data());
    // Turntable fronts count from 0 and the stored ids from 1. Example: front 2 stores look 3.
    fields.LookId() = m_turntables[g == 0 ? kFemaleBodies : kMaleBodies].m_front + 1;
    const int head = m_turntables[g == 0 ? kFemaleHeads : kMaleHeads].m_front + 1;
    // A man has no fourth head part.
    const int written = g == 0 ? CPersonageFields::kHeadFieldCount : CPersonageFields::kHeadExtra;
    // The one head id goes into each written head field. Women fill all the head fields, men stop
    // before kHeadExtra.
    for (int i = 0; i < written; ++i) fields.HeadField(i) = head;
    g_pPersonage->SyncImageLook();
}

void CChooseBodyWin::OnBack() {
    if (!g_blind) return;
    // The gender chooser goes into the form slot, so the curtain leads back to it.
    g_blind->m_slots[CBlind::kSlotForm] = g_pChooseGender;
    g_blind->m_slots[CBlind::kSlotChooseBody] = this;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
}

void CChooseBodyWin::UpdateTurntables(float dt) {
    // liftX is the fifth male body's stand x plus 32. It stays 0 with fewer than five male bodies.
    float liftX = 0.0f;
    const std::vector<SFigureRecord*>& maleBodies = m_bodies[1];
    if (maleBodies.size() > 4 && maleBodies[4]->stand) liftX = maleBodies[4]->stand->GetPosition3D().x + kLiftedHeadX;
    const qelmath::Vec3 none(0.0f, 0.0f, 0.0f);
    // Only the male heads get the lift offset. The other three turntables pass -1, which lifts
    // none.
    m_turntables[kFemaleHeads].Update(dt, none, -1);
    m_turntables[kFemaleBodies].Update(dt, none, -1);
    m_turntables[kMaleBodies].Update(dt, none, -1);
    CTurntable& maleHeads = m_turntables[kMaleHeads];
    const int lifted = LiftedMaleHead(m_turntables[kMaleBodies].m_front, maleHeads.m_front,
                                      static_cast<int>(maleHeads.m_models.size()));
    maleHeads.Update(dt, qelmath::Vec3(liftX, 0.0f, kLiftedHeadZ), lifted);
}

int CChooseBodyWin::Render() {
    if (!GetVisible()) return 0;
    auto draw = [](std::initializer_list<qelgame::CGUIBaseObject*> widgets) {
        for (qelgame::CGUIBaseObject* w : widgets)
            if (w) w->Render();
    };
    // Back layers first, then the figure, then the front layers and labels, so the figure sits
    // between them.
    draw({m_back, m_furniture[2], m_furniture[3], m_mainWin, m_title});
    if (const int g = Gender(); g >= 0) DrawFront(g);
    draw({m_furniture[0], m_furniture[1], m_leftPan, m_rightPan, m_bHeadLeft, m_bHeadRight, m_bBodyLeft,
          m_bBodyRight, m_bOk, m_bBack});
    for (qelgame::CGUIBaseObject* label : m_rowLabels)
        if (label) label->Render();
    return 0;
}
