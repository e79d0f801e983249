// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The furniture store's preview room behind its panels: by goods type, the piece
// chosen, else the cart's, else what the character owns, fading in once the
// player starts to choose. g_StorePreview holds the frame's pieces.
#include <vector>

#include "CarouselOwner.h"

class CStorePreviewRoom {
public:
    // The frame's pieces by goods type; a sound for each newly chosen piece.
    void Build(const std::vector<SCartEntry>& cart);
    // The fade-in, once started (g_StoreFadeStarted).
    void Fade(float dt);
    // Draws the frame's pieces and empties the preview for the next frame.
    void Render();
    void Reset() { m_alpha = 0.0f; }
    float Alpha() const { return m_alpha; }

private:
    float m_alpha = 0.0f;
};
