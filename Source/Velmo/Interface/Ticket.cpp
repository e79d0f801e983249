// SPDX-License-Identifier: GPL-3.0-or-later
// The card's parts: building them from a card description.
#include "Ticket.h"

#include <algorithm>
#include <vector>

#include "Bar.h"
#include "CardSubject.h"
#include "Carousel.h"
#include "Effect/ParticleEffect.h"
#include "TicketCourse.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

using qelmath::Vec3;

// Rows are chosen by BackgroundRow (three plain, then three gold, each gold row matching the plain
// row three above it) and columns by the look; each suffix is appended to the ModelNameBack base
// name.
const wchar_t* const CTicket::kBackgroundSuffix[kRowCount][kLookCount] = {
    {L"_def", L"_sel", L"_down"},
    {L"_green", L"_green_sel", L"_green_down"},
    {L"_red", L"_red_sel", L"_red_down"},
    {L"_gold_def", L"_gold_sel", L"_gold_down"},
    {L"_gold_green", L"_gold_green_sel", L"_gold_green_down"},
    {L"_gold_red", L"_gold_red_sel", L"_gold_red_down"},
};

namespace {

// Nulls the pointer after deleting, so parts can be destroyed again and the null checks elsewhere
// stay valid.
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
    // A trigger fails only on a negative result, so a trigger returning 0 is kept, unlike static
    // models.
    if (trigger->LoadModel(file, name, 9, 0) < 0) Destroy(trigger);
    return trigger;
}

std::wstring ExactAttr(const TiXmlElement* e, const wchar_t* name) { return qelxml::ValueUtf8(qelxml::FindExact(e, name)); }

} // namespace

CTicket::CTicket(qelgame::CGameCore* core, CCarousel* owner) : m_owner(owner), m_core(core) {}

// DestroyParts leaves the bar alone, so the bar is destroyed here separately, and the firework is
// released last.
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

// Cards count as list cards only while an owner is set and its m_listKind is 1.
bool CTicket::IsListCard() const { return m_owner && m_owner->m_listKind == 1; }

void CTicket::LoadFromXml(TiXmlElement* description, const std::wstring& modelFile, int listCard)
{
    // Any running firework is dropped before reloading. With a null description, or one without
    // ModelNameBack, only the look, own number and newly-qualified flag are reset, and without
    // ModelNameBack an icon may still be replaced but nothing is placed.
    ReleaseEffect();
    if (description) {
        if (qelxml::HasAttrExact(description, L"ModelNameIco")) {
            Destroy(m_icon);
            m_icon = LoadStatic(m_core, modelFile, ExactAttr(description, L"ModelNameIco"), 0);
        }
        if (qelxml::HasAttrExact(description, L"ModelNameBack")) {
            const std::wstring base = ExactAttr(description, L"ModelNameBack");
            // List cards load no backgrounds here.
            if (!listCard) LoadBackgrounds(modelFile, base);
            // "X.QELM" -> "X.QELT"
            std::wstring triggerFile = modelFile;
            // Replaces only the last character: "Cards.QELM" becomes "Cards.QELT"; an empty name
            // stays empty and the trigger loads then use it unchanged.
            if (!triggerFile.empty()) triggerFile.back() = L'T';
            Destroy(m_clickTrigger);
            Destroy(m_iconTrigger);
            // With base "job", a list card loads "job_cena_T" and "job_ico_T"; any other card
            // loads "job_T" and "job_ico_def_T".
            m_clickTrigger = LoadTrigger(m_core, triggerFile, base + (listCard ? L"_cena_T" : L"_T"));
            m_iconTrigger = LoadTrigger(m_core, triggerFile, base + (listCard ? L"_ico_T" : L"_ico_def_T"));
            m_iconOffset = qelmath::Vec3(0.0f, 0.0f, 0.0f);
            // The offset is the icon trigger's place relative to the click trigger, taken from the
            // model: icon at (30,0,-10) and card at (10,0,5) give (20,0,-15). Other cards keep a
            // zero offset, so both triggers sit on the card position.
            if (listCard && m_clickTrigger && m_iconTrigger) {
                const qelmath::Vec3 icon = m_iconTrigger->GetPosition3D(), card = m_clickTrigger->GetPosition3D();
                m_iconOffset = qelmath::Vec3(icon.x - card.x, 0.0f, icon.z - card.z);
            }
            LoadBar(description);
            LoadLabels(description);
            PlaceParts();
        }
    }
    // Reset on every call, so a reloaded card has no carousel number until the carousel assigns
    // one; UpdateRequirementState reports -1 as an error.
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
    // The bar is created once; a later description with its own Bar keeps the first bar and its
    // settings.
    if (!element || m_bar) return;
    m_bar = new CBar(m_core);
    m_bar->LoadAndReset(element);
    for (auto* part : {m_bar->m_background, m_bar->m_fill, m_bar->m_pruning, m_bar->m_icon})
        if (part) part->SetRender2D(0);
}

void CTicket::LoadLabels(TiXmlElement* description)
{
    // A label is replaced only when its element is present, otherwise the old label stays; a load
    // below 0 leaves it null.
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
    // Puts every part on m_position, with the icon trigger moved by m_iconOffset; it reads the
    // current m_position, so that must be set before a load.
    for (qelgame::CBaseGeometryObject* part :
         {static_cast<qelgame::CBaseGeometryObject*>(m_icon), static_cast<qelgame::CBaseGeometryObject*>(m_labelUp),
          static_cast<qelgame::CBaseGeometryObject*>(m_labelDown)})
        if (part) {
            part->SetPosition3D(m_position);
            part->SetRender2D(0);
        }
    if (m_clickTrigger) m_clickTrigger->SetPosition3D(m_position);
    if (m_iconTrigger) m_iconTrigger->SetPosition3D(m_position + m_iconOffset);
    for (auto& row : m_backgrounds)
        for (auto* b : row)
            if (b) {
                b->SetPosition3D(m_position);
                b->SetRender2D(0);
            }
    for (auto* label : {m_labelUp, m_labelDown})
        if (label) label->SetAllSmooth(0);
}

// The old icon is always destroyed first, so a failed load leaves the card without an icon and
// returns false.
bool CTicket::LoadIcon(const std::wstring& file, const std::wstring& name)
{
    Destroy(m_icon);
    m_icon = LoadStatic(m_core, file, name, 9);
    if (m_icon) m_icon->SetRender2D(0);
    return m_icon != nullptr;
}

// The card on screen: which background shows, drawing, placing and scaling
// the parts, and the firework.

int CTicket::BackgroundRow() const
{
    // A state outside available to unqualified counts as available. The row is the plain or gold
    // base plus the state value itself, so the state picks a row within its group.
    const int state = (m_state >= kAvailable && m_state <= kUnqualified) ? m_state : kAvailable;
    return (IsGoldJob() ? kRowGoldPlain : kRowPlain) + state;
}

qelgame::CStaticObject3D* CTicket::CurrentBackground() const
{
    // A look outside the table falls back to the normal look, so the index never leaves the array.
    const int look = (m_look >= 0 && m_look < kLookCount) ? m_look : kLookNormal;
    return m_backgrounds[BackgroundRow()][look];
}

// Face, title and foot in that order; RenderBody draws the same without the title.
int CTicket::Render()
{
    RenderFace();
    RenderTitle();
    RenderFoot();
    return 0;
}

void CTicket::RenderTitle()
{
    if (m_labelUp) m_labelUp->Render();
}

void CTicket::RenderBody()
{
    RenderFace();
    RenderFoot();
}

void CTicket::RenderFace()
{
    if (auto* background = CurrentBackground()) background->Render();
    // Each frame the icon is centred in the icon trigger's world box, so it follows the trigger's
    // position and scale. List cards get their icon x and z scale forced to 0.5 on every draw,
    // replacing what SetScaleX or SetScaleY set.
    if (m_icon && m_iconTrigger) {
        Vec3 lo, hi;
        m_iconTrigger->GetAABBox(lo, hi, 1);
        m_icon->SetPositionX3D(lo.x + (hi.x - lo.x) * 0.5f);
        m_icon->SetPositionZ3D(lo.z + (hi.z - lo.z) * 0.5f);
        if (IsListCard()) {
            m_icon->SetScaleX(0.5f);
            m_icon->SetScaleZ(0.5f);
        }
        m_icon->Render();
    }
}

void CTicket::RenderFoot()
{
    // A worked card with a bar shows its progress; otherwise the lower label is drawn. The
    // firework comes last, over the card.
    if (m_worked == 1 && m_bar)
        m_bar->Render();
    else if (m_labelDown)
        m_labelDown->Render();
    if (m_firework) m_firework->Render();
}

void CTicket::UpdatePosition()
{
    const Vec3& p = m_position;
    if (m_clickTrigger) m_clickTrigger->SetPosition3D(p);
    for (auto& row : m_backgrounds)
        for (auto* b : row)
            if (b) b->SetPosition3D(p);
    if (m_look == kLookPressed) {
        const Vec3 shifted(p.x + 1.0f, p.y, p.z - 1.0f);
        for (auto* label : {m_labelUp, m_labelDown})
            if (label) label->SetPosition3D(shifted);
        if (m_iconTrigger) m_iconTrigger->SetPosition3D(shifted + m_iconOffset);
    }
    // Labels are placed in screen coordinates derived from p: p = (-100, 0, 50) gives (412, 334).
    for (auto* label : {m_labelUp, m_labelDown})
        if (label) label->SetPosition2D(p.x + 512.0f, 384.0f - p.z, 0.0f, 1);
    if (m_iconTrigger) m_iconTrigger->SetPosition3D(p + m_iconOffset);
    if (m_bar) {
        for (auto* part : {m_bar->m_background, m_bar->m_fill, m_bar->m_icon})
            if (part) {
                part->SetPositionX3D(p.x);
                part->SetPositionZ3D(p.z);
            }
        if (auto* pruning = m_bar->m_pruning) {
            // The pruning sits 55 units right and down, scaled by its own z scale: with scale 0.5
            // it moves by +27.5 in x and -27.5 in z.
            pruning->SetPositionX3D(p.x + 55.0f * pruning->GetScaleZ());
            pruning->SetPositionZ3D(p.z - 55.0f * pruning->GetScaleZ());
        }
    }
}

void CTicket::SetScaleX(float s)
{
    if (m_icon) m_icon->SetScaleX(s);
    if (m_clickTrigger) m_clickTrigger->SetScaleX(s);
    for (auto& row : m_backgrounds)
        for (auto* b : row)
            if (b) b->SetScaleX(s);
    for (auto* label : {m_labelUp, m_labelDown})
        if (label) label->SetScaleX(s);
    if (m_iconTrigger) m_iconTrigger->SetScaleX(s);
    // Unlike SetScaleY, the bar's pruning part is not scaled in x.
    if (m_bar)
        for (auto* part : {m_bar->m_background, m_bar->m_fill, m_bar->m_icon})
            if (part) part->SetScaleX(s);
}

void CTicket::SetScaleY(float s)
{
    // Models stand in the x-z plane: their screen height is the Z scale; labels use Y.
    if (m_icon) m_icon->SetScaleZ(s);
    if (m_clickTrigger) m_clickTrigger->SetScaleZ(s);
    for (auto& row : m_backgrounds)
        for (auto* b : row)
            if (b) b->SetScaleZ(s);
    // Our labels measure their box's height in Z; the name and the price shrink with the card so that
    // they stay inside it.
    for (auto* label : {m_labelUp, m_labelDown})
        if (label) {
            label->SetScaleY(s);
            label->SetScaleZ(s);
            label->SetTextScale(s);
        }
    if (m_iconTrigger) m_iconTrigger->SetScaleZ(s);
    if (m_bar)
        for (auto* part : {m_bar->m_background, m_bar->m_fill, m_bar->m_pruning, m_bar->m_icon})
            if (part) part->SetScaleZ(s);
}

// Uniform scale: applies both SetScaleX and SetScaleY with the same factor.
void CTicket::SetScale(float s)
{
    SetScaleX(s);
    SetScaleY(s);
}

void CTicket::UpdateEffect(float dt)
{
    if (!m_firework) return;
    // The firework follows the click trigger each update and is freed once the effect reports its
    // work ended.
    if (m_clickTrigger) m_firework->SetPosition3D(m_clickTrigger->GetPosition3D());
    m_firework->Update(dt, nullptr);
    if (m_firework->IsEffectWorkEnd()) ReleaseEffect();
}

void CTicket::ReleaseEffect()
{
    delete m_firework;
    m_firework = nullptr;
}

void CTicket::StartFirework(Embervane::CParticleEffect* prototype)
{
    if (!prototype) return;
    // The prototype is cloned only once; later calls restart the same copy, cleared before
    // starting.
    if (!m_firework) m_firework = prototype->Clone();
    if (!m_firework) return;
    m_firework->Clear();
    m_firework->Start(1);
}

// The card against its offer and the player character: requirement, job and
// course checks, gold rows, and the offer's colour preview.
int CTicket::IsGoldJob() const
{
    if (!m_subject) return 0;
    const SJobCardState job = m_subject->JobCardState();
    return job.isJob && job.gold ? 1 : 0;
}

void CTicket::UpdateRequirementState(int silent)
{
    if (!m_subject) return;
    // When the subject gives no player flags, the state stays as it was.
    if (const auto flags = m_subject->PlayerFlags()) UpdateRequirementState(silent, *flags);
}

void CTicket::UpdateRequirementState(int silent, std::span<const int32_t> flags)
{
    if (!m_subject) return;
    // Slots holding -1 are empty and are left out before counting.
    std::vector<int> held;
    for (int32_t id : flags)
        if (id != -1) held.push_back(id);
    const std::vector<std::wstring>& requirements = m_subject->CardRequirements();
    // More requirements than held ids marks the card unqualified without looking up any id.
    if (requirements.size() > held.size()) {
        m_state = kUnqualified;
        return;
    }
    for (const std::wstring& name : requirements) {
        const int id = m_subject->RequirementId(name);
        // Id 0 names no requirement: a zeroed flag slot must not satisfy it.
        if (id == 0 || std::find(held.begin(), held.end(), id) == held.end()) {
            m_state = kUnqualified;
            return;
        }
    }
    // Notifying happens only on a change from unqualified to met; silent calls and cards already
    // qualified stop here.
    if (silent || m_state != kUnqualified) return;
    // A card the carousel never numbered logs an error, but the flag below is still set.
    if (m_ownNum != -1) {
        if (m_owner) m_owner->NotifyTicketChanged(m_ownNum);
    } else {
        qelcore::InitError(L"OwnNumInCarousel == -1, some error occuired, some of Tickets do not get own num");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    }
    // The state stays unqualified until the carousel shows the change.
    m_newlyQualified = 1;
}

void CTicket::UpdateJobState()
{
    if (!m_subject) return;
    const SJobCardState job = m_subject->JobCardState();
    // Only jobs that grant a requirement and have a player go on; others keep their state and
    // worked flag.
    if (!job.isJob || !job.grantsRequirement || !job.hasPlayer) return;
    if (m_subject->ItemID() == -1) {
        qelcore::InitError(L"Some Error occuried some where.");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    const bool current = job.held != 0;
    // Experience above 0 or holding the job marks the card worked, which makes RenderFoot show the
    // bar instead of the lower label.
    if (job.experience > 0.0f || current) {
        m_worked = 1;
        // Owned means held now: a job left with its experience kept is available again.
        if (current) m_state = kOwned;
        else if (m_state == kOwned) m_state = kAvailable;
    } else {
        m_worked = 0;
        if (m_state == kOwned) m_state = kAvailable;
    }
}

void CTicket::UpdateJobBar()
{
    if (!m_subject) return;
    // For jobs the bar receives the experience as it is; courses below are scaled to the bar's
    // maximum instead.
    if (const SJobCardState job = m_subject->JobCardState(); job.isJob) {
        if (m_bar) m_bar->SetProgress(job.experience);
        return;
    }
    // Subjects that are neither jobs nor courses change nothing.
    const auto* course = dynamic_cast<const ICourseCard*>(m_subject);
    if (!course) return;
    const int attended = course->Attendance();
    if (attended < 1) {
        m_worked = 0;
        if (m_state == kOwned) m_state = kAvailable;
    } else {
        m_worked = 1;
        m_state = kOwned;
    }
    if (!m_bar) return;
    // A course without lessons shows an empty bar instead of dividing by zero.
    const int lessons = course->LessonCount();
    // Attended lessons as a share of the bar's maximum: 3 of 12 lessons with maximum 100 gives 25.
    m_bar->SetProgress(lessons > 0 ? static_cast<float>(attended) / lessons * m_bar->m_maximum : 0.0f);
}

// Only the icon, backgrounds and subject preview are loaded; triggers, labels and the bar are not,
// and the result is always 1.
int CTicket::Load(int flags)
{
    if (m_icon) m_icon->Load(flags);
    for (auto& row : m_backgrounds)
        for (auto* b : row)
            if (b) b->Load(flags);
    if (m_subject) m_subject->LoadPreview(flags);
    return 1;
}

int CTicket::UnLoad(int flags)
{
    if (m_icon) m_icon->UnLoad(flags);
    for (auto& row : m_backgrounds)
        for (auto* b : row)
            if (b) b->UnLoad(flags);
    if (m_subject) m_subject->UnLoadPreview(flags);
    return 1;
}
