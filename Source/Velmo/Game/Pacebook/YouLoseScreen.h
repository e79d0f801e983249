// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level-lost screen: a dark plate with its "Level lost" text, the player's
// figure and the level friend's card, and the friend listing the tasks still
// open. BNext returns to the city map and its music.
#include <array>

#include "CurtainTarget.h"
#include "ParentForYouWinScreenAndYouLoseScreen.h"
#include "qelgame/GUIForm.h"

class CMaxAnim;

class CYouLoseScreen : public qelgame::CGUIForm,
                       public CParentForYouWinScreenAndYouLoseScreen,
                       public TCurtainHooks<CYouLoseScreen> {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\YouLoseScreen.xml";
    static constexpr const wchar_t* kSceneModel = L"Vm_lose_screen.QELM";
    static constexpr const wchar_t* kSceneAnim = L"Data\\Velmo\\Animations\\Vm_lose_screen.xaf";
    static constexpr int kSceneParts = 2;
    static constexpr int kStreakTrophy = 3;
    static constexpr float kScenePace = 0.75f;

    explicit CYouLoseScreen(qelgame::CGameCore* core);
    ~CYouLoseScreen() override;

    void LoadForm();
    void ReleaseForm();
    void Show();
    void Hide();
    int IsClosed() const { return m_closed; }
    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    CMaxAnim* ScenePart(int i) const { return m_scene.at(static_cast<size_t>(i)); }
    qelgame::CGUIBaseObject* NextButton() const { return m_next; }

private:
    int m_closed = 1;
    qelgame::CGUIBaseObject *m_back = nullptr, *m_next = nullptr;
    std::array<CMaxAnim*, kSceneParts> m_scene{};
};
