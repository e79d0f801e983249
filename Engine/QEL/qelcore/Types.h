// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small engine types shared by the window, render and input systems.
#include <cstdint>
#include <vector>

namespace qelcore {

using HWND = void*;  // opaque window handle
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using WNDPROC = LRESULT (*)(HWND, uint32_t, WPARAM, LPARAM);

// Window messages our window system delivers to the window procedure.
enum : uint32_t {
    WM_DESTROY = 0x0002,
    WM_SIZE = 0x0005,
    WM_CLOSE = 0x0010,
    WM_SETTINGCHANGE = 0x001A,
    WM_ACTIVATEAPP = 0x001C,
    WM_NCPAINT = 0x0085,
    WM_ENTERMENULOOP = 0x0211,
    WM_EXITMENULOOP = 0x0212,
    WM_ENTERSIZEMOVE = 0x0231,
    WM_EXITSIZEMOVE = 0x0232,
};
enum : WPARAM { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1 };

// The default handling: WM_CLOSE destroys the window (WM_DESTROY follows).
LRESULT DefWindowProcW(HWND, uint32_t, WPARAM, LPARAM);
// Sends a message straight to the window procedure.
LRESULT SendMessageW(HWND, uint32_t, WPARAM, LPARAM);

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
