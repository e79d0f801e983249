// SPDX-License-Identifier: GPL-3.0-or-later
// The new-player window: the name field, the name rules, the new user and its
// character, and the two ways it is opened.
#include "UserWinsFixture.h"

namespace uwtest {

using CreateUser = UserWinsTest;

// Spaces around a typed name are removed before it reaches the current user, the menu label, the
// character's data, the user list, and the save and profile files.
TEST_F(CreateUser, SpacesAroundTheNameAreGoneEverywhere) {
    MakePlayer(L"Bob");
    OpenWindows();
    g_pCreateUserWin->Show(1);
    Frames(30);
    Type(L"  Ann  ");
    // The edit box holds "Ann  " after typing "  Ann  ". The trailing spaces are only removed when
    // OK is pressed.
    EXPECT_EQ(g_pCreateUserWin->GetEditBox()->GetText(), L"Ann  ");   // leading ones go while typing
    ClickOn(g_pCreateUserWin->GetOkButton());
    EXPECT_EQ(g_CurrentUser.name, L"Ann");
    ASSERT_NE(menu->GetUserNameLabel(), nullptr);
    EXPECT_EQ(menu->GetUserNameLabel()->GetText(), L"Ann") << "the menu names the new user";
    ASSERT_NE(g_pPersonage, nullptr);
    EXPECT_EQ(qelcore::ReadUtf16Field(g_pPersonage->Data().name, 512), L"Ann");
    // A new character starts with lookId -1.
    EXPECT_EQ(g_pPersonage->Data().lookId, -1);
    // The new user is listed before Bob and selected.
    EXPECT_EQ(Lines(), L"Ann,Bob");
    EXPECT_EQ(List()->GetLineText(List()->GetSelected()), L"Ann");
    EXPECT_TRUE(Exists(SavePath(L"Ann")));
    EXPECT_EQ(CPersonage::CheckSaveFile(SavePath(L"Ann")), ESaveCheck::Valid);
    EXPECT_TRUE(Exists(ProfilePath(L"Ann")));
    EXPECT_EQ(Logged(L"Ann user was created!"), 1);
    // The window is still visible right after OK, and is hidden only after more frames have run.
    Frames(30);
    EXPECT_FALSE(g_pCreateUserWin->GetVisible());
}

// Only the trailing space is removed, and the save file takes the name with its inner space.
TEST_F(CreateUser, InnerSpacesStay) {
    OpenWindows();
    g_pCreateUserWin->Show(0);
    Frames(30);
    Type(L"Ann Lee ");
    ClickOn(g_pCreateUserWin->GetOkButton());
    EXPECT_EQ(g_CurrentUser.name, L"Ann Lee");
    EXPECT_TRUE(Exists(SavePath(L"Ann Lee")));
}

// Each refused name raises a message box and creates nothing. A name that matches an existing
// profile in any letter case is refused as a duplicate.
TEST_F(CreateUser, RefusedNamesLeaveEverythingAsItWas) {
    MakePlayer(L"Ann");
    struct SCase { std::wstring typed; const wchar_t* message; };
    const SCase cases[] = {
        {L"Ann", L"PlayerWithThisNameAlreadyExist"},
        {L"ann", L"PlayerWithThisNameAlreadyExist"},   // profiles match ignoring case
        {L"ANN", L"PlayerWithThisNameAlreadyExist"},
        {L"a/b", L"BadPlayerName"},
        {L"..\\up", L"BadPlayerName"},
        {L"dot.", L"BadPlayerName"},
        {L"con:x", L"BadPlayerName"},
    };
    OpenWindows();
    for (const SCase& c : cases) {
        g_pCreateUserWin->Show(0);
        Frames(30);
        Type(c.typed);
        ClickOn(g_pCreateUserWin->GetOkButton());
        ASSERT_NE(TopBox(), nullptr) << qelcore::WideToUtf8(c.typed);
        const std::wstring title = core->GetTextManager()->GetText(L"k_messbox", std::wstring(L"t_title_") + c.message);
        // The localized title must exist, otherwise comparing it with the box title would prove
        // nothing.
        EXPECT_FALSE(title.empty()) << qelcore::WideToUtf8(c.message);
        EXPECT_EQ(TopBox()->m_title->GetText(), title) << qelcore::WideToUtf8(c.typed);
        EXPECT_EQ(g_pPersonage, nullptr);
        EXPECT_EQ(g_CurrentUser.name, L"");
        EXPECT_TRUE(g_pCreateUserWin->GetVisible());   // the window stays open
        // Between cases the box is removed and the window is closed and let settle, so the next
        // case starts from a hidden window.
        DeleteMessageBoxes();
        g_pCreateUserWin->Close();
        Frames(30);
    }
    // After every refusal, Ann is still the only user.
    EXPECT_EQ(Lines(), L"Ann");
    EXPECT_EQ(users->Count(), 1u);
}

TEST_F(CreateUser, TheFieldTakesAtMostTwentyNineCharactersAndLongerNamesAreRefused) {
    OpenWindows();
    EXPECT_EQ(g_pCreateUserWin->GetEditBox()->GetMaxLength(), 29);
    // An empty result from RefusalOf means the name is accepted. The 30-character name is refused
    // by the rule itself, not only by the field's cap of 29.
    EXPECT_EQ(CCreateUserWin::RefusalOf(std::wstring(29, L'x')), L"");
    EXPECT_EQ(CCreateUserWin::RefusalOf(std::wstring(30, L'x')), L"BadPlayerName");
}

// Spaces typed into an empty field are all dropped, so the field stays empty. OK stays disabled
// over five frames, and clicking it creates no character.
TEST_F(CreateUser, OnlySpacesKeepOkDisabled) {
    OpenWindows();
    g_pCreateUserWin->Show(0);
    Frames(30);
    Type(L"   ");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g_pCreateUserWin->GetEditBox()->GetText(), L"");
        EXPECT_FALSE(g_pCreateUserWin->GetOkButton()->GetEnable()) << i;
        Frame();
    }
    ClickOn(g_pCreateUserWin->GetOkButton());
    EXPECT_EQ(g_pPersonage, nullptr);
}

TEST_F(CreateUser, ModeOneCannotBeCancelled) {
    OpenWindows();
    struct SCase { int mode; bool cancels; };
    // In mode 1 the Cancel button is disabled and clicking it leaves the window open. In mode 0 it
    // closes the window.
    for (const SCase c : {SCase{1, false}, SCase{0, true}}) {
        g_pCreateUserWin->Show(c.mode);
        Frames(30);
        EXPECT_EQ(g_pCreateUserWin->GetCancelButton()->GetEnable(), c.cancels ? 1 : 0);
        ClickOn(g_pCreateUserWin->GetCancelButton());
        Frames(30);
        EXPECT_EQ(g_pCreateUserWin->GetVisible(), c.cancels ? 0 : 1) << c.mode;
        // The window is closed directly so the next mode starts from a hidden window.
        g_pCreateUserWin->Close();
        Frames(30);
    }
}

TEST_F(CreateUser, ANewUserReplacesTheCharacterWithoutSavingTheOldOne) {
    MakePlayer(L"Ann");
    OpenWindows();
    g_CurrentUser.name = L"Ann";
    // Ann's save is loaded into a character of her own, as the menu's Play does.
    g_pPersonage = new CPersonage(nullptr, nullptr);
    ASSERT_EQ(g_pPersonage->LoadFromFile(SavePath(L"Ann"), 0), 1);   // as the menu's Play loads her
    const int saved = g_pPersonage->Data().money;
    g_pPersonage->Wallet().Earn(4321);   // a shift's pay, not yet saved
    const auto annBefore = fs::file_size(qelcore::ResolvePath(SavePath(L"Ann")));
    g_pCreateUserWin->Show(0);
    Frames(30);
    Type(L"Bob");
    ClickOn(g_pCreateUserWin->GetOkButton());
    // Money of 15 marks the fresh character made for Bob.
    EXPECT_EQ(g_pPersonage->Data().money, 15);   // a fresh character
    CPersonage ann(nullptr, nullptr);
    ASSERT_EQ(ann.LoadFromFile(SavePath(L"Ann"), 0), 1);
    EXPECT_EQ(ann.Data().money, saved) << "the pay in play is not written";
    // Ann's save file keeps the same size, so it was not rewritten.
    EXPECT_EQ(fs::file_size(qelcore::ResolvePath(SavePath(L"Ann"))), annBefore);
}

} // namespace uwtest
