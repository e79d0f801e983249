// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trophy-awarded popup: fades in over the dimmed screen with the trophy's
// icon on a picture plate, its title and the celebration effect, and fades out
// on OK. The trophies window shows it for one queued trophy at a time.
#include <string>

#include "qelgame/GUIForm.h"

class CCurveMan;
namespace qelgame {
class CGUILabel;
class CStaticObject3D;
class CTriangleObject3D;
} // namespace qelgame

class CGiveTrophyWin : public qelgame::CGUIForm {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\GiveTrophyWin.xml";
    static constexpr const wchar_t* kPlateFile = L"Vm_mini_window_plus_01.QELT";

    explicit CGiveTrophyWin(qelgame::CGameCore* core);
    ~CGiveTrophyWin() override;

    // icon: a trophy card's icon (not owned; may be null).
    virtual void Show(qelgame::CStaticObject3D* icon, const std::wstring& text);
    virtual void Hide();   // starts the fade-out
    virtual void LoadForm();
    void Release(int flags = 0) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    // Gone at once, the icon forgotten: its owner is about to delete it.
    void CloseNow();

    float GetPopupAlpha() const { return m_popupAlpha; }
    // How dark the screen behind is: half the popup's alpha.
    float GetDimAlpha() const { return m_popupAlpha * 0.5f; }
    const qelgame::CStaticObject3D* GetIcon() const { return m_icon; }
    qelgame::CGUIBaseObject* OkButton() const { return m_ok; }
    qelgame::CGUILabel* TextLabel() const { return m_text; }
    const qelgame::CTriangleObject3D* Plate() const { return m_plate; }

private:
    CCurveMan* m_curve;
    qelgame::CGUIBaseObject* m_back = nullptr;
    qelgame::CGUIBaseObject* m_ok = nullptr;
    qelgame::CGUIBaseObject* m_title = nullptr;
    qelgame::CGUILabel* m_text = nullptr;
    qelgame::CTriangleObject3D* m_plate = nullptr;
    qelgame::CStaticObject3D* m_icon = nullptr;
    float m_popupAlpha = 0.0f;
};
