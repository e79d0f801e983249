// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window procedure that records what it receives, for window-system tests.
// It behaves like the game's: WM_DESTROY releases the window (DestroyWnd)
// unless told otherwise, and WM_CLOSE goes to the default handling only when
// passClose is set (during play the game keeps the window and decides).
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "qelcore/Types.h"
#include "qelcore/WindowSystem.h"

struct SRecordedMsg {
    uint32_t msg;
    qelcore::WPARAM wParam;
    qelcore::LPARAM lParam;
    bool deletedWhenSent;
};

struct CRecordingProc {
    static inline std::vector<SRecordedMsg> messages;
    static inline qelcore::CWindowSystem* window = nullptr;
    static inline bool destroyOnDestroy = true;
    static inline bool passClose = false;

    static void Reset(qelcore::CWindowSystem* w) {
        messages.clear();
        window = w;
        destroyOnDestroy = true;
        passClose = false;
    }
    static qelcore::LRESULT Proc(qelcore::HWND h, uint32_t m, qelcore::WPARAM wp, qelcore::LPARAM lp) {
        messages.push_back({m, wp, lp, window && window->IsDelete()});
        if (m == qelcore::WM_DESTROY && destroyOnDestroy && window) window->DestroyWnd();
        if (m == qelcore::WM_CLOSE && !passClose) return 0;
        return qelcore::DefWindowProcW(h, m, wp, lp);
    }
    static int Count(uint32_t m) {
        int n = 0;
        for (const auto& r : messages) n += r.msg == m;
        return n;
    }
};

// Sets an environment variable for one scope.
class CScopedEnv {
public:
    CScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~CScopedEnv() {
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }
private:
    const char* m_name;
    std::optional<std::string> m_old;
};
