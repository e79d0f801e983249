// SPDX-License-Identifier: GPL-3.0-or-later
// The carousel's cards: loading them from the layout, drawing them, and the
// path they sit on.
#include "Carousel.h"

#include <cmath>

#include "Bar.h"
#include "CardSubject.h"
#include "Effect/ParticleEffect.h"
#include "KeyedTexts.h"
#include "ModuleEffects.h"
#include "Ticket.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

Embervane::CParticleEffect* FireworkEffect() { return g_ModuleEffects[kFxProsto2]; }

CCarousel::CCarousel(qelgame::CGameCore* core, SCarouselOwner* owner) : m_core(core), m_owner(owner) {}

CCarousel::~CCarousel() { DestroyTickets(); }

void CCarousel::DestroyTickets()
{
    // The offers may already be gone here, so their back-references are left alone.
    for (auto* list : {&m_listTickets, &m_offerTickets}) {
        for (CTicket* t : *list) delete t;
        list->clear();
    }
    m_drawOrder.clear();
    m_changed.clear();
    m_count = 0;
    m_selection = -1;
    m_current = -1;
    m_hoveredRank = -1;
    m_soundTicket = -1;
    m_dragging = 0;
    m_changeShowing = 0;
}

void CCarousel::Load(const std::wstring& path, const std::vector<ICardSubject*>& subjects, float z)
{
    DestroyTickets();
    m_ticketsElement = nullptr;
    m_cardDescription = nullptr;
    m_layout = std::make_unique<qelxml::CXmlDocument>();
    if (!m_layout->Load(path)) {
        m_layout.reset();
        qelcore::InitError(L"%s don't loaded.", path.c_str());
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    m_ticketsElement = qelxml::FirstChildElementExact(m_layout->Root(), L"Tickets");
    if (!m_ticketsElement) return;
    m_cardDescription = qelxml::FirstChildElementAny(m_ticketsElement);
    if (!m_cardDescription) return;
    m_modelFile = qelxml::ValueUtf8(qelxml::FindExact(m_ticketsElement, L"FileName")) + L".QELM";
    // The cards keep this height until the owner sets another.
    m_row = z;
    for (ICardSubject* subject : subjects)
        if (subject) MakeTicket(subject);
}

CTicket* CCarousel::AddItem(ICardSubject* subject)
{
    if (!m_cardDescription || !subject) return nullptr;
    return MakeTicket(subject);
}

CTicket* CCarousel::MakeTicket(ICardSubject* subject)
{
    auto* ticket = new CTicket(m_core, this);
    ticket->LoadFromXml(m_cardDescription, m_modelFile, m_listKind);
    ticket->m_position = qelmath::Vec3(0.0f, 200.0f, m_row);
    ticket->UpdatePosition();

    const std::wstring& price = subject->CardPriceText();
    const std::wstring& name = subject->CardName();
    if (ticket->m_labelUp) ticket->m_labelUp->SetText(name);
    if (ticket->m_labelDown)
        ticket->m_labelDown->SetText(price.empty() ? std::wstring() : CKeyedTexts::FormatBigNumber(price));
    ticket->m_title = name;

    const std::wstring& iconFile = subject->CardIconFile();
    const std::wstring& iconName = subject->CardIconName();
    if (!iconName.empty())
        ticket->LoadIcon(iconFile.empty() ? std::wstring(CTicket::kDefaultIconFile) : iconFile, iconName);

    ticket->m_subject = subject;
    if (m_listKind) {
        m_listTickets.push_back(ticket);
    } else {
        ticket->SetOwnNum(static_cast<int>(m_offerTickets.size()));
        m_offerTickets.push_back(ticket);
    }
    subject->SetCardTicket(ticket);
    return ticket;
}

void CCarousel::ResetMotion()
{
    // The city hall's row starts past its far end and springs back.
    m_phase = (m_owner && m_owner->placeType == 4) ? 4.0f : 0.5f;
    m_mode = kFree;
    m_selection = -1;
}

void CCarousel::LoadTickets(int flags)
{
    for (auto* list : {&m_listTickets, &m_offerTickets})
        for (CTicket* t : *list) t->Load(flags);
}

void CCarousel::UnLoadTickets(int flags)
{
    for (auto* list : {&m_listTickets, &m_offerTickets})
        for (CTicket* t : *list) t->UnLoad(flags);
}

void CCarousel::NotifyTicketChanged(int ownNum)
{
    m_changed.push_back(ownNum);
    m_changeTimer = 0.5f;
}

void CCarousel::MoveTo(int index)
{
    if (index < 0 || index >= Count()) return;
    m_selection = index;
    m_mode = kGoToSelection;
}

float CCarousel::Bezier(float t, const float p[6])
{
    const float u = 1.0f - t;
    return u * u * u * u * u * p[0] + 5.0f * t * u * u * u * u * p[1] + 10.0f * t * t * u * u * u * p[2] +
           10.0f * t * t * t * u * u * p[3] + 5.0f * t * t * t * t * u * p[4] + t * t * t * t * t * p[5];
}

float CCarousel::Coordinate(int index) const
{
    const CTicket* t = Tickets()[index];
    return m_listKind ? t->m_position.z : t->m_position.x;
}

int CCarousel::Nearest() const
{
    int best = -1;
    float bestDistance = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        const float d = std::fabs(Coordinate(i) - m_centre);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

CTicket* CCarousel::CurrentTicket() const
{
    return (m_current >= 0 && m_current < Count()) ? Tickets()[m_current] : nullptr;
}

void CCarousel::PlaySound(const wchar_t* name) const
{
    if (m_core && m_core->GetSound()) m_core->GetSound()->Play(name, 0.0f, 1);
}

int CCarousel::ScrollCards()
{
    auto& tickets = Tickets();
    const int count = Count();
    if (count == 0) return 0;
    const int c = Nearest();
    auto exists = [count](int i) { return i >= 0 && i < count; };

    // At most the two fourth cards, three on each side and the current one, drawn in this order.
    int order[9];
    int drawn = 0;
    // The fourth card out shows only when it is not piled on the third at the path's end.
    for (int side : {4, -4}) {
        const int far = c + side, near = c + side - (side > 0 ? 1 : -1);
        if (exists(far) && exists(near) && std::fabs(Coordinate(far) - Coordinate(near)) > 1.0f)
            order[drawn++] = far;
    }
    if (m_listKind)
        for (int i = 0; i < count; ++i)
            if (tickets[i]->m_labelDown) tickets[i]->m_labelDown->SetVisible(std::abs(i - c) <= 1 ? 1 : 0);
    for (CTicket* t : tickets)
        if (t->m_bar) t->m_bar->SetPositionY(500.0f - std::fabs(t->m_position.x));
    for (int d = 3; d >= 1; --d)
        for (int i : {c + d, c - d})
            if (exists(i)) order[drawn++] = i;
    order[drawn++] = c;
    for (int k = 0; k < drawn; ++k) tickets[order[k]]->RenderBody();
    for (int k = 0; k < drawn; ++k) tickets[order[k]]->RenderTitle();

    if (c != m_soundTicket) {
        PlaySound(L"Prok_Kartochki");
        m_soundTicket = c;
    }
    return 0;
}
