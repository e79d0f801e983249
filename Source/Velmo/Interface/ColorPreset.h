// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour preset card: a small 3D card carrying colour swatches. The flexible
// colour window lines the cards up in a card scroller and lets the player take
// one onto a stand; clicking a swatch of that card selects it and loads its
// colour into the window's sliders. The mode says which swatches are live.
#include <array>

#include "ColorConvert.h"
#include "qelmath/Vec.h"

namespace qelgame {
class CGameCore;
class CMouseCursor;
class CStaticObject3D;
class CTriangleObject3D;
} // namespace qelgame
class CColorWinMoreFlex;

class CColorPreset {
public:
    static constexpr int kSlots = 5;
    // Modes: 0 swatch 2; 1 swatches 1 and 3; 2 swatches 0, 2 and 4; 3 (the
    // four-swatch card) swatches 0 to 3.
    enum EMode { kModeOne = 0, kModeTwo = 1, kModeThree = 2, kModeFour = 3 };

    CColorPreset();
    // Virtual: the window keeps both kinds of card in one list and deletes them there.
    virtual ~CColorPreset();
    CColorPreset(const CColorPreset&) = delete;
    CColorPreset& operator=(const CColorPreset&) = delete;

    // Hover and click test; the owner calls it for the card on the stand only.
    virtual void HandleInput(qelgame::CMouseCursor* cursor);
    virtual void SetPosition(qelmath::Vec3 p);
    virtual void SetScale(float s);
    // Loads every part and draws random start colours.
    virtual void Create(qelgame::CGameCore* core);
    // The panel follows the card trigger (which the scroller and the flights move).
    virtual void SyncSwatch(float dt);
    // active: the card on the stand (its selected swatch is drawn pressed).
    virtual void Render(int active);
    virtual void Release();

    // The swatches this card's mode draws and tests, in order; the count is returned.
    int LiveSwatches(std::array<int, kSlots>& out) const;
    // Mode for a colourable object's colour count (1..3) and its default swatch.
    void SetModeForColorCount(int colorCount);

    int GetMode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }
    int GetSelected() const { return m_selected; }
    void SetSelected(int i) { m_selected = i; }
    int GetHover() const { return m_hover; }
    int IsCreated() const { return m_created; }
    const SColorRGBA& GetColor(int i) const { return m_colors[static_cast<size_t>(i)]; }
    void SetColor(int i, const SColorRGBA& c) { m_colors[static_cast<size_t>(i)] = c; }
    // The colour of the selected swatch (colour 0 when the selection is out of range).
    SColorRGBA& SelectedColor();
    qelgame::CStaticObject3D* GetPanel() const { return m_panel; }
    qelgame::CTriangleObject3D* GetCardTrigger() const { return m_cardTrigger; }
    qelgame::CTriangleObject3D* GetSwatchTrigger(int i) const { return m_swatchTriggers[static_cast<size_t>(i)]; }
    qelgame::CStaticObject3D* GetSwatchModel() const { return m_swatchColor; }
    qelgame::CStaticObject3D* GetPressedModel() const { return m_pressedColor; }
    // The window whose sliders a swatch click sets (not owned; may be null).
    void SetOwner(CColorWinMoreFlex* owner) { m_owner = owner; }
    // How many colour slots the card uses (5; 4 on the four-swatch card).
    int UsedSlots() const { return m_usedSlots; }

    // Model and trigger names of a kind of card.
    struct SParts {
        const wchar_t* swatch;
        const wchar_t* frame;
        const wchar_t* pressed;
        const wchar_t* pressedFrame;
        const wchar_t* trigger;
    };

protected:
    void CreateWith(qelgame::CGameCore* core, const SParts& parts);
    qelgame::CStaticObject3D* LoadModel(const wchar_t* name);
    qelgame::CTriangleObject3D* LoadTrigger(const wchar_t* name);

    qelgame::CGameCore* m_core = nullptr;
    int m_mode = kModeThree;
    qelgame::CStaticObject3D* m_swatchColor = nullptr;
    qelgame::CStaticObject3D* m_swatchFrame = nullptr;
    qelgame::CStaticObject3D* m_pressedColor = nullptr;
    qelgame::CStaticObject3D* m_pressedFrame = nullptr;
    qelgame::CStaticObject3D* m_panel = nullptr;
    qelgame::CTriangleObject3D* m_cardTrigger = nullptr;
    std::array<SColorRGBA, kSlots> m_colors;
    std::array<qelmath::Vec3, kSlots> m_offsets;
    std::array<qelgame::CTriangleObject3D*, kSlots> m_swatchTriggers{};
    int m_created = 0;
    int m_hover = -1;
    int m_selected = 0;
    int m_usedSlots = kSlots;
    CColorWinMoreFlex* m_owner = nullptr;
};
