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

// Fixtures are read in place from the source tree. Each round trip first copies the one it needs
// into the test's scratch folder, so a writer only ever writes to that copy.
const fs::path kSavedFixtures = fs::path(RW_SOURCE_DIR) / "tests/data/saves";

// Chooses which round trip a kept file goes through and how FirstDifference reports a mismatch: by
// record field, by raw bytes around it, or by text line.
enum class ESavedKind { Character, Profile, Settings };

struct SSavedFile {
    // May hold subfolders, as the first-day files do; it is joined to kSavedFixtures both to read
    // the expected bytes and to install the copy.
    const char* file;   // under tests/data/saves
    ESavedKind kind;
};

// Each entry is compared on its own by EveryKeptFileIsWrittenBackByteForByte; the three first-day
// files are also read for their values by the test after it.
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

// Where each field of the record lies, to name the one a difference falls in.
struct SSavedField {
    // The member's name as written in the macro argument, printed as it stands in reports.
    const char* name;
    // The member's byte offset inside SPersonageData, used directly as the offset of the same
    // bytes in the save file.
    size_t offset;
    // Whole size in bytes, every array dimension included.
    size_t size;
    size_t elementSize;   // one entry of a table (the whole field when it is none)
    size_t columns;       // entries of a row of a two-dimensional table; 0 otherwise
};

// Builds an entry from the member alone: remove_all_extents strips every array dimension to give
// one entry's size, and extent_v with index 1 gives the second dimension's length, which is 0 for
// a scalar or a one-dimensional array. A scalar thus gets elementSize equal to size.
#define RW_SAVED_FIELD(f)                                                                                    \
    SSavedField {                                                                                            \
        #f, offsetof(SPersonageData, f), sizeof(SPersonageData::f),                                         \
            sizeof(std::remove_all_extents_t<decltype(SPersonageData::f)>),                                 \
            std::extent_v<decltype(SPersonageData::f), 1>                                                    \
    }

// The members must appear in record order with no gap or overlap, because SavedFieldAt returns the
// first entry whose range holds an offset; NameEveryByteOfTheRecordOnce checks that the chain runs
// from 0 to kPersonageDataSize.
const SSavedField kSavedFields[] = {
    RW_SAVED_FIELD(signature), RW_SAVED_FIELD(gameStarted), RW_SAVED_FIELD(gameFinished), RW_SAVED_FIELD(fridge4),
    RW_SAVED_FIELD(fridge8), RW_SAVED_FIELD(fridge15), RW_SAVED_FIELD(placeHighlight), RW_SAVED_FIELD(placeOpen),
    RW_SAVED_FIELD(placeTutorial), RW_SAVED_FIELD(daySwitches), RW_SAVED_FIELD(switch1F8),
    RW_SAVED_FIELD(switches1FC), RW_SAVED_FIELD(tutorialStep), RW_SAVED_FIELD(reserved210), RW_SAVED_FIELD(gender),
    RW_SAVED_FIELD(lookId), RW_SAVED_FIELD(lookField), RW_SAVED_FIELD(lookParts), RW_SAVED_FIELD(bodyColors),
    RW_SAVED_FIELD(name), RW_SAVED_FIELD(dayState), RW_SAVED_FIELD(walkReserved), RW_SAVED_FIELD(currentWayPoint),
    RW_SAVED_FIELD(pathCount), RW_SAVED_FIELD(totalEarned), RW_SAVED_FIELD(money), RW_SAVED_FIELD(reserved69C),
    RW_SAVED_FIELD(homeSwitch), RW_SAVED_FIELD(homeWalkSpeed), RW_SAVED_FIELD(walkProgress), RW_SAVED_FIELD(walkPos),
    RW_SAVED_FIELD(endlessDay), RW_SAVED_FIELD(expert), RW_SAVED_FIELD(morningTimer), RW_SAVED_FIELD(dayTimeLeft),
    RW_SAVED_FIELD(happiness), RW_SAVED_FIELD(fatigue), RW_SAVED_FIELD(satiety), RW_SAVED_FIELD(intelligence),
    RW_SAVED_FIELD(practicality), RW_SAVED_FIELD(charm), RW_SAVED_FIELD(charmBonus), RW_SAVED_FIELD(trophies),
    RW_SAVED_FIELD(daysCounter), RW_SAVED_FIELD(wellFedDays), RW_SAVED_FIELD(cars), RW_SAVED_FIELD(yachts),
    RW_SAVED_FIELD(aircraft), RW_SAVED_FIELD(vehicleId), RW_SAVED_FIELD(walkSpeed), RW_SAVED_FIELD(walkSatietyRate),
    RW_SAVED_FIELD(dishValues), RW_SAVED_FIELD(nightProgress), RW_SAVED_FIELD(jobExperience),
    RW_SAVED_FIELD(collegeClasses), RW_SAVED_FIELD(universityClasses), RW_SAVED_FIELD(sportClasses),
    RW_SAVED_FIELD(homeType), RW_SAVED_FIELD(jobLossOfTime), RW_SAVED_FIELD(jobHappiness), RW_SAVED_FIELD(currentJob),
    RW_SAVED_FIELD(jobSlots), RW_SAVED_FIELD(flags), RW_SAVED_FIELD(jobRequirement), RW_SAVED_FIELD(jobWage),
    RW_SAVED_FIELD(loan), RW_SAVED_FIELD(deposit), RW_SAVED_FIELD(loanRate), RW_SAVED_FIELD(depositRate),
    RW_SAVED_FIELD(depositCarry), RW_SAVED_FIELD(loanCarry), RW_SAVED_FIELD(loanInstalment),
    RW_SAVED_FIELD(depositIncomeTotal), RW_SAVED_FIELD(loanLossTotal), RW_SAVED_FIELD(careerEndings),
    RW_SAVED_FIELD(level), RW_SAVED_FIELD(careerChapters), RW_SAVED_FIELD(careerCards),
    RW_SAVED_FIELD(careerCardValuesA), RW_SAVED_FIELD(careerCardValuesB), RW_SAVED_FIELD(taskBar),
    RW_SAVED_FIELD(moneySpentOnFood), RW_SAVED_FIELD(goodsCounters), RW_SAVED_FIELD(placeStates),
    RW_SAVED_FIELD(jobName), RW_SAVED_FIELD(visitCounters), RW_SAVED_FIELD(livedDays), RW_SAVED_FIELD(playedTime),
    RW_SAVED_FIELD(dayLength), RW_SAVED_FIELD(lookColors), RW_SAVED_FIELD(mapEventsDone),
    RW_SAVED_FIELD(mapEventTimer), RW_SAVED_FIELD(kitchenFoodCount), RW_SAVED_FIELD(ownedClothes),
    RW_SAVED_FIELD(homeStuff), RW_SAVED_FIELD(kitchenStuff), RW_SAVED_FIELD(wornMarks), RW_SAVED_FIELD(pending),
    RW_SAVED_FIELD(levelDaysUsed), RW_SAVED_FIELD(levelDaysAllowed), RW_SAVED_FIELD(winStreak),
    RW_SAVED_FIELD(keepStreak), RW_SAVED_FIELD(OwnedItems), RW_SAVED_FIELD(homeMarks), RW_SAVED_FIELD(feed),
    RW_SAVED_FIELD(petValues),
};

#undef RW_SAVED_FIELD

// Pads to at least five upper-case hex digits, so 0x698 prints as 0x00698 and 0x62DC as 0x062DC,
// which is the form the field test expects.
std::string Hex(size_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%05zX", value);
    return text;
}

// The field (and table entry) of the save file at a byte offset; the walk path follows the record.
std::string SavedFieldAt(size_t offset) {
    // Bytes past the record are the walk path, counted in 4-byte words: kPersonageDataSize + 9
    // falls in word 9 / 4 = 2.
    if (offset >= kPersonageDataSize)
        return "walk path word " + std::to_string((offset - kPersonageDataSize) / 4);
    for (const SSavedField& f : kSavedFields) {
        // Skips each field whose half-open range [offset, offset + size) does not hold the byte.
        if (offset < f.offset || offset >= f.offset + f.size) continue;
        std::string where = f.name;
        // The index of the entry holding the byte, counted across all rows. For a scalar,
        // elementSize equals size, so the index is always 0.
        const size_t entry = (offset - f.offset) / f.elementSize;
        // A two-dimensional table splits the entry into row and column. For example, 56 * 101 + 5
        // bytes into ownedClothes is entry 101 with 56-byte entries, and row 1, column 1 with 100
        // entries a row, as the field test expects. A one-dimensional table gets one index, a
        // scalar none.
        if (f.columns) where += "[" + std::to_string(entry / f.columns) + "][" + std::to_string(entry % f.columns) + "]";
        else if (f.size > f.elementSize) where += "[" + std::to_string(entry) + "]";
        // Ends with the field's start offset and the byte within its entry: (56 * 101 + 5) % 56 =
        // 5 in the example above.
        return where + " (" + Hex(f.offset) + ") byte " + std::to_string((offset - f.offset) % f.elementSize);
    }
    // Reached only if the table leaves a gap somewhere before kPersonageDataSize.
    return "no field";
}

// A few bytes either side of an offset, as hex.
std::string BytesAround(const std::string& bytes, size_t offset) {
    std::string text;
    // The window runs from 8 bytes before the offset, clamped at 0, to 8 bytes after it, clamped
    // at the string's end. An offset past the end of a shorter string prints only whatever of its
    // tail falls within 8 bytes.
    const size_t from = offset < 8 ? 0 : offset - 8;
    for (size_t i = from; i < std::min(bytes.size(), offset + 8); ++i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, i == offset ? "[%02X]" : "%02X", static_cast<unsigned char>(bytes[i]));
        text += byte;
        text += ' ';
    }
    return text;
}

// The line of a text holding an offset, numbered from 1.
std::string LineAt(const std::string& text, size_t offset) {
    // Clamps the offset, so a difference past the end of a shorter text lands on that text's last
    // line.
    offset = std::min(offset, text.size());
    // Searches back from the byte before the offset, so a newline at the offset itself ends the
    // line shown rather than starting the next one.
    const size_t begin = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const size_t from = begin == std::string::npos || offset == 0 ? 0 : begin + 1;
    // find gives npos for a last line without a newline; the min turns that into the end of the
    // text.
    const size_t to = std::min(text.find('\n', from), text.size());
    const size_t number = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + from, '\n'));
    return "line " + std::to_string(number) + " \"" + text.substr(from, to - from) + "\"";
}

// Empty when the bytes agree; else where the first difference lies and what is there.
std::string FirstDifference(const std::string& expected, const std::string& written, ESavedKind kind) {
    // Equal bytes give the empty string the test compares against, so a pass prints nothing.
    if (expected == written) return {};
    // The four-iterator mismatch stops at the shorter range. When one file is a prefix of the
    // other, the difference is reported at the shorter one's length, e.g. offset 8 for 8 bytes
    // written against 10 expected.
    const auto [a, b] = std::mismatch(expected.begin(), expected.end(), written.begin(), written.end());
    const size_t at = static_cast<size_t>(a - expected.begin());
    std::string report = "first difference at offset " + Hex(at) + " (" + std::to_string(expected.size()) +
                         " bytes expected, " + std::to_string(written.size()) + " written): ";
    switch (kind) {
    case ESavedKind::Character: return report + SavedFieldAt(at);
    case ESavedKind::Profile:
        return report + "expected " + BytesAround(expected, at) + "/ written " + BytesAround(written, at);
    case ESavedKind::Settings:
        return report + "expected " + LineAt(expected, at) + ", written " + LineAt(written, at);
    }
    // Reached only for a value outside the three kinds.
    return report;
}

// The shipped city's way points, as many as the game checks a save's walk against.
int CityWayPoints() {
    // Loads the map on the first call only and keeps the count for the rest of the run. A map that
    // fails to load gives 0, which the first test checks before comparing anything.
    static const int count = [] {
        CWayGraph graph;
        const fs::path map = fs::path(RW_SOURCE_DIR) / "DataLoc/Maps/city.map";
        return graph.Load(qelcore::ToWide(map), 0, nullptr) ? graph.Count() : 0;
    }();
    return count;
}

// Passes each kind of kept file through the game's own reader and writer inside SaveFolderTest's
// scratch folder, and returns the bytes the writer produced.
class SaveCompatibility : public SaveFolderTest {
protected:
    // Copies a fixture into the scratch folder; its path there.
    fs::path Install(const std::string& fixture, const std::string& relative) {
        // Creates any subfolders in the relative path, and replaces a copy left behind by an
        // earlier fixture.
        const fs::path to = File(relative);
        fs::create_directories(to.parent_path());
        fs::copy_file(kSavedFixtures / fixture, to, fs::copy_options::overwrite_existing);
        return to;
    }

    // The game's loader, then its writer into a folder of its own; the bytes written.
    std::string CharacterRoundTrip(const std::string& fixture) {
        // Installed under the name Player whatever the fixture is called, so the path of the
        // written file is known in advance.
        const fs::path in = Install(fixture, "in/VelmoSaves/Player.vlm");
        // A separate out folder keeps the written file apart from the one just read; SaveFilePath
        // puts it under out/VelmoSaves, where it is read back.
        fs::create_directories(File("out"));
        CPersonage p(nullptr, nullptr);
        // EXPECT rather than ASSERT, so a failed load or save still returns whatever was written
        // and the byte comparison can name the spot.
        EXPECT_EQ(p.LoadFromFile(qelcore::ToWide(in), CityWayPoints()), 1) << fixture;
        EXPECT_EQ(p.SaveToFile(CPersonage::SaveFilePath(L"Player", qelcore::ToWide(File("out")))), 1) << fixture;
        return ReadAll(File("out/VelmoSaves/Player.vlm"));
    }

    // The profile list reads the Users folder as at start; one user is written anew elsewhere.
    std::string ProfileRoundTrip(const std::string& fixture) {
        Install(fixture, "in/Users/" + fs::path(fixture).filename().string());
        SUserRecord user;
        {
            // The list is scoped so it is gone before the writer runs; GetAt first copies the
            // single user it found into the record.
            CUserList listed(qelcore::ToWide(File("in")));
            listed.LoadAll();
            EXPECT_EQ(listed.Count(), 1u) << fixture;
            listed.GetAt(0, user);
        }
        {
            // A second list on the out folder only writes. The name it gives the file is not
            // assumed, so out/Users is scanned instead.
            const CUserList writer(qelcore::ToWide(File("out")));
            EXPECT_TRUE(writer.WriteUserFile(user)) << fixture;
        }
        std::vector<fs::path> written;
        if (fs::is_directory(File("out/Users")))
            for (const auto& e : fs::directory_iterator(File("out/Users"))) written.push_back(e.path());
        EXPECT_EQ(written.size(), 1u) << fixture;
        // With nothing written, the empty string differs from the fixture at offset 0.
        return written.empty() ? std::string() : ReadAll(written.front());
    }

    // Every setting the game reads at start, then written back as the game writes them on its way out.
    std::string SettingsRoundTrip(const std::string& fixture) {
        // The copy is read and written in place as game.ini, so every line the writers leave alone
        // must also come back unchanged.
        const std::wstring ini = qelcore::ToWide(Install(fixture, "game.ini"));
        const wchar_t* videoKeys[] = {L"Antialising", L"FullScreen", L"Width", L"Height", L"RefreshRate", L"Wide"};
        // Defaults and bounds line up index by index with videoKeys. The fixture's values must
        // come back from the read unchanged for the bytes to match.
        const int videoDefaults[] = {0, 1, 1024, 768, 85, 0};
        const int videoLow[] = {0, 0, 640, 480, 1, 0};
        const int videoHigh[] = {16, 1, 16384, 16384, 1000, 1};
        std::vector<SIniValue> video;
        for (size_t i = 0; i < std::size(videoKeys); ++i)
            video.push_back(SIniValue::Int(
                videoKeys[i], IniReadSetting(ini, L"Video", videoKeys[i], videoDefaults[i], videoLow[i], videoHigh[i])));
        std::vector<SIniValue> game;
        // The three volumes are read as floats, with default 0.5 and bounds 0 to 1.
        for (const wchar_t* key : {L"SoundVolume", L"MusikVolume", L"EffectVolume"})
            game.push_back(SIniValue::Float(key, IniReadSetting(ini, L"Game", key, 0.5f, 0.0f, 1.0f)));
        game.push_back({L"PlayerName", IniReadString(ini, L"Game", L"PlayerName", L"")});
        // Video is written before Game, each from the list built above.
        EXPECT_TRUE(IniWriteValues(ini, L"Video", video)) << fixture;
        EXPECT_TRUE(IniWriteValues(ini, L"Game", game)) << fixture;
        return ReadAll(qelcore::FromWide(ini));
    }

    std::string RoundTrip(const SSavedFile& saved) {
        switch (saved.kind) {
        case ESavedKind::Character: return CharacterRoundTrip(saved.file);
        case ESavedKind::Profile: return ProfileRoundTrip(saved.file);
        case ESavedKind::Settings: return SettingsRoundTrip(saved.file);
        }
        return {};
    }
};

TEST_F(SaveCompatibility, EveryKeptFileIsWrittenBackByteForByte) {
    // Without the map, every character load would be checked against 0 way points, so the test
    // stops here with a plain message instead.
    ASSERT_GT(CityWayPoints(), 0) << "DataLoc/Maps/city.map did not load";
    for (const SSavedFile& saved : kSavedFiles) {
        SCOPED_TRACE(saved.file);
        const std::string expected = ReadAll(kSavedFixtures / saved.file);
        // ReadAll gives an empty string when the file cannot be opened, so an empty result means
        // the fixture is missing.
        ASSERT_FALSE(expected.empty()) << "missing fixture " << saved.file;
        EXPECT_EQ(FirstDifference(expected, RoundTrip(saved), saved.kind), "");
        // Clears both folders between files. Otherwise the two profile fixtures would sit together
        // in in/Users and the list would count two users.
        fs::remove_all(File("in"));
        fs::remove_all(File("out"));
    }
}

// The first days' save still reads as that day: the loader finds each value where it was written.
TEST_F(SaveCompatibility, TheFirstDaysSaveReadsAsAnnsSecondMorning) {
    // Loaded straight from the fixture folder, since this test only reads.
    CPersonage ann(nullptr, nullptr);
    ASSERT_EQ(ann.LoadFromFile(qelcore::ToWide(kSavedFixtures / "first-day/VelmoSaves/Ann.vlm"), CityWayPoints()), 1);
    const SPersonageData& d = ann.Data();
    EXPECT_EQ(qelcore::ReadUtf16Field(d.name, std::size(d.name)), L"Ann");
    // 15 - 8 + 12 = 19.
    EXPECT_EQ(d.money, 15 - 8 + 12) << "the start money, the pizza, one janitor's shift";
    EXPECT_EQ(d.livedDays, 2);
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(d.currentJob, 0);
    EXPECT_EQ(d.homeType, 1);
    EXPECT_EQ(d.tutorialStep, 17);

    SUserRecord profile;
    ASSERT_TRUE(LoadUserFile(qelcore::ToWide(kSavedFixtures / "first-day/Users/Ann.dat"), profile));
    EXPECT_EQ(profile.name, L"Ann");
    const std::wstring ini = qelcore::ToWide(kSavedFixtures / "first-day/game.ini");
    EXPECT_EQ(IniReadString(ini, L"Game", L"PlayerName", L""), L"Ann");
}

// A field added to the record without a name here would be reported as "no field".
TEST(SaveCompatibilityFields, NameEveryByteOfTheRecordOnce) {
    // Each field must start where the one before it ended, beginning at 0, so no byte is named
    // twice or left out.
    size_t next = 0;
    for (const SSavedField& f : kSavedFields) {
        EXPECT_EQ(f.offset, next) << f.name << " does not follow the field before it";
        next = f.offset + f.size;
    }
    // The last field must end exactly at the record's size; bytes after that belong to the walk
    // path.
    EXPECT_EQ(next, kPersonageDataSize);
    EXPECT_EQ(SavedFieldAt(0x698), "money (0x00698) byte 0");
    EXPECT_EQ(SavedFieldAt(0x62DC + 56 * 101 + 5), "ownedClothes[1][1] (0x062DC) byte 5");
    // Nine bytes past the record fall in the third 4-byte word, index 2.
    EXPECT_EQ(SavedFieldAt(kPersonageDataSize + 9), "walk path word 2");
}

} // namespace
