// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city map's game panel: its three panels and the disk under the
// character's portrait, the escape-menu and social-network buttons, and the
// blinking icons that tell of a new career chapter in the network.
#include <array>
#include <vector>

#include "HintPlacement.h"

namespace qelgame {
class CBaseObject;
class CGUIBaseObject;
class CGUIForm;
class CMouseCursor;
class CStaticObject3D;
} // namespace qelgame
class CMapModels;
class ICurtainTarget;

class CMapHud {
public:
    static constexpr const wchar_t* kMessageFile = L"Vm_gp_01.QELM";

    // The network's button swaps the map for the network through the curtain.
    explicit CMapHud(ICurtainTarget& map) : m_map(map) {}
    ~CMapHud() { Release(); }
    CMapHud(const CMapHud&) = delete;
    CMapHud& operator=(const CMapHud&) = delete;

    // Finds the HUD's controls in the map's layout and binds its two buttons' clicks.
    void FindChildren(qelgame::CGUIForm& layout);
    void Load(const CMapModels& models);
    // The buttons (their clicks run their handlers), the message icons' blink.
    void Update(float dt, qelgame::CMouseCursor* cursor);
    void Draw() const;
    // The two buttons; a map not made yet takes the state when it is.
    void SetButtonsEnabled(int enable);
    int ButtonsEnabled() const { return m_buttonsEnabled; }
    // The buttons' rectangles (empty for a missing one), which no hint may hide.
    std::array<hintplace::SRect, 2> ButtonRects() const;
    void AddModels(std::vector<qelgame::CBaseObject*>& out) const;
    void Release();

    // Layout children (the form owns them).
    qelgame::CGUIBaseObject *m_pBMenu = nullptr, *m_pBPacebook = nullptr;
    qelgame::CGUIBaseObject *m_pGamePanel = nullptr, *m_pGamePanel2 = nullptr, *m_pGamePanel3 = nullptr;
    qelgame::CGUIBaseObject* m_pDiskBelowPers = nullptr;
    // Owned; either may be null.
    qelgame::CStaticObject3D *m_pMessageIcon = nullptr, *m_pMessageNote = nullptr;
    float m_messagePhase = 0.0f;

private:
    void OpenNetwork();

    ICurtainTarget& m_map;
    int m_buttonsEnabled = 1;
};
