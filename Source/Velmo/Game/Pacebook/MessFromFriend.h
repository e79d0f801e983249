// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letter of the level's friend over the city map: who the friend is, a
// word about the player, and the new level's tasks. It fades in when the
// level tasks hand it over and out on OK, which gives the map its buttons back.
#include <string>

#include "LetterFade.h"
#include "qelgame/GUIForm.h"
#include "qelmath/Vec.h"

namespace qelgame { class CGUILabel; class CBaseObject; class CBaseGeometryObject; }

class CMessFromFriend : public qelgame::CGUIForm {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Pacebook\\MessFromFriend.xml";
    // Where the friend's picture stands in the letter (x, z; y 0).
    static constexpr float kAvatarX = -273.0f, kAvatarZ = 27.0f;
    // The tutorial step whose hint follows the first letter.
    static constexpr int kTutorialStep = 9;

    explicit CMessFromFriend(qelgame::CGameCore* core);
    ~CMessFromFriend() override;

    virtual void LoadForm();
    void Release(int flags = 0) override;
    // friendIndex: the level (0..20, else nothing); avatar: the friend's picture
    // (not owned, may be null). Ignored while a letter is shown.
    void ComposeTaskMessage(int friendIndex, qelgame::CBaseObject* avatar, const std::wstring& questName,
                            const std::wstring& questText);
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    float GetLetterAlpha() const { return m_fade.Alpha(); }
    qelgame::CBaseGeometryObject* GetAvatar() const { return m_avatar; }

private:
    // OK: the letter goes, the map's buttons come back, and the tutorial's morning hint follows.
    void SendBack();
    void Close();

    CLetterFade m_fade;
    qelgame::CBaseGeometryObject* m_avatar = nullptr;   // not owned
    float m_avatarAlpha = 1.0f;
    qelgame::CGUIBaseObject *m_back = nullptr, *m_ok = nullptr;
    qelgame::CGUILabel *m_questName = nullptr, *m_questText = nullptr, *m_title = nullptr, *m_nameLabel = nullptr;
    qelgame::CGUILabel *m_aboutTitle = nullptr, *m_about = nullptr;
    // Where the shown picture stood before the letter took it (one picture at a time).
    static qelmath::Vec3 s_avatarHome;
};
