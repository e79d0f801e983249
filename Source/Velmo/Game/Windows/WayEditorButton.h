// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu's hidden way-editor button: it waits off the left edge until
// the last eight arrow keys are the code, then slides in along its curve.
#include <array>
#include <deque>
#include <memory>

namespace qelcore {
class CInputSystem;
}
namespace qelgame {
class CGUIBaseObject; class CGUIForm;
}
class CCurveMan;

class CWayEditorButton {
public:
    static constexpr int kCodeLength = 8;
    // The code, oldest key first: Left, Up, Right, Down, Down, Right, Up, Left.
    static const std::array<unsigned char, kCodeLength> kCode;

    CWayEditorButton();
    ~CWayEditorButton();
    CWayEditorButton(const CWayEditorButton&) = delete;
    CWayEditorButton& operator=(const CWayEditorButton&) = delete;

    // Takes BMapRedactor from a loaded layout.
    void AttachLayout(const qelgame::CGUIForm& form);
    void Forget() { m_button = nullptr; }
    // Hidden again, with no keys collected.
    void Reset();
    // Collects arrow keys while the button is hidden (only the last eight
    // count), starts the slide on the code and moves the button along it.
    void Update(float dt, qelcore::CInputSystem* input);
    void Render();

    // The code test on a key sequence (oldest first); 1 on a match.
    static int IsCode(const std::deque<unsigned char>& keys);
    qelgame::CGUIBaseObject* GetButton() const { return m_button; }
    const std::deque<unsigned char>& GetKeys() const { return m_keys; }

private:
    qelgame::CGUIBaseObject* m_button = nullptr;
    std::unique_ptr<CCurveMan> m_revealCurve;
    std::deque<unsigned char> m_keys;
};
