// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu and the change-player window in the world frame: what each of
// their conditions holds back while it holds and lets run once it lifts.
#include <functional>
#include <optional>

#include "KeptSave.h"
#include "MainMenuFixture.h"
#include "Velmo.h"
#include "Blind.h"
#include "BootyWin.h"
#include "ChooseBodyWin.h"
#include "GiveTrophyWin.h"
#include "MenuUserWindows.h"
#include "backend/headless/SilentSoundBackend.h"
#include "qelcore/DrawnControls.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"

namespace menu_test {

class MenuFrameGates : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        CVelmo::InitTextSections();
        g_blind = CreateBlind(core.get());
        ASSERT_NE(g_blind, nullptr);
        SaveAnn(kKeptAnn);   // the user folder the windows find at the game's start holds Ann's file
        windows.emplace(core.get());
        gender = windows->gender.get();
        createUser = windows->createUser.get();
        changePlayer = windows->changePlayer.get();
        giveTrophy = std::make_unique<CGiveTrophyWin>(core.get());
        giveTrophy->LoadForm();
        trophies = std::make_unique<CBootyWin>(core.get());
        trophies->LoadForm();
        g_pGiveTrophyWin = giveTrophy.get();
        g_pBootyWin = trophies.get();
        CBootyWin::s_menuTarget = menu.get();
        ASSERT_TRUE(menus.LoadOptionsMenu(core.get()));   // the game always has its options menu
    }
    void TearDown() override {
        menus.DropOptionsMenu();
        CBootyWin::s_menuTarget = nullptr;
        g_pBootyWin = nullptr;
        g_pGiveTrophyWin = nullptr;
        trophies.reset();
        giveTrophy.reset();
        windows.reset();
        MenuTest::TearDown();
    }
    // One frame as the game runs it: the world update, then its draw (which
    // records the controls drawn).
    void WorldFrame() {
        core->GetInput()->Update();
        cursor->Update(0.02f);
        CVelmo::Update(0.02f, cursor.get());
        core->GetRender()->GetDrawnControls().BeginFrame();
        CVelmo::Render();
    }
    void WorldFrames(int n) { for (int i = 0; i < n; ++i) WorldFrame(); }
    bool Drawn(const std::wstring& name) {
        const qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
        for (size_t i = 0; i < drawn.Count(); ++i)
            if (drawn.At(i).name == name) return true;
        return false;
    }
    // A player's click on a control of any window, through the world frame.
    void WorldClick(qelgame::CGUIBaseObject* control) { ClickOn(control, [this] { WorldFrame(); }); }
    void WorldKey(int dik) {
        core->GetInput()->OnKey(dik, true);
        WorldFrame();
        core->GetInput()->OnKey(dik, false);
        WorldFrame();
    }
    void RunCurtain() { WorldFrames(150); }
    // Ann's file. Kept: the save the game wrote after her first days (tests/data), read and written by
    // the game's own loader and writer with nothing changed between. The other two are made up, as no
    // kept save has them: a named character who never reached the body chooser (no look), and one with
    // a look who has never pressed Play (every kept save has).
    enum EAnnFile { kKeptAnn, kAnnWithoutLook, kAnnBeforePlay };
    void SaveAnn(EAnnFile which) {
        CPersonage p(nullptr, nullptr);
        if (which == kKeptAnn) {
            ASSERT_EQ(p.LoadFromFile(rwtest::KeptSavePath("saves/first-day/VelmoSaves/Ann.vlm").wstring(), 0), 1);
            ASSERT_EQ(p.SaveToFile(SavePath(L"Ann")), 1);
            return;
        }
        qelcore::WriteUtf16Field(std::wstring(L"Ann"), p.Data().name, std::size(p.Data().name));
        p.Data().lookId = which == kAnnBeforePlay ? 2 : -1;
        ASSERT_EQ(p.SaveToFile(SavePath(L"Ann")), 1);
    }
    // Ann's saved character loaded as the game's start loads the ini's player.
    void LoadAnn(EAnnFile which) {
        SaveAnn(which);
        g_CurrentUser.name = L"Ann";
        ASSERT_EQ(menu->LoadPersonage(), 1);
    }
    // How many times the menu's track was started.
    size_t MenuTrackStarts() const {
        auto* backend = static_cast<qelgame::CSilentSoundBackend*>(core->GetSound()->GetBackend());
        size_t n = 0;
        for (const auto& call : backend->Calls()) {
            const auto& files = call.op == "PlayMusic" ? backend->MusicFiles() : backend->SampleFiles();
            if ((call.op == "PlayMusic" || call.op == "PlaySample") && call.id >= 0 &&
                call.id < static_cast<int>(files.size()) && files[size_t(call.id)].stem() == "track_menu")
                ++n;
        }
        return n;
    }
    std::optional<rwtest::CMenuUserWindows> windows;
    CChooseGender* gender = nullptr;
    CCreateUserWin* createUser = nullptr;
    CChangePlayerWin* changePlayer = nullptr;
    std::unique_ptr<CGiveTrophyWin> giveTrophy;
    std::unique_ptr<CBootyWin> trophies;
};

// F11 over the main menu asks the shell for the other display mode only with the cheat configuration.
TEST_F(MenuFrameGates, TheFullScreenKeyAsksForTheOtherModeOnlyWithTheCheatConfiguration) {
    struct SMenuF11Row {
        const char* what;
        bool cheat;
        bool asks;
    };
    for (const SMenuF11Row& row : {SMenuF11Row{"a player's configuration", false, false},
                                   SMenuF11Row{"the cheat configuration", true, true}}) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(row.cheat ? flow.ReadCheatConfig() : flow.ReadShippedConfig());
        flow.next = GS_WORLD;
        const int before = g_NewDevParams.FullScreen;
        WorldKey(qelcore::dik::F11);
        EXPECT_EQ(flow.next == GS_ASK_MODE, row.asks);
        EXPECT_EQ(g_NewDevParams.FullScreen, row.asks ? int(!g_DevParams.FullScreen) : before);
    }
}

// The blinking news mark stands on the menu only while a user's character has not pressed Play.
TEST_F(MenuFrameGates, TheNewsMarkIsDrawnOnlyUntilTheUsersCharacterPressesPlay) {
    struct SMenuNewsRow {
        const char* what;
        std::function<void()> reach;
        bool drawn;
    };
    const SMenuNewsRow rows[] = {
        {"nobody's character yet", [] {}, false},
        {"Ann's character, news unseen", [&] { LoadAnn(kAnnBeforePlay); }, true},
        {"after Ann's Play", [&] { WorldClick(Child(L"BPlay")); }, false},
    };
    for (const SMenuNewsRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        ASSERT_TRUE(menu->GetVisible()) << "no city map: Play leaves the menu up";
        WorldFrame();
        EXPECT_EQ(Drawn(L"YouHaveNewMess"), row.drawn);
        EXPECT_TRUE(Drawn(L"BPlay"));
    }
}

// The trip to the trophies window and back keeps the menu's music playing; leaving the menu for
// the game starts the game's track.
TEST_F(MenuFrameGates, TheTrophiesTripKeepsTheMenuMusicWhilePlayStartsTheGameTrack) {
    auto* sound = core->GetSound();
    menu->Show();   // as the end of the load shows it, with its music
    sound->Update(1.0f);
    ASSERT_TRUE(sound->IsPlaying(L"track_menu"));
    struct SMenuMusicRow {
        const char* what;
        const wchar_t* button;
        qelgame::CGUIForm* opens;
        bool gameTrack;
    };
    LoadAnn(kAnnWithoutLook);   // without a look Play opens the gender window through the curtain
    const SMenuMusicRow rows[] = {
        {"Awards to the trophies", L"BAwards", trophies.get(), false},
        {"Play to the gender window", L"BPlay", gender, true},
    };
    for (const SMenuMusicRow& row : rows) {
        SCOPED_TRACE(row.what);
        const size_t starts = MenuTrackStarts();
        WorldClick(Child(row.button));
        RunCurtain();
        sound->Update(1.0f);
        ASSERT_TRUE(row.opens->GetVisible());
        ASSERT_FALSE(menu->GetVisible());
        EXPECT_EQ(sound->IsPlaying(L"track_game02"), row.gameTrack);
        EXPECT_EQ(sound->IsPlaying(L"track_menu"), !row.gameTrack);
        if (row.opens != trophies.get()) continue;
        WorldClick(trophies->GetChild(L"BExit"));
        RunCurtain();
        sound->Update(1.0f);
        ASSERT_TRUE(menu->GetVisible());
        EXPECT_TRUE(sound->IsPlaying(L"track_menu"));
        EXPECT_EQ(MenuTrackStarts(), starts) << "back from the trophies the menu's track goes on, not again";
    }
}

// The hidden change-player window leaves the menu's buttons as another window set them; once it
// has been opened and cancelled, its last frame gives the menu back.
TEST_F(MenuFrameGates, TheHiddenChangePlayerWindowLeavesTheMenuButtonsAlone) {
    LoadAnn(kKeptAnn);
    struct SMenuChangeRow {
        const char* what;
        std::function<void()> reach;
        bool playEnabled;
    };
    const SMenuChangeRow rows[] = {
        {"opened by Change user", [&] { WorldClick(Child(L"BChangeUser")); }, false},
        {"cancelled", [&] {
             WorldFrames(60);
             WorldClick(changePlayer->GetChild(L"BCancel"));
         }, true},
        {"the options over the menu, the window hidden", [&] { WorldClick(Child(L"BOptions")); }, false},
    };
    for (const SMenuChangeRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        WorldFrames(60);
        EXPECT_EQ(Child(L"BPlay")->GetEnable() != 0, row.playEnabled);
    }
    EXPECT_FALSE(changePlayer->GetVisible());
}

// The new-player window opened from the change-player window closes by Cancel only once it has come
// in whole: a Cancel while it still grows leaves it opening.
TEST_F(MenuFrameGates, TheNewPlayerWindowClosesOnlyOnceItHasComeIn) {
    LoadAnn(kKeptAnn);
    WorldClick(Child(L"BChangeUser"));
    WorldFrames(60);
    ASSERT_TRUE(changePlayer->GetVisible());
    struct SNewPlayerCloseRow {
        const char* what;
        int framesBeforeCancel;   // after Create, or after the row before
        bool staysUp;
    };
    for (const SNewPlayerCloseRow& row :
         {SNewPlayerCloseRow{"Cancel while it comes in", 0, true}, SNewPlayerCloseRow{"Cancel once in", 60, false}}) {
        SCOPED_TRACE(row.what);
        if (!createUser->GetVisible()) WorldClick(changePlayer->GetChild(L"BCreate"));
        ASSERT_TRUE(createUser->GetVisible());
        ASSERT_EQ(createUser->GetMode(), 0) << "from the list it can be cancelled";
        WorldFrames(row.framesBeforeCancel);
        qelgame::CGUIBaseObject* cancel = createUser->GetChild(L"BCancel");
        ASSERT_NE(cancel, nullptr);
        // The player's hand follows the button as the window grows.
        const auto onCancel = [&] {
            float l = 0, b = 0, r = 0, t = 0;
            ASSERT_TRUE(cancel->GetRect(l, b, r, t));
            MoveTo((l + r) / 2, (b + t) / 2);
        };
        onCancel();
        WorldFrame();
        onCancel();
        core->GetInput()->OnMouseButton(0, true);
        WorldFrame();
        onCancel();
        core->GetInput()->OnMouseButton(0, false);
        WorldFrame();
        MoveTo(0, 380);
        WorldFrames(60);
        EXPECT_EQ(createUser->GetVisible() != 0, row.staysUp);
        if (row.staysUp) {
            // Still up: the second row closes it from its end.
            EXPECT_EQ(createUser->GetAlpha(), 1.0f);
        }
    }
}

// The change-player window's buttons wait while the new-player window it opened is up over it.
TEST_F(MenuFrameGates, TheChangePlayerButtonsWaitUnderTheNewPlayerWindow) {
    LoadAnn(kKeptAnn);
    WorldClick(Child(L"BChangeUser"));
    WorldFrames(60);
    WorldClick(changePlayer->GetChild(L"BCreate"));
    WorldFrames(60);
    ASSERT_TRUE(createUser->GetVisible());
    struct SChangeUnderNewRow {
        const char* what;
        std::function<void()> reach;
        bool changePlayerStays;   // after a click on its OK
    };
    const SChangeUnderNewRow rows[] = {
        {"the new-player window up", [] {}, true},
        {"the new-player window cancelled", [&] {
             WorldClick(createUser->GetChild(L"BCancel"));
             WorldFrames(60);
         }, false},
    };
    for (const SChangeUnderNewRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        WorldClick(changePlayer->GetChild(L"BOk"));
        WorldFrames(60);
        EXPECT_EQ(changePlayer->GetVisible() != 0, row.changePlayerStays);
    }
}

// Character creation in the world frame: the gender window takes a choice only once Play has
// brought it up, and the body chooser it opens takes its BACK only once it is up in turn.
TEST_F(MenuFrameGates, EachCreationWindowTakesItsClicksOnlyOnceItIsUp) {
    g_pGameCore = core.get();
    // The catalogue goes after the chooser and the character that draw from it.
    struct SCreationImagesGuard {
        ~SCreationImagesGuard() {
            g_pChooseBodyWin = nullptr;
            if (g_pPersonage) g_pPersonage->Release();
            delete g_pPersonage;
            g_pPersonage = nullptr;
            CVelmo::ReleasePersImages();
            g_pGameCore = nullptr;
        }
    } imagesGuard;
    const fs::path old = fs::current_path();
    fs::current_path(RW_SOURCE_DIR);
    CVelmo::LoadPersImageStuff();
    CVelmo::LoadPersImageClothes();
    fs::current_path(old);
    CChooseBodyWin chooser(core.get(), nullptr);
    ASSERT_EQ(chooser.LoadForm(), 0);
    g_pChooseBodyWin = &chooser;
    LoadAnn(kAnnWithoutLook);
    const int before = g_pPersonage->Data().gender;
    ASSERT_NE(before, 0);
    struct SCreationChainRow {
        const char* what;
        std::function<void()> reach;
        qelgame::CGUIBaseObject* click;
        int gender;   // the character's after the click
        qelgame::CGUIForm* up;   // the creation window up once the curtain has run
    };
    const SCreationChainRow rows[] = {
        {"the menu up, the gender window hidden", [] {}, gender->GetChild(L"BFemale"), before, nullptr},
        {"the gender window brought up by Play", [&] { WorldClick(Child(L"BPlay")); RunCurtain(); },
         gender->GetChild(L"BFemale"), 0, &chooser},
        {"the chooser brought up by the choice", [] {}, chooser.GetChild(L"BBack"), 0, gender},
    };
    for (const SCreationChainRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        WorldClick(row.click);
        RunCurtain();
        EXPECT_EQ(g_pPersonage->Data().gender, row.gender);
        EXPECT_EQ(gender->GetVisible() != 0, row.up == gender);
        EXPECT_EQ(chooser.GetVisible() != 0, row.up == &chooser);
        EXPECT_EQ(menu->GetVisible() != 0, row.up == nullptr);
    }
}

} // namespace menu_test
