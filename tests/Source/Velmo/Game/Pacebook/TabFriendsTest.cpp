// SPDX-License-Identifier: GPL-3.0-or-later
// The friends tab: the fan's scales and depth order, the selected friend's
// texts (known friends only, the player's name in them, written again after a
// level-up or a change of player), and the portraits lent to the end screens.
#include <cmath>
#include <map>

#include "SharedTextures.h"
#include "SocialFixture.h"
#include "TaskScreens.h"
#include "qelcore/StringUtil.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderSystem.h"

namespace social_test {
namespace {

class FriendsTab : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level05.vlm"));   // Ann at level 5
        ASSERT_EQ(qelcore::ReadUtf16Field(Data().name, std::size(Data().name)), L"Ann");
        ASSERT_EQ(Data().level, 5);
        Net().SelectTab(CPacebook::kTabFriends);
        Net().Show();
    }
    // The tab's own steps with no cursor: the selection stays where it is put.
    void Select(int i, float seconds = 0.05f) {
        Friends().SetSelected(i);
        Friends().Update(seconds, nullptr);
    }
    std::wstring About() { return Friends().AboutLabel()->GetText(); }
    std::wstring Message() { return Friends().MessageLabel()->GetText(); }
    std::wstring Text(const std::wstring& key) { return core->GetTextManager()->GetText(L"k_messfromfriend", key); }
};

TEST_F(FriendsTab, OnlyFriendsAlreadyMetSpeakWithThePlayersNameInTheirMessage) {
    ASSERT_NE(Friends().MessageLabel(), nullptr);
    ASSERT_NE(Friends().AboutLabel(), nullptr);
    Select(5);
    const std::wstring raw = Text(L"t_friend_about2_05");
    ASSERT_NE(raw.find(L"User"), std::wstring::npos);
    std::wstring want = raw;
    want.replace(raw.find(L"User"), 4, L"Ann");
    EXPECT_EQ(Message(), want);
    EXPECT_EQ(About(), Text(L"t_friend_name_05"));
    Select(7);
    EXPECT_EQ(Message(), L"");
    EXPECT_EQ(About(), L"");
    Select(0);
    EXPECT_NE(Message().find(L"Ann"), std::wstring::npos);
}

// The friend letter's window, hidden: the level tasks check and advance as on the city map.
class CHiddenFriendWindow final : public rwtest::TInstalledFake<ITaskScreens> {
public:
    int FriendWindowState() const override { return kWindowHidden; }
    void ComposeTaskMessage(int, const std::wstring&, const std::wstring&) override {}
    void DisableMapButtons() override {}
    void OpenManOfTheYear() override {}
    void ShowTaskNews(qelgame::CBaseObject*) override {}
    void SavePlayer() override { ++saves; }
    bool TutorialHintBusy() const override { return false; }
    int saves = 0;
};

// Level 11's tasks done, 41 of its 42 days used: the level tasks advance her to level 12 as the world
// update runs them (the done level arms the advance, the next update makes it).
TEST_F(FriendsTab, ALevelUpOrAnotherPlayerWritesTheSelectedFriendAgain) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level11-day096.vlm"));
    const int level = Data().level;
    Net().Refresh();
    Select(level + 1);
    EXPECT_EQ(Message(), L"") << "the next level's friend is not met yet";
    CHiddenFriendWindow window;
    for (int update = 0; update < 2; ++update) g_pLevelTasks->Update(nullptr, 0);
    ASSERT_EQ(Data().level, level + 1);
    ASSERT_EQ(window.saves, 1) << "the advance was saved";
    Net().Refresh();
    EXPECT_NE(Message(), L"");
    EXPECT_NE(Message().find(L"Ann"), std::wstring::npos);
    const size_t obraz = Played("Obraz");
    // Another user's character: her name as the new-user window writes it.
    qelcore::WriteUtf16Field(L"Bob", Data().name, std::size(Data().name));
    Net().ResetForUser();
    EXPECT_NE(Message().find(L"Bob"), std::wstring::npos);
    EXPECT_EQ(Message().find(L"Ann"), std::wstring::npos);
    EXPECT_EQ(Played("Obraz"), obraz) << "rewriting is silent";
}

TEST_F(FriendsTab, TheSelectedCardIsLargestInFrontAndTheOthersShrinkWithDistance) {
    Select(0, 2.0f);
    const auto& scales = CTabFriends::s_carousel.scales;
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(scales[static_cast<size_t>(i)], 1.0f - 0.013f * i, 1e-4f) << i;
    for (int i = 10; i < 21; ++i) EXPECT_NEAR(scales[static_cast<size_t>(i)], 0.87f, 1e-4f) << i;
    Select(10, 2.0f);
    EXPECT_EQ(Friends().DrawOrder().back(), 10) << "drawn last: in front";
    EXPECT_NEAR(g_FriendCards[10]->GetPhase(), 0.5f, 1e-4f) << "it faces the player";
    // Its neighbours stand behind it, the farther the further back.
    const auto& order = Friends().DrawOrder();
    const auto at = [&](int friendIndex) { return std::find(order.begin(), order.end(), friendIndex) - order.begin(); };
    EXPECT_GT(at(9), at(5));
    EXPECT_GT(at(11), at(15));
}

TEST_F(FriendsTab, TheFanMovesInFixedStepsWhateverTheFrameTime) {
    CTabFriends::s_carousel.accumulator = 0.0f;
    Friends().Update(0.005f, nullptr);
    EXPECT_FLOAT_EQ(CTabFriends::s_carousel.accumulator, 0.005f) << "less than a step waits";
    Friends().Update(0.0375f, nullptr);
    EXPECT_NEAR(CTabFriends::s_carousel.accumulator, 0.0025f, 1e-5f);
}

TEST_F(FriendsTab, TheEaseCentresTheSelectedCardAndSortingKeepsEqualKeysInOrder) {
    EXPECT_FLOAT_EQ(CTabFriends::Ease(0.5f), 0.5f);
    EXPECT_LT(CTabFriends::Ease(0.45f), 0.5f);
    EXPECT_GT(CTabFriends::Ease(0.55f), 0.5f);
    std::array<int, 21> order{};
    std::array<float, 21> keys{};
    for (int i = 0; i < 21; ++i) {
        order[static_cast<size_t>(i)] = i;
        keys[static_cast<size_t>(i)] = i % 3 == 0 ? 0.2f : 0.1f;
    }
    keys[7] = 0.5f;
    CTabFriends::SortByDepth(order, keys);
    EXPECT_EQ(order.back(), 7);
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 2) << "equal keys keep their order";
}

TEST_F(FriendsTab, RenderFriendCardDrawsTheIndexedPortraitAndPutsItBack) {
    auto* dev = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    const auto draws = [&](int i) {
        const int before = dev->DrawCount();
        CTabFriends::RenderFriendCard(i, qelmath::Vec3(100.0f, 0.0f, 50.0f));
        return dev->DrawCount() - before;
    };
    qelgame::CStaticObject3D* first = g_FriendCards[0]->LargeAvatar();
    first->SetAlpha(0.0f);
    const qelmath::Vec3 home = first->GetPosition3D();
    EXPECT_GT(draws(-3), 0) << "below 0 counts as friend 0";
    EXPECT_EQ(first->GetAlpha(), 0.0f);
    EXPECT_EQ(first->GetPosition3D(), home);
    EXPECT_GT(draws(20), 0);
    EXPECT_EQ(draws(21), 0);
    std::vector<CFriendCard*> cards;
    cards.swap(g_FriendCards);
    EXPECT_EQ(draws(0), 0) << "an empty list draws nothing";
    cards.swap(g_FriendCards);
}

TEST_F(FriendsTab, FriendsNotYetMetShowASilhouetteFaceAndTheOthersTheirOwn) {
    // The card keeps a copy of the shared texture: faces are told apart by their handles.
    std::map<int, uint32_t> faces;   // state -> the face its cards are drawn with
    for (CFriendCard* card : g_FriendCards) {
        card->Render();
        const qelcore::CTexture* face = card->Overlay()->GetTexture(0);
        ASSERT_NE(face, nullptr);
        ASSERT_EQ(face->Handle(), g_sharedTextures.at(CFriendCard::FaceTexture(card->GetState()))->Handle());
        faces[card->GetState()] = face->Handle();
    }
    ASSERT_EQ(faces.size(), 3u) << "level 5 has friends met, the current one and friends not yet met";
    EXPECT_EQ(faces[CFriendCard::kUnknown], g_sharedTextures.at(L"Vm_anim_kartochka_03.tga")->Handle());
    EXPECT_NE(faces[CFriendCard::kUnknown], faces[CFriendCard::kMet]);
    EXPECT_NE(faces[CFriendCard::kUnknown], faces[CFriendCard::kCurrent]);
}

} // namespace
} // namespace social_test
