// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of offer cards (CTicket) that the player drags sideways; the card
// nearest the middle is the current offer, drawn largest and on top, and its
// name and description go to the owner's labels. Cards whose requirements
// become met are announced one after another: the row scrolls to each and
// lights a firework on it. The list kind lays its cards on a vertical path
// (the store cart), where a click removes the entry and its price.
//
// Motion runs in fixed steps of 0.005 s; cards sit on a degree-5 Bezier path
// at parameter t = (i - count / 2) x spacing + phase.
#include <memory>
#include <string>
#include <vector>

#include "CarouselOwner.h"
#include "qelmath/Vec.h"

class TiXmlElement;
namespace qelxml { class CXmlDocument; }
namespace qelgame {
class CGameCore;
class CMouseCursor;
} // namespace qelgame
namespace Embervane { class CParticleEffect; }
class ICardSubject;
class CTicket;

class CCarousel {
public:
    enum EMode { kFree = 0, kGoToSelection = 1, kSettle = 2, kShowChange = 3 };
    static constexpr float kStep = 0.005f;
    static constexpr float kClickDistance = 5.0f;       // offer cards
    static constexpr float kListClickDistance = 2.0f;   // cart-list cards
    static constexpr const wchar_t* kOfferLayout = L"Data\\Velmo\\XMLs\\Ticket.xml";
    static constexpr const wchar_t* kCartLayout = L"Data\\Velmo\\XMLs\\CartTicket.xml";

    CCarousel(qelgame::CGameCore* core, SCarouselOwner* owner);
    ~CCarousel();
    CCarousel(const CCarousel&) = delete;
    CCarousel& operator=(const CCarousel&) = delete;

    // One card per offer from the layout's card description, at height z.
    void Load(const std::wstring& path, const std::vector<ICardSubject*>& subjects, float z);
    // Appends a card for one more offer (a cart entry); null when no layout is loaded.
    CTicket* AddItem(ICardSubject* subject);
    int Update(float dt, qelgame::CMouseCursor* cursor);
    // Draws the cards around the current one.
    int ScrollCards();
    void ResetMotion();
    void SetCardValue(float z) { m_row = z; }
    void LoadTickets(int flags);
    void UnLoadTickets(int flags);
    void NotifyTicketChanged(int ownNum);
    // Scrolls to a card as a click would (the place screen's plus and minus buttons).
    void MoveTo(int index);

    // B(t) of the degree-5 Bezier with control values p[0..5].
    static float Bezier(float t, const float p[6]);

    // The cards this carousel lays out: the list cards of a list carousel, else the offer cards.
    std::vector<CTicket*>& Tickets() { return m_listKind ? m_listTickets : m_offerTickets; }
    const std::vector<CTicket*>& Tickets() const { return m_listKind ? m_listTickets : m_offerTickets; }
    int Count() const { return static_cast<int>(Tickets().size()); }
    // The card's coordinate along the path: x, or z in a list.
    float Coordinate(int index) const;
    // The card nearest the centre (lowest index on a tie); -1 without cards.
    int Nearest() const;
    // The card last reported to the owner; null when none.
    CTicket* CurrentTicket() const;
    int IsChangeQueued() const { return m_changed.empty() ? 0 : 1; }

    qelgame::CGameCore* m_core;
    SCarouselOwner* m_owner;   // not owned; may be null
    std::vector<CTicket*> m_listTickets;    // owned
    std::vector<CTicket*> m_offerTickets;   // owned
    int m_mode = kFree;
    int m_listKind = 0;   // 1: vertical cart list; set before Load
    std::unique_ptr<qelxml::CXmlDocument> m_layout;
    TiXmlElement* m_ticketsElement = nullptr;
    TiXmlElement* m_cardDescription = nullptr;
    std::wstring m_modelFile;
    float m_spacing = 0.1765f;
    float m_dragGain = 0.01f;
    float m_pathStart = -300.0f;
    float m_pathEnd = 300.0f;
    float m_centre = 0.0f;
    float m_handle = 100.0f;
    float m_spring = 1.0f;
    float m_friction = 1.5f;
    float m_pressCoordinate = 0.0f;
    float m_phase = 0.5f;
    float m_velocity = 0.0f;
    float m_prevVelocity = 0.0f;
    float m_grabOffset = 0.0f;
    float m_row = 0.0f;
    // The centre of a hovered card's hint: a screen with panels of its own there moves it.
    float m_hintX = -340.0f;
    float m_hintZ = -80.0f;
    int m_count = 0;
    int m_selection = -1;
    int m_current = -1;
    std::vector<int> m_drawOrder;
    int m_hoveredRank = -1;
    int m_soundTicket = -1;
    float m_accumulator = 0.0f;
    float m_step = kStep;
    float m_changeTimer = 0.0f;
    std::vector<int> m_changed;   // own numbers; the last one is shown first
    qelmath::Vec3 m_cursorPosition;
    int m_dragging = 0;
    int m_changeShowing = 0;

private:
    void DestroyTickets();
    CTicket* MakeTicket(ICardSubject* subject);
    void AdvanceChangeQueue();
    void LayOutTickets();
    void BuildDrawOrder();
    void HandleInput(qelgame::CMouseCursor* cursor);
    void RemoveListEntry(int index);
    void StepMotion(float dt);
    void MotionStep();
    void ShowChangeAtCentre(CTicket* ticket);
    void ReportCurrent();
    void UpdateOwnerAction();
    void UpdateHint(qelgame::CMouseCursor* cursor);
    void PlaySound(const wchar_t* name) const;
};

// The firework cards light when they become qualified; null when its effect did not load.
Embervane::CParticleEffect* FireworkEffect();
