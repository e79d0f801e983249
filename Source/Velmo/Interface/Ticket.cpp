// SPDX-License-Identifier: GPL-3.0-or-later
// The card's parts: building them from a card description.
#include "Ticket.h"

#include "Bar.h"
#include "Carousel.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

using qelmath::Vec3;

const wchar_t* const CTicket::kBackgroundSuffix[kRowCount][kLookCount] = {
    {L"_def", L"_sel", L"_down"},
    {L"_green", L"_green_sel", L"_green_down"},
    {L"_red", L"_red_sel", L"_red_down"},
    {L"_gold_def", L"_gold_sel", L"_gold_down"},
    {L"_gold_green", L"_gold_green_sel", L"_gold_green_down"},
    {L"_gold_red", L"_gold_red_sel", L"_gold_red_down"},
};

namespace {

template <class T>
void Destroy(T*& p)
{
    delete p;
    p = nullptr;
}

// A static model; null when it does not load (the engine gives 0 then, never a negative).
qelgame::CStaticObject3D* LoadStatic(qelgame::CGameCore* core, const std::wstring& file, const std::wstring& name,
                                     int flags)
{
    auto* model = new qelgame::CStaticObject3D(core);
    if (model->LoadModel(file, name, flags, 0) <= 0) Destroy(model);
    return model;
}

qelgame::CTriangleObject3D* LoadTrigger(qelgame::CGameCore* core, const std::wstring& file, const std::wstring& name)
{
    auto* trigger = new qelgame::CTriangleObject3D(core);
    if (trigger->LoadModel(file, name, 9, 0) < 0) Destroy(trigger);
    return trigger;
}

std::wstring ExactAttr(const TiXmlElement* e, const wchar_t* name) { return qelxml::ValueUtf8(qelxml::FindExact(e, name)); }

} // namespace

CTicket::CTicket(qelgame::CGameCore* core, CCarousel* owner) : m_owner(owner), m_core(core) {}

CTicket::~CTicket()
{
    DestroyParts();
    Destroy(m_bar);
    ReleaseEffect();
}

void CTicket::DestroyParts()
{
    Destroy(m_icon);
    for (auto& row : m_backgrounds)
        for (auto*& b : row) Destroy(b);
    Destroy(m_clickTrigger);
    Destroy(m_iconTrigger);
    Destroy(m_labelUp);
    Destroy(m_labelDown);
}

bool CTicket::IsListCard() const { return m_owner && m_owner->m_listKind == 1; }

void CTicket::LoadFromXml(TiXmlElement* description, const std::wstring& modelFile, int listCard)
{
    ReleaseEffect();
    if (description) {
        if (qelxml::HasAttrExact(description, L"ModelNameIco")) {
            Destroy(m_icon);
            m_icon = LoadStatic(m_core, modelFile, ExactAttr(description, L"ModelNameIco"), 0);
        }
        if (qelxml::HasAttrExact(description, L"ModelNameBack")) {
            const std::wstring base = ExactAttr(description, L"ModelNameBack");
            if (!listCard) LoadBackgrounds(modelFile, base);
            // "X.QELM" -> "X.QELT"
            std::wstring triggerFile = modelFile;
            if (!triggerFile.empty()) triggerFile.back() = L'T';
            Destroy(m_clickTrigger);
            Destroy(m_iconTrigger);
            m_clickTrigger = LoadTrigger(m_core, triggerFile, base + (listCard ? L"_cena_T" : L"_T"));
            m_iconTrigger = LoadTrigger(m_core, triggerFile, base + (listCard ? L"_ico_T" : L"_ico_def_T"));
            LoadBar(description);
            LoadLabels(description);
            PlaceParts();
        }
    }
    m_look = kLookNormal;
    m_ownNum = -1;
    m_newlyQualified = 0;
}

void CTicket::LoadBackgrounds(const std::wstring& modelFile, const std::wstring& base)
{
    for (int row = 0; row < kRowCount; ++row)
        for (int look = 0; look < kLookCount; ++look) {
            Destroy(m_backgrounds[row][look]);
            m_backgrounds[row][look] = LoadStatic(m_core, modelFile, base + kBackgroundSuffix[row][look], 9);
        }
}

void CTicket::LoadBar(TiXmlElement* description)
{
    TiXmlElement* element = qelxml::FirstChildElementExact(description, L"Bar");
    if (!element || m_bar) return;
    m_bar = new CBar(m_core);
    m_bar->LoadAndReset(element);
    for (auto* part : {m_bar->m_background, m_bar->m_fill, m_bar->m_pruning, m_bar->m_icon})
        if (part) part->SetRender2D(0);
}

void CTicket::LoadLabels(TiXmlElement* description)
{
    auto load = [this, description](qelgame::CGUILabel*& label, const wchar_t* name) {
        TiXmlElement* element = qelxml::FirstChildElementExact(description, name);
        if (!element) return;
        Destroy(label);
        label = new qelgame::CGUILabel(m_core, nullptr);
        if (label->Load(element, 0) < 0) Destroy(label);
    };
    load(m_labelUp, L"LabelUp");
    load(m_labelDown, L"LabelDown");
}

void CTicket::PlaceParts()
{
    for (qelgame::CBaseGeometryObject* part :
         {static_cast<qelgame::CBaseGeometryObject*>(m_icon), static_cast<qelgame::CBaseGeometryObject*>(m_labelUp),
          static_cast<qelgame::CBaseGeometryObject*>(m_labelDown)})
        if (part) {
            part->SetPosition3D(m_position);
            part->SetRender2D(0);
        }
    for (auto* trigger : {m_clickTrigger, m_iconTrigger})
        if (trigger) trigger->SetPosition3D(m_position);
    for (auto& row : m_backgrounds)
        for (auto* b : row)
            if (b) {
                b->SetPosition3D(m_position);
                b->SetRender2D(0);
            }
    for (auto* label : {m_labelUp, m_labelDown})
        if (label) label->SetAllSmooth(0);
}

bool CTicket::LoadIcon(const std::wstring& file, const std::wstring& name)
{
    Destroy(m_icon);
    m_icon = LoadStatic(m_core, file, name, 9);
    if (m_icon) m_icon->SetRender2D(0);
    return m_icon != nullptr;
}
