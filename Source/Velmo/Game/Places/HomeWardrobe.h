// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wardrobe as a home screen holds it: BWear shows it, and once it has slid
// out the home's panel slides back in.
#include <memory>

#include "HomeInterface.h"
#include "Wardrobe.h"

class CHomeWardrobe : public IHomeWardrobe {
public:
    CHomeWardrobe(qelgame::CGameCore* core, CHomeInterface* home);
    // For CHomeInterface::s_makeWardrobe.
    static std::unique_ptr<IHomeWardrobe> Make(qelgame::CGameCore* core, CHomeInterface* home);

    int IsShown() const override { return m_wardrobe.GetVisible(); }
    void Show() override { m_wardrobe.Show(); }
    int Update(float dt, qelgame::CMouseCursor* cursor) override { return m_wardrobe.Update(dt, cursor); }
    int Render() override { return m_wardrobe.Render(); }
    int Load(int flags) override { return m_wardrobe.Load(flags); }
    int UnLoad(int flags) override { return m_wardrobe.UnLoad(flags); }
    void ReInit() override { m_wardrobe.ReInit(); }
    CWardrobe& Wardrobe() { return m_wardrobe; }

private:
    CWardrobe m_wardrobe;
};
