// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintFrame.h"

#include <string>

#include "qelcore/Log.h"
#include "qelgame/StaticObject3D.h"

namespace {

qelgame::CStaticObject3D* LoadPiece(qelgame::CGameCore* core, const std::wstring& name,
                                    qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    auto* model = new qelgame::CStaticObject3D(core);
    // A result of 0 or less counts as a failure. The model is deleted and the caller gets null,
    // which every later use checks for.
    if (model->LoadModel(CHintFrame::kModelFile, name, 11, 0) <= 0) {
        delete model;
        qelcore::InitError(L"%s don't loaded.", name.c_str());
        qelcore::ErrorAddFileAndLine(where);
        qelcore::AddDebugError();
        return nullptr;
    }
    model->SetRender2D(0);
    return model;
}

void Free(qelgame::CStaticObject3D*& model)
{
    delete model;
    model = nullptr;
}

} // namespace

CHintFrame::~CHintFrame() { Release(); }

void CHintFrame::Load(qelgame::CGameCore* core) {
    // Release comes first, so reloading does not keep the earlier models.
    Release();
    // The names run hint_fon_01 through hint_fon_ for kPieces, with the number padded to two
    // digits.
    for (int i = 0; i < kPieces; ++i) m_pieces[i] = LoadPiece(core, qelcore::FormatWide(L"hint_fon_%.2d", i + 1));
    m_tick = LoadPiece(core, L"hint_est");
    m_cross = LoadPiece(core, L"hint_netu");
}

void CHintFrame::Release()
{
    for (auto*& piece : m_pieces) Free(piece);
    Free(m_tick);
    Free(m_cross);
}

void CHintFrame::Place(float cx, float cz, float width, float height, float pad)
{
    const float l = cx - width / 2, r = cx + width / 2, t = cz + height / 2, b = cz - height / 2;
    // The order is top-left, top, top-right, right, bottom-right, bottom, bottom-left, left, and
    // centre last.
    const qelmath::Vec3 at[kPieces] = {{l, 200, t}, {cx, 200, t}, {r, 200, t}, {r, 200, cz}, {r, 200, b},
                                       {cx, 200, b}, {l, 200, b}, {l, 200, cz}, {cx, 200, cz}};
    // The size is scaled by 1/32. Width 200 with no padding gives a stretch of 6.25.
    const float sx = (width + pad) * 0.03125f, sz = (height + pad) * 0.03125f;
    for (int i = 0; i < kPieces; ++i) {
        if (!m_pieces[i]) continue;
        m_pieces[i]->SetPosition3D(at[i]);
        // Edge pieces stretch along their edge only, the centre stretches both ways, and the
        // corners keep scale 1.
        const bool stretchX = i == kTop || i == kBottom || i == kCentre;
        const bool stretchZ = i == kLeft || i == kRight || i == kCentre;
        m_pieces[i]->SetScale(stretchX ? sx : 1.0f, 1.0f, stretchZ ? sz : 1.0f);
    }
}

void CHintFrame::SetAlpha(float alpha)
{
    for (auto* piece : m_pieces)
        if (piece) piece->SetAlpha(alpha);
    // The tick and the cross take the alpha too, though RenderPieces does not draw them.
    if (m_tick) m_tick->SetAlpha(alpha);
    if (m_cross) m_cross->SetAlpha(alpha);
}

void CHintFrame::RenderPieces()
{
    for (auto* piece : m_pieces)
        if (piece) piece->Render();
}
