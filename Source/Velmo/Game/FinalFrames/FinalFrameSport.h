// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sport career's final screen.
#include "FinalFrame.h"

// The sport ending: LoadForm passes the three file names below to LoadFiles, and the constructor
// adds a tip position to the three head positions.
class CFinalFrameSport : public CFinalFrame {
public:
    static constexpr const wchar_t* kFormFile = L"Data\\Velmo\\XMLs\\FinalFrames\\FinalFrameSport.xml";
    static constexpr const wchar_t* kFigureFile = L"Vm_end_game_sportsmen.QELM";
    static constexpr const wchar_t* kPlateFile = L"Vm_end_game_sportsmen.QELT";

    explicit CFinalFrameSport(qelgame::CGameCore* core);
    void Show() override;
    void LoadForm() override;
};
