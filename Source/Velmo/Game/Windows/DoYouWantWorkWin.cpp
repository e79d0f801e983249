// SPDX-License-Identifier: GPL-3.0-or-later
// The work-or-not popup's layout, its pictures by building type and its draw.
#include "DoYouWantWorkWin.h"

#include "Personage.h"
#include "PersonageFields.h"
#include "VelmoRegistry.h"
#include "WorkPlaceOwner.h"
#include "qelcore/Log.h"
#include "qelgame/GUIButton.h"

namespace {

bool Allowed(int gate) {
    return g_pPersonage && CPersonageFields(g_pPersonage->Data()).TutorialGate(gate) != 0;
}
} // namespace

const TweenRecord g_workPopupPanelRecord = {-600.0f, 150.0f, 0.0f};

const std::array<const wchar_t*, CDoYouWantWorkWin::kPlaceIcons> CDoYouWantWorkWin::kPlaceIconNames = {
    L"bank",      L"jahtklub",   L"layner",      L"universitet", L"ptu",         L"stadion",
    L"galereya",  L"kinostudia", L"cirk",        L"mag_odejda",  L"mag_juvelir", L"mag_melochi",
    L"mag_elektron", L"mag_eda", L"mag_zveri",   L"mag_mebel",   L"mag_tachki"};

CDoYouWantWorkWin::CDoYouWantWorkWin(qelgame::CGameCore* core, IWorkPlaceOwner* owner)
    : qelgame::CGUIForm(core, nullptr), m_owner(owner) {
    SetVisible(0);
}

CDoYouWantWorkWin::~CDoYouWantWorkWin() = default;

int CDoYouWantWorkWin::PlaceIconIndex(int type) {
    // Building type -> picture; the café, the pet shop and the aero club share one.
    static constexpr std::array<int, 29> kByType = {
        -1,                                  // 0
        -1, -1, -1, -1, 14, -1, 9, 10, 4,    // 1..9
        3, 5, 7, -1, 11, 12, 13, 14, 15,     // 10..18
        16, -1, 7, 1, 7, 8, 6, 0, 14, 2};    // 19..28
    return type >= 0 && type < static_cast<int>(kByType.size()) ? kByType[static_cast<size_t>(type)] : -1;
}

void CDoYouWantWorkWin::LoadForm() {
    Release(0);
    m_backs = {};
    m_icons = {};
    m_buttons = {};
    m_placeIcons = {};
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"%s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindChildren();
    }
    m_slide.SetSpeed(3.0f);
    m_shown = 0;
    SetVisible(0);
}

void CDoYouWantWorkWin::FindChildren() {
    m_backs = {GetChild(L"Background"), GetChild(L"BackUnderButtons"), GetChild(L"WorkBack"), GetChild(L"DontWorkBack")};
    m_icons = {GetChild(L"WorkIco"), GetChild(L"DontWorkIco")};
    m_buttons = {GetChildAs<qelgame::CGUIButton>(L"BWork"), GetChildAs<qelgame::CGUIButton>(L"BDoSomethingElse"),
                 GetChildAs<qelgame::CGUIButton>(L"BExit")};
    BindClick(L"BWork", [this] { Decide(kBWork); });
    BindClick(L"BDoSomethingElse", [this] { Decide(kBDoSomethingElse); });
    BindClick(L"BExit", [this] { Decide(kBExit); });
    for (int i = 0; i < kPlaceIcons; ++i) m_placeIcons[i] = GetChild(kPlaceIconNames[i]);
    if (m_backs[2]) {
        const float z = m_backs[2]->GetPosition3D().z;
        m_backRecord = {z - 600.0f, z + 150.0f, z};
    }
    if (m_buttons[kBExit]) {
        const float x = m_buttons[kBExit]->GetPosition3D().x;
        m_exitRecord = {x + 250.0f, x - 30.0f, x};
    }
}

int CDoYouWantWorkWin::Load(int flags) {
    qelgame::CGUIForm::Load(flags);
    return 1;
}

int CDoYouWantWorkWin::UnLoad(int flags) {
    qelgame::CGUIForm::UnLoad(flags);
    return 1;
}

qelgame::CGUIBaseObject* CDoYouWantWorkWin::ShownPlaceIcon() const {
    const int i = m_owner ? PlaceIconIndex(m_owner->WorkBuildingType()) : -1;
    return i >= 0 ? m_placeIcons[static_cast<size_t>(i)] : nullptr;
}

int CDoYouWantWorkWin::Render() {
    if (!GetVisible()) return 0;
    for (auto* part : m_backs)
        if (part) part->Render();
    for (auto* part : m_icons)
        if (part) part->Render();
    if (auto* icon = ShownPlaceIcon()) icon->Render();
    if (m_buttons[kBWork]) m_buttons[kBWork]->Render();
    if (g_pPersonage) {
        for (auto [button, gate] : {std::pair{kBDoSomethingElse, kSomethingElseGate}, std::pair{kBExit, kLeaveGate}}) {
            if (!m_buttons[button]) continue;
            m_buttons[button]->SetAlpha(Allowed(gate) ? 1.0f : 0.5f);
            m_buttons[button]->Render();
        }
    }
    if (m_owner) m_owner->RenderStatusBars();
    return 0;
}
