// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fashion career's final screen.
#include "FinalFrame.h"

// The fashion ending: the man and muscular man heads sit two units apart in depth, no tip position
// is set, and Show's callback reaches the frame through g_FinalFrames[kFinalFashion].
class CFinalFrameFashion : public CFinalFrame {
public:
    static constexpr const wchar_t* kFormFile = L"Data\\Velmo\\XMLs\\FinalFrames\\FinalFrameFashion.xml";
    static constexpr const wchar_t* kFigureFile = L"Vm_end_tela_fashion.QELM";
    static constexpr const wchar_t* kPlateFile = L"Vm_end_tela_fashion.QELT";

    explicit CFinalFrameFashion(qelgame::CGameCore* core);
    void Show() override;
    void LoadForm() override;
};
