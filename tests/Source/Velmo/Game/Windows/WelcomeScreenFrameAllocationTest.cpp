// SPDX-License-Identifier: GPL-3.0-or-later
// A steady frame of the main menu (update and draw, a character on the stand,
// a full news feed) makes no heap allocation. This program counts every
// operator new (the benchmarks' counter); the null device's log of draws, a
// test facility and not the game's frame work, is switched off.
#include "../../../../../bench/AllocationCounter.h"
#include "MainMenuFixture.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderSystem.h"

namespace {

class MenuFrameTest : public menu_test::MenuTest {
protected:
    // A frame as the game's loop runs it: input, update, then the draw between Begin and End.
    void GameFrame() {
        core->GetInput()->Update();
        cursor->Update(0.02f);
        menu->Update(0.02f, cursor.get());
        qelcore::CRenderSystem* render = core->GetRender();
        render->Clear();
        render->Begin();
        menu->Render();
        render->End();
    }
};

TEST_F(MenuFrameTest, ASteadyFrameAllocatesNothing) {
    InstallKeptCharacter(L"Ann", "level02.vlm");
    g_CurrentUser.name = L"Ann";
    menu->LoadPersonage();
    ASSERT_NE(g_pPersonage, nullptr);
    menu->ShowUserName();
    for (int i = 0; i < CMessList::kMaxRecords; ++i)
        menu->GetMessList().AddMessage(L"Ann bought a sofa and feels at home now. Line " + std::to_wstring(i + 1),
                                       nullptr, 0, L"", 0);
    static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice())->SetRecording(false);
    // Warm-up: the animations play out, the feed lays itself out, the sounds load.
    for (int frame = 0; frame < 300; ++frame) GameFrame();
    const long before = g_allocations.load();
    int firstAllocating = -1;
    for (int frame = 0; frame < 300 && firstAllocating < 0; ++frame) {
        const long at = g_allocations.load();
        GameFrame();
        if (g_allocations.load() != at) firstAllocating = frame;
    }
    EXPECT_EQ(firstAllocating, -1) << "steady frame " << firstAllocating << " allocated";
    EXPECT_EQ(g_allocations.load() - before, 0);
}

} // namespace
