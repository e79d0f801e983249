// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clothes store's fifteen slides: per row a panel, a scroller and a button
// pair, the figure's entry and its move aside while painting, and the exit
// button. They come in as one chain and leave in the opposite order; the cart
// (its own curves) follows the last button and the exit.
#include <array>
#include <memory>

#include "qelmath/Vec.h"

namespace qelgame { class CGameSoundSystem; }
class CCurveMan;

class CClothesStoreSlides {
public:
    static constexpr int kSlots = 4;
    enum ECurve {
        kButton0, kButton1, kButton2, kButton3, kEntry, kAside,
        kScroller0, kScroller1, kScroller2, kScroller3,
        kPanel0, kPanel1, kPanel2, kPanel3, kExit, kCurveCount
    };

    // Built at rest with the opening chain set.
    CClothesStoreSlides();
    ~CClothesStoreSlides();
    CClothesStoreSlides(const CClothesStoreSlides&) = delete;
    CClothesStoreSlides& operator=(const CClothesStoreSlides&) = delete;

    CCurveMan* Get(int curve) const { return m_curves[static_cast<size_t>(curve)].get(); }
    // Everything back at rest and the panels and scrollers sliding in.
    void Open();
    // Everything but the figure slides out, the last button first.
    void StartPainting();
    // The figure steps aside for the colour window.
    void StepAside();
    // The colour window leaves: the figure steps back and the rows come in again.
    void ComeBack();
    // Steps every slide; the cart shows once the last button moves and goes with the exit.
    void Step(float dt);
    // No row is in (the rows have slid out, or never came in).
    bool RowsOut() const;
    // The figure has left too: the store is empty.
    bool FigureOut() const;
    // Where the figure stands: aside while the colour window shows or the move aside runs.
    qelmath::Vec3 FigureAnchor(bool colourWindowShown);
    // A row's panel sound as its scroller starts to slide in or out.
    void PlayPanelSounds(qelgame::CGameSoundSystem* sound);

private:
    void SetOpeningChain();
    void SetPaintChain();

    std::array<std::unique_ptr<CCurveMan>, kCurveCount> m_curves;
    std::array<int, kSlots> m_lastScrollerState{};
};
