// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The movie star career's final screen.
#include "FinalFrame.h"

// The movie ending: besides the three head positions it sets a tip position, and Show's callback
// returns to the career tab only while g_FinalFrames[kFinalMovie] is set.
class CFinalFrameMovie : public CFinalFrame {
public:
    static constexpr const wchar_t* kFormFile = L"Data\\Velmo\\XMLs\\FinalFrames\\FinalFrameMovie.xml";
    static constexpr const wchar_t* kFigureFile = L"Vm_end_game_moviestar.QELM";
    static constexpr const wchar_t* kPlateFile = L"Vm_end_game_moviestar.QELT";

    explicit CFinalFrameMovie(qelgame::CGameCore* core);
    void Show() override;
    void LoadForm() override;
};
