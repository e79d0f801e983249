// SPDX-License-Identifier: GPL-3.0-or-later
// The friends tab's life cycle, its drawing and the portraits it lends to the
// level's end screens.
#include "TabFriends.h"

#include "FriendCard.h"
#include "qelcore/Log.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

std::vector<CFriendCard*> g_FriendCards;
CTabFriends::SCarousel CTabFriends::s_carousel;

namespace {} // namespace

CTabFriends::CTabFriends(qelgame::CGameCore* core) : CPacebookTab(core)
{
    for (int i = 0; i < kFriends; ++i) m_drawOrder[static_cast<size_t>(i)] = i;
}

CTabFriends::~CTabFriends() { CTabFriends::Release(0); }

int CTabFriends::LoadForm()
{
    Release(0);
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        KorectOpornPoint3D(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1);
        m_about = GetChildAs<qelgame::CGUILabel>(L"FriendAbout");
        m_message = GetChildAs<qelgame::CGUILabel>(L"FriendMess");
    }
    for (int type = 0; type < kFriends; ++type) {
        auto* card = new CFriendCard(m_core);
        card->Load(type);
        g_FriendCards.push_back(card);
    }
    m_avatarTrigger = new qelgame::CTriangleObject3D(m_core);
    if (m_avatarTrigger->LoadModel(L"Vm_soc_menu_01.QELT", L"friends_pod_avatar_T", 9, 0) > 0) {
        for (CFriendCard* card : g_FriendCards)
            if (card && card->LargeAvatar()) card->LargeAvatar()->SetPosition3D(m_avatarTrigger->GetPosition3D());
    } else {
        delete m_avatarTrigger;
        m_avatarTrigger = nullptr;
    }
    m_selected = 10;
    return 0;
}

void CTabFriends::ReleaseCards()
{
    for (CFriendCard* card : g_FriendCards) {
        if (card) card->Release();
        delete card;
    }
    g_FriendCards.clear();
}

void CTabFriends::Release(int)
{
    CPacebookTab::Release(0);
    m_about = m_message = nullptr;
    ReleaseCards();
    delete m_avatarTrigger;
    m_avatarTrigger = nullptr;
}

int CTabFriends::Render()
{
    CPacebookTab::Render();
    for (int index : m_drawOrder)
        if (index < static_cast<int>(g_FriendCards.size()) && g_FriendCards[static_cast<size_t>(index)])
            g_FriendCards[static_cast<size_t>(index)]->Render();
    return 0;
}

int CTabFriends::Load(int flags)
{
    qelgame::CGUIBaseObject::Load(flags);
    for (CFriendCard* card : g_FriendCards)
        if (card) card->LoadResources(flags);
    return 1;
}

int CTabFriends::UnLoad(int flags)
{
    qelgame::CGUIBaseObject::UnLoad(flags);
    for (CFriendCard* card : g_FriendCards)
        if (card) card->UnLoadResources(flags);
    return 1;
}

void CTabFriends::RenderFriendCard(int i, const qelmath::Vec3& position)
{
    if (i < 0) i = 0;
    if (i >= static_cast<int>(g_FriendCards.size())) return;
    CFriendCard* card = g_FriendCards[static_cast<size_t>(i)];
    qelgame::CStaticObject3D* avatar = card ? card->LargeAvatar() : nullptr;
    if (!avatar) return;
    const float alpha = avatar->GetAlpha();
    const qelmath::Vec3 at = avatar->GetPosition3D();
    avatar->SetAlpha(1.0f);
    avatar->SetPosition3D(position);
    avatar->Render();
    avatar->SetAlpha(alpha);
    avatar->SetPosition3D(at);
}
