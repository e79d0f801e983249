// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse cursor: the cursor list, names, the position in interface space, drawing.
#include "ObjectsFixture.h"

namespace objtest {

class Cursor : public ObjectsTest {};

TEST_F(Cursor, ListOfTheGameLoadsAndNamesSelect) {
    // The tree's own cursor list has two entries; Load returns how many it read.
    ASSERT_EQ(cursor->Load(qelcore::ToWide(SourceDir() / "Data/Cursors/Cursors.xml")), 2);
    EXPECT_EQ(cursor->SetCursor(L"cur_VelmoSmall", 0), 0);
    EXPECT_EQ(cursor->GetCursorName(), L"cur_VelmoSmall");
    EXPECT_EQ(cursor->SetCursor(L"cur_VelmoBig", 0), 0);
    // Names are matched with case; a failed select returns -1 and keeps the current cursor.
    EXPECT_EQ(cursor->SetCursor(L"cur_velmobig", 0), -1);
    EXPECT_EQ(cursor->GetCursorName(), L"cur_VelmoBig");
    // Both pictures exist and load.
    for (const wchar_t* name : {L"cur_VelmoSmall", L"cur_VelmoBig"}) {
        qelcore::CTexture t;
        // Each entry's texture must resolve and decode through the renderer.
        EXPECT_GE(core->GetRender()->LoadTexture(cursor->FindCursor(name)->texture, t), 0) << name;
        EXPECT_TRUE(t.IsValid());
    }
}

TEST_F(Cursor, BadListsFail) {
    // A missing file, an empty list and an entry without a texture all give a negative result.
    EXPECT_LT(cursor->Load(L"Data\\Cursors\\Nothing.xml"), 0);
    Write("Empty.xml", "<Cursors/>");
    EXPECT_LT(cursor->Load(Path("Empty.xml")), 0);
    Write("NoTexture.xml", "<Cursors><Cursor Name=\"a\"/></Cursors>");
    EXPECT_LT(cursor->Load(Path("NoTexture.xml")), 0);
    // The failed loads left nothing selectable.
    EXPECT_EQ(cursor->SetCursor(L"a", 0), -1);
}

TEST_F(Cursor, PositionComesFromTheInputsInterfacePixels) {
    MoveTo(100, 50);
    NextFrame();
    // x is px - 512 and z is 384 - py, so (100, 50) gives -412 and 334; y stays 200.
    EXPECT_EQ(cursor->GetPosition3D(1), qelmath::Vec3(-412, 200, 334));
    MoveTo(512, 384);
    NextFrame();
    EXPECT_EQ(cursor->GetPosition3D(1), qelmath::Vec3(0, 200, 0));
    EXPECT_EQ(cursor->IsWindow(), 1);
    core->GetInput()->OnMouseLeave(false);
    NextFrame();
    // Leaving the window shows up only after the next input update.
    EXPECT_EQ(cursor->IsWindow(), 0);
}

TEST_F(Cursor, DrawsItsPictureAtTheHotSpotUnlessTheSystemCursorShows) {
    ASSERT_EQ(cursor->Load(qelcore::ToWide(SourceDir() / "Data/Cursors/Cursors.xml")), 2);
    ASSERT_EQ(cursor->SetCursor(L"cur_VelmoSmall", 0), 0);
    MoveTo(200, 100);
    NextFrame();
    EXPECT_EQ(cursor->IsSelfDrawn(), 1);
    size_t before = DrawCount();
    EXPECT_GE(cursor->Render(), 0);
    ASSERT_EQ(DrawCount(), before + 1);
    const auto& r = dev->Draws().back();
    EXPECT_NE(r.state.texture, 0u);
    qelmath::Mat4 mvp;
    // The draw's matrix is copied out so the vertex can be projected back to pixels.
    std::memcpy(mvp.m, r.state.mvp, sizeof mvp.m);
    SVertex v = VertexOf(r, 0);   // top-left corner: one pixel up-left of the hot spot
    qelmath::Vec3 clip = mvp.TransformPoint(qelmath::Vec3(v.x, v.y, v.z));
    // Clip space maps to pixels as (x + 1) * 512 across and (1 - y) * 384 down; the corner lands
    // at (199, 99) for a hot spot at (200, 100).
    EXPECT_NEAR((clip.x + 1) * 512.0f, 199.0f, 0.01f);
    EXPECT_NEAR((1 - clip.y) * 384.0f, 99.0f, 0.01f);
    cursor->SetWindowsCursor(1);
    EXPECT_EQ(cursor->IsSelfDrawn(), 0);
    // With the system cursor shown, Render returns 0 and issues no draw.
    EXPECT_EQ(cursor->Render(), 0);
    EXPECT_EQ(DrawCount(), before + 1);
}

} // namespace objtest
