// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessFromFriend.h"

#include "Blind.h"
#include "CityMapButtons.h"
#include "FriendTexts.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "TaskPlaceholders.h"
#include "TutorialHints.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/BaseGeometryObject.h"
#include "qelgame/GUILabel.h"

namespace {
constexpr int kCityHallType = 4;   // where the morning's hint sends the player for a job
} // namespace

// Shared by every instance: where the borrowed avatar sat before the letter moved it, for Close to
// put it back.
qelmath::Vec3 CMessFromFriend::s_avatarHome;

// Hidden until ComposeTaskMessage shows it.
CMessFromFriend::CMessFromFriend(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr) { SetVisible(0); }

CMessFromFriend::~CMessFromFriend() { CMessFromFriend::Release(0); }

void CMessFromFriend::LoadForm() {
    Release(0);
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 3) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        m_back = GetChild(L"Back");
        m_ok = GetChild(L"BOk");
        // An OK pressed while the letter fades in counts too (it goes once it is in); only the first one acts.
        BindClick(L"BOk", [this] {
            if (!m_fade.Leaving()) SendBack();
        });
        m_title = GetChildAs<qelgame::CGUILabel>(L"Title");
        m_nameLabel = GetChildAs<qelgame::CGUILabel>(L"Name");
        m_aboutTitle = GetChildAs<qelgame::CGUILabel>(L"AboutTitle");
        m_about = GetChildAs<qelgame::CGUILabel>(L"About");
        m_questName = GetChildAs<qelgame::CGUILabel>(L"QuestName");
        m_questText = GetChildAs<qelgame::CGUILabel>(L"QuestText");
    }
    SetVisible(0);
}

void CMessFromFriend::Release(int) {
    // Close runs first, putting the borrowed avatar back before the form's children are released.
    Close();
    qelgame::CGUIForm::Release(0);
    m_back = m_ok = nullptr;
    m_questName = m_questText = m_title = m_nameLabel = m_aboutTitle = m_about = nullptr;
}

void CMessFromFriend::ComposeTaskMessage(int friendIndex, qelgame::CBaseObject* avatar, const std::wstring& questName,
                                         const std::wstring& questText) {
    // After the last level there is no friend and no letter.
    if (GetVisible() || !IsFriendIndex(friendIndex)) return;
    const SPersonageData* data = g_pPersonage ? &g_pPersonage->Data() : nullptr;
    std::wstring quest = questText;
    // The placeholders are filled from the player's data, which may be null.
    FillTaskPlaceholders(quest, data);

    ShowLetterWindow(*this, m_fade);

    // The avatar is borrowed: Close puts it back and drops the pointer without deleting it. An
    // object that is not a geometry object gives null, and the letter shows with no picture.
    m_avatar = dynamic_cast<qelgame::CBaseGeometryObject*>(avatar);
    if (m_avatar) {
        m_avatar->Load(2);   // the network lets go of its pictures' textures when it closes
        // The home position and alpha are saved before moving, so Close can restore them exactly.
        s_avatarHome = m_avatar->GetPosition3D();
        m_avatarAlpha = m_avatar->GetAlpha();
        m_avatar->SetPosition3D(kAvatarX, 0.0f, kAvatarZ);
        // Starts at alpha 0 so that Update fades it in along with the letter.
        m_avatar->SetAlpha(0.0f);
    }
    if (m_nameLabel) m_nameLabel->SetText(CVelmo::FormatBigNumber(FriendText(FriendNameKey(friendIndex))));
    if (m_about) {
        std::wstring about = FriendText(FriendAboutKey(friendIndex));
        // The player's name is read from a fixed-size UTF-16 field and replaces the first "User"
        // in the about text; without player data, that "User" is replaced with an empty string.
        const std::wstring player = data ? qelcore::ReadUtf16Field(data->name, std::size(data->name)) : L"";
        CVelmo::ReplaceFirst(about, L"User", player);
        m_about->SetText(CVelmo::FormatBigNumber(about));
    }
    if (m_questName) m_questName->SetText(CVelmo::FormatBigNumber(questName));
    if (m_questText) m_questText->SetText(CVelmo::FormatBigNumber(quest));
}

void CMessFromFriend::Close() {
    // An immediate close, with no fade out: the form hides and the avatar goes home.
    SetVisible(0);
    m_fade.Reset();
    if (m_avatar) {
        m_avatar->SetPosition3D(s_avatarHome);
        m_avatar->SetAlpha(m_avatarAlpha);
    }
    m_avatar = nullptr;
}

void CMessFromFriend::SendBack() {
    m_fade.Back();
    // The map buttons come back when OK is pressed, not once the letter has faded out.
    SetCityMapButtonsEnabled(1);
    // Only at the tutorial step does OK also place the next hint at the city hall and clear the
    // first two tutorial prompts.
    if (g_pPersonage && g_pPersonage->Data().tutorialStep == kTutorialStep) {
        g_TutorialHints.ShowNextHintAtBuilding(kCityHallType);   // the morning's: find a job there
        CPersonageFields fields(g_pPersonage->Data());
        fields.TutorialPrompt(0) = fields.TutorialPrompt(1) = 0;
    }
}

int CMessFromFriend::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (!GetVisible()) return 0;
    // The form updates itself here rather than through UpdateLetterWindow, so the avatar can
    // follow the fade and Close can restore the avatar.
    qelgame::CGUIForm::Update(dt, cursor);
    m_fade.Update(dt);
    // The avatar takes the raw, unclamped alpha; the form takes the clamped one.
    if (m_avatar) m_avatar->SetAlpha(m_fade.RawAlpha());
    SetAlpha(m_fade.Alpha());
    // Once the fade is idle again, Close hides the letter and puts the avatar back.
    if (m_fade.Idle()) Close();
    return 0;
}

int CMessFromFriend::Render() {
    if (!GetVisible()) return 0;
    // The blind dims the network at half the letter's alpha.
    if (g_blind) g_blind->RenderWithAlpha(m_fade.Alpha() * 0.5f);
    if (m_back) m_back->Render();
    if (m_ok) m_ok->Render();
    // The borrowed avatar is drawn after the buttons and before the labels.
    if (m_avatar) m_avatar->Render();
    for (qelgame::CGUILabel* label : {m_title, m_nameLabel, m_aboutTitle, m_about, m_questName, m_questText})
        if (label) label->Render();
    return 0;
}
