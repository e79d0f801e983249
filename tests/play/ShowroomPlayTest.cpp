// SPDX-License-Identifier: GPL-3.0-or-later
// A car bought as a player buys one, on the real program, from saves the
// scripted player kept: the driving course at the college (enrolment and its
// classes) at the start of level 3; and later the showroom, where the car goes
// through the colour window before it is paid for, the one she drove traded
// in. Back on the map, Ctrl+S. The saves say she may drive, and that the car
// is her current one, painted in the colours chosen, and counts for the cars
// trophy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KeptPlayer.h"
#include "PlacesScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "RequirementNames.h"
#include "Velmo.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"

namespace {

bool HasFlag(const SPersonageData& d, const wchar_t* requirement) {
    CRequirementNames::InitRequirementNames();
    const int id = CVelmo::GetRequirementId(requirement);
    return id != 0 && std::count(std::begin(d.flags), std::end(d.flags), id) == 1;
}

// The driving course's place in the college's carousel and its number of classes, as shipped.
struct SCourse {
    int card = -1;
    int cards = 0;
    int classes = 0;
    int cost = 0;
};
SCourse DrivingCourse() {
    SCourse course;
    qelxml::CXmlDocument doc;
    if (!doc.Load(qelcore::Utf8ToWide(std::string(RW_SOURCE_DIR) + "/Data/Velmo/XMLs/Stuff/College.xml"))) return course;
    int card = 0;
    for (const TiXmlElement* e = doc.Root()->FirstChildElement(); e; e = e->NextSiblingElement(), ++card) {
        if (std::string(e->Attribute("SatisfiedReq")) != "DrivingCourses") continue;
        course = {card, 0, std::stoi(e->Attribute("NumOfClasses")), std::stoi(e->Attribute("Cost"))};
    }
    course.cards = card;
    return course;
}

// The showroom's cars in the carousel's order: id, cost and speed.
struct SCar {
    int id = -1;
    int cost = 0;
    float speed = 0.0f;
};
std::vector<SCar> ShowroomCars() {
    std::vector<SCar> cars;
    qelxml::CXmlDocument doc;
    if (!doc.Load(qelcore::Utf8ToWide(std::string(RW_SOURCE_DIR) + "/Data/Velmo/XMLs/Stuff/VehicleStore.xml")))
        return cars;
    for (const TiXmlElement* e = doc.Root()->FirstChildElement(); e; e = e->NextSiblingElement())
        cars.push_back({std::stoi(e->Attribute("ItemID")), std::stoi(e->Attribute("Cost")), std::stof(e->Attribute("Speed"))});
    return cars;
}

// The start of level 3: the college open, no driving course yet, the day young enough for all its classes.
constexpr const char* kCollegeSave = "level03.vlm";
// Level 19 under way at her home's door, rich, driving the fifth car with the first kept from before; the
// driving course done, the showroom open and visited (notes off).
constexpr const char* kShowroomSave = "level19-day191.vlm";

// The carousel opens on a card of its middle: minus down to the first card, then plus to the one wanted.
void ShowroomToCard(rwtest::CScriptWriter& s, int cards, int card) {
    for (int i = 0; i < cards; ++i) s.Line(20, "click BMinus");
    for (int i = 0; i < card; ++i) s.Line(20, "click BPlus");
}

void ShowroomCloseMessage(rwtest::CScriptWriter& s) {
    s.Line(0, "wait-control Message");
    s.Line(1, "click BOk");
}

// Enrols in the course and attends its classes.
std::string CollegeScript(const SCourse& course) {
    rwtest::CScriptWriter s(false);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    s.EnterPlace(L"ptu", "BCancel", false);
    ShowroomToCard(s, course.cards, course.card);
    s.Line(40, "click BOk");
    ShowroomCloseMessage(s);   // enrolled
    s.Line(0, "wait-control BCancel");
    for (int c = 1; c < course.classes; ++c) {
        s.Line(20, "click BOk");
        if (c + 1 == course.classes) ShowroomCloseMessage(s);   // complete
    }
    s.Line(0, "wait-control BCancel");
    s.Line(40, "click BCancel");
    s.WaitForMap();
    s.Save();
    return s.Text();
}

// The car of card `card` is paid for through the colour window's OK, once the window stands (its preset
// button at rest).
std::string ShowroomScript(int cards, int card) {
    rwtest::CScriptWriter s(false);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    s.EnterPlace(L"mag_tachki", "BCancel", false);
    // The cars she may buy light up one by one; then the card wanted.
    s.Line(600, "point BCancel");
    ShowroomToCard(s, cards, card);
    s.Line(40, "click BOk");
    s.Line(0, "wait-control BGetPreset");
    s.Line(5, "click BOk");
    ShowroomCloseMessage(s);   // bought
    s.Line(0, "wait-control BCancel");
    s.Line(40, "click BCancel");
    s.WaitForMap();
    s.Save();
    return s.Text();
}

TEST(ShowroomPlay, TheDrivingCourseIsEnrolledInAndItsClassesQualifyAnnToDrive) {
    const SCourse course = DrivingCourse();
    ASSERT_GE(course.card, 0) << "the college teaches driving";
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", kCollegeSave));
    const auto before = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(before, nullptr);
    const SPersonageData was = before->Data();
    ASSERT_FALSE(HasFlag(was, L"DrivingCourses"));
    ASSERT_GE(was.money, course.cost);

    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 8000;
    ASSERT_EQ(run.Run(CollegeScript(course), options), 0) << run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();

    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    EXPECT_TRUE(HasFlag(ann->Data(), L"DrivingCourses"));
    EXPECT_EQ(ann->Data().money, was.money - course.cost);
}

TEST(ShowroomPlay, ACarBoughtThroughTheColourWindowBecomesAnnsCarAndCountsForItsTrophy) {
    const std::vector<SCar> cars = ShowroomCars();
    ASSERT_EQ(cars.size(), 6u);
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", kShowroomSave));
    const auto before = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(before, nullptr);
    const SPersonageData was = before->Data();
    ASSERT_TRUE(HasFlag(was, L"DrivingCourses"));
    // The first car of the carousel she does not own; the one she drives goes back at 30 % of its price.
    const auto card = std::find_if(cars.begin(), cars.end(), [&](const SCar& c) { return was.cars[c.id].owned == 0; });
    ASSERT_NE(card, cars.end());
    const SCar car = *card;
    const auto driven = std::find_if(cars.begin(), cars.end(), [&](const SCar& c) { return c.id == was.vehicleId; });
    ASSERT_NE(driven, cars.end()) << "she drives a car of the showroom";
    ASSERT_GE(was.money, car.cost);
    int ownedBefore = 0;
    for (const SCar& c : cars) ownedBefore += was.cars[c.id].owned != 0 ? 1 : 0;

    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 8000;
    ASSERT_EQ(run.Run(ShowroomScript(static_cast<int>(cars.size()), static_cast<int>(card - cars.begin())), options), 0)
        << run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();

    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    SPersonageData d = ann->Data();
    CPersonageFields fields(d);
    EXPECT_EQ(d.money, was.money - car.cost + static_cast<int>(driven->cost * 0.3));
    // The car is hers: current, its colour record owned and painted, the map's figure hers.
    EXPECT_EQ(d.vehicleId, car.id);
    EXPECT_EQ(d.cars[car.id].owned, 1);
    const float* c = d.cars[car.id].colors;
    EXPECT_TRUE(std::any_of(c, c + 12, [](float v) { return v > 0.0f; })) << "the colours chosen are kept";
    EXPECT_FLOAT_EQ(d.walkSpeed, car.speed);
    EXPECT_TRUE(HasFlag(d, L"Car"));
    EXPECT_TRUE(HasFlag(d, L"SubTaskBuyAnyVehicle"));
    EXPECT_FLOAT_EQ(fields.Trophy(6), (ownedBefore + 1) / 6.0f * 100.0f);
    for (const SCar& other : cars)
        if (other.id != car.id) {
            EXPECT_EQ(d.cars[other.id].owned, was.cars[other.id].owned) << other.id;
        }
}

} // namespace
