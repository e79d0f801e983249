// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wardrobe the home screen opens over itself: the character on a base,
// four rows of the clothes she owns (head, top, legs, shoes) sliding past the
// figure, the charm each chosen piece gives and the Charisma bar. The first
// card of a row is the empty card (takes the piece off). Accepting dresses the
// character; going back leaves what she wears as it was.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ItemColors.h"
#include "qelgame/GUIForm.h"

namespace qelgame {
class CGUIButton;
class CGUILabel;
class CMouseCursor;
class CTriangleObject3D;
} // namespace qelgame
class CBar;
class CCardScroller;
class CColorObj;
class CCurveMan;

// Where a piece beside the figure is drawn: the middle, its left and right
// edges, and how strongly (alpha 0: not drawn).
struct SWardrobePreview {
    float alpha = 0.0f;
    float x = 0.0f, z = 0.0f;
    float left = 0.0f, right = 0.0f;
};

// One card of a row: the piece's own preview copy (none for the empty card) and the card's click area.
struct SWardrobeEntry {
    SWardrobeEntry() = default;
    // Freed as the body chooser frees its figure records (CChooseBodyWin::ReleaseFigure).
    ~SWardrobeEntry();
    SWardrobeEntry(SWardrobeEntry&&) = default;
    SWardrobeEntry& operator=(SWardrobeEntry&&) = default;

    std::unique_ptr<CColorObj> preview;
    std::unique_ptr<qelgame::CTriangleObject3D> trigger;
    SItemColors record;   // the owned record the card stands for (id -1: the empty card)
};

class CWardrobe : public qelgame::CGUIForm {
public:
    static constexpr int kSlots = 4;
    static constexpr int kMaxOwned = 100;
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Wardrobe.xml";
    static constexpr const wchar_t* kBarsFile = L"Data\\Velmo\\XMLs\\WardrobeBars.xml";
    enum ECurve {
        kOpening, kBody0, kBody1, kBody2, kBody3, kBase, kAccept, kClosing,
        kArrow0, kArrow7 = kArrow0 + 7, kLabel0, kLabel3 = kLabel0 + 3, kCurveCount
    };

    // The speed of every slide but the pink line's: with the rows coming in side by side
    // the screen is at rest in under 0.6 s.
    static constexpr float kSlideSpeed = 6.0f;

    // onClosed: called once the wardrobe has slid out and hidden itself (the home takes over).
    CWardrobe(qelgame::CGameCore* core, std::function<void()> onClosed = {});
    ~CWardrobe() override;
    CWardrobe(const CWardrobe&) = delete;
    CWardrobe& operator=(const CWardrobe&) = delete;

    // The layout, the Charisma bar, the four rows and the card template; 0.
    int LoadForm();
    // Opens the wardrobe with the rows rebuilt from the character's owned clothes.
    void Show();
    void SetOnClosed(std::function<void()> onClosed) { m_onClosed = std::move(onClosed); }

    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    void Release(int flags = 0) override;

    CCardScroller* Scroller(int slot) const { return m_scrollers[static_cast<size_t>(slot)].get(); }
    const std::vector<SWardrobeEntry>& Entries(int slot) const { return m_entries[static_cast<size_t>(slot)]; }
    CCurveMan* Curve(int c) const { return m_curves[static_cast<size_t>(c)].get(); }
    CBar* CharismaBar() const { return m_bar.get(); }
    qelgame::CGUILabel* CharmLabel(int slot) const { return m_charmLabels[static_cast<size_t>(slot)]; }
    qelgame::CGUIButton* Button(const wchar_t* name) const;
    // The record of a row's current card; null without one.
    const SItemColors* CurrentRecord(int slot) const;
    // Where card `index` of a row shows its piece this frame.
    SWardrobePreview Preview(int slot, int index) const;
    // The figure is drawn this much larger than the models' own size, large enough to see
    // the garment; the rows and the pieces beside it follow.
    static constexpr float kFigureScale = 1.4f;
    // The figure's middle above the base, and each row's height from it.
    static float FigureLift();
    static float RowHeight(int slot);
    // The figure on its base wearing the front card of every row.
    void RenderFigure();
    // How far the character's figure is lowered or raised so that her soles stand on the base.
    static float SolesShift();

private:
    // Building it.
    void BuildCurves();
    void ChainCurves();
    void FindChildren();
    void LoadBar();
    void BuildScrollers();
    void FillSlot(int slot);
    void AddEntry(int slot, const SItemColors& record);
    void SelectWorn(int slot);
    void ClearSlots();
    // Its frame and drawing.
    void UpdateCurves(float dt);
    void PlaceControls();
    void HandleButtons(float dt, qelgame::CMouseCursor* cursor);
    void HandleUndress();
    bool OverButton() const;
    void UpdateCharmLabels();
    void RenderSlotEntry(int slot, int index);

    std::function<void()> m_onClosed;
    std::unique_ptr<CBar> m_bar;
    std::array<std::unique_ptr<CCurveMan>, kCurveCount> m_curves;
    std::unique_ptr<qelgame::CTriangleObject3D> m_cardTemplate;
    std::array<std::unique_ptr<CCardScroller>, kSlots> m_scrollers;
    std::array<std::vector<SWardrobeEntry>, kSlots> m_entries;

    qelgame::CGUIBaseObject* m_pinkLine = nullptr;
    qelgame::CGUILabel* m_barName = nullptr;   // says what the Charisma bar measures
    qelgame::CGUIBaseObject* m_base = nullptr;
    qelmath::Vec3 m_baseRest;   // where the figure stands once the base has slid in
    qelgame::CGUIButton* m_accept = nullptr;
    qelgame::CGUIButton* m_back = nullptr;
    std::array<qelgame::CGUIBaseObject*, kSlots> m_underBody{};
    std::array<qelgame::CGUIBaseObject*, kSlots> m_underText{};
    std::array<qelgame::CGUILabel*, kSlots> m_charmLabels{};
    std::array<qelgame::CGUIButton*, kSlots> m_left{};
    std::array<qelgame::CGUIButton*, kSlots> m_right{};
    std::array<qelgame::CGUIButton*, kSlots> m_undress{};

    // What Show found, so that going back puts it back.
    float m_bonusAtShow = 0.0f;
    float m_barTarget = -1.0f;   // what the Charisma bar glides to
    std::array<SItemColors, kSlots> m_wornAtShow{};
    std::array<int, kSlots> m_lastCard{};
    std::array<int, kSlots> m_charm{};
    std::array<int, kSlots> m_shownCharm{};   // what each label shows, so its text is set on a change only
    int m_accepted = 0;                        // 1 after BAccept, 2 after BBack: the bonus is no longer browsed
    struct SClicks {
        bool accept = false, back = false;
        std::array<bool, kSlots> left{}, right{}, undress{};
    };
    SClicks m_clicks;   // this frame's, set by the buttons' handlers
};
