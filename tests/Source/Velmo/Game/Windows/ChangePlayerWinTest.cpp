// SPDX-License-Identifier: GPL-3.0-or-later
// The change-player window: the list, the buttons' states, switching players,
// the delete confirmation and what a delete removes.
#include "UserWinsFixture.h"

namespace uwtest {

using ChangePlayer = UserWinsTest;

// Players are made Bob first, yet the list reads Ann,Bob, so the order comes from sorting and not
// from creation. Opening the windows leaves the change-player window hidden.
TEST_F(ChangePlayer, ListsTheSavedPlayersInOrderWithTheFirstSelected) {
    MakePlayer(L"Bob");
    MakePlayer(L"Ann");
    OpenWindows();
    EXPECT_EQ(Lines(), L"Ann,Bob");
    EXPECT_EQ(List()->GetSelected(), 0);
    EXPECT_FALSE(g_pChangePlayerWin->GetVisible());
}

// Both windows are expected to share one curve. Right after Show the alpha is 0, and half way
// through the scale is 1.125 on x and z while the alpha is a quarter.
TEST_F(ChangePlayer, TheSlideCurveScalesAndFadesBothWindows) {
    OpenWindows();
    struct SCase { qelgame::CGUIForm* win; void (*show)(); };
    const SCase cases[] = {
        {g_pChangePlayerWin, [] { g_pChangePlayerWin->Show(); }},
        {g_pCreateUserWin, [] { g_pCreateUserWin->Show(0); }},
    };
    for (const SCase& c : cases) {
        c.show();
        EXPECT_FLOAT_EQ(c.win->GetAlpha(), 0.0f);
        Frame(0.25f);   // speed 2: t = 0.5
        EXPECT_NEAR(c.win->GetScale().x, 1.125f, 1e-5f);
        EXPECT_NEAR(c.win->GetScale().z, 1.125f, 1e-5f);
        EXPECT_NEAR(c.win->GetAlpha(), 0.25f, 1e-5f);
    }
}

// Frames(30) lets the slide-in finish before the buttons are checked. Once the only player is
// deleted, only Create stays enabled.
TEST_F(ChangePlayer, DeletingTheLastPlayerLeavesOnlyCreate) {
    MakePlayer(L"Ann");
    OpenWindows();
    g_pChangePlayerWin->Show();
    Frames(30);
    EXPECT_TRUE(g_pChangePlayerWin->GetOkButton()->GetEnable());
    CChangePlayerWin::DeleteSelectedUser();
    Frame();
    EXPECT_EQ(List()->GetCount(), 0);
    for (auto* b : {g_pChangePlayerWin->GetOkButton(), g_pChangePlayerWin->GetCancelButton(),
                    g_pChangePlayerWin->GetDeleteButton()})
        EXPECT_FALSE(b->GetEnable());
    EXPECT_TRUE(g_pChangePlayerWin->GetCreateButton()->GetEnable());
    // Leaving with nobody left asks for a new user.
    g_pChangePlayerWin->Hide();
    EXPECT_EQ(g_bAskNewUser, 1);
}

// Deleting Bob must remove his save file, his profile file and his record in users. SaveAll
// afterwards must not write the profile again, and Ann's files are left alone.
TEST_F(ChangePlayer, DeleteRemovesBothFilesAndTheProfileSoNothingBringsThemBack) {
    MakePlayer(L"Ann");
    MakePlayer(L"Bob");
    OpenWindows();
    List()->SetSelected(1);
    CChangePlayerWin::DeleteSelectedUser();
    EXPECT_EQ(Lines(), L"Ann");
    EXPECT_EQ(List()->GetSelected(), 0);
    EXPECT_FALSE(Exists(SavePath(L"Bob")));
    EXPECT_FALSE(Exists(ProfilePath(L"Bob")));
    SUserRecord found;
    EXPECT_EQ(users->Find(L"Bob", found), -1);
    users->SaveAll();   // as at shutdown
    EXPECT_FALSE(Exists(ProfilePath(L"Bob")));
    EXPECT_TRUE(Exists(SavePath(L"Ann")));
    EXPECT_TRUE(Exists(ProfilePath(L"Ann")));
    // The expected text is matched character for character against what the delete logs.
    EXPECT_EQ(Logged(L"When trying to delete user .sav file some error occuired!"), 0);
}

// Ghost exists only as a list line, with no files behind it. Both file deletes fail and log their
// errors, yet the line is still removed.
TEST_F(ChangePlayer, MissingFilesLogBothErrorsAndTheLineStillGoes) {
    MakePlayer(L"Ann");
    OpenWindows();
    List()->AddLine(L"Ghost");
    List()->SetSelected(1);
    CChangePlayerWin::DeleteSelectedUser();
    EXPECT_EQ(Lines(), L"Ann");
    EXPECT_EQ(Logged(L"When trying to delete user .sav file some error occuired!"), 1);
    EXPECT_EQ(Logged(L"When trying to delete user .dat file some error occuired!"), 1);
}

// The in-memory character holds 777 earned that its file lacks. The delete must drop that
// character without saving it, clear the current name and remove the file.
TEST_F(ChangePlayer, DeletingTheCurrentUserDropsItsCharacterUnsavedAndItsName) {
    MakePlayer(L"Ann");
    MakePlayer(L"Bob");
    OpenWindows();
    g_CurrentUser.name = L"Bob";
    g_pPersonage = new CPersonage(nullptr, nullptr);
    ASSERT_EQ(g_pPersonage->LoadFromFile(SavePath(L"Bob"), 0), 1);   // as the menu's Play loads her
    g_pPersonage->Wallet().Earn(777);   // a shift's pay: would show in a save
    List()->SetSelected(1);
    CChangePlayerWin::DeleteSelectedUser();
    EXPECT_EQ(g_pPersonage, nullptr);
    EXPECT_EQ(g_CurrentUser.name, L"");
    EXPECT_FALSE(Exists(SavePath(L"Bob")));
}

// Only the first UserName in the message is replaced with the selected name, and the title keeps
// its template text. The box's OK handler is DeleteSelectedUser itself.
TEST_F(ChangePlayer, DeleteAsksWithTheNameInTheTemplateOnce) {
    Write("Texts.xml", "<Texts><Section Name=\"k_messbox\"><Text Key=\"t_mess_DoYouRealyWantToDeleteThisUser\">"
                       "Delete UserName? UserName stays.</Text><Text Key=\"t_title_DoYouRealyWantToDeleteThisUser\">"
                       "Delete UserName</Text></Section></Texts>");
    LoadTexts(Path("Texts.xml"));
    MakePlayer(L"Ann");
    OpenWindows();
    g_pChangePlayerWin->Show();
    Frames(30);
    ClickOn(g_pChangePlayerWin->GetDeleteButton());
    ASSERT_NE(TopBox(), nullptr);
    EXPECT_EQ(TopBox()->m_message->GetText(), L"Delete Ann? UserName stays.");
    EXPECT_EQ(TopBox()->m_title->GetText(), L"Delete UserName");   // the box has a title; only the text names the user
    EXPECT_EQ(TopBox()->m_onOk, &CChangePlayerWin::DeleteSelectedUser);
    EXPECT_EQ(Lines(), L"Ann");   // nothing goes before the OK
}

// With no line selected (-1), Delete queues no box, a direct DeleteSelectedUser removes nothing,
// and OK leaves Ann as the current user.
TEST_F(ChangePlayer, DeleteAndOkDoNothingWithoutASelectedLine) {
    MakePlayer(L"Ann");
    MakePlayer(L"Bob");
    OpenWindows();
    g_CurrentUser.name = L"Ann";
    g_pChangePlayerWin->Show();
    Frames(30);
    List()->SetSelected(-1);
    ClickOn(g_pChangePlayerWin->GetDeleteButton());
    EXPECT_TRUE(MessageBoxQueue().empty());
    CChangePlayerWin::DeleteSelectedUser();
    EXPECT_EQ(Lines(), L"Ann,Bob");
    ClickOn(g_pChangePlayerWin->GetOkButton());
    EXPECT_EQ(g_CurrentUser.name, L"Ann");
}

TEST_F(ChangePlayer, OkSwitchesToAnotherPlayerAndKeepsTheCharacterOnTheSameLine) {
    MakePlayer(L"Ann");
    MakePlayer(L"Bob");
    OpenWindows();
    struct SCase { int line; const wchar_t* current; bool keeps; };
    const SCase cases[] = {{0, L"Ann", true}, {1, L"Bob", false}};
    for (const SCase& c : cases) {
        g_CurrentUser.name = L"Ann";
        if (!g_pPersonage) g_pPersonage = new CPersonage(nullptr, nullptr);
        ASSERT_EQ(g_pPersonage->LoadFromFile(SavePath(L"Ann"), 0), 1);   // as the menu's Play loads her
        const int saved = g_pPersonage->Data().money;
        g_pPersonage->Wallet().Earn(4321);   // a shift's pay: what only the character in play has
        g_pChangePlayerWin->Show();
        Frames(30);
        List()->SetSelected(c.line);
        ClickOn(g_pChangePlayerWin->GetOkButton());
        EXPECT_EQ(g_CurrentUser.name, c.current);
        // Another player's character comes from its file, through the menu.
        ASSERT_NE(g_pPersonage, nullptr);
        // The name is read from the record's fixed UTF-16 field of 512.
        EXPECT_EQ(qelcore::ReadUtf16Field(g_pPersonage->Data().name, 512), c.current) << c.line;
        EXPECT_EQ(g_pPersonage->Data().money == saved + 4321, c.keeps) << c.line;
        Frames(30);   // slid out
        EXPECT_FALSE(g_pChangePlayerWin->GetVisible());
    }
}

// While the create window is open, in mode 0, the Create button and the list are disabled.
// Cancelling and letting it slide out enables both again.
TEST_F(ChangePlayer, CreateOpensTheNewPlayerWindowAndTakesTheListUntilItCloses) {
    MakePlayer(L"Ann");
    OpenWindows();
    g_pChangePlayerWin->Show();
    Frames(30);
    ClickOn(g_pChangePlayerWin->GetCreateButton());
    EXPECT_TRUE(g_pCreateUserWin->GetVisible());
    EXPECT_EQ(g_pCreateUserWin->GetMode(), 0);
    EXPECT_FALSE(g_pChangePlayerWin->GetCreateButton()->GetEnable());
    EXPECT_FALSE(List()->GetEnable());
    Frames(30);
    ClickOn(g_pCreateUserWin->GetCancelButton());
    Frames(30);
    EXPECT_FALSE(g_pCreateUserWin->GetVisible());
    EXPECT_TRUE(g_pChangePlayerWin->GetCreateButton()->GetEnable());
    EXPECT_TRUE(List()->GetEnable());
}

} // namespace uwtest
