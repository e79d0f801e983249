// SPDX-License-Identifier: GPL-3.0-or-later
#include "BootyCard.h"

#include <cmath>

#include "Bar.h"
#include "Velmo.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

namespace {

constexpr int kModelFlags = 9;
const wchar_t* const kSection = L"k_bootywin";

// The caller owns the result. A LoadModel result of zero or below counts as a failure: the
// half-made object is deleted, and null marks that part as missing.
qelgame::CStaticObject3D* LoadModel(qelgame::CGameCore* core, const std::wstring& file, const std::wstring& name) {
    auto* model = new qelgame::CStaticObject3D(core);
    if (model->LoadModel(file, name, kModelFlags, 0) <= 0) {
        delete model;
        return nullptr;
    }
    return model;
}

// Looks up a key in the k_bootywin section. Without a core or a text manager, the key itself comes
// back, so the label shows the raw key.
std::wstring SectionText(qelgame::CGameCore* core, const std::wstring& key) {
    if (!core || !core->GetTextManager()) return key;
    return core->GetTextManager()->GetText(kSection, key);
}

// Nulling after delete lets Release run again without freeing anything twice, as happens when the
// destructor follows an explicit Release.
template <class T> void DeleteAndClear(T*& p) {
    delete p;
    p = nullptr;
}

// Each search resumes just past the inserted text, so a replacement that contains from is not
// replaced again and the loop always ends.
void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to) {
    for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

// Truncates toward zero, then adds one when the remaining fraction is 0.5 or more: 2.5 -> 2 + 1 =
// 3, 2.4 -> 2. For negatives the fraction is negative, so -2.5 -> -2.
int RoundHalfUp(float v) {
    const float whole = std::trunc(v);
    return static_cast<int>(whole) + (v - whole >= 0.5f ? 1 : 0);
}

// The labels are made before the entry is read, because ReadEntry writes their text. m_have stays
// 0 until Update sees a full bar.
CBootyCard::CBootyCard(qelgame::CGameCore* core, const TiXmlElement* entry, const TiXmlElement* labels)
    : m_core(core) {
    m_iconBacking = LoadModel(core, kBackingFile, L"podlojka_trof_ico");
    m_textBacking = LoadModel(core, kBackingFile, L"podlojka_trof_text");
    ReadLabels(labels);
    ReadEntry(entry);
    m_have = 0;
}

CBootyCard::~CBootyCard() { Release(); }

// Keeps only the three named labels. The first element with each name wins, because a filled slot
// is skipped. A label whose Load returns below zero is deleted, which leaves that slot null.
void CBootyCard::ReadLabels(const TiXmlElement* labels) {
    for (TiXmlElement* e = qelxml::FirstChildElementAny(labels); e; e = qelxml::NextSiblingElementAny(e)) {
        const std::wstring name = qelxml::AttrText(e, L"Name");
        qelgame::CGUILabel** slot = name == L"LBootyName" ? &m_title
                                    : name == L"LBootyText" ? &m_text
                                    : name == L"LBootyProgress" ? &m_progress
                                                                : nullptr;
        if (!slot || *slot) continue;
        auto* label = new qelgame::CGUILabel(m_core);
        if (label->Load(e, 3) < 0) delete label;
        else *slot = label;
    }
}

// The bar is made even when there is no entry. The icon loads only when both icon attributes
// exist. Title and description are keys into k_bootywin. SizeOfDigitProgress is the total that the
// progress label counts toward.
void CBootyCard::ReadEntry(const TiXmlElement* entry) {
    m_bar = new CBar(m_core);
    m_bar->LoadFromFile(kBarFile);
    if (!entry) return;
    m_hasProgressBar = qelxml::AttrInt(entry, L"HaveProgressBar", 0);
    const std::wstring icoFile = qelxml::AttrText(entry, L"IcoFileName");
    const std::wstring icoName = qelxml::AttrText(entry, L"IcoModelName");
    if (qelxml::HasAttr(entry, L"IcoFileName") && qelxml::HasAttr(entry, L"IcoModelName"))
        m_icon = LoadModel(m_core, icoFile, icoName);
    if (m_title && qelxml::HasAttr(entry, L"TextName"))
        m_title->SetText(SectionText(m_core, qelxml::AttrText(entry, L"TextName")));
    if (m_text && qelxml::HasAttr(entry, L"Text"))
        m_text->SetText(SectionText(m_core, qelxml::AttrText(entry, L"Text")));
    m_digitSize = qelxml::AttrFloat(entry, L"SizeOfDigitProgress", 0.0f);
}

// Covers only the 3D models; the labels and the bar are not loaded here.
void CBootyCard::Load(int flags) {
    for (auto* part : {m_iconBacking, m_textBacking, m_icon})
        if (part) part->Load(flags);
}

void CBootyCard::UnLoad(int flags) {
    for (auto* part : {m_iconBacking, m_textBacking, m_icon})
        if (part) part->UnLoad(flags);
}

void CBootyCard::ReInit() {
    for (auto* label : {m_title, m_text, m_progress})
        if (label) label->ReInit();
}

// The bar gets its own Release before it is deleted; all the other parts are deleted directly.
void CBootyCard::Release() {
    DeleteAndClear(m_iconBacking);
    DeleteAndClear(m_textBacking);
    DeleteAndClear(m_icon);
    DeleteAndClear(m_title);
    DeleteAndClear(m_text);
    DeleteAndClear(m_progress);
    if (m_bar) m_bar->Release();
    DeleteAndClear(m_bar);
}

// Backings and labels share the card's origin. The icon sits at x - 375, z + 10 and the bar at x -
// 20, z - 140.
void CBootyCard::SetPosition(float x, float y, float z) {
    for (auto* part : {m_iconBacking, m_textBacking})
        if (part) part->SetPosition3D(qelmath::Vec3(x, y, z));
    for (auto* label : {m_title, m_text, m_progress})
        if (label) label->SetPosition3D(qelmath::Vec3(x, y, z));
    if (m_icon) m_icon->SetPosition3D(qelmath::Vec3(x - 375.0f, y, z + 10.0f));
    if (m_bar) m_bar->SetPosition(x - 20.0f, y, z - 140.0f);
}

// The value is kept for GetAlpha. The window uses this to dim a card and then set it back.
void CBootyCard::SetAlpha(float a) {
    m_alpha = a;
    for (auto* part : {m_iconBacking, m_textBacking, m_icon})
        if (part) part->SetAlpha(a);
    for (auto* label : {m_title, m_text, m_progress})
        if (label) label->SetAlpha(a);
    if (m_bar) m_bar->SetAlpha(a);
}

// Checks the clamped progress after the step. The won mark is only set here; RefreshCards is what
// clears it.
void CBootyCard::Update(float dt) {
    if (!m_bar) return;
    m_bar->Update(dt, nullptr, 0);
    if (m_bar->GetProgressClamped() >= kWonAt) m_have = 1;
}

// The text backing draws first and the icon last among the models. The progress label and the bar
// draw only for catalogue entries with HaveProgressBar.
void CBootyCard::Render() {
    for (auto* part : {m_textBacking, m_iconBacking, m_icon})
        if (part) part->Render();
    for (auto* label : {m_title, m_text})
        if (label) label->Render();
    if (!m_hasProgressBar) return;
    if (m_progress) m_progress->Render();
    if (m_bar) m_bar->Render();
}

// Example: with SizeOfDigitProgress 7 and a percent of 57.14, TotNumProgress becomes 7 and
// NumProgress becomes RoundHalfUp(0.5714 · 7 = 4.0) = 4. The result is then passed through
// FormatBigNumber.
std::wstring CBootyCard::ProgressText(float percent) const {
    std::wstring text = SectionText(m_core, L"t_num_progress");
    // The longer key first: "NumProgress" is a part of "TotNumProgress".
    ReplaceAll(text, L"TotNumProgress", std::to_wstring(RoundHalfUp(m_digitSize)));
    ReplaceAll(text, L"NumProgress", std::to_wstring(RoundHalfUp(percent / 100.0f * m_digitSize)));
    return CVelmo::FormatBigNumber(text);
}

void CBootyCard::ShowProgress(float percent) {
    if (m_progress) m_progress->SetText(ProgressText(percent));
}
