// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The science career's final screen.
#include "FinalFrame.h"

// The science ending sets a tip position as well as the three head positions; the hint callback
// does nothing when g_FinalFrames[kFinalScience] is null.
class CFinalFrameScience : public CFinalFrame {
public:
    static constexpr const wchar_t* kFormFile = L"Data\\Velmo\\XMLs\\FinalFrames\\FinalFrameScience.xml";
    static constexpr const wchar_t* kFigureFile = L"Vm_end_tela_scientist.QELM";
    static constexpr const wchar_t* kPlateFile = L"Vm_end_tela_scientist.QELT";

    explicit CFinalFrameScience(qelgame::CGameCore* core);
    void Show() override;
    void LoadForm() override;
};
