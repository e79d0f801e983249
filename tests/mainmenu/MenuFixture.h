// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu over the shipped data in a temporary per-user folder, with
// input, a cursor and the means to click its buttons by name and run frames.
// The shell's and the module's globals the menu touches are put back after.
#include <memory>

#include "../velmo/VelmoFixture.h"
#include "Blind.h"
#include "FakeFrontEndMenus.h"
#include "Game.h"
#include "GameApp.h"
#include "ShellDisplaySettings.h"
#include "ShellUserProfiles.h"
#include "Personage.h"
#include "ShellSaveHostScope.h"
#include "UserList.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/GUILabel.h"
#include "qelgame/MouseCursor.h"

namespace menu_test {

namespace fs = std::filesystem;

class MenuTest : public velmo_test::VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
        ASSERT_EQ(core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1)), 0);
        ASSERT_EQ(core->GetInput()->Acquire(), 0);
        cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
        core->GetSound()->Init(0);
        core->GetSound()->LoadSoundList(L"DataLoc\\Sounds\\Sounds.xml");
        IUserProfiles::Install(&profiles);
        IDisplaySettings::Install(&display);
        saved = {g_CurrentUser, g_UserFolder, g_DevParams, g_NewDevParams};
        g_UserFolder = qelcore::ToWide(dir);
        g_CurrentUser = SUserRecord();
        g_bAskNewUser = 0;
        g_QuitRequest = 0;
        flow.next = flow.back = GS_WORLD;
        menu = std::make_unique<CWelcomeScreen>(core.get());
        menu->LoadForm();
        g_pWelcomeScreen = menu.get();
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override {
        g_pWelcomeScreen = nullptr;
        menu.reset();
        if (g_pPersonage) g_pPersonage->Release();
        delete g_pPersonage;
        g_pPersonage = nullptr;
        delete g_pUserList;
        g_pUserList = nullptr;
        delete g_blind;
        g_blind = nullptr;
        g_bAskNewUser = 0;
        g_QuitRequest = 0;
        g_CurrentUser = saved.user;
        g_UserFolder = saved.folder;
        g_DevParams = saved.dev;
        g_NewDevParams = saved.newDev;
        cursor.reset();
        IUserProfiles::Install(nullptr);
        IDisplaySettings::Install(nullptr);
        VelmoTest::TearDown();
    }
    // One frame: the input takes its events, then the menu updates and draws.
    void Frame(float dt = 0.02f) {
        core->GetInput()->Update();
        cursor->Update(dt);
        menu->Update(dt, cursor.get());
        menu->Render();
    }
    void Frames(int n, float dt = 0.02f) { for (int i = 0; i < n; ++i) Frame(dt); }
    qelgame::CGUIBaseObject* Child(const wchar_t* name) const { return menu->GetChild(name); }
    void MoveTo(float x, float z) {
        core->GetInput()->OnMouseMove(static_cast<int>(x + 512), static_cast<int>(384 - z));
    }
    // Presses and releases the mouse over the middle of the control.
    void Click(const wchar_t* name) {
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_NE(Child(name), nullptr) << qelcore::WideToUtf8(name);
        ASSERT_TRUE(Child(name)->GetRect(l, b, r, t));
        MoveTo((l + r) / 2, (b + t) / 2);
        Frame();
        core->GetInput()->OnMouseButton(0, true);
        Frame();
        core->GetInput()->OnMouseButton(0, false);
        Frame();
        MoveTo(0, 380);
    }
    // Puts one control over another, so that one click reaches both in the same frame.
    void Stack(const wchar_t* over, const wchar_t* under) {
        Child(over)->SetPosition3D(Child(under)->GetPosition3D());
    }
    void Key(int dik) {
        core->GetInput()->OnKey(dik, true);
        Frame();
        core->GetInput()->OnKey(dik, false);
        Frame();
    }
    int Logged(const std::wstring& text) const {
        int n = 0;
        const auto& e = qelcore::GetLogEntries();
        for (size_t i = logStart; i < e.size(); ++i) n += e[i].text.find(text) != std::wstring::npos;
        return n;
    }
    std::wstring SavePath(const std::wstring& name) const { return CPersonage::SaveFilePath(name); }
    fs::path SaveFile(const std::string& name) const { return dir / "VelmoSaves" / (name + ".vlm"); }
    // A character of that name with a look, saved in its file.
    void SaveCharacter(const std::wstring& name, int lookId = 2) {
        CPersonage p(nullptr, nullptr);
        qelcore::WriteUtf16Field(name, p.Data().name, std::size(p.Data().name));
        p.Data().lookId = lookId;
        ASSERT_EQ(p.SaveToFile(SavePath(name)), 1);
    }

    struct SSaved {
        SUserRecord user;
        std::wstring folder;
        qelcore::SDevInitParams dev, newDev;
    } saved;
    std::unique_ptr<qelgame::CMouseCursor> cursor;
    CShellUserProfiles profiles;   // the screens reach the shell's current user through it
    CShellDisplaySettings display;   // and its display mode and volumes
    rwtest::CFakeFrontEndMenus menus;
    std::unique_ptr<CWelcomeScreen> menu;
    rwtest::CShellSaveHostScope saveHost;
};

} // namespace menu_test
