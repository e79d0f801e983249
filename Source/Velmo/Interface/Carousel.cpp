// SPDX-License-Identifier: GPL-3.0-or-later
// The carousel: its cards loaded from the layout, drawn along their path, moved a
// fixed step at a time, dragged and clicked, and reported to the owner screen.
#include "Carousel.h"

#include <algorithm>
#include <cmath>

#include "Bar.h"
#include "CardSubject.h"
#include "Effect/ParticleEffect.h"
#include "KeyedTexts.h"
#include "ModuleEffects.h"
#include "Ticket.h"
#include "TicketCourse.h"
#include "UniHint.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

namespace {
// True only when the card has a click trigger and the trigger, picked orthographically along Y,
// contains the cursor point; cards without a trigger can never be hovered or pressed.
bool UnderCursor(const CTicket* ticket, const qelmath::Vec3& cursor)
{
    return ticket->m_clickTrigger && ticket->m_clickTrigger->PickOrthoPointY(cursor, 1);
}

// Enables or disables the button and draws a disabled one at half alpha; a null button is skipped,
// so callers can pass the owner's button without checking it.
void SetButton(qelgame::CGUIButton* button, int enable)
{
    if (!button) return;
    button->SetEnable(enable);
    button->SetAlpha(enable ? 1.0f : 0.5f);
}
} // namespace

// Reads the shared effect from the module's effect table; callers must handle null.
Embervane::CParticleEffect* FireworkEffect() { return g_ModuleEffects[kFxProsto2]; }

CCarousel::CCarousel(qelgame::CGameCore* core, SCarouselOwner* owner) : m_core(core), m_owner(owner) {}

// Every card in both lists is owned here, so destruction deletes them all through DestroyTickets.
CCarousel::~CCarousel() { DestroyTickets(); }

// After the cards are deleted, every index into them goes back to -1 and the drag and change flags
// are cleared, so a reload starts idle with no index pointing at a freed card.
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
    // The old cards and layout pointers are dropped first, so a failed or partial load leaves an
    // empty carousel; with no card description, AddItem then returns null.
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
    // A layout without a Tickets element, or a Tickets element without children, ends the load
    // silently with no cards.
    if (!m_ticketsElement) return;
    m_cardDescription = qelxml::FirstChildElementAny(m_ticketsElement);
    if (!m_cardDescription) return;
    // The model file is the FileName value with .QELM appended, so a value Card gives Card.QELM.
    m_modelFile = qelxml::ValueUtf8(qelxml::FindExact(m_ticketsElement, L"FileName")) + L".QELM";
    // The cards keep this height until the owner sets another.
    m_row = z;
    // Null subjects are skipped, so there can be fewer cards than subjects, and own numbers count
    // only the cards actually made.
    for (ICardSubject* subject : subjects)
        if (subject) MakeTicket(subject);
}

CTicket* CCarousel::AddItem(ICardSubject* subject)
{
    // Null until Load has found a card description; a null subject is refused too.
    if (!m_cardDescription || !subject) return nullptr;
    return MakeTicket(subject);
}

CTicket* CCarousel::MakeTicket(ICardSubject* subject)
{
    auto* ticket = new CTicket(m_core, this);
    ticket->LoadFromXml(m_cardDescription, m_modelFile, m_listKind);
    // The card starts at x 0, y 200 and the row height, and LayOutTickets moves it onto the path
    // in the next frame.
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
    // An empty icon name means no icon; an empty file with a name uses the card's default model.
    if (!iconName.empty())
        ticket->LoadIcon(iconFile.empty() ? std::wstring(CTicket::kDefaultIconFile) : iconFile, iconName);

    ticket->m_subject = subject;
    if (m_listKind) {
        m_listTickets.push_back(ticket);
    } else {
        // An offer card's own number is its index in m_offerTickets when it is appended;
        // NotifyTicketChanged and AdvanceChangeQueue use it as that index. List cards get no own
        // number.
        ticket->SetOwnNum(static_cast<int>(m_offerTickets.size()));
        m_offerTickets.push_back(ticket);
    }
    // The back-reference is set only once the card is fully built and stored.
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
    // The same number can be queued twice; ShowChangeAtCentre then finds the card already shown
    // and only ends the change.
    m_changed.push_back(ownNum);
    // AdvanceChangeQueue subtracts 0.005 per frame, so 0.5 delays the next announcement by about
    // 100 frames.
    m_changeTimer = 0.5f;
}

void CCarousel::MoveTo(int index)
{
    // Out-of-range indices are ignored; later motion steps spring the selected card to the centre.
    if (index < 0 || index >= Count()) return;
    m_selection = index;
    m_mode = kGoToSelection;
}

// Bernstein form with weights 1, 5, 10, 10, 5, 1: B(0) = p[0] and B(1) = p[5]. With the default
// path -300, -200, -200, 200, 200, 300, B(0.5) = (-300-1000-2000+2000+1000+300)/32 = 0.
float CCarousel::Bezier(float t, const float p[6])
{
    const float u = 1.0f - t;
    return u * u * u * u * u * p[0] + 5.0f * t * u * u * u * u * p[1] + 10.0f * t * t * u * u * u * p[2] +
           10.0f * t * t * t * u * u * p[3] + 5.0f * t * t * t * t * u * p[4] + t * t * t * t * t * p[5];
}

float CCarousel::Coordinate(int index) const
{
    // The index is not checked; callers pass indices already known to be in range.
    const CTicket* t = Tickets()[index];
    return m_listKind ? t->m_position.z : t->m_position.x;
}

// Measured against m_centre, which LayOutTickets sets, so it is 0 before the first layout. The
// strict < keeps the lower index on ties.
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
    // With no cards nothing is drawn; 0 is returned in every case.
    if (count == 0) return 0;
    const int c = Nearest();
    auto exists = [count](int i) { return i >= 0 && i < count; };

    // At most the two fourth cards, three on each side and the current one, drawn in this order.
    int order[9];
    int drawn = 0;
    // The fourth card out shows only when it is not piled on the third at the path's end.
    for (int side : {4, -4}) {
        const int far = c + side, near = c + side - (side > 0 ? 1 : -1);
        // At the path's end, clamped t gives equal coordinates, so a gap of 1 unit or less means
        // the fourth card is hidden under the third.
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
    // All bodies are drawn before any title so no card body covers a title. Nearer cards come
    // later and lie on top.
    for (int k = 0; k < drawn; ++k) tickets[order[k]]->RenderBody();
    for (int k = 0; k < drawn; ++k) tickets[order[k]]->RenderTitle();

    // m_soundTicket is -1 after a reload, so the first draw always plays the sound.
    if (c != m_soundTicket) {
        PlaySound(L"Prok_Kartochki");
        m_soundTicket = c;
    }
    return 0;
}

// The carousel's frame: the queue of newly qualified cards, the card layout
// along the path, and the fixed-step motion of the row.
int CCarousel::Update(float dt, qelgame::CMouseCursor* cursor)
{
    // The cursor point is read once per frame and shared by the input, drag motion and hint code.
    if (cursor) m_cursorPosition = cursor->GetPosition3D(1);
    AdvanceChangeQueue();
    LayOutTickets();
    // Input waits while a change is shown or queued, so the player cannot drag away from an
    // announcement.
    if (m_mode != kShowChange && m_changed.empty() && cursor) HandleInput(cursor);
    StepMotion(dt);
    ReportCurrent();
    UpdateOwnerAction();
    if (m_mode != kShowChange) UpdateHint(cursor);
    return 0;
}

void CCarousel::AdvanceChangeQueue()
{
    // Only one announcement runs at a time; ShowChangeAtCentre clears the flag when the card
    // reaches the centre.
    if (m_changeShowing) return;
    // Counted in calls: half a step of slack keeps rounding from adding a call.
    if (m_changeTimer > m_step * 0.5f) {
        m_changeTimer -= m_step;
        return;
    }
    // After the countdown, the next queued number waits 0.9 / 0.005 = 180 frames.
    m_changeTimer = 0.9f;
    if (m_changed.empty()) return;
    // The newest number is taken first.
    const int ownNum = m_changed.back();
    m_changed.pop_back();
    // A number from before a reload names no card any more.
    if (ownNum < 0 || ownNum >= Count()) return;
    m_selection = ownNum;
    m_mode = kShowChange;
    m_changeShowing = 1;
}

void CCarousel::LayOutTickets()
{
    // The scale is over 1 near t = 0.5 (for example (0.7+4+12+12+4+0.7)/32 ≈ 1.04) and is capped
    // at 1 below, so middle cards draw at full size and edge cards at 0.7.
    static constexpr float kScale[6] = {0.7f, 0.8f, 1.2f, 1.2f, 0.8f, 0.7f};
    // With the defaults, the control values are -300, -200, -200, 200, 200, 300.
    const float path[6] = {m_pathStart, m_pathStart + m_handle, m_pathStart + m_handle,
                           m_pathEnd - m_handle,   m_pathEnd - m_handle,   m_pathEnd};
    m_centre = (m_pathStart + m_pathEnd) * 0.5f;
    auto& tickets = Tickets();
    m_count = Count();
    const int half = m_count / 2;
    for (int i = 0; i < m_count; ++i) {
        CTicket* ticket = tickets[i];
        // Example: 7 cards, spacing 0.1765, phase 0.5: card 3 gets t 0.5 (centre), card 0 gets
        // -0.0295, clamped to 0 (x -300). Cards past either end pile up there.
        const float t = std::clamp((i - half) * m_spacing + m_phase, 0.0f, 1.0f);
        if (m_listKind) {
            ticket->m_position.x = m_row;   // a list's row is its column
            ticket->m_position.z = Bezier(t, path);
        } else {
            ticket->m_position.x = Bezier(t, path);
            ticket->m_position.z = m_row;
        }
        ticket->UpdatePosition();
        // Effects advance one fixed step per frame, not by dt.
        ticket->UpdateEffect(m_step);
        if (!m_listKind) ticket->SetScale(std::min(Bezier(t, kScale), 1.0f));
    }
    BuildDrawOrder();
    // The selected look lasts one frame: UpdateHint, which runs later in the same frame, sets it
    // again for the hovered card.
    for (CTicket* ticket : tickets)
        if (ticket->m_look == CTicket::kLookSelected) ticket->m_look = CTicket::kLookNormal;
}

// Cards left of the nearest go in ascending order, cards right of it in descending order, and the
// nearest goes last. Example with 5 cards and nearest 2: 0, 1, 4, 3, 2. It is empty without cards.
void CCarousel::BuildDrawOrder()
{
    m_count = Count();
    m_drawOrder.clear();
    const int c = Nearest();
    if (c < 0) return;
    // Outer cards first, the nearest last (on top).
    for (int i = 0; i < c; ++i) m_drawOrder.push_back(i);
    for (int i = m_count - 1; i > c; --i) m_drawOrder.push_back(i);
    m_drawOrder.push_back(c);
}

void CCarousel::StepMotion(float dt)
{
    m_accumulator += dt;
    // The strict > carries any remainder, up to a full step, into the next frame. Example: dt
    // 0.012 runs two steps and carries 0.002.
    while (m_accumulator > m_step) {
        m_accumulator -= m_step;
        MotionStep();
    }
}

void CCarousel::MotionStep()
{
    const bool selected = m_selection >= 0 && m_selection < Count();
    if (!m_dragging) {
        if ((m_mode == kGoToSelection || m_mode == kShowChange) && selected) {
            const float offset = Coordinate(m_selection) - m_centre;
            // Velocity is proportional to the offset: a card 100 units right of centre gives 0.5,
            // so the phase drops by 0.0025 and the cards move left.
            m_velocity = offset * m_step * m_spring;
            // Only offer cards within 10 units of the centre are checked for a pending firework.
            if (!m_listKind && std::fabs(offset) < 10.0f) ShowChangeAtCentre(Tickets()[m_selection]);
        } else if (m_mode == kSettle && selected) {
            m_velocity = (Coordinate(m_selection) - m_centre) * m_step * m_spring;
        } else if (m_mode == kFree) {
            const int n = Nearest();
            if (n >= 0) {
                // In free mode the row accelerates toward the nearest card. When the velocity
                // changes sign (an overshoot), it settles on that card.
                m_velocity += (Coordinate(n) - m_centre) * m_step * m_spring * m_step;
                if (m_velocity * m_prevVelocity < 0.0f) {
                    m_mode = kSettle;
                    m_selection = n;
                }
                m_prevVelocity = m_velocity;
            }
        }
    } else if (selected) {
        const float cursor = m_listKind ? m_cursorPosition.z : m_cursorPosition.x;
        // While dragging, velocity follows the gap between the grabbed point and the cursor,
        // scaled by m_dragGain.
        m_velocity = (m_grabOffset - cursor + Coordinate(m_selection)) * m_dragGain;
    }
    m_phase -= m_velocity * m_step;
    // Friction removes 1.5 × 0.005 = 0.75% of the velocity each step.
    m_velocity -= m_friction * m_velocity * m_step;
    // The phase stays within 0.5 ± reach. With 7 cards, reach = 0.5295: the upper limit centres
    // card 0, the lower one card 6. Hitting a limit reverses the velocity at one tenth. City
    // hall's starting phase of 4.0 is clamped here on the first step.
    const float reach = static_cast<float>(m_count / 2) * m_spacing;
    if (m_phase > reach + 0.5f || m_phase < 0.5f - reach) {
        m_phase = m_phase > reach + 0.5f ? reach + 0.5f : 0.5f - reach;
        m_velocity = -0.1f * m_velocity;
        m_prevVelocity = m_velocity;
    }
}

void CCarousel::ShowChangeAtCentre(CTicket* ticket)
{
    // Clearing the flag and marking the card available makes the firework fire only once. While
    // the queue is not empty the mode stays kShowChange, so input stays blocked and
    // AdvanceChangeQueue takes the next number.
    if (ticket->m_newlyQualified) {
        if (m_changed.empty()) m_mode = kGoToSelection;
        ticket->m_newlyQualified = 0;
        ticket->m_state = CTicket::kAvailable;
        if (Embervane::CParticleEffect* firework = FireworkEffect()) {
            ticket->StartFirework(firework);
            PlaySound(L"Vm_Salyut");
        }
        // Without the effect the change still ends, or the queue would wait forever.
        m_changeShowing = 0;
    } else if (m_mode == kShowChange) {
        // Already shown (it was clicked first, or reported twice): nothing to light.
        if (m_changed.empty()) m_mode = kGoToSelection;
        m_changeShowing = 0;
    }
}

// The carousel under the mouse: pressing, dragging and clicking cards, and the
// hint of the card under the cursor.
void CCarousel::HandleInput(qelgame::CMouseCursor* cursor)
{
    const qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    if (!input) return;
    auto& tickets = Tickets();
    const float along = m_listKind ? m_cursorPosition.z : m_cursorPosition.x;

    if (input->IsButton(0, qelcore::INPUT_PRESSED) && !m_dragging) {
        // Any press drops scrolling to a selection, so the row springs to the nearest card unless
        // a card is grabbed.
        m_mode = kFree;
        // Tried in draw order, so the card drawn on top wins.
        for (int index : m_drawOrder) {
            const CTicket* ticket = tickets[index];
            // The loop does not stop at a hit, so the last card hit in draw order stays selected.
            if (!UnderCursor(ticket, m_cursorPosition)) continue;
            const qelmath::Vec3& at = ticket->m_clickTrigger->GetPosition3D();
            m_selection = index;
            m_dragging = 1;
            m_pressCoordinate = along;
            m_grabOffset = along - (m_listKind ? at.z : at.x);
        }
    }

    const bool released = input->IsButton(0, qelcore::INPUT_RELEASED);
    // A drag also ends when the cursor leaves the window, even without a release.
    if (!(released || !cursor->IsWindow()) || !m_dragging) return;
    // Only a press on a card ends in a click or a drag: a release elsewhere
    // must not act on a selection left from an earlier press.
    m_dragging = 0;
    // Distance is measured along the path since the press: under 5 units counts as a click on an
    // offer card, under 2 on a list card.
    const float moved = std::fabs(along - m_pressCoordinate);
    const bool selected = m_selection >= 0 && m_selection < Count();
    if (!m_listKind) {
        if (moved < kClickDistance) {
            m_mode = kGoToSelection;
            const ICardSubject* subject = selected ? tickets[m_selection]->m_subject : nullptr;
            if (subject && !subject->CardClickSound().empty() && cursor->IsWindow())
                PlaySound(subject->CardClickSound().c_str());
        } else {
            // A real drag drops the selection, so free mode springs to whichever card is nearest.
            m_selection = -1;
        }
    } else if (released && moved < kListClickDistance && selected) {
        RemoveListEntry(m_selection);
    }
    // Restarting the sign comparison from the release velocity keeps a pre-drag value from
    // switching free mode to settle at once.
    m_prevVelocity = m_velocity;
}

void CCarousel::UpdateHint(qelgame::CMouseCursor* cursor)
{
    auto& tickets = Tickets();
    int rank = -1;
    // The search runs from the top of the draw order, so it finds the same card HandleInput picks
    // on a press.
    if (cursor)
        for (int r = static_cast<int>(m_drawOrder.size()) - 1; r >= 0; --r)
            if (UnderCursor(tickets[m_drawOrder[r]], m_cursorPosition)) {
                rank = r;
                break;
            }
    if (rank < 0) {
        if (m_hoveredRank != -1) {
            m_hoveredRank = -1;
            if (g_uniHint) g_uniHint->Hide();
        }
        return;
    }
    CTicket* ticket = tickets[m_drawOrder[rank]];
    // The hint is rebuilt only when the hovered rank changes, not every frame. The width is set
    // before ShowHint fills the hint and the position after.
    if (rank != m_hoveredRank) {
        m_hoveredRank = rank;
        if (g_uniHint) {
            g_uniHint->m_maxWidth = 300.0f;
            if (ticket->m_subject) ticket->m_subject->ShowHint(g_uniHint, m_core);
            g_uniHint->SetPosition(m_hintX, m_hintZ, 0);
        }
    }
    // The hover look is skipped while a grabbed or settling selection exists.
    const bool moving = m_selection >= 0 && m_mode != kGoToSelection && m_mode != kShowChange;
    if (!moving) ticket->m_look = CTicket::kLookSelected;
}

// The cart list: a click on a card takes its entry and price out of the cart.
int32_t g_CartTotal = 0;

void CCarousel::RemoveListEntry(int index)
{
    // The index is checked against the list cards, whatever m_listKind is.
    if (index < 0 || index >= static_cast<int>(m_listTickets.size())) return;
    CTicket* ticket = m_listTickets[index];
    ICardSubject* subject = ticket->m_subject;
    if (subject && m_owner && m_owner->goods) {
        auto& goods = *m_owner->goods;
        auto entry = std::find_if(goods.begin(), goods.end(),
                                  [id = subject->ItemID()](const SCartEntry& e) { return e.itemId == id; });
        // An entry that is not in the cart takes nothing off the total.
        if (entry != goods.end()) {
            // Example: a total of 1500 and an entry price of 300 leave 1200 on the owner's label.
            // Only the first entry with the item's ID is removed.
            g_CartTotal -= entry->price;
            if (m_owner->totalLabel) m_owner->totalLabel->SetText(static_cast<int>(g_CartTotal));
            goods.erase(entry);
        }
    }
    // The back-reference is cleared only if it still points at this card, so a newer card is left
    // alone.
    if (subject && subject->CardTicket() == ticket) subject->SetCardTicket(nullptr);
    m_listTickets.erase(m_listTickets.begin() + index);
    delete ticket;

    // Indices after the removed card have moved.
    m_selection = -1;
    m_current = -1;
    if (m_hoveredRank != -1) {
        m_hoveredRank = -1;
        if (g_uniHint) g_uniHint->Hide();
    }
    // The draw order is rebuilt at once so it holds no index past the shortened list before the
    // next layout.
    BuildDrawOrder();
}

// Keeping the owner screen up to date: the current offer's name and
// description, and the action button and progress bar for jobs and courses.
void CCarousel::ReportCurrent()
{
    const int nearest = Nearest();
    // The labels are set only when the nearest card changes; m_current is -1 after a reload, so
    // the first frame always reports.
    if (nearest < 0 || nearest == m_current) return;
    m_current = nearest;
    if (!m_owner) return;
    const CTicket* ticket = Tickets()[nearest];
    if (m_owner->nameLabel)
        m_owner->nameLabel->SetText(ticket->m_labelUp ? ticket->m_labelUp->GetText() : ticket->m_title);
    if (m_owner->descriptionLabel)
        m_owner->descriptionLabel->SetText(ticket->m_subject ? ticket->m_subject->CardDescription() : std::wstring());
}

void CCarousel::UpdateOwnerAction()
{
    // Only offer carousels whose owner has a progress bar are served.
    if (!m_owner || m_offerTickets.empty() || !m_owner->bar) return;
    const CTicket* ticket = CurrentTicket();
    if (!ticket) return;
    qelgame::CGUIButton* button = m_owner->actionButton;
    const int place = m_owner->placeType;
    if (const auto* course = dynamic_cast<const ICourseCard*>(ticket->m_subject))
        SetButton(button, course->Attendance() == course->LessonCount() ? 0 : 1);

    // Runs every frame: the caption is laid out again only when it changes.
    auto caption = [this, button](const wchar_t* key) {
        if (!button || !m_core || !m_core->GetTextManager()) return;
        const std::wstring& text = m_core->GetTextManager()->GetText(L"k_place_bok_text", key);
        if (button->GetText() != text) button->SetText(text);
    };
    if (ticket->m_worked) {
        // A worked card's bar progress is copied to the owner's bar; at place 4 the button is
        // disabled once the card is owned.
        if (ticket->m_bar) m_owner->bar->SetProgress(ticket->m_bar->GetProgress());
        if (place == 4) SetButton(button, ticket->m_state == CTicket::kOwned ? 0 : 1);
        if (place >= 9 && place <= 11) caption(L"t_bok_engage");
        m_owner->bar->m_shown = 1;
    } else {
        // At place 4 the button is re-enabled when it was left disabled by a worked card.
        if (place == 4 && button && !button->GetEnable()) SetButton(button, 1);
        if (place == 9 || place == 10) caption(L"t_bok_college");
        if (place == 11) caption(L"t_bok_stadium");
        m_owner->bar->m_shown = 0;
    }
}
