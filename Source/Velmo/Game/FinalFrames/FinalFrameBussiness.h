// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The business career's final screen.
#include "FinalFrame.h"

// The business ending: the constructor sets the three head positions but no tip position, and
// Show's callback looks the frame up in g_FinalFrames[kFinalBussiness] before returning to the
// career tab.
class CFinalFrameBussiness : public CFinalFrame {
public:
    static constexpr const wchar_t* kFormFile = L"Data\\Velmo\\XMLs\\FinalFrames\\FinalFrameBussiness.xml";
    static constexpr const wchar_t* kFigureFile = L"Vm_end_tela_busines.QELM";
    static constexpr const wchar_t* kPlateFile = L"Vm_end_tela_busines.QELT";

    explicit CFinalFrameBussiness(qelgame::CGameCore* core);
    void Show() override;
    void LoadForm() override;
};
