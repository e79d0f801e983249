// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one modal notice: title, message and OK (or OK and Cancel). It
// slides in with an overshoot over the dimmed screen and fades out once a
// button is pressed. Boxes wait in a queue (MessageBoxQueue.h); only the head
// box is updated and drawn.
#include <string>

#include "qelgame/GUIForm.h"

namespace qelgame {
class CGUILabel;
class CGUIButton;
} // namespace qelgame

using MessageCallback = void (*)();

class CMessageBox : public qelgame::CGUIForm {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\MessageBox.xml";

    explicit CMessageBox(qelgame::CGameCore* core);
    ~CMessageBox() override;

    static void SetCore(qelgame::CGameCore* core);   // only the first core is kept
    static qelgame::CGameCore* GetCore();
    static void ClearCore();   // at the core's release

    // Loads the layout and finds its parts; 0 when the box can be closed (it
    // has an OK button), -1 otherwise (logged).
    virtual int LoadFromXml();
    virtual void ReleaseForm();
    virtual int RenderBox(int whole);

    // Returns 1 once the box has removed itself from the queue.
    int Update(float dt, qelgame::CMouseCursor* cursor) override;

    // The slide-in height for a fade of 0..1: 700 through 150 to 384.
    static float SlideZ(float fade);

    qelgame::CGUILabel* m_title = nullptr;
    qelgame::CGUILabel* m_message = nullptr;
    qelgame::CGUIButton* m_ok = nullptr;
    qelgame::CGUIButton* m_cancel = nullptr;
    qelgame::CGUIBaseObject* m_back = nullptr;
    float m_fade = 0.0f;
    int m_closing = 0;
    int m_mode = 1;   // 1: OK only; 0: OK and Cancel
    MessageCallback m_onOk = nullptr;
    MessageCallback m_onCancel = nullptr;
};
