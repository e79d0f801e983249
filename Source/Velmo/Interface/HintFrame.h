// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The framed background shared by the hint panels: nine 32-unit pieces (four
// corners, four edges, the centre) stretched around a rectangle, and the two
// requirement marks (tick and cross).
#include "qelmath/Vec.h"

namespace qelgame {
class CGameCore;
class CStaticObject3D;
} // namespace qelgame

class CHintFrame {
public:
    enum EPiece { kTopLeft, kTop, kTopRight, kRight, kBottomRight, kBottom, kBottomLeft, kLeft, kCentre, kPieces };
    static constexpr const wchar_t* kModelFile = L"Vm_location_menu_hint_01.QELM";

    CHintFrame() = default;
    ~CHintFrame();
    CHintFrame(const CHintFrame&) = delete;
    CHintFrame& operator=(const CHintFrame&) = delete;

    // Loads every piece; a piece that fails is logged ("%s don't loaded.") with
    // the given source lines (frame pieces, tick, cross) and left out.
    void Load(qelgame::CGameCore* core);
    void Release();
    // Places the pieces around (cx, cz) for a rectangle of width x height; the
    // stretch of a piece is (size + pad) / 32.
    void Place(float cx, float cz, float width, float height, float pad);
    void SetAlpha(float alpha);
    void RenderPieces();

    qelgame::CStaticObject3D* m_pieces[kPieces] = {};
    qelgame::CStaticObject3D* m_tick = nullptr;    // "hint_est": requirement met
    qelgame::CStaticObject3D* m_cross = nullptr;   // "hint_netu": not met
};
