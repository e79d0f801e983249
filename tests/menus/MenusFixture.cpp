// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenusFixture.h"

#include <fstream>
#include <sstream>

#include "FrontMenus.h"
#include "Game.h"
#include "GameApp.h"
#include "GameHarness.h"
#include "OptionsMenu.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GUIForm.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/ModelFile.h"
#include "qelgame/ScriptFunctions.h"
#include "qelgame/TextManager.h"

namespace menutest {

namespace fs = std::filesystem;

void MenusTest::SetUp() {
    // The globals are cleared before the game object exists, so nothing left by an earlier test
    // reaches it.
    ResetGameGlobals();
    game = std::make_unique<CGame>();
    dir = rwtest::MakeTempFolder("menus");
    // A name as given is looked for in the working folder first: a tree's own
    // Data there would win over what a test puts in a pack.
    oldCwd = fs::current_path();
    fs::current_path(dir);
    g_UserFolder = dir.wstring();
    // The name is relative and the working folder is now dir, so IniText finds this file at
    // dir/game.ini.
    g_IniName = L"game.ini";
    core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
    qelcore::SDevInitParams params;
    ASSERT_EQ(core->GetRender()->Init(reinterpret_cast<qelcore::HWND>(1), params), 0);
    // The interface scale is computed only after the renderer is up.
    qelgame::CalculateInterfaceKoef(core.get());
    ASSERT_EQ(core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1)), 0);
    ASSERT_EQ(core->GetInput()->Acquire(), 0);
    const fs::path src(RW_SOURCE_DIR);
    const unsigned all = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML;
    core->GetFileSystem()->InsertPath(qelcore::ToWide(src / "Data" / "Interface"), all);
    core->GetFileSystem()->InsertPath(qelcore::ToWide(src), qelfile::PATH_XML);   // "Data\\Interface\\..." layouts
    ASSERT_EQ(core->GetRender()->AddResourceFont(qelcore::ToWide(src / "Data/Fonts/DejaVuSans.ttf"),
                                                 qelcore::ToWide(src / "Data/Fonts/DejaVuSans.metrik.xml")), 0);
    qelxml::CXmlDocument doc;
    ASSERT_TRUE(doc.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\"/>"));
    qelgame::LoadDefaultInitFont(doc.Root());
    // Load has to report at least one text, otherwise the menus would show no strings.
    ASSERT_GT(core->GetTextManager()->Load(qelcore::ToWide(src / "DataLoc/Texts/Texts.xml")), 0);
    cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
    g_pCursor = cursor.get();   // lent: taken back before the game object goes
    g_pShellCore = core.get();
    g_pShellInput = core->GetInput();
    g_pShellRender = core->GetRender();
    g_pShellSound = core->GetSound();
    g_pShellWindow = core->GetWindow();
    // Mode index 1 picks the 1024x768 entry, which matches the width and height set below, so the
    // chosen mode and the device settings agree from the start.
    g_DisplayModes = {{800, 600, {60, 75}}, {1024, 768, {60, 85}}, {1280, 1024, {60}}};
    g_DevParams = qelcore::SDevInitParams{};
    g_DevParams.FullScreen = 0;
    g_DevParams.Width = 1024;
    g_DevParams.Height = 768;
    // The pending settings start equal to the current ones.
    g_NewDevParams = g_DevParams;
    g_ModeIndex = 1;
    ASSERT_TRUE(LoadFrontMenus(core.get()));
    g_GameState = g_NextState = g_ReturnState = GS_WORLD;
}

void MenusTest::TearDown() {
    g_pCursor = nullptr;
    // The game object goes before the core it was built on, and the cursor is kept until the game
    // is gone.
    game.reset();
    ResetGameGlobals();
    g_DisplayModes.clear();
    cursor.reset();
    core.reset();
    qelgame::CModelFile::ClearCache();
    qelgame::ResetDefInitFont();
    std::error_code ec;
    // Leaving the test folder before removing it lets the removal go through. The error_code
    // overloads keep a failure here from throwing during teardown, and the check skips restoring
    // when no old folder was recorded.
    if (!oldCwd.empty()) fs::current_path(oldCwd, ec);
    fs::remove_all(dir, ec);
}

void MenusTest::Frame(float dt) {
    core->GetInput()->Update();
    game->Update(dt);   // moves the cursor too
    game->Render();
}

void MenusTest::TapKey(int dik) {
    core->GetInput()->OnKey(dik, true);
    Frame();
    core->GetInput()->OnKey(dik, false);
    Frame();
}

bool MenusTest::PointAt(const qelgame::CGUIForm& form, const std::wstring& name) {
    auto* control = form.GetChild(name);
    float left = 0, bottom = 0, right = 0, top = 0;
    // For example, a control spanning left -100, right 100, bottom 0 and top 50 has its centre at
    // (0, 25), so the mouse goes to (512, 359).
    if (!control || !control->GetRect(left, bottom, right, top)) {
        ADD_FAILURE() << "no control " << qelcore::WideToUtf8(name);
        return false;
    }
    // Interface pixels from the x-z plane: the screen's centre is the origin, z points up.
    core->GetInput()->OnMouseMove(static_cast<int>(512.0f + (left + right) / 2),
                                  static_cast<int>(384.0f - (top + bottom) / 2));
    return true;
}

// Because of the ASSERT, a missing control ends this helper before any button is pressed.
void MenusTest::ClickControl(const qelgame::CGUIForm& form, const std::wstring& name) {
    ASSERT_TRUE(PointAt(form, name));
    core->GetInput()->OnMouseButton(0, true);
    Frame();
    core->GetInput()->OnMouseButton(0, false);
    Frame();
}

bool MenusTest::RunCommand(const std::wstring& name) { return core->GetScript()->Run(name); }

// The file is read in binary so its bytes come back unchanged. A missing file gives an empty
// string.
std::string MenusTest::IniText() const {
    std::ifstream in(dir / "game.ini", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace menutest
