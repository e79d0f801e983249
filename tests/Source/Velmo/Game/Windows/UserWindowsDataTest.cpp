// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped data of the user and character windows: texts, layouts and the
// character images the chooser turns.
#include "ColorObj.h"
#include "PersImageCatalogues.h"
#include "UserWinsFixture.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "ChooseBodyWin.h"
#include "ChooseGender.h"

namespace uwtest {

// Counts only the error rows logged from index entriesBefore onward, so rows written before that
// mark do not fail a test.
class WindowData : public UserWinsTest {
protected:
    int Errors() const {
        int n = 0;
        const auto& e = qelcore::GetLogEntries();
        // The comparison adds 1 for an error row and 0 otherwise; for example, entries 4 to 8
        // holding two errors give 2.
        for (size_t i = entriesBefore; i < e.size(); ++i) n += e[i].level == qelcore::LogLevel::Error;
        return n;
    }
};

// A missing key makes GetText return an empty string, so each EXPECT_FALSE(... .empty()) fails on
// that key.
TEST_F(WindowData, EveryTextTheWindowsShowExists) {
    LoadTexts();
    const qelgame::CTextManager& texts = *core->GetTextManager();
    for (const wchar_t* key : {L"t_title_BadPlayerName", L"t_mess_BadPlayerName", L"t_title_PlayerWithThisNameAlreadyExist",
                               L"t_mess_PlayerWithThisNameAlreadyExist", L"t_mess_DoYouRealyWantToDeleteThisUser",
                               L"t_title_DoYouRealyWantToDeleteThisUser"})
        EXPECT_FALSE(texts.GetText(L"k_messbox", key).empty()) << qelcore::WideToUtf8(key);
    for (const wchar_t* key : {L"t_title_changeplayer", L"t_title_createuser", L"t_createuser_prompt",
                               L"t_title_choosegender", L"t_title_choosebody"})
        EXPECT_FALSE(texts.GetText(L"k_userwins", key).empty()) << qelcore::WideToUtf8(key);
    // The delete question must carry the UserName placeholder exactly once. The first and last
    // find agree only when there is a single occurrence.
    const std::wstring ask = texts.GetText(L"k_messbox", L"t_mess_DoYouRealyWantToDeleteThisUser");
    EXPECT_NE(ask.find(L"UserName"), std::wstring::npos);
    EXPECT_EQ(ask.find(L"UserName"), ask.rfind(L"UserName"));
    // The front door's word on a save it could not read names the player once.
    EXPECT_FALSE(texts.GetText(L"k_messbox", L"t_title_SaveRefused").empty());
    // Both refused-save messages must hold {name} exactly once, checked the same way by find
    // against rfind.
    for (const wchar_t* key : {L"t_mess_SaveRefused", L"t_mess_SaveUnopened"}) {
        const std::wstring refused = texts.GetText(L"k_messbox", key);
        EXPECT_NE(refused.find(L"{name}"), std::wstring::npos) << qelcore::WideToUtf8(key);
        EXPECT_EQ(refused.find(L"{name}"), refused.rfind(L"{name}")) << qelcore::WideToUtf8(key);
    }
}

// Loads the character image data and opens all the user windows, then requires that no error row
// was logged.
TEST_F(WindowData, TheFourWindowsLoadWithoutErrors) {
    g_pGameCore = core.get();
    const fs::path old = fs::current_path();
    // The image loading runs with the source tree as the current directory. The old directory is
    // restored before OpenWindows, which sets and restores its own.
    fs::current_path(RW_SOURCE_DIR);
    CVelmo::LoadPersImageStuff();
    fs::current_path(old);
    OpenWindows();
    CChooseGender gender(core.get());
    gender.LoadForm();
    CChooseBodyWin body(core.get(), nullptr);
    body.LoadForm();
    // The gender buttons must exist and also have a click handler.
    for (const wchar_t* name : {L"BFemale", L"BMale"}) {
        const qelgame::CGUIBaseObject* button = gender.GetChild(name);
        EXPECT_TRUE(button && button->HasOnClick()) << qelcore::WideToUtf8(name);
    }
    for (const wchar_t* name : {L"BHeadLeft", L"BHeadRight", L"BBodyLeft", L"BBodyRight", L"BOk", L"BBack", L"Back",
                                L"MainWin", L"LeftPan", L"RightPan", L"Furniture0", L"Furniture1", L"Furniture2",
                                L"Furniture3", L"LTitle"})
        EXPECT_NE(body.GetChild(name), nullptr) << qelcore::WideToUtf8(name);
    EXPECT_EQ(Errors(), 0);
    // Images are released before g_pGameCore is cleared, so later tests start without loaded
    // images or a core.
    CVelmo::ReleasePersImages();
    g_pGameCore = nullptr;
}

// Every numbered part key of every image group, and the base clothes for every look, must resolve
// to a part that has a model.
TEST_F(WindowData, EveryChoiceHasItsPartsAndEveryBodyItsClothes) {
    g_pGameCore = core.get();
    const fs::path old = fs::current_path();
    fs::current_path(RW_SOURCE_DIR);
    CVelmo::LoadPersImageStuff();
    CVelmo::LoadPersImageClothes();
    fs::current_path(old);
    struct SGroup { int group; int count; bool female; bool male; };
    // Each row holds a group, the highest key checked (keys run from 1), and which genders have
    // that group. kImageExtra is checked only for gender 0.
    const SGroup groups[] = {{kImageBody, 6, true, true}, {kImageHead, 20, true, true}, {kImageHair, 20, true, true},
                             {kImageFace, 20, true, true}, {kImageExtra, 20, true, false}};
    for (int gender : {0, 1}) {
        for (const SGroup& g : groups) {
            // Gender 0 reads the female flag and gender 1 the male flag.
            if (!(gender == 0 ? g.female : g.male)) continue;
            for (int key = 1; key <= g.count; ++key) {
                const CColorObj* part = FindImagePart(&g_PersImageStuff[gender][g.group], key);
                ASSERT_NE(part, nullptr) << gender << " " << g.group << " " << key;
                EXPECT_NE(part->GetModel(), nullptr) << gender << " " << g.group << " " << key;
            }
        }
        // For each look 1 to 6, the clothes map is keyed by the body type of that look and a
        // clothes group. For example, look 3 with kClothesTop must hold item 21000.
        for (int look = 1; look <= 6; ++look)
            for (auto [group, item] : {std::pair{kClothesTop, 21000}, std::pair{kClothesBottom, 22000},
                                       std::pair{kClothesShoes, 23000}})
                EXPECT_NE(FindImagePart(&g_PersImageClothes[gender][{CVelmo::BodyTypeFromLook(look), group}], item),
                          nullptr) << gender << " " << look << " " << group;
    }
    EXPECT_EQ(Errors(), 0);
    CVelmo::ReleasePersImages();
    g_pGameCore = nullptr;
}

} // namespace uwtest
