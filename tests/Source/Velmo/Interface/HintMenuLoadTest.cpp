// SPDX-License-Identifier: GPL-3.0-or-later
// The hint menu's layout: the game's own file, and what each element of a
// layout changes (defaults, hint entries, the arrow), failures included.
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "FrontMenus.h"
#include "HintMenuFixture.h"
#include "qelcore/Path.h"
#include "qelfile/FileSystem.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIMessageBox.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

namespace menutest {

namespace {

// A minimal loadable message box: it reads its texts from section k_hints, takes its model and
// trigger from the HintMenu files, and has one Message label. Menu puts it first in each layout
// the tests write.
const char* kBox =
    "<MessageBox LoadName=\"hint_back\" Section=\"k_hints\">"
    "<BaseProperty Default_FileName_Model=\"HintMenu.QELM\" Default_FileName_Trigger=\"HintMenu.QELT\"/>"
    "<Label Name=\"Message\"><BaseProperty><Transform Position=\"0 201 0\" Size=\"300 80\"/></BaseProperty>"
    "<Text Value=\"\"/></Label>"
    "</MessageBox>";

// Wraps the given elements after kBox in a HintMenu root. Every test layout built this way
// therefore loads a box, and only the elements passed in differ.
std::string Menu(const std::string& inner) { return std::string("<HintMenu>") + kBox + inner + "</HintMenu>"; }

// Hint names that the game's own layout must define. Each one is expected to resolve to an entry
// that shares the tutorial's title, check text, check box and OK button.
const char* kTutorialKeys[] = {
    "t_hint_ifdaytimeoverpersruntohome", "t_hint_lookathappiness", "t_hint_hereyoucanopenpacebook",
    "t_hint_startwork", "t_hint_pressworkbutton", "t_hint_hereyouworkingnow",
    "t_hint_toreturnbackpressbackbutton", "t_hint_tocompletecurrentlevelneedtodothis", "t_hint_chooseonejob",
    "t_hint_hereyoucanfindajob", "t_hint_clickongosleep", "t_hint_clickonhome", "t_hint_yourdaytimeisover",
    "t_hint_clickonpreorderbutton", "t_hint_pressandmovecard", "t_hint_clickoncard", "t_hint_youcaneathere",
    "t_hint_youhangry", "t_hint_thisisyourhome", "t_hint_ifindhomeforyou"};

} // namespace

// The fixture's menu comes from the game's own Data\Interface\HintMenu.xml, which the log line
// checked at the end confirms.
TEST_F(HintMenuTest, TheGameLoadsItsHintMenuWithEveryTutorialHintAndTheArrow) {
    CHintMenu& hint = Hint();
    EXPECT_EQ(hint.GetTextSection(), L"k_hints");
    for (const char* key : kTutorialKeys) {
        // Widening each byte to wchar_t is enough here because every key is plain ASCII.
        const SHintMenuEntry* entry = hint.GetEntry(std::wstring(key, key + std::char_traits<char>::length(key)));
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_FALSE(entry->text.empty()) << key;
        EXPECT_EQ(entry->title, L"Tip") << key;
        EXPECT_EQ(entry->checkText, L"Do not show tips") << key;
        EXPECT_EQ(entry->hasCheck, 1) << key;
        EXPECT_EQ(entry->buttonOk, L"OK") << key;
    }
    // Unlike the tutorial tips, this entry carries a title of its own.
    const SHintMenuEntry* place = hint.GetEntry(L"t_hint_bank");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->title, L"A new place");
    EXPECT_EQ(place->text, L"Put your money on deposit or take a loan.");
    // The box must own every child the menu fills in or shows: the title, message and check-text
    // labels, the three buttons and the check box.
    for (const wchar_t* name : {L"Title", L"Message", L"CheckText", L"BOk", L"BCancel", L"BClose", L"Check"})
        EXPECT_NE(Box().GetChild(name), nullptr) << qelcore::WideToUtf8(name);
    EXPECT_EQ(Box().GetVisible(), 0);   // nothing shown before a hint is asked for
    // The game's arrow has a static model, a width of 66, and moves by a delta of 12 at speed 1.5.
    ASSERT_NE(hint.GetStaticArrow(), nullptr);
    EXPECT_FLOAT_EQ(hint.GetArrowWidth(), 66.0f);
    EXPECT_TRUE(hint.IsArrowMoving());
    EXPECT_FLOAT_EQ(hint.GetMoveDelta(), 12.0f);
    EXPECT_FLOAT_EQ(hint.GetMoveSpeed(), 1.5f);
    EXPECT_TRUE(qelcore::LogHasText(L"Load info hint menu for xml Data\\Interface\\HintMenu.xml"));
}

// A tip that sends the player to a building names it as the sign on the map
// reads: the place's own name in capitals.
TEST_F(HintMenuTest, ATipThatSendsThePlayerToABuildingNamesItAsItsSignReads) {
    const struct {
        const wchar_t* hint;
        const wchar_t* place;
    } cases[] = {{L"t_hint_startwork", L"kafe"}, {L"t_hint_clickongosleep", L"meria"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(qelcore::WideToUtf8(c.hint));
        const SHintMenuEntry* entry = Hint().GetEntry(c.hint);
        ASSERT_NE(entry, nullptr);
        std::wstring sign = core->GetTextManager()->GetText(L"k_places", c.place);
        ASSERT_FALSE(sign.empty());
        for (wchar_t& ch : sign) ch = static_cast<wchar_t>(std::towupper(ch));
        EXPECT_NE(entry->text.find(sign), std::wstring::npos) << qelcore::WideToUtf8(entry->text);
    }
}

// The menu is loaded with hints before this bad layout is tried. The failed load clears the
// earlier hints, box and arrow instead of keeping them.
TEST_F(HintMenuTest, ALayoutWithoutAMessageBoxFailsAndEmptiesTheMenu) {
    ASSERT_GT(Hint().GetHintCount(), 0u);
    const std::wstring path = WriteLayout("nobox.xml", "<HintMenu><Text Name=\"a\" Value=\"A\"/></HintMenu>");
    EXPECT_FALSE(Hint().Load(path));
    EXPECT_TRUE(qelcore::LogHasText(L"No find teg <MessageBox> for xml hint menu"));
    EXPECT_EQ(Hint().GetHintCount(), 0u);
    EXPECT_EQ(Hint().GetMessageBox(), nullptr);
    EXPECT_EQ(Hint().GetStaticArrow(), nullptr);
    // Without a box nothing can be shown or updated.
    Hint().FindHint(L"a");
    EXPECT_EQ(Hint().ShowHint({0, 200, 0}, 0, 0, 0, 0.0f, 0.0f, 1, 4), 0);
    EXPECT_TRUE(Hint().GetQueue().empty());
    EXPECT_EQ(Hint().Update(0.1f, 1), 0);
    EXPECT_EQ(Hint().Render(), 0);
    EXPECT_EQ(Hint().GetObject(), 0);
}

// The pack's HintMenu.xml shadows the game's file. The global menu is deleted first, so
// LoadFrontMenus has to build it again, and a failure shows as a null pointer rather than a
// leftover one.
TEST_F(HintMenuTest, AHintMenuThatDoesNotLoadFailsTheMenusLoadWithItsError) {
    // A pack is searched first: its hint menu has no message box.
    std::filesystem::create_directories(dir / "pack" / "Data" / "Interface");
    std::ofstream(dir / "pack" / "Data" / "Interface" / "HintMenu.xml") << "<HintMenu/>";
    // InsertPack answers a non-negative value on success.
    ASSERT_GE(core->GetFileSystem()->InsertPack(qelcore::ToWide(dir / "pack")), 0);
    delete g_pHintMenu;
    g_pHintMenu = nullptr;
    EXPECT_FALSE(LoadFrontMenus(core.get()));
    EXPECT_TRUE(qelcore::LogHasText(L"Load hint menu"));
    EXPECT_EQ(g_pHintMenu, nullptr);
    EXPECT_EQ(HintMenu(), nullptr);
    EXPECT_NE(g_pExitMenu, nullptr);   // the menus before it stand
}

// LoadName names an object the model does not have, so the box's own load fails and the menu logs
// that and keeps no box.
TEST_F(HintMenuTest, AMessageBoxThatDoesNotLoadFailsTheLoad) {
    const std::wstring path = WriteLayout(
        "badbox.xml", "<HintMenu><MessageBox LoadName=\"no_such_object\"><BaseProperty "
                      "Default_FileName_Model=\"HintMenu.QELM\"/></MessageBox></HintMenu>");
    EXPECT_FALSE(Hint().Load(path));
    EXPECT_TRUE(qelcore::LogHasText(L"Load message box for hint menu."));
    EXPECT_EQ(Hint().GetMessageBox(), nullptr);
}

// Of the seven Text elements, the nameless one and the second "plain" are dropped, which gives the
// count of 5. Each remaining entry starts from DefaultProperty and overrides only the attributes
// it names.
TEST_F(HintMenuTest, HintEntriesStartFromTheDefaultsAndTheFirstOfANameStands) {
    const std::wstring path = WriteLayout(
        "entries.xml",
        Menu("<DefaultProperty ButtonOk=\"Fine\" CheckText=\"Stop\" MaxLenghtText=\"50\" PerenosText=\"1\"/>"
             "<Text Value=\"nameless\"/>"
             "<Text Name=\"plain\" Value=\"Plain text\" Title=\"Plain title\"/>"
             "<Text Name=\"plain\" Value=\"second\"/>"
             "<Text Name=\"keyed\" NameText=\"t_hint_clickonhome\" NameTitle=\"t_hint_title_place\""
             " ButtonCancel=\"No\" ButtonClose=\"x\" MaxLenghtTitle=\"20\" PerenosTitle=\"1\"/>"
             "<Text Name=\"both\" Value=\"value wins\" NameText=\"t_hint_clickonhome\"/>"
             "<Text Name=\"nocheck\" Value=\"v\" CheckText=\"\"/>"
             "<Text Name=\"keyedcheck\" Value=\"v\" CheckNameText=\"t_hint_check\"/>"));
    ASSERT_TRUE(Hint().Load(path));
    EXPECT_EQ(Hint().GetHintCount(), 5u);   // the nameless one is ignored
    const SHintMenuEntry& d = Hint().GetDefaultEntry();
    EXPECT_EQ(d.buttonOk, L"Fine");
    // The built-in default for hasCheck is 0 (see the next test). It becomes 1 here once
    // DefaultProperty gives a non-empty CheckText.
    EXPECT_EQ(d.hasCheck, 1);
    EXPECT_FLOAT_EQ(d.maxLengthText, 50.0f);
    // MaxLenghtTitle is absent from DefaultProperty, so the built-in 300 stays.
    EXPECT_FLOAT_EQ(d.maxLengthTitle, 300.0f);
    const SHintMenuEntry* plain = Hint().GetEntry(L"plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->text, L"Plain text");
    EXPECT_EQ(plain->title, L"Plain title");
    EXPECT_EQ(plain->buttonOk, L"Fine");
    EXPECT_EQ(plain->checkText, L"Stop");
    // This value comes from PerenosText in DefaultProperty, because "plain" sets no wrapping of
    // its own.
    EXPECT_EQ(plain->wrapText, 1);
    const SHintMenuEntry* keyed = Hint().GetEntry(L"keyed");
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(keyed->text, L"Choose a job with - and +, then press TAKE THE JOB.");   // from the box's own section
    // NameTitle is looked up as a key in the same way NameText is.
    EXPECT_EQ(keyed->title, L"A new place");
    EXPECT_EQ(keyed->buttonCancel, L"No");
    EXPECT_EQ(keyed->buttonClose, L"x");
    EXPECT_FLOAT_EQ(keyed->maxLengthTitle, 20.0f);
    EXPECT_EQ(keyed->wrapTitle, 1);
    // When an entry has both Value and NameText, Value is used.
    EXPECT_EQ(Hint().GetEntry(L"both")->text, L"value wins");
    // An empty CheckText on the entry turns the check box off, even though the default text is
    // "Stop".
    EXPECT_EQ(Hint().GetEntry(L"nocheck")->hasCheck, 0);
    // CheckNameText is resolved as a key, giving the check text "Do not show tips".
    EXPECT_EQ(Hint().GetEntry(L"keyedcheck")->checkText, L"Do not show tips");
}

// The layout holds only the box and one Text. Entries therefore keep 400, 300, no check box, no
// wrapping and an empty OK, and with no Arrow element there is no arrow, a width of 0 and no
// movement.
TEST_F(HintMenuTest, WithoutDefaultPropertyEntriesKeepTheBuiltInDefaults) {
    ASSERT_TRUE(Hint().Load(WriteLayout("bare.xml", Menu("<Text Name=\"a\" Value=\"A\"/>"))));
    const SHintMenuEntry* a = Hint().GetEntry(L"a");
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->maxLengthText, 400.0f);
    EXPECT_FLOAT_EQ(a->maxLengthTitle, 300.0f);
    EXPECT_EQ(a->hasCheck, 0);
    EXPECT_EQ(a->wrapText, 0);
    EXPECT_TRUE(a->buttonOk.empty());
    EXPECT_EQ(Hint().GetStaticArrow(), nullptr);
    EXPECT_FLOAT_EQ(Hint().GetArrowWidth(), 0.0f);
    EXPECT_FALSE(Hint().IsArrowMoving());
}

// With no Width, the width is taken from the hint_arrow model (60). A Delta of 0 means the arrow
// does not move, even at Speed 3.
TEST_F(HintMenuTest, AnArrowWithoutWidthTakesItsModelsWidthAndDeltaZeroDoesNotMove) {
    ASSERT_TRUE(Hint().Load(WriteLayout(
        "arrow.xml", Menu("<Arrow><Object3D NameModel=\"hint_arrow\"/><Move Delta=\"0\" Speed=\"3\"/></Arrow>"))));
    ASSERT_NE(Hint().GetStaticArrow(), nullptr);
    EXPECT_FLOAT_EQ(Hint().GetArrowWidth(), 60.0f);   // head and shaft of the arrow model
    EXPECT_FALSE(Hint().IsArrowMoving());
}

// Neither the static nor the animated model loads, yet Width 40 and Delta 5 are still read from
// the element.
TEST_F(HintMenuTest, AnArrowModelThatIsMissingLeavesTheMenuWithoutArrow) {
    ASSERT_TRUE(Hint().Load(WriteLayout(
        "noarrow.xml", Menu("<Arrow Width=\"40\"><Object3D NameModel=\"nothing_here\"/>"
                            "<Animation3D FileAnim=\"none.xml\" NameAnim=\"none\"/><Move Delta=\"5\"/></Arrow>"))));
    EXPECT_EQ(Hint().GetStaticArrow(), nullptr);
    EXPECT_EQ(Hint().GetAnimatedArrow(), nullptr);
    EXPECT_FLOAT_EQ(Hint().GetArrowWidth(), 40.0f);
    EXPECT_TRUE(Hint().IsArrowMoving());
    EXPECT_FLOAT_EQ(Hint().GetMoveSpeed(), 0.0f);   // Speed defaults to 0
}

// A shown hint leaves one request queued, a selection and a placed box. Reloading drops all three,
// and the hint count becomes that of the new layout alone.
TEST_F(HintMenuTest, LoadingAgainForgetsTheQueueAndTheSelection) {
    Show(L"t_hint_clickonhome", 0.0f);
    ASSERT_EQ(Hint().GetQueue().size(), 1u);
    ASSERT_TRUE(Hint().Load(WriteLayout("again.xml", Menu("<Text Name=\"a\" Value=\"A\"/>"))));
    EXPECT_TRUE(Hint().GetQueue().empty());
    EXPECT_TRUE(Hint().GetSelectedHint().empty());
    EXPECT_EQ(Hint().GetHintCount(), 1u);
    EXPECT_FALSE(Hint().IsBoxPlaced());
}

} // namespace menutest
