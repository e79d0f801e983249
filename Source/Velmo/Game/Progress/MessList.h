// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message feed: the player's short diary of notable actions, the ten
// newest first. Each line is built from a template of the text section
// k_messlist_templates (one per message type) with named placeholders, and
// the feed is kept in the player character's record across saves.
#include <deque>
#include <memory>
#include <string>

#include "MessListItem.h"

namespace qelgame { class CGameCore; class CStaticObject3D; class CGUILabel; class CGUISlider; }
class CItem;

// The core the feed builds texts and icons with (set by CMessList::Init).
extern qelgame::CGameCore* g_pMessListCore;

class CMessList {
public:
    static constexpr int kMaxRecords = 10;
    static constexpr int kTypeCount = 23;     // message types 0..22
    static constexpr int kOfferIconHeight = 64;
    // The icons of restored lines come from this model file.
    static constexpr const wchar_t* kIconFile = L"Vm_ico_01.QELM";

    CMessList() = default;
    ~CMessList();
    CMessList(const CMessList&) = delete;
    CMessList& operator=(const CMessList&) = delete;

    // Empties the feed and keeps the core; forgets the scroll bar and the label.
    void Init(qelgame::CGameCore* core);
    // The template key of a message type; null outside 0..22.
    static const wchar_t* TemplateKey(int type);
    // The filled template: each given text replaces the first occurrence of its
    // placeholder word in the template (never a word inside an inserted text).
    // Empty for a type outside 0..22 or a missing template.
    static std::wstring BuildMessageText(int type, const wchar_t* userName, const wchar_t* itemName,
                                         const wchar_t* locationName, const wchar_t* statsName,
                                         const wchar_t* statsValue);
    // A new line at the front; the oldest falls off beyond ten.
    void AddMessage(const std::wstring& text, qelgame::CStaticObject3D* icon, int height, const std::wstring& iconName,
                    int ownsIcon);
    // Lays the lines out down the column (only with a scroll bar).
    void Update();
    // Draws the lines; with a scroll bar, only those wholly inside the column's window.
    void Render();
    bool IsInWindow(CMessListItem& record) const;
    // Copies the lines into and out of the player character's feed slots.
    void StoreToPersonage() const;
    void RestoreFromPersonage();
    // Deletes every line; the feed stays usable.
    void ClearRecords();
    // Deletes every line and stops taking the offers' messages.
    void Clear();

    // Makes this feed the one the offers post to (through the offer reports) and stops it.
    void ConnectOffers();
    void DisconnectOffers();
    // The connected feed; null for none.
    static CMessList* OffersFeed();
    // What an offer posts: the player's name, the item's name, the place and
    // a skill with its gain (empty texts are left out), its card's icon.
    void PostOffer(int type, const std::wstring& itemName, const std::wstring& location, const CItem& item,
                   const std::wstring& statsName = {}, const std::wstring& statsValue = {});

    void SetScrollBar(qelgame::CGUISlider* bar) { m_scrollBar = bar; }
    void SetLabel(qelgame::CGUILabel* label) { m_label = label; }
    int Count() const { return static_cast<int>(m_records.size()); }
    // Newest first; i in 0..Count()-1.
    CMessListItem& Record(int i) { return *m_records.at(static_cast<size_t>(i)); }

private:
    std::deque<std::unique_ptr<CMessListItem>> m_records;
    qelgame::CGUISlider* m_scrollBar = nullptr;
    qelgame::CGUILabel* m_label = nullptr;
};
