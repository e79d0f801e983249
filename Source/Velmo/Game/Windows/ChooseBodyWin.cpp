// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChooseBodyWin.h"

#include "ColorObj.h"
#include "CurveMan.h"
#include "ExchangeSort.h"
#include "MainMenuLink.h"
#include "PersImageCatalogues.h"
#include "Personage.h"
#include "UserWindows.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelgame/TriangleObject3D.h"

namespace {

const wchar_t* const kLayout = L"Data\\Velmo\\XMLs\\ChooseBodyWin.xml";
const wchar_t* const kStandFile = L"Vm_loc_magaz_shmot_menu_01.QELT";
const wchar_t* const kStandObject = L"panel_kartochka_T";

// The turntables' straight tracks: heads on the long one, bodies on the short one.
constexpr float kHeadTrack = 1450.0f;
constexpr float kBodyTrack = 435.0f;
constexpr float kTrackY = 1.0f;
constexpr float kTrackZ = -610.0f;
constexpr float kFrontWidth = 10.0f;

const PersImageItems* Group(int gender, int group) {
    const auto it = g_PersImageStuff[gender].find(group);
    return it == g_PersImageStuff[gender].end() ? nullptr : &it->second;
}

// The choices of a group: its keys 1, 2, ... up to the first one missing. The bodies'
// group also holds the looks that only the clothes use (11, 33, 55, 66).
int ChoiceCount(int gender, int group) {
    const PersImageItems* items = Group(gender, group);
    int n = 0;
    while (items && items->count(n + 1)) ++n;
    return n;
}

} // namespace

CChooseBodyWin::CChooseBodyWin(qelgame::CGameCore* core, void* owner)
    : qelgame::CGUIForm(core, nullptr), m_owner(owner) {
    SetVisible(0);
}

CChooseBodyWin::~CChooseBodyWin() { ReleaseWindow(); }

void CChooseBodyWin::ReleaseWindow() {
    qelgame::CGUIForm::Release(0);
    for (int g = 0; g < kGenders; ++g) {
        for (auto& record : m_drawn[g]) {
            record->figure = nullptr;   // the catalogue's
            delete record->stand;
        }
        m_drawn[g].clear();
        m_heads[g].clear();
        m_bodies[g].clear();
    }
    for (CTurntable& t : m_turntables) t = CTurntable{};
}

void CChooseBodyWin::ReleaseFigure(SFigureRecord& record) {
    if (record.figure) {
        record.figure->ClearParts();
        delete record.figure;
    }
    delete record.stand;
    record.figure = nullptr;
    record.stand = nullptr;
}

int CChooseBodyWin::LoadForm() {
    ReleaseWindow();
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
    CTurntable& heads = m_turntables[g == 0 ? kFemaleHeads : kMaleHeads];
    CTurntable& bodies = m_turntables[g == 0 ? kFemaleBodies : kMaleBodies];
    auto draw = [this, g](int group, int i, qelgame::CTriangleObject3D* stand, qelgame::CTriangleObject3D* followed) {
        m_drawn[g].push_back(std::make_unique<SFigureRecord>(SFigureRecord{FindImagePart(Group(g, group), i), stand, followed}));
        return m_drawn[g].back().get();
    };
    // The parts that ride on a head's stand.
    std::vector<int> headParts = {kImageHair, kImageFace};
    if (g == 0) headParts.push_back(kImageExtra);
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
