// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window system tells the window's owner: one call per event the
// owner acts on, made while the window system pumps (PeekMessageWindow) or
// destroys the window. Input goes to the input system instead.
namespace qelcore {

class IWindowEvents {
public:
    virtual ~IWindowEvents() = default;
    // The window gained (true) or lost (false) the focus.
    virtual void OnActivate(bool active) = 0;
    virtual void OnMinimized() = 0;
    // Back from minimized or maximized; the drawable's size in pixels.
    virtual void OnRestored(int width, int height) = 0;
    // The player or the desktop asks to close (at most once a pump). True
    // lets the window close: it is destroyed at once (OnDestroyed first);
    // false keeps it and the owner decides.
    virtual bool OnCloseRequested() = 0;
    // The desktop's display settings changed.
    virtual void OnSettingsChanged() = 0;
    // The window is being destroyed; it already counts as deleted.
    virtual void OnDestroyed() = 0;
    // The desktop wants the window drawn while it is without focus or minimized.
    virtual void OnPaintWhileInactive() = 0;
};

} // namespace qelcore
