// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small scene that exercises the toolkit end to end: two forms switched
// through the curtain, then a message box over the dimmed screen, a floating
// digit and a bar filling up. Used by the toolkit's scene tests. The hint
// panel and the bars' full effect are the game's own, made as the game makes them.
#include <memory>
#include <string>

#include "CurtainTarget.h"
#include "qelgame/GUIForm.h"

class CBar;

// A form the curtain can open and close.
class CToolkitDemoForm : public qelgame::CGUIForm, public ICurtainTarget {
public:
    explicit CToolkitDemoForm(qelgame::CGameCore* core) : qelgame::CGUIForm(core) {}
    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override;
    void CurtainHide() override;
    int CurtainLoad(int flags) override { return Load(flags); }
    int CurtainUnLoad(int flags) override { return UnLoad(flags); }
    int m_closed = 1;
};

class CToolkitDemo {
public:
    explicit CToolkitDemo(qelgame::CGameCore* core);
    ~CToolkitDemo();

    // Empty on success, else what failed.
    std::wstring Load();
    void Update(float dt);
    void Render();

    CToolkitDemoForm* First() const { return m_first.get(); }
    CToolkitDemoForm* Second() const { return m_second.get(); }
    CBar* Bar() const { return m_bar.get(); }
    int Stage() const { return m_stage; }   // 0 switching, 1 notices shown

private:
    qelgame::CGameCore* m_core;
    std::unique_ptr<CToolkitDemoForm> m_first, m_second;
    std::unique_ptr<CBar> m_bar;
    int m_stage = 0;
};
