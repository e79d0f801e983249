// SPDX-License-Identifier: GPL-3.0-or-later
// Files written by an earlier build (tests/data/saves, made by
// tools/make_save_fixtures) load with today's loaders and are written back by
// today's writers byte for byte: a character's save, a profile, game.ini.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <type_traits>
#include <vector>

#include "GameIni.h"
#include "SaveFixture.h"
#include "UserList.h"
#include "WayGraph.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace {

namespace fs = std::filesystem;

// Fixtures are read from the source tree, and each round trip first copies one into the scratch
// folder with Install, so the loaders and writers only ever touch the copy.
const fs::path kSavedFixtures = fs::path(RW_SOURCE_DIR) / "tests/data/saves";

// The kind picks which loader and writer pair RoundTrip runs, and how FirstDifference reports a
// mismatch: a field name for Character, hex bytes for Profile, or the text line for Settings.
enum class ESavedKind { Character, Profile, Settings };

struct SSavedFile {
    const char* file;   // under tests/data/saves
    ESavedKind kind;
};

// Each entry is round-tripped in turn by EveryKeptFileIsWrittenBackByteForByte; a fixture with no
// line here is never checked.
const SSavedFile kSavedFiles[] = {
    {"new-character.vlm", ESavedKind::Character},
    {"scrambled.vlm", ESavedKind::Character},
    {"walking.vlm", ESavedKind::Character},
    {"bank-not-numbers.vlm", ESavedKind::Character},
    {"first-day/VelmoSaves/Ann.vlm", ESavedKind::Character},
    {"first-day/Users/Ann.dat", ESavedKind::Profile},
    {"climbing-name.dat", ESavedKind::Profile},
    {"emoji-name.dat", ESavedKind::Profile},
    {"first-day/game.ini", ESavedKind::Settings},
};

// Where each field of the record lies: where saves of earlier builds hold it
// (every field pinned, so a moved one fails here), and the name a difference
// is reported by.
struct SSavedField {
    // The field's name as written in the record, stringized by RW_SAVED_FIELD.
    const char* name;
    // The offset in the compiled record, from offsetof; it is compared with pinned.
    size_t offset;
    size_t pinned;        // where earlier builds wrote it
    size_t size;
    // This comes from the innermost element type, so for a scalar it equals size and SavedFieldAt
    // prints no index.
    size_t elementSize;   // one entry of a table (the whole field when it is none)
    // This is std::extent_v with index 1, the length of the second dimension. For ownedClothes it
    // is 100, as the check at the end of the fields test bears out.
    size_t columns;       // entries of a row of a two-dimensional table; 0 otherwise
};

// For each field this yields its stringized name, its offset in SPersonageData, the pinned offset
// passed as at, its size, the size of one innermost element, and the length of the second
// dimension.
#define RW_SAVED_FIELD(f, at)                                                                                \
    SSavedField {                                                                                            \
        #f, offsetof(SPersonageData, f), at, sizeof(SPersonageData::f),                                     \
            sizeof(std::remove_all_extents_t<decltype(SPersonageData::f)>),                                 \
            std::extent_v<decltype(SPersonageData::f), 1>                                                    \
    }

// The fields are listed in record order. The fields test requires each to start where the one
// before ends and the last to end at kPersonageDataSize. SavedFieldAt scans this table front to
// back.
const SSavedField kSavedFields[] = {
    RW_SAVED_FIELD(signature, 0x00000), RW_SAVED_FIELD(gameStarted, 0x00004), RW_SAVED_FIELD(gameFinished, 0x00008),
    RW_SAVED_FIELD(fridge4, 0x0000C), RW_SAVED_FIELD(fridge8, 0x0001C), RW_SAVED_FIELD(fridge15, 0x0003C),
    RW_SAVED_FIELD(placeHighlight, 0x00078), RW_SAVED_FIELD(placeOpen, 0x000F0),
    RW_SAVED_FIELD(placeTutorial, 0x00168), RW_SAVED_FIELD(daySwitches, 0x001E0), RW_SAVED_FIELD(switch1F8, 0x001F8),
    RW_SAVED_FIELD(switches1FC, 0x001FC), RW_SAVED_FIELD(tutorialStep, 0x0020C), RW_SAVED_FIELD(reserved210, 0x00210),
    RW_SAVED_FIELD(gender, 0x00214), RW_SAVED_FIELD(lookId, 0x00218), RW_SAVED_FIELD(lookField, 0x0021C),
    RW_SAVED_FIELD(lookParts, 0x00220), RW_SAVED_FIELD(bodyColors, 0x00244), RW_SAVED_FIELD(name, 0x00284),
    RW_SAVED_FIELD(dayState, 0x00684), RW_SAVED_FIELD(walkReserved, 0x00688),
    RW_SAVED_FIELD(currentWayPoint, 0x0068C), RW_SAVED_FIELD(pathCount, 0x00690),
    RW_SAVED_FIELD(totalEarned, 0x00694), RW_SAVED_FIELD(money, 0x00698), RW_SAVED_FIELD(reserved69C, 0x0069C),
    RW_SAVED_FIELD(homeSwitch, 0x006A0), RW_SAVED_FIELD(homeWalkSpeed, 0x006A4),
    RW_SAVED_FIELD(walkProgress, 0x006A8), RW_SAVED_FIELD(walkPos, 0x006AC), RW_SAVED_FIELD(endlessDay, 0x006B4),
    RW_SAVED_FIELD(expert, 0x006B8), RW_SAVED_FIELD(morningTimer, 0x006BC), RW_SAVED_FIELD(dayTimeLeft, 0x006C0),
    RW_SAVED_FIELD(happiness, 0x006C4), RW_SAVED_FIELD(fatigue, 0x006C8), RW_SAVED_FIELD(satiety, 0x006CC),
    RW_SAVED_FIELD(intelligence, 0x006D0), RW_SAVED_FIELD(practicality, 0x006D4), RW_SAVED_FIELD(charm, 0x006D8),
    RW_SAVED_FIELD(charmBonus, 0x006DC), RW_SAVED_FIELD(trophies, 0x006E0), RW_SAVED_FIELD(daysCounter, 0x00870),
    RW_SAVED_FIELD(wellFedDays, 0x00874), RW_SAVED_FIELD(cars, 0x00878), RW_SAVED_FIELD(yachts, 0x01CC8),
    RW_SAVED_FIELD(aircraft, 0x03118), RW_SAVED_FIELD(vehicleId, 0x04568), RW_SAVED_FIELD(walkSpeed, 0x0456C),
    RW_SAVED_FIELD(walkSatietyRate, 0x04570), RW_SAVED_FIELD(dishValues, 0x04574),
    RW_SAVED_FIELD(nightProgress, 0x0463C), RW_SAVED_FIELD(jobExperience, 0x04640),
    RW_SAVED_FIELD(collegeClasses, 0x047D0), RW_SAVED_FIELD(universityClasses, 0x04960),
    RW_SAVED_FIELD(sportClasses, 0x04AF0), RW_SAVED_FIELD(homeType, 0x04C80), RW_SAVED_FIELD(jobLossOfTime, 0x04C84),
    RW_SAVED_FIELD(jobHappiness, 0x04C88), RW_SAVED_FIELD(currentJob, 0x04C8C), RW_SAVED_FIELD(jobSlots, 0x04C90),
    RW_SAVED_FIELD(flags, 0x04CA4), RW_SAVED_FIELD(jobRequirement, 0x05C44), RW_SAVED_FIELD(jobWage, 0x05C48),
    RW_SAVED_FIELD(loan, 0x05C4C), RW_SAVED_FIELD(deposit, 0x05C50), RW_SAVED_FIELD(loanRate, 0x05C54),
    RW_SAVED_FIELD(depositRate, 0x05C58), RW_SAVED_FIELD(depositCarry, 0x05C5C), RW_SAVED_FIELD(loanCarry, 0x05C60),
    RW_SAVED_FIELD(loanInstalment, 0x05C64), RW_SAVED_FIELD(depositIncomeTotal, 0x05C68),
    RW_SAVED_FIELD(loanLossTotal, 0x05C6C), RW_SAVED_FIELD(careerEndings, 0x05C70), RW_SAVED_FIELD(level, 0x05C84),
    RW_SAVED_FIELD(careerChapters, 0x05C88), RW_SAVED_FIELD(careerCards, 0x05C90),
    RW_SAVED_FIELD(careerCardValuesA, 0x05CCC), RW_SAVED_FIELD(careerCardValuesB, 0x05D08),
    RW_SAVED_FIELD(taskBar, 0x05D44), RW_SAVED_FIELD(moneySpentOnFood, 0x05D48),
    RW_SAVED_FIELD(goodsCounters, 0x05D4C), RW_SAVED_FIELD(placeStates, 0x05D60), RW_SAVED_FIELD(jobName, 0x05DD0),
    RW_SAVED_FIELD(visitCounters, 0x061B8), RW_SAVED_FIELD(livedDays, 0x061DC), RW_SAVED_FIELD(playedTime, 0x061E0),
    RW_SAVED_FIELD(dayLength, 0x061E4), RW_SAVED_FIELD(lookColors, 0x061E8), RW_SAVED_FIELD(mapEventsDone, 0x062C8),
    RW_SAVED_FIELD(mapEventTimer, 0x062D0), RW_SAVED_FIELD(kitchenFoodCount, 0x062D8),
    RW_SAVED_FIELD(ownedClothes, 0x062DC), RW_SAVED_FIELD(homeStuff, 0x0BA5C), RW_SAVED_FIELD(kitchenStuff, 0x1087C),
    RW_SAVED_FIELD(wornMarks, 0x1181C), RW_SAVED_FIELD(pending, 0x1183C), RW_SAVED_FIELD(levelDaysUsed, 0x11864),
    RW_SAVED_FIELD(levelDaysAllowed, 0x118B8), RW_SAVED_FIELD(winStreak, 0x1190C),
    RW_SAVED_FIELD(keepStreak, 0x11910), RW_SAVED_FIELD(OwnedItems, 0x11914), RW_SAVED_FIELD(homeMarks, 0x14664),
    RW_SAVED_FIELD(feed, 0x14670), RW_SAVED_FIELD(petValues, 0x196C0),
};

#undef RW_SAVED_FIELD

// The value is printed zero-padded to at least five uppercase hex digits, in the same notation as
// the pinned offsets; for example 0x698 gives "0x00698".
std::string OffsetHex(size_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%05zX", value);
    return text;
}

// The field (and table entry) of the save file at a byte offset; the walk path follows the record.
std::string SavedFieldAt(size_t offset) {
    // Bytes past the record belong to the walk path written after it, counted in 4-byte words; for
    // example kPersonageDataSize + 9 gives word 9 / 4 = 2.
    if (offset >= kPersonageDataSize)
        return "walk path word " + std::to_string((offset - kPersonageDataSize) / 4);
    // The first field whose half-open range [offset, offset + size) holds the byte is the one
    // reported.
    for (const SSavedField& f : kSavedFields) {
        if (offset < f.offset || offset >= f.offset + f.size) continue;
        std::string where = f.name;
        // The entry is counted in innermost elements, so for a two-dimensional table it is a flat
        // index over both dimensions.
        const size_t entry = (offset - f.offset) / f.elementSize;
        // A flat index is split into row and column. For ownedClothes at 56 * 101 + 5 bytes in,
        // entry 101 gives row 101 / 100 = 1 and column 101 % 100 = 1. A one-dimensional array gets
        // one index, and a scalar gets none.
        if (f.columns)
            where += "[" + std::to_string(entry / f.columns) + "][" + std::to_string(entry % f.columns) + "]";
        else if (f.size > f.elementSize) where += "[" + std::to_string(entry) + "]";
        // The reported byte is the offset within one element, not within the whole field.
        return where + " (" + OffsetHex(f.offset) + ") byte " + std::to_string((offset - f.offset) % f.elementSize);
    }
    // This is reached only for a byte inside the record that no listed field covers. The
    // contiguity checks of the fields test rule that out while the table is complete.
    return "no field";
}

// A few bytes either side of an offset, as hex.
std::string ProfileBytesAround(const std::string& bytes, size_t offset) {
    std::string text;
    // The window runs from up to 8 bytes before the offset to 7 bytes after it, clipped at the
    // start of the data and at its end.
    const size_t from = offset < 8 ? 0 : offset - 8;
    for (size_t i = from; i < std::min(bytes.size(), offset + 8); ++i) {
        char byte[4];
        // The cast to unsigned char keeps bytes above 0x7F at two hex digits instead of
        // sign-extending them.
        std::snprintf(byte, sizeof byte, i == offset ? "[%02X]" : "%02X", static_cast<unsigned char>(bytes[i]));
        text += byte;
        text += ' ';
    }
    return text;
}

// The line of a text holding an offset, numbered from 1.
std::string SettingsLineAt(const std::string& text, size_t offset) {
    // The offset is clamped because, when the other text is longer, the first difference can lie
    // past this text's end. The last line is then shown.
    offset = std::min(offset, text.size());
    const size_t begin = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const size_t from = begin == std::string::npos || offset == 0 ? 0 : begin + 1;
    // find gives npos on a last line with no newline; the min clips that to the end of the text.
    const size_t to = std::min(text.find('\n', from), text.size());
    const size_t number = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + from, '\n'));
    return "line " + std::to_string(number) + " \"" + text.substr(from, to - from) + "\"";
}

// Empty when the bytes agree; else where the first difference lies and what is there.
std::string FirstDifference(const std::string& expected, const std::string& written, ESavedKind kind) {
    // Equal texts give an empty string, which the test compares with "".
    if (expected == written) return {};
    // The four-iterator mismatch stops at the shorter end. When one text is a prefix of the other,
    // the reported offset is the shorter length, which can lie past the end of expected.
    const auto [a, b] = std::mismatch(expected.begin(), expected.end(), written.begin(), written.end());
    const size_t at = static_cast<size_t>(a - expected.begin());
    std::string report = "first difference at offset " + OffsetHex(at) + " (" + std::to_string(expected.size()) +
                         " bytes expected, " + std::to_string(written.size()) + " written): ";
    switch (kind) {
    case ESavedKind::Character: return report + SavedFieldAt(at);
    case ESavedKind::Profile:
        return report + "expected " + ProfileBytesAround(expected, at) + "/ written " + ProfileBytesAround(written, at);
    case ESavedKind::Settings:
        return report + "expected " + SettingsLineAt(expected, at) + ", written " + SettingsLineAt(written, at);
    }
    // This is reached only for a kind outside the enum's three values.
    return report;
}

// The shipped city's way points, as many as the game checks a save's walk against.
int CityWayPoints() {
    // The function-local static loads the city map once per test process. A failed load caches 0,
    // which the byte-for-byte test asserts against before it uses the count.
    static const int count = [] {
        CWayGraph graph;
        const fs::path map = fs::path(RW_SOURCE_DIR) / "DataLoc/Maps/city.map";
        return graph.Load(qelcore::ToWide(map), 0, nullptr) ? graph.Count() : 0;
    }();
    return count;
}

// The display settings the game reads at start: key, default and range.
struct SVideoSetting {
    const wchar_t* key;
    // These are passed to IniReadSetting as the default and the bounds of each key.
    int def, low, high;
};

// The keys are spelled as they stand, and the values are handed to IniWriteValues in this order
// under Video.
const SVideoSetting kVideoSettings[] = {
    {L"Antialising", 0, 0, 16}, {L"FullScreen", 1, 0, 1},     {L"Width", 1024, 640, 16384},
    {L"Height", 768, 480, 16384}, {L"RefreshRate", 85, 1, 1000}, {L"Wide", 0, 0, 1},
};

// Character and profile round trips read from the scratch "in" folder and write into "out". The
// byte-for-byte test removes both after each fixture.
class SaveCompatibility : public SaveFolderTest {
protected:
    // Copies a fixture into the scratch folder; its path there.
    fs::path Install(const std::string& fixture, const std::string& relative) {
        const fs::path to = File(relative);
        fs::create_directories(to.parent_path());
        // With overwrite_existing, a file left in place by an earlier step does not make the copy
        // throw.
        fs::copy_file(kSavedFixtures / fixture, to, fs::copy_options::overwrite_existing);
        return to;
    }

    // The game's loader, then its writer into a folder of its own; the bytes written.
    std::string CharacterRoundTrip(const std::string& fixture) {
        // Every character fixture is installed under the same name, so the written file's path is
        // known whatever the fixture is called.
        const fs::path in = Install(fixture, "in/VelmoSaves/Player.vlm");
        fs::create_directories(File("out"));
        CPersonage p(nullptr, nullptr);
        // This is an EXPECT rather than an ASSERT, so a failed load still goes on to write and
        // compare. The difference report then shows where the bytes part.
        EXPECT_EQ(p.LoadFromFile(qelcore::ToWide(in), CityWayPoints()), 1) << fixture;
        // The bytes are read back from out/VelmoSaves/Player.vlm, so this relies on SaveFilePath
        // placing the file under VelmoSaves of the folder it is given.
        EXPECT_EQ(p.SaveToFile(CPersonage::SaveFilePath(L"Player", qelcore::ToWide(File("out")))), 1) << fixture;
        return ReadAll(File("out/VelmoSaves/Player.vlm"));
    }

    // The profile list reads the Users folder as at start; one user is written anew elsewhere.
    std::string ProfileRoundTrip(const std::string& fixture) {
        // Only the file name is kept, so first-day/Users/Ann.dat lands as in/Users/Ann.dat.
        Install(fixture, "in/Users/" + fs::path(fixture).filename().string());
        SUserRecord user;
        {
            // The reader's scope ends before the writer is made; the record survives because GetAt
            // copies it into user.
            CUserList listed(qelcore::ToWide(File("in")));
            listed.LoadAll();
            EXPECT_EQ(listed.Count(), 1u) << fixture;
            listed.GetAt(0, user);
        }
        {
            // The writer targets a separate folder and chooses the file name itself. The test
            // therefore lists out/Users rather than guessing the name, and the fixture is never
            // overwritten.
            const CUserList writer(qelcore::ToWide(File("out")));
            EXPECT_TRUE(writer.WriteUserFile(user)) << fixture;
        }
        std::vector<fs::path> written;
        if (fs::is_directory(File("out/Users")))
            for (const auto& e : fs::directory_iterator(File("out/Users"))) written.push_back(e.path());
        EXPECT_EQ(written.size(), 1u) << fixture;
        // If nothing was written, an empty text is compared, so the report shows the whole file as
        // missing.
        return written.empty() ? std::string() : ReadAll(written.front());
    }

    // Every setting the game reads at start, then written back as the game writes them on its way out.
    std::string SettingsRoundTrip(const std::string& fixture) {
        // Unlike the other kinds, settings are written back into the same installed file they were
        // read from.
        const std::wstring ini = qelcore::ToWide(Install(fixture, "game.ini"));
        std::vector<SIniValue> video;
        for (const SVideoSetting& v : kVideoSettings)
            video.push_back(SIniValue::Int(v.key, IniReadSetting(ini, L"Video", v.key, v.def, v.low, v.high)));
        std::vector<SIniValue> game;
        // The three volumes share a default of 0.5 and a range of [0, 1]; the keys are spelled as
        // they stand.
        for (const wchar_t* key : {L"SoundVolume", L"MusikVolume", L"EffectVolume"})
            game.push_back(SIniValue::Float(key, IniReadSetting(ini, L"Game", key, 0.5f, 0.0f, 1.0f)));
        // PlayerName is read as a string, with an empty default.
        game.push_back({L"PlayerName", IniReadString(ini, L"Game", L"PlayerName", L"")});
        EXPECT_TRUE(IniWriteValues(ini, L"Video", video)) << fixture;
        EXPECT_TRUE(IniWriteValues(ini, L"Game", game)) << fixture;
        // The whole file is read back only after both sections have been written.
        return ReadAll(qelcore::FromWide(ini));
    }

    std::string RoundTrip(const SSavedFile& saved) {
        switch (saved.kind) {
        case ESavedKind::Character: return CharacterRoundTrip(saved.file);
        case ESavedKind::Profile: return ProfileRoundTrip(saved.file);
        case ESavedKind::Settings: return SettingsRoundTrip(saved.file);
        }
        // This is reached only for a kind outside the enum.
        return {};
    }
};

TEST_F(SaveCompatibility, EveryKeptFileIsWrittenBackByteForByte) {
    // Every character load is given this count, so a map that fails to load stops the test here
    // instead of failing each character fixture.
    ASSERT_GT(CityWayPoints(), 0) << "DataLoc/Maps/city.map did not load";
    for (const SSavedFile& saved : kSavedFiles) {
        SCOPED_TRACE(saved.file);
        const std::string expected = ReadAll(kSavedFixtures / saved.file);
        // An empty read means a missing or empty fixture. In either case, comparing would be
        // meaningless.
        ASSERT_FALSE(expected.empty()) << "missing fixture " << saved.file;
        // The report is compared with "", so a failure prints where the first difference lies.
        EXPECT_EQ(FirstDifference(expected, RoundTrip(saved), saved.kind), "");
        // The in and out folders are cleared so that the next fixture starts empty.
        // ProfileRoundTrip expects exactly one file in out/Users.
        fs::remove_all(File("in"));
        fs::remove_all(File("out"));
    }
}

// The first days' save still reads as that day: the loader finds each value where it was written.
TEST_F(SaveCompatibility, TheFirstDaysSaveReadsAsAnnsSecondMorning) {
    CPersonage ann(nullptr, nullptr);
    // The fixture is loaded where it lies, with no copy, since this test only reads it.
    ASSERT_EQ(ann.LoadFromFile(qelcore::ToWide(kSavedFixtures / "first-day/VelmoSaves/Ann.vlm"), CityWayPoints()), 1);
    const SPersonageData& d = ann.Data();
    // The name is read from the fixed UTF-16 array, bounded by its element count.
    EXPECT_EQ(qelcore::ReadUtf16Field(d.name, std::size(d.name)), L"Ann");
    EXPECT_EQ(d.money, 15 - 8 + 12) << "the start money, the pizza, one janitor's shift";
    EXPECT_EQ(d.livedDays, 2);
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(d.currentJob, 0);
    EXPECT_EQ(d.homeType, 1);
    EXPECT_EQ(d.tutorialStep, 17);

    SUserRecord profile;
    // Here the profile file is read directly rather than through CUserList's folder scan.
    ASSERT_TRUE(LoadUserFile(qelcore::ToWide(kSavedFixtures / "first-day/Users/Ann.dat"), profile));
    EXPECT_EQ(profile.name, L"Ann");
    const std::wstring ini = qelcore::ToWide(kSavedFixtures / "first-day/game.ini");
    EXPECT_EQ(IniReadString(ini, L"Game", L"PlayerName", L""), L"Ann");
}

// Every field lies where earlier builds saved it, and a field added to the
// record without a line here would be reported as "no field".
TEST(SaveCompatibilityFields, EveryFieldLiesWhereEarlierSavesHoldIt) {
    // next holds the end of the previous field, starting at the front of the record.
    size_t next = 0;
    for (const SSavedField& f : kSavedFields) {
        EXPECT_EQ(f.offset, f.pinned) << f.name << " has moved";
        // Together with the pinned check, this catches padding or a gap between fields, and also a
        // field of the record left out of the table.
        EXPECT_EQ(f.offset, next) << f.name << " does not follow the field before it";
        next = f.offset + f.size;
    }
    // The last field must end at the record size, so a field appended at the end without a line
    // here fails.
    EXPECT_EQ(next, kPersonageDataSize);
    EXPECT_EQ(SavedFieldAt(0x698), "money (0x00698) byte 0");
    // Entry 101 of a table with 56-byte entries and 100 per row gives row 1, column 1, and byte 5.
    EXPECT_EQ(SavedFieldAt(0x62DC + 56 * 101 + 5), "ownedClothes[1][1] (0x062DC) byte 5");
    EXPECT_EQ(SavedFieldAt(kPersonageDataSize + 9), "walk path word 2");
}

} // namespace
