// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small in-game dialog with two buttons; either closes it.
#include "qelgame/GUIForm.h"

class COptionsWin : public qelgame::CGUIForm {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\OptionsWin.xml";

    explicit COptionsWin(qelgame::CGameCore* core) : qelgame::CGUIForm(core) { SetVisible(0); }
    ~COptionsWin() override { Release(0); }

    void LoadForm();

    qelgame::CGUIBaseObject* m_pBOk = nullptr;
    qelgame::CGUIBaseObject* m_pBCancel = nullptr;
};
