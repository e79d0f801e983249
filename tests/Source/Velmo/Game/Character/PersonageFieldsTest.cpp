// SPDX-License-Identifier: GPL-3.0-or-later
// Every named accessor reaches the record word its users agreed on, and a bad
// index never writes into the record.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>

#include "PersonageFields.h"
#include "qelcore/Log.h"

namespace {

using Reach = const void* (*)(CPersonageFields& f);

// One row of the field map: a label for failure messages, a function returning the address the
// accessor reaches, and the expected byte offset in SPersonageData.
struct SFieldAt {
    const char* name;
    Reach reach;
    size_t offset;
};

// Indexed rows give the offset as table start plus index times entry size, so the stride is
// checked too. Trophy 27 at +108, place type 4 at +16 and job 99 at +396 mean 4-byte entries.
// Yacht 2 at +104 and aircraft 99 at 52 × 99 mean 52-byte vehicle records, and home slot 499 at 40
// × 499 means 40-byte home records. Visit state 1 sits at its table's start and type 28 at +108,
// so that table begins at type 1.
const SFieldAt kMap[] = {
    {"home button book", [](CPersonageFields& f) -> const void* { return &f.HomeButton(EHomeButton::Book); }, 0x1E0},
    {"home button eat", [](CPersonageFields& f) -> const void* { return &f.HomeButton(EHomeButton::Eat); }, 0x1E8},
    {"home button rest", [](CPersonageFields& f) -> const void* { return &f.HomeButton(EHomeButton::Rest); }, 0x1EC},
    {"home button wear", [](CPersonageFields& f) -> const void* { return &f.HomeButton(EHomeButton::Wear); }, 0x1F0},
    {"home button exit", [](CPersonageFields& f) -> const void* { return &f.HomeButton(EHomeButton::Exit); }, 0x1F8},
    {"tutorial gate 0", [](CPersonageFields& f) -> const void* { return &f.TutorialGate(0); }, 0x1FC},
    {"tutorial gate 2", [](CPersonageFields& f) -> const void* { return &f.TutorialGate(2); }, 0x204},
    {"social network button", [](CPersonageFields& f) -> const void* { return &f.SocialNetworkButton(); }, 0x208},
    {"news seen", [](CPersonageFields& f) -> const void* { return &f.NewsSeen(); }, 0x4},
    {"game over", [](CPersonageFields& f) -> const void* { return &f.GameOver(); }, 0x8},
    {"in-place marker", [](CPersonageFields& f) -> const void* { return &f.InPlaceMarker(); }, 0x688},
    {"went home once", [](CPersonageFields& f) -> const void* { return &f.WentHomeOnce(); }, 0x14664},
    {"tutorial prompt 1", [](CPersonageFields& f) -> const void* { return &f.TutorialPrompt(1); }, 0x1466C},
    {"highlight of type 4", [](CPersonageFields& f) -> const void* { return &f.PlaceHighlight(4); }, 0x78 + 16},
    {"open of type 17", [](CPersonageFields& f) -> const void* { return &f.PlaceOpen(17); }, 0xF0 + 68},
    {"shown mark of type 28", [](CPersonageFields& f) -> const void* { return &f.PlaceShown(28); }, 0x168 + 112},
    {"visit state of type 1", [](CPersonageFields& f) -> const void* { return &f.VisitState(1); }, 0x5D60},
    {"visit state of type 28", [](CPersonageFields& f) -> const void* { return &f.VisitState(28); }, 0x5D60 + 108},
    {"second UFO flown", [](CPersonageFields& f) -> const void* { return &f.UfoFlown(1); }, 0x62CC},
    {"first UFO countdown", [](CPersonageFields& f) -> const void* { return &f.UfoCountdown(0); }, 0x62D0},
    {"click block", [](CPersonageFields& f) -> const void* { return &f.ClickBlockTime(); }, 0x6BC},
    {"body type code", [](CPersonageFields& f) -> const void* { return &f.BodyTypeCode(); }, 0x218},
    {"shoe form", [](CPersonageFields& f) -> const void* { return &f.ShoeForm(); }, 0x21C},
    {"sparkle of slot 36", [](CPersonageFields& f) -> const void* { return &f.SparkleMark(36); }, 0x196C8},
    {"fridge model", [](CPersonageFields& f) -> const void* { return &f.FridgeModel(); }, 0x10F5C},
    {"money on clothes", [](CPersonageFields& f) -> const void* { return &f.MoneySpentOnClothes(); }, 0x5D4C},
    {"completed college courses", [](CPersonageFields& f) -> const void* { return &f.CompletedCollegeCourses(); }, 0x5D50},
    {"circus visits", [](CPersonageFields& f) -> const void* { return &f.CircusVisits(); }, 0x61B8},
    {"gallery visits", [](CPersonageFields& f) -> const void* { return &f.GalleryVisits(); }, 0x61C0},
    {"career chapter", [](CPersonageFields& f) -> const void* { return &f.CareerChapter(); }, 0x5C88},
    {"science ending", [](CPersonageFields& f) -> const void* { return &f.CareerEnding(ECareer::Science); }, 0x5C80},
    {"job place type", [](CPersonageFields& f) -> const void* { return &f.JobPlaceType(); }, 0x4C90},
    {"job experience 99", [](CPersonageFields& f) -> const void* { return &f.JobExperience(99); }, 0x4640 + 396},
    {"college classes 3", [](CPersonageFields& f) -> const void* { return &f.CourseClasses(ECourseKind::College, 3); }, 0x47D0 + 12},
    {"university classes 0", [](CPersonageFields& f) -> const void* { return &f.CourseClasses(ECourseKind::University, 0); }, 0x4960},
    {"sport classes 1", [](CPersonageFields& f) -> const void* { return &f.CourseClasses(ECourseKind::Sport, 1); }, 0x4AF4},
    {"dish value 4", [](CPersonageFields& f) -> const void* { return &f.DishValue(4); }, 0x4574 + 16},
    {"trophy 27", [](CPersonageFields& f) -> const void* { return &f.Trophy(27); }, 0x6E0 + 108},
    {"days allowed level 20", [](CPersonageFields& f) -> const void* { return &f.LevelDaysAllowed(20); }, 0x118B8 + 80},
    {"yacht 2", [](CPersonageFields& f) -> const void* { return &f.Vehicle(EVehicleKind::Yacht, 2); }, 0x1CC8 + 104},
    {"aircraft 99", [](CPersonageFields& f) -> const void* { return &f.Vehicle(EVehicleKind::Aircraft, 99); }, 0x3118 + 52 * 99},
    {"home slot 499", [](CPersonageFields& f) -> const void* { return &f.HomeStuff(499); }, 0xBA5C + 40 * 499},
    {"kitchen slot 44", [](CPersonageFields& f) -> const void* { return &f.KitchenStuff(44); }, 0x10F5C},
    {"cinema visits", [](CPersonageFields& f) -> const void* { return &f.CinemaVisits(); }, 0x61BC},
    {"night-club visits", [](CPersonageFields& f) -> const void* { return &f.NightClubVisits(); }, 0x61D8},
    {"liner trips", [](CPersonageFields& f) -> const void* { return &f.LinerTrips(); }, 0xF0},
    {"sea outings", [](CPersonageFields& f) -> const void* { return &f.SeaOutings(); }, 0xF0 + 116},
    {"completed sport courses", [](CPersonageFields& f) -> const void* { return &f.CompletedSportCourses(); }, 0x210},
    {"tutorial prompt 0", [](CPersonageFields& f) -> const void* { return &f.TutorialPrompt(0); }, 0x14668},
    {"new locations", [](CPersonageFields& f) -> const void* { return &f.NewLocations(); }, 0x61C4},
    {"distinct visits", [](CPersonageFields& f) -> const void* { return &f.DistinctVisits(); }, 0x5D5C},
    {"restaurant visits", [](CPersonageFields& f) -> const void* { return &f.RestaurantVisits(); }, 0x61CC},
    {"appliances bought", [](CPersonageFields& f) -> const void* { return &f.AppliancesBought(); }, 0x61D0},
    {"pets bought", [](CPersonageFields& f) -> const void* { return &f.PetsBought(); }, 0x61D4},
    {"sofa owned", [](CPersonageFields& f) -> const void* { return &f.SofaOwned(); }, 0x5D54},
    {"cabinet owned", [](CPersonageFields& f) -> const void* { return &f.CabinetOwned(); }, 0x5D58},
    {"shoes slot 1", [](CPersonageFields& f) -> const void* { return &f.OwnedClothes(104, 1); }, 0x62DC + 56 * 301},
};

} // namespace

// The offset is the accessor's address minus the record's start, so an accessor that returns
// anything outside this record fails the comparison.
TEST(PersonageFieldMap, NamedAccessorsReachTheirOffsets) {
    // The record is on the heap because the map places fields past 0x196C8 bytes, which is over
    // 100 KB.
    auto data = std::make_unique<SPersonageData>();
    CPersonageFields fields(*data);
    const char* base = reinterpret_cast<const char*>(data.get());
    for (const SFieldAt& f : kMap)
        EXPECT_EQ(static_cast<size_t>(static_cast<const char*>(f.reach(fields)) - base), f.offset) << f.name;
}

// Two meanings in one word overwrite each other; only the fridge model is
// meant to be the kitchen record it lives in.
TEST(PersonageFieldMap, NoTwoMeaningsShareAWord) {
    auto data = std::make_unique<SPersonageData>();
    CPersonageFields fields(*data);
    // Maps each reached address to the first row's name, so a clash can report both names.
    std::map<const void*, const char*> seen;
    for (const SFieldAt& f : kMap) {
        // Kitchen slot 44 and the fridge model are both mapped at 0x10F5C. This is the one
        // expected overlap, so only that row is left out.
        if (std::strcmp(f.name, "kitchen slot 44") == 0) continue;
        // emplace leaves the map unchanged and returns false when the address is already present;
        // the iterator then names the earlier row.
        const auto [it, fresh] = seen.emplace(f.reach(fields), f.name);
        EXPECT_TRUE(fresh) << f.name << " shares its word with " << it->second;
    }
}

namespace {

using Spoil = void (*)(CPersonageFields& f);
// A write through an out-of-range index, with a label for failure messages.
struct SBadIndex {
    const char* what;
    Spoil write;
};

// Where the map above bounds a table, these indices sit just outside it: job 99 is valid but 100
// is not, home slot 499 but not 500, visit state 1 but not 0, tutorial gate 2 but not 3, and place
// type 28 but not 29.
const SBadIndex kBadIndices[] = {
    {"job 100", [](CPersonageFields& f) { f.JobExperience(100) = 50.0f; }},
    {"job -1", [](CPersonageFields& f) { f.JobExperience(-1) = 50.0f; }},
    {"college course 100", [](CPersonageFields& f) { f.CourseClasses(ECourseKind::College, 100) += 1; }},
    {"sport class -1", [](CPersonageFields& f) { f.CourseClasses(ECourseKind::Sport, -1) += 1; }},
    {"dish 50", [](CPersonageFields& f) { f.DishValue(50) = 1; }},
    {"car 100", [](CPersonageFields& f) { f.Vehicle(EVehicleKind::Car, 100).owned = 1; }},
    {"aircraft -3", [](CPersonageFields& f) { f.Vehicle(EVehicleKind::Aircraft, -3).colors[0] = 0.5f; }},
    {"home slot 500", [](CPersonageFields& f) { f.HomeStuff(500).itemId = 1001; }},
    {"kitchen slot 100", [](CPersonageFields& f) { f.KitchenStuff(100).itemId = 1001; }},
    {"place type 0", [](CPersonageFields& f) { f.PlaceOpen(0) = 1; }},
    {"place type 29", [](CPersonageFields& f) { f.PlaceHighlight(29) = 1; }},
    {"visit state 0", [](CPersonageFields& f) { f.VisitState(0) = 10; }},
    {"sparkle slot 33", [](CPersonageFields& f) { f.SparkleMark(33) = 1; }},
    {"gate 11", [](CPersonageFields& f) { f.GateWord(11) = 1; }},
    {"tutorial gate 3", [](CPersonageFields& f) { f.TutorialGate(3) = 1; }},
    {"level 21", [](CPersonageFields& f) { f.LevelDaysUsed(21) += 1; }},
    {"clothes category 105", [](CPersonageFields& f) { f.OwnedClothes(105, 0).itemId = 7; }},
    {"clothes slot 100", [](CPersonageFields& f) { f.OwnedClothes(101, 100).itemId = 7; }},
};

} // namespace

TEST(PersonageFieldMap, BadIndicesAreLoggedAndWriteNothing) {
    auto data = std::make_unique<SPersonageData>();
    // Filling the record with 0x11 makes every byte nonzero, so any of the writes below changes
    // bytes and memcmp catches it.
    std::memset(static_cast<void*>(data.get()), 0x11, sizeof(SPersonageData));
    // A byte-for-byte copy taken before any bad write, to compare against after each case.
    auto before = std::make_unique<SPersonageData>(*data);
    CPersonageFields fields(*data);
    for (const SBadIndex& c : kBadIndices) {
        // The log size is taken before each case, so each case must add at least one entry of its
        // own.
        const size_t errors = qelcore::GetLogEntries().size();
        c.write(fields);
        EXPECT_EQ(std::memcmp(data.get(), before.get(), sizeof(SPersonageData)), 0) << c.what;
        // ASSERT rather than EXPECT, so back() is never read when no entry was added.
        ASSERT_GT(qelcore::GetLogEntries().size(), errors) << c.what;
        EXPECT_EQ(qelcore::GetLogEntries().back().level, qelcore::LogLevel::Error) << c.what;
    }
    // A later bad read does not see the value an earlier bad write left behind.
    fields.JobExperience(100) = 70.0f;
    // After 70 is written through job 100, a read through job -5 must give 0 and HomeStuff(-1) an
    // itemId of -1, so out-of-range accesses do not pass values between calls.
    EXPECT_EQ(fields.JobExperience(-5), 0.0f);
    EXPECT_EQ(fields.HomeStuff(-1).itemId, -1);
}

TEST(PersonageFieldMap, TurningTheTutorialOffOpensEveryGateAndNothingElse) {
    auto data = std::make_unique<SPersonageData>();
    // Zeroing makes every neighbouring field 0, so any stray write beyond the gates shows up.
    std::memset(static_cast<void*>(data.get()), 0, sizeof(SPersonageData));
    // The tutorial starts at step 4, and OpenAllGates is expected to move it to 20.
    data->tutorialStep = 4;
    CPersonageFields fields(*data);
    fields.OpenAllGates();
    // Checks every gate word from 0 to kGateWords − 1.
    for (int i = 0; i < CPersonageFields::kGateWords; ++i) EXPECT_EQ(fields.GateWord(i), 1) << i;
    EXPECT_EQ(data->tutorialStep, 20);
    // Neither the place tables before the gates nor the gender after them moved.
    EXPECT_EQ(data->placeTutorial[29], 0);
    EXPECT_EQ(data->reserved210, 0);
    EXPECT_EQ(data->gender, 0);
}

TEST(PersonageFieldMap, FridgeSlotsFollowTheModel) {
    auto data = std::make_unique<SPersonageData>();
    CPersonageFields fields(*data);
    // Models 5001 to 5003 each select one fridge array and its length. The unknown 5004 and the
    // negative −1 are expected to give null and a count of 0.
    struct { int32_t model; const int32_t* slots; int count; } cases[] = {
        {5001, data->fridge4, 4}, {5002, data->fridge8, 8}, {5003, data->fridge15, 15}, {5004, nullptr, 0}, {-1, nullptr, 0}};
    for (const auto& c : cases) {
        // The count starts at −1, so the test also sees that FridgeSlots writes the count when it
        // returns null.
        int count = -1;
        EXPECT_EQ(fields.FridgeSlots(c.model, &count), c.slots) << c.model;
        EXPECT_EQ(count, c.count) << c.model;
    }
}
