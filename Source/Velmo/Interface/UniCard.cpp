// SPDX-License-Identifier: GPL-3.0-or-later
#include "UniCard.h"

#include <algorithm>

#include "CardSubject.h"
#include "KeyedTexts.h"
#include "qelcore/Log.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {
const wchar_t* const kLayout = L"Data\\Velmo\\XMLs\\UniCard.xml";
const wchar_t* const kModels = L"Vm_loc_magaz_shmot_menu_01.QELM";
const wchar_t* const kTriggers = L"Vm_loc_magaz_shmot_menu_01.QELT";
// Used for every model and trigger load of this card.
constexpr int kLoadFlags = 9;
// Passed to RenderAsOverlay when the panel is highlighted.
constexpr float kHighlight = 0.4f;

// Nulls the pointer, so ReleaseParts can run from LoadFromXml and again from the destructor
// without a double delete.
template <class T> void Destroy(T*& p)
{
    delete p;
    p = nullptr;
}
} // namespace

CUniCard::CUniCard(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) {}

CUniCard::~CUniCard() { ReleaseParts(); }

// The labels are not deleted here because the form owns them.
void CUniCard::ReleaseParts()
{
    Destroy(m_panel);
    Destroy(m_icon);
    Destroy(m_cardTrigger);
    Destroy(m_iconTrigger);
}

// A load result of 0 or less counts as failure: the model is deleted and null is returned, so the
// part is left out.
qelgame::CStaticObject3D* CUniCard::LoadStatic(const std::wstring& file, const std::wstring& name)
{
    auto* model = new qelgame::CStaticObject3D(m_core);
    if (model->LoadModel(file, name, kLoadFlags, 0) <= 0) {
        delete model;
        return nullptr;
    }
    model->SetRender2D(0);
    return model;
}

// Only a negative result is a failure here, unlike LoadStatic, which also rejects 0.
qelgame::CTriangleObject3D* CUniCard::LoadTrigger(const std::wstring& name)
{
    auto* trigger = new qelgame::CTriangleObject3D(m_core);
    if (trigger->LoadModel(kTriggers, name, kLoadFlags, 0) < 0) {
        delete trigger;
        return nullptr;
    }
    return trigger;
}

// The label pointers are cleared before the form reloads, so a failed form load leaves them null
// rather than pointing at old children. The subject must be set beforehand, because it supplies
// the icon and the texts.
int CUniCard::LoadFromXml()
{
    ReleaseParts();
    m_nameLabel = m_costLabel = nullptr;
    const int result = qelgame::CGUIForm::Load(std::wstring(kLayout), 1);
    if (result < 0) {
        qelcore::InitError(L"Load %s", kLayout);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        m_nameLabel = GetChildAs<qelgame::CGUILabel>(L"LName");
        m_costLabel = GetChildAs<qelgame::CGUILabel>(L"LCost");
    }
    m_panel = LoadStatic(kModels, L"panel_kartochka_def");
    m_cardTrigger = LoadTrigger(L"panel_kartochka_T");
    m_iconTrigger = LoadTrigger(L"panel_kartochka_ico_def_T");
    if (m_subject && !m_subject->CardIconFile().empty() && !m_subject->CardIconName().empty())
        m_icon = LoadStatic(m_subject->CardIconFile(), m_subject->CardIconName());
    FillTexts();
    return result < 0 ? result : 0;
}

// An empty name or price leaves that label's text as the form file set it.
void CUniCard::FillTexts()
{
    if (!m_subject) return;
    if (m_nameLabel && !m_subject->CardName().empty()) m_nameLabel->SetText(m_subject->CardName());
    if (m_costLabel && !m_subject->CardPriceText().empty())
        m_costLabel->SetText(CKeyedTexts::FormatBigNumber(m_subject->CardPriceText()));
}

// The trigger's X scale alone is used for all three axes.
int CUniCard::UpdateLayout()
{
    if (!m_cardTrigger) return 0;
    const qelmath::Vec3 p = m_cardTrigger->GetPosition3D();
    SetPartsPosition(p.x, p.y, p.z);
    SetPartsScale(m_cardTrigger->GetScaleX());
    return 0;
}

void CUniCard::SetPartsPosition(float x, float y, float z)
{
    const qelmath::Vec3 p(x, y, z);
    if (m_panel) m_panel->SetPosition3D(p);
    if (m_cardTrigger) m_cardTrigger->SetPosition3D(p);
    if (m_iconTrigger) m_iconTrigger->SetPosition3D(p);
    if (m_icon && m_iconTrigger) {
        qelmath::Vec3 lo, hi;
        m_iconTrigger->GetAABBox(lo, hi, 1);
        // The icon is centred in the icon trigger's box in x and z and takes the trigger's height.
        m_icon->SetPosition3D(lo.x + (hi.x - lo.x) * 0.5f, m_iconTrigger->GetPosition3D().y,
                              lo.z + (hi.z - lo.z) * 0.5f);
    }
    if (m_nameLabel) m_nameLabel->SetPosition3D(p);
    if (m_costLabel) m_costLabel->SetPosition3D(p);
}

void CUniCard::SetPartsScale(float s)
{
    const qelmath::Vec3 v(s, s, s);
    if (m_panel) m_panel->SetScale(v);
    if (m_cardTrigger) m_cardTrigger->SetScale(v);
    if (m_icon) m_icon->SetScale(v);
    if (m_nameLabel) m_nameLabel->SetScale(v);
    if (m_costLabel) m_costLabel->SetScale(v);
}

// Always returns 0.
int CUniCard::RenderParts(int highlight, int texts)
{
    if (m_panel) {
        m_panel->Render();
        if (highlight) m_panel->RenderAsOverlay(kHighlight);
    }
    if (m_icon) m_icon->Render();
    if (!texts) return 0;
    if (m_nameLabel) m_nameLabel->Render();
    if (m_costLabel) m_costLabel->Render();
    return 0;
}

// The box's x gives left and right, and its z gives bottom and top.
bool CUniCard::GetPanelRect(float& left, float& bottom, float& right, float& top) const
{
    if (!m_panel) return false;
    qelmath::Vec3 lo, hi;
    m_panel->GetAABBox(lo, hi, 1);
    left = lo.x, bottom = lo.z, right = hi.x, top = hi.z;
    return true;
}

// Label pixels are converted to interface units centred at (512, 384) with y up: pixel (612, 84)
// becomes (100, 300). The result is the union of both labels. A label without text is skipped, and
// on false the outputs are left untouched.
bool CUniCard::GetTextsRect(float& left, float& bottom, float& right, float& top) const
{
    bool any = false;
    for (qelgame::CGUILabel* label : {m_nameLabel, m_costLabel}) {
        if (!label || label->GetText().empty()) continue;
        float r[8];
        label->GetTextRect(r);   // screen-down pixels from the top left
        const float l = r[0] - 512.0f, t = 384.0f - r[1], rr = r[2] - 512.0f, b = 384.0f - r[3];
        if (!any) left = l, bottom = b, right = rr, top = t;
        else left = std::min(left, l), bottom = std::min(bottom, b), right = std::max(right, rr), top = std::max(top, t);
        any = true;
    }
    return any;
}

// The triggers are not loaded here. Always returns 1.
int CUniCard::Load(int flags)
{
    qelgame::CGUIForm::Load(flags);
    if (m_panel) m_panel->Load(flags);
    if (m_icon) m_icon->Load(flags);
    return 1;
}

int CUniCard::UnLoad(int flags)
{
    qelgame::CGUIForm::UnLoad(flags);
    if (m_panel) m_panel->UnLoad(flags);
    if (m_icon) m_icon->UnLoad(flags);
    return 1;
}
