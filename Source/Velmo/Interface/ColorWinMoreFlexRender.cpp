// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the flexible colour window: its widgets, in character mode the stand
// with the player figure and the name plates, then the cards and the object.
#include "CharacterColors.h"
#include "ColorObj.h"
#include "ColorPreset.h"
#include "ColorWinMoreFlex.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUISlider.h"

int CColorWinMoreFlex::Render()
{
    if (!GetVisible()) return 0;
    // In character mode m_back0 is drawn before every other widget, so it lies beneath the panels
    // and sliders.
    if (m_characterMode && m_back0) m_back0->Render();
    for (qelgame::CGUIBaseObject* w :
         {m_bBack, m_back, m_panelDownCurved, m_ticketsBack, m_presetsBack,
          static_cast<qelgame::CGUIBaseObject*>(m_sliderHue), static_cast<qelgame::CGUIBaseObject*>(m_sliderSaturation),
          static_cast<qelgame::CGUIBaseObject*>(m_sliderLight), m_sliderNames[0], m_sliderNames[1], m_sliderNames[2],
          static_cast<qelgame::CGUIBaseObject*>(m_bOk), m_bGetPreset})
        if (w) w->Render();
    // The stand, the figure and the name plates come after the window's widgets and before the
    // cards, so every card is drawn over them.
    if (m_characterMode) RenderCharacterParts();
    // m_drawOrder is rebuilt each frame by SortPresetsByDepth. Only the card whose index equals
    // m_taken is rendered with 1; every other card gets 0.
    for (int i : m_drawOrder)
        if (CColorPreset* card = GetPreset(i)) card->Render(i == m_taken ? 1 : 0);
    // ShowForObject clears m_drawObject, and the article check also applies, so a bare object is
    // not drawn by this window.
    if (m_drawObject && m_object && m_article) m_object->Render();
    return 0;
}

void CColorWinMoreFlex::RenderCharacterParts()
{
    for (qelgame::CGUIBaseObject* w : {m_title, m_help})
        if (w) w->Render();
    DrawCharacterOnStand(m_stand);
    const CColorPreset* taken = GetPreset(m_taken);
    // While the stand is empty no plate is drawn.
    if (!taken) return;
    // In three-swatch mode BodyColorOfSwatch maps only body colours 0, 1 and 3 to a swatch. Plate
    // 2 of both rows has no swatch and is skipped.
    const bool three = taken->GetMode() == CColorPreset::kModeThree;
    for (auto* plates : {&m_substrates, &m_names})
        for (size_t i = 0; i < 4; ++i)
            if ((*plates)[i] && !(three && i == 2)) (*plates)[i]->Render();
}
