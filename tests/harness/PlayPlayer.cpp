// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "GameIni.h"
#include "KeptPlayer.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "PlayRun.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelcore/TextureLoader.h"

namespace rwtest {

// Defaults are written first and `setup` runs after them, so a caller can override any of them.
// SyncImageLook then runs on the final record. The profile is written even when the save failed,
// since WritePlayProfile is evaluated before `saved`. True needs both.
bool WritePlayPlayer(const std::filesystem::path& folder, const std::wstring& name,
                     const std::function<void(SPersonageData&)>& setup) {
    const std::wstring where = qelcore::ToWide(folder);
    CPersonage personage(nullptr, nullptr);
    SPersonageData& d = personage.Data();
    qelcore::WriteUtf16Field(name, d.name, std::size(d.name));
    // A woman of the first body with the first head, as the creation windows make her.
    d.gender = 0;
    CPersonageFields fields(d);
    fields.LookId() = 1;
    for (int f = 0; f < CPersonageFields::kHeadFieldCount; ++f) fields.HeadField(f) = 1;
    // Each body colour gets four components of 1.0f.
    for (int c = 0; c < CPersonageFields::kBodyColorCount; ++c) std::fill_n(fields.BodyColor(c), 4, 1.0f);
    fields.NewsSeen() = 1;
    fields.OpenAllGates();
    // An empty std::function is skipped, leaving the defaults as they are.
    if (setup) setup(d);
    personage.SyncImageLook();
    const bool saved = personage.SaveToFile(CPersonage::SaveFilePath(name, where)) == 1;
    // Release comes after SaveToFile, so the save is written from the live record.
    personage.Release();
    return WritePlayProfile(folder, name) && saved;
}

// The path cache is invalidated before loading, so a save written by the run is looked up afresh.
// A LoadFromFile result other than 1 gives null, and the partly loaded object is freed.
std::unique_ptr<CPersonage> ReadPlayerSave(const std::filesystem::path& folder, const std::wstring& name) {
    auto personage = std::make_unique<CPersonage>(nullptr, nullptr);
    qelcore::InvalidatePathCache();
    if (personage->LoadFromFile(CPersonage::SaveFilePath(name, qelcore::ToWide(folder)), 0) != 1) return nullptr;
    return personage;
}

void OpenPlaces(SPersonageData& d, std::initializer_list<int> types) {
    CPersonageFields fields(d);
    // The chained assignment sets both the highlight and the open flag to 1, so a type listed
    // twice just sets them again.
    for (int type : types) fields.PlaceHighlight(type) = fields.PlaceOpen(type) = 1;
}

// Only the first character is tested: "00" means not wanted, while "10" or "yes" means wanted.
// Unset or empty also means not wanted.
bool PlayShotsWanted() {
    const char* wanted = std::getenv("RW_PLAY_SHOTS");
    return wanted && *wanted && *wanted != '0';
}

// `options` is taken by value, so forcing the real backend and the timeout leaves the caller's
// copy alone. The window size in game.ini is written before the run, so the game starts at 1024 x
// 768 windowed. Every listed shot must load as a PNG, and no error row may be filed.
void PlayAndExpectShots(CPlayRun& run, const std::string& script, SPlayOptions options,
                        const std::vector<std::string>& shots) {
    const std::wstring ini = qelcore::ToWide(run.Folder() / "game.ini");
    ASSERT_TRUE(IniWriteInt(ini, L"Video", L"Width", 1024) && IniWriteInt(ini, L"Video", L"Height", 768) &&
                IniWriteInt(ini, L"Video", L"FullScreen", 0));
    options.headless = false;
    options.timeout = std::chrono::seconds(540);   // the window tests' limit is 600
    ASSERT_EQ(run.Run(script, options), 0) << run.Describe();
    for (const std::string& shot : shots) {
        qelcore::SImageRGBA image;
        EXPECT_TRUE(qelcore::LoadImageFile(run.Folder() / "shots" / (shot + ".png"), image)) << shot;
    }
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
}

} // namespace rwtest
