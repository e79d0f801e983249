// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small engine types shared by the window, render and input systems.
#include <cstdint>
#include <vector>

namespace qelcore {

using HWND = void*;  // opaque window handle

struct SDisplayModeI {
    int width = 0;
    int height = 0;
    std::vector<int> refreshRates;
};

struct SFindModeParams {
    std::vector<int> formats;
    int format = 22;
    int colorDepth = 32;
    int minWidth = 800;
    int minHeight = 600;
    int fullScreen = 1;
    int flagA = 1;
    int flagB = 1;
    void PushFormat(int f) { formats.push_back(f); }
};

// Nine fields in this order; copies always copy all nine.
struct SDevInitParams {
    int first = 1;
    int FullScreen = 1;
    int Width = 1024;
    int Height = 768;
    int RefreshRate = 85;
    int BackBufferFormat = 22;
    int Antialising = 0;
    int Wide = 0;
    int ninth = 0;
};

// D3DCOLOR: 0xAARRGGBB.
using DWORD_COLOR = uint32_t;

} // namespace qelcore
