// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu's news panel: the one message feed of the game (the offers
// post to it, the player file keeps it) in its framed list with title and
// slider, and the blinking mark for news the character has not seen.
#include "MessList.h"

namespace qelgame {
class CGUIBaseObject; class CGUIForm; class CGUILabel; class CGUISlider; class CGameCore;
}

class CMenuFeed {
public:
    CMenuFeed() = default;
    CMenuFeed(const CMenuFeed&) = delete;
    CMenuFeed& operator=(const CMenuFeed&) = delete;

    // Takes the panel's parts from a loaded layout.
    void AttachLayout(const qelgame::CGUIForm& form);
    // Sets the feed up on the panel's label and slider and connects it to the offers.
    void Connect(qelgame::CGameCore* core);
    // Clears the feed and lets go of the panel's parts.
    void Release();

    // The news mark's blink and the feed's scroll.
    void Update(float dt);
    // The news mark, drawn only while there is news the character has not seen.
    void RenderNewsMark(bool newsUnseen);
    // The panel under the lines (over them it would hide the text), its title and slider.
    void Render();

    CMessList& GetList() { return m_list; }
    int IsReady() const { return m_ready; }
    // The feed while it is set up; null before Connect and after Release.
    CMessList* ListIfReady() { return m_ready ? &m_list : nullptr; }

private:
    qelgame::CGUIBaseObject* m_newMess = nullptr;
    qelgame::CGUIBaseObject* m_frame = nullptr;
    qelgame::CGUIBaseObject* m_title = nullptr;
    qelgame::CGUILabel* m_label = nullptr;
    qelgame::CGUISlider* m_slider = nullptr;
    CMessList m_list;
    int m_ready = 0;
    float m_newMessTime = 0.0f;
};
