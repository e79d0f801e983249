// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The friends tab: the player's 21 friends (one per level) as a fan of
// turning cards across the tab. The card under the mouse is selected: it
// turns to the player, grows and moves to the middle while its neighbours
// turn away and shrink with their distance. The selected friend's message,
// with the player's name in it, is written into "FriendMess". The cards are
// program-wide (g_FriendCards) because the level-won and level-lost screens
// draw the friends' portraits through RenderFriendCard.
#include <array>
#include <string>
#include <vector>

#include "PacebookTab.h"

class CFriendCard;
namespace qelgame {
class CGUILabel;
class CTriangleObject3D;
} // namespace qelgame

extern std::vector<CFriendCard*> g_FriendCards;   // owned by the friends tab

class CTabFriends : public CPacebookTab {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Pacebook\\TabFriends.xml";
    static constexpr int kFriends = 21;
    static constexpr float kStep = 0.01f;   // the fan moves in fixed steps, whatever the frame rate

    // The fan's values, kept for the whole run (the selection stays where the player left it).
    struct SCarousel {
        float accumulator = 0.0f;
        float scrollOffset = 0.5f;
        float spacing = 0.05f;
        float nearScale = 1.0f;
        float farScale = 0.87f;
        float scaleSpeed = 1.0f;
        std::array<float, kFriends> scales{};
        std::array<float, kFriends> targets{};
        std::array<float, kFriends> depth{};
        int lastAnnounced = -1;
        SCarousel() { scales.fill(1.0f); targets.fill(1.0f); }
    };
    static SCarousel s_carousel;

    explicit CTabFriends(qelgame::CGameCore* core);
    ~CTabFriends() override;

    int LoadForm() override;
    void Release(int flags = 0) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    int Load(int flags) override;
    int UnLoad(int flags) override;

    // The eased turn of a card at curve parameter p (0.5 facing; not limited to 0..1).
    static float Ease(float p);
    // Orders indexes by their keys ascending; equal keys keep their order.
    static void SortByDepth(std::array<int, kFriends>& order, const std::array<float, kFriends>& keys);
    // Friend i's large portrait at the position at full alpha; its own alpha and position come back after.
    static void RenderFriendCard(int i, const qelmath::Vec3& position);

    // Writes the selected friend's texts again (after a level-up or a change of player), silently.
    void Refresh();

    int GetSelected() const { return m_selected; }
    void SetSelected(int i) { m_selected = i; }
    const std::array<int, kFriends>& DrawOrder() const { return m_drawOrder; }
    qelgame::CGUILabel* AboutLabel() const { return m_about; }
    qelgame::CGUILabel* MessageLabel() const { return m_message; }

private:
    void Step(qelgame::CMouseCursor* cursor);
    void Select(const qelmath::Vec3& at);
    void SetTargetScales();
    void MoveCards();
    void LayOutCards();
    void WriteTexts();
    void ReleaseCards();

    qelgame::CTriangleObject3D* m_avatarTrigger = nullptr;
    int m_selected = 10;
    std::array<int, kFriends> m_drawOrder{};
    qelgame::CGUILabel* m_about = nullptr;
    qelgame::CGUILabel* m_message = nullptr;
    // Composed for the current player when first shown; emptied by Refresh.
    std::array<std::wstring, kFriends> m_names;
    std::array<std::wstring, kFriends> m_messages;
};
