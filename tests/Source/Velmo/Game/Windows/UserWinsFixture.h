// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user windows over the main menu on a headless core with the tree's
// texts, layouts and models, a temporary per-user folder with its own profile
// list, and the message-box queue: frames run as the world update runs them
// over the menu.
#include <gtest/gtest.h>
#include <optional>

#include <filesystem>
#include <memory>
#include <string>

#include "AppConfig.h"
#include "ColorWinFixture.h"
#include "ChangePlayerWin.h"
#include "CreateUserWin.h"
#include "Game.h"
#include "GameApp.h"
#include "MessageBox.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "ShellHookScopes.h"
#include "ShellSaveHostScope.h"
#include "ShellUserProfiles.h"
#include "UserList.h"
#include "UserWindows.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelgame/GUIEditBox.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUIList.h"
#include "qelgame/TextManager.h"

namespace uwtest {

namespace fs = std::filesystem;

// A window test: frames as the game gives them, and clicks on controls by their rectangle.
class WindowTest : public cwtest::CoreTest {
protected:
    virtual void Frame(float dt = 0.02f) = 0;
    void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }
    void ClickOn(const qelgame::CGUIBaseObject* control) {
        ASSERT_NE(control, nullptr);
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(control->GetRect(l, b, r, t));
        MoveTo((l + r) / 2, (b + t) / 2);
        Frame();
        Button(true);
        Frame();
        Button(false);
        Frame();
        MoveTo(500, 380);
    }
};

class UserWinsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        CMessageBox::SetCore(core.get());
        savedFolder = g_UserFolder;
        g_UserFolder = qelcore::ToWide(dir);
        g_CurrentUser.Clear();
        users = std::make_unique<CUserList>(g_UserFolder);
        g_pUserList = users.get();
        profiles.emplace();
    }
    void TearDown() override {
        DeleteMessageBoxes();
        CMessageBox::ClearCore();
        delete g_pCreateUserWin;
        delete g_pChangePlayerWin;
        g_pCreateUserWin = nullptr;
        g_pChangePlayerWin = nullptr;
        g_pWelcomeScreen = nullptr;
        menu.reset();
        if (g_pPersonage) g_pPersonage->Release();
        delete g_pPersonage;
        g_pPersonage = nullptr;
        profiles.reset();
        g_pUserList = nullptr;
        users.reset();
        g_CurrentUser.Clear();
        g_SaveNames.clear();
        g_bAskNewUser = 0;
        g_UserFolder = savedFolder;
        WindowTest::TearDown();
    }
    // A saved player: its save file and its profile.
    void MakePlayer(const std::wstring& name) {
        CPersonage p(nullptr, nullptr);
        qelcore::WriteUtf16Field(name, p.Data().name, std::size(p.Data().name));
        ASSERT_EQ(p.SaveToFile(CPersonage::SaveFilePath(name)), 1);
        SUserRecord record;
        record.name = name;
        ASSERT_TRUE(users->SaveUser(record));
    }
    // Texts come from the first file that has a key: a test's own file goes first.
    void LoadTexts(const std::wstring& first = {}) {
        if (!first.empty()) core->GetTextManager()->Load(first);
        core->GetTextManager()->Load(qelcore::ToWide(cwtest::SourceDir() / "DataLoc" / "Texts" / "Texts.xml"));
        textsLoaded = true;
    }
    void OpenWindows() {
        if (!textsLoaded) LoadTexts();
        // The menu the windows open over: it keeps the player file. Its layout names the
        // fonts the game registers from its configuration at start.
        const fs::path old = fs::current_path();
        fs::current_path(cwtest::SourceDir());
        CAppConfig config;
        const bool fonts = config.Load(L"DataLoc\\config.xml") && config.InitRenderSettings(core->GetRender());
        fs::current_path(old);
        ASSERT_TRUE(fonts);
        menu = std::make_unique<CWelcomeScreen>(core.get());
        menu->LoadForm();
        g_pWelcomeScreen = menu.get();
        g_pChangePlayerWin = new CChangePlayerWin(core.get());
        g_pChangePlayerWin->LoadForm();
        g_pCreateUserWin = new CCreateUserWin(core.get());
        ASSERT_EQ(g_pCreateUserWin->LoadForm(), 0);
        ASSERT_NE(g_pChangePlayerWin->GetList(), nullptr);
        ASSERT_NE(g_pCreateUserWin->GetEditBox(), nullptr);
    }
    // One frame as the world update gives it while the menu is the screen.
    void Frame(float dt = 0.02f) override {
        NextInput(dt);
        if (!MessageBoxQueue().empty()) UpdateMessageBoxes(dt, cursor.get());
        else UpdateUserWindows(dt, cursor.get());
    }
    void Type(const std::wstring& text) {
        core->GetInput()->OnText(text);
        Frame();
    }
    qelgame::CGUIList* List() const { return g_pChangePlayerWin->GetList(); }
    std::wstring Lines() const {
        std::wstring all;
        for (int i = 0; i < List()->GetCount(); ++i) all += (i ? L"," : L"") + List()->GetLineText(i);
        return all;
    }
    bool Exists(const std::wstring& path) const { return !qelcore::ResolvePath(path).empty(); }
    std::wstring SavePath(const std::wstring& name) const { return CPersonage::SaveFilePath(name); }
    std::wstring ProfilePath(const std::wstring& name) const { return users->UserFilePath(name); }
    CMessageBox* TopBox() const { return MessageBoxQueue().empty() ? nullptr : MessageBoxQueue().front(); }

    std::unique_ptr<CUserList> users;
    std::unique_ptr<CWelcomeScreen> menu;
    std::optional<rwtest::CShellUserProfilesScope> profiles;   // the screens reach the list above through it
    std::wstring savedFolder;
    bool textsLoaded = false;
    rwtest::CShellSaveHostScope saveHost;
};

} // namespace uwtest
