// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window owner that records the window events it receives, for
// window-system tests. It behaves like the game's: its destroy handling
// releases the window (DestroyWnd) unless told otherwise, and it keeps the
// window on a close unless told to let it close (during play the game decides).
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "qelcore/WindowEvents.h"
#include "qelcore/WindowSystem.h"

class CRecordingWindowEvents : public qelcore::IWindowEvents {
public:
    // Each call as a short line: "activate 1", "restored 800x600", "close"...
    std::vector<std::string> calls;
    bool destroyOnDestroy = true;
    bool letClose = false;

    explicit CRecordingWindowEvents(qelcore::CWindowSystem* window = nullptr) : m_window(window) {}

    void OnActivate(bool active) override { calls.push_back(active ? "activate 1" : "activate 0"); }
    void OnMinimized() override { calls.push_back("minimized"); }
    void OnRestored(int width, int height) override {
        calls.push_back("restored " + std::to_string(width) + "x" + std::to_string(height));
    }
    bool OnCloseRequested() override {
        calls.push_back("close");
        return letClose;
    }
    void OnSettingsChanged() override { calls.push_back("settings"); }
    // The release path checks IsDelete(): a window not yet deleted shows in the line.
    void OnDestroyed() override {
        calls.push_back(m_window && !m_window->IsDelete() ? "destroyed while live" : "destroyed");
        if (destroyOnDestroy && m_window) m_window->DestroyWnd();
    }
    void OnPaintWhileInactive() override { calls.push_back("paint"); }

    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

private:
    qelcore::CWindowSystem* m_window;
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
