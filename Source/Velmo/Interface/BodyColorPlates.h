// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Character creation's name plates beside the card on the colour window's stand: a
// substrate and a name for each body colour, each level with the swatch that holds it.
#include <array>

namespace qelgame {
class CGUIBaseObject;
class CGUIForm;
} // namespace qelgame

class CBodyColorPlates {
public:
    static constexpr int kPlates = 4;

    // Finds Substrate0..3 and Name0..3 in the form's layout (null where one is missing).
    void Find(const qelgame::CGUIForm& form);
    // Stands the plates at x, each level with its swatch of a card whose middle is at cardZ.
    void Place(float x, float cardZ, bool threeSwatches);
    // Every plate but the third of a three-swatch card, which has no swatch beside it.
    void Render(bool threeSwatches) const;
    // The name of the body colour being edited stands out; -1 marks none.
    void Mark(int plate) { MarkName(m_names, plate); }
    static void MarkName(const std::array<qelgame::CGUIBaseObject*, kPlates>& names, int plate);
    static constexpr unsigned kPlainName = 0xFFF0F0F0u, kMarkedName = 0xFFFFC940u;
    // The height of plate 0..3 (one per body colour) above the card's middle; 0 for a body
    // colour the card has no swatch for (a man's lips), whose plate is not drawn.
    static float OffsetZ(int plate, bool threeSwatches);

private:
    std::array<qelgame::CGUIBaseObject*, kPlates> m_substrates{};
    std::array<qelgame::CGUIBaseObject*, kPlates> m_names{};
};
