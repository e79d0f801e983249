// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour window's preset cards: the scrolled row they stand in, the stand that holds
// the one taken, and the flights between the two. Taking a card sends the one on the
// stand back into the row.
#include <memory>
#include <vector>

#include "CardScroller.h"
#include "ColorPresetsFile.h"
#include "CurveMan.h"

namespace qelgame { class CGameCore; }
class CColorPreset;
class CColorWinMoreFlex;

class CColorPresetRow {
public:
    // Takes the cards (owned by `owner` from now on) and builds the row, none on the stand.
    void Load(qelgame::CGameCore* core, ColorPresetList presets, CColorWinMoreFlex* owner);
    // Drops the cards, the row and any flight.
    void Release();

    int GetCount() const { return static_cast<int>(m_presets.size()); }
    CColorPreset* GetPreset(int i) const;
    // The first card whose trigger is this object, -1 for none.
    int FindByCard(const void* trigger) const;
    const ColorPresetList& GetPresets() const { return m_presets; }
    CCardScroller* GetScroller() const { return m_scroller.get(); }
    CCurveMan* GetTakeCurve() const { return m_takeCurve.get(); }
    CCurveMan* GetReturnCurve() const { return m_returnCurve.get(); }
    int GetTaken() const { return m_taken; }
    int GetReturning() const { return m_returning; }
    CColorPreset* GetTakenCard() const { return GetPreset(m_taken); }
    const std::vector<int>& GetDrawOrder() const { return m_drawOrder; }

    // Sends the row's current card flying to `stand` (null: there is no stand, nothing flies)
    // and the one on the stand back. Nothing while a card flies. Returns whether a card left
    // the row. With none on the stand yet the row glides to its middle card.
    bool TakeCurrent(const qelmath::Vec3* stand);
    void UpdateFlights(float dt);
    // Ends both flights at once: one cut short would never end, the card would stay out of
    // the row and no card could be taken again.
    void FinishFlights();
    // Draw order, lowest panel Y first (a card without a panel goes by its trigger).
    void SortByDepth();
    // The cards in draw order, the one on the stand drawn as taken.
    void Render() const;

private:
    void BuildScroller(qelgame::CGameCore* core);
    void CentreRow();
    void GlideToMiddle();

    ColorPresetList m_presets;
    std::unique_ptr<CCardScroller> m_scroller;
    std::unique_ptr<CCurveMan> m_takeCurve;
    std::unique_ptr<CCurveMan> m_returnCurve;
    int m_taken = -1;
    int m_returning = -1;
    std::vector<int> m_drawOrder;
    std::vector<float> m_depthKeys;   // the sort's work buffer, kept: the sort runs every frame
};
