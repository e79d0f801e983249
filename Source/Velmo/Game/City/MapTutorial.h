// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tutorial's pointers on the city map: at each of its steps the next hint
// at the building, control or bars it names, with the gate or button that step
// switches; nothing while a hint is up or the character is not awake.
class CMapHud;
class CMapIcons;

class CMapTutorial {
public:
    // The hints point at the game panel's controls and the work icon and keep clear of the panel.
    CMapTutorial(const CMapHud& hud, const CMapIcons& icons) : m_hud(hud), m_icons(icons) {}

    void Update() const;

private:
    const CMapHud& m_hud;
    const CMapIcons& m_icons;
};
