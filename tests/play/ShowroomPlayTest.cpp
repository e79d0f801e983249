// SPDX-License-Identifier: GPL-3.0-or-later
// A car bought as a player buys one, on the real program: the driving course
// at the college (enrolment and its classes), then the showroom, where the car
// goes through the colour window before it is paid for; back on the map and
// Ctrl+S. The save says the car is the player's current one, painted in the
// colours chosen, and counts for the cars trophy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// The showroom's first car: id, cost and speed; and the number of cars.
struct SCar {
    int id = -1;
    int cost = 0;
    float speed = 0.0f;
    int count = 0;
};
SCar FirstCar() {
    SCar car;
    qelxml::CXmlDocument doc;
    if (!doc.Load(qelcore::Utf8ToWide(std::string(RW_SOURCE_DIR) + "/Data/Velmo/XMLs/Stuff/VehicleStore.xml")))
        return car;
    std::vector<const TiXmlElement*> cars;
    for (const TiXmlElement* e = doc.Root()->FirstChildElement(); e; e = e->NextSiblingElement()) cars.push_back(e);
    if (cars.empty()) return car;
    return {std::stoi(cars[0]->Attribute("ItemID")), std::stoi(cars[0]->Attribute("Cost")),
            std::stof(cars[0]->Attribute("Speed")), static_cast<int>(cars.size())};
}

// Ann at the railway station in the morning with the college and the showroom open.
void AnnBeforeTheShowroom(SPersonageData& d) {
    d.currentWayPoint = 61;
    d.money = 5000;
    d.satiety = 90.0f;
    d.dayTimeLeft = 59.0f;
    rwtest::OpenPlaces(d, {9, 19});
}

// Enrols in the course and attends its classes; the car in view is paid for through the colour
// window's OK, once the window stands (its preset button at rest).
// The carousel opens on a card of its middle: minus down to the first card, then plus to the one wanted.
std::string ShowroomScript(const SCourse& course, int cars) {
    rwtest::CScriptWriter s(false);
    auto toCard = [&s](int cards, int card) {
        for (int i = 0; i < cards; ++i) s.Line(20, "click BMinus");
        for (int i = 0; i < card; ++i) s.Line(20, "click BPlus");
    };
    auto message = [&s] {
        s.Line(0, "wait-control Message");
        s.Line(1, "click BOk");
    };
    // A first visit: the place's note (its tick box at rest, over the place's own buttons) closed with its OK.
    auto enter = [&s](const std::wstring& building) {
        s.EnterPlace(building, "Check", false);
        s.Line(5, "click BOk");
        s.Line(0, "wait-control BCancel");
    };
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    s.EnterPlace(L"ptu", "BCancel", false);   // the college has no note of its own
    toCard(course.cards, course.card);
    s.Line(40, "click BOk");
    message();   // enrolled
    s.Line(0, "wait-control BCancel");
    for (int c = 1; c < course.classes; ++c) {
        s.Line(20, "click BOk");
        if (c + 1 == course.classes) message();   // complete
    }
    s.Line(0, "wait-control BCancel");
    s.Line(40, "click BCancel");
    s.WaitForMap();
    enter(L"mag_tachki");
    // The cars the course qualified her for light up one by one; then the first car.
    s.Line(600, "point BCancel");
    toCard(cars, 0);
    s.Line(40, "click BOk");
    s.Line(0, "wait-control BGetPreset");
    s.Line(5, "click BOk");
    message();   // bought
    s.Line(0, "wait-control BCancel");
    s.Line(40, "click BCancel");
    s.WaitForMap();
    s.Save();
    return s.Text();
}

TEST(ShowroomPlay, ACarBoughtThroughTheColourWindowBecomesAnnsCarAndCountsForItsTrophy) {
    const SCourse course = DrivingCourse();
    ASSERT_GE(course.card, 0) << "the college teaches driving";
    const SCar car = FirstCar();
    ASSERT_GT(car.cost, 0);

    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", AnnBeforeTheShowroom));
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 8000;
    ASSERT_EQ(run.Run(ShowroomScript(course, car.count), options), 0) << run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();

    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    SPersonageData d = ann->Data();
    CPersonageFields fields(d);
    EXPECT_TRUE(HasFlag(d, L"DrivingCourses"));
    EXPECT_EQ(d.money, 5000 - course.cost - car.cost);
    // The car is hers: current, its colour record owned and painted, the map's figure hers.
    EXPECT_EQ(d.vehicleId, car.id);
    ASSERT_TRUE(car.id >= 10 && car.id <= 15);
    EXPECT_EQ(d.cars[car.id].owned, 1);
    const float* c = d.cars[car.id].colors;
    EXPECT_TRUE(std::any_of(c, c + 12, [](float v) { return v > 0.0f; })) << "the colours chosen are kept";
    EXPECT_FLOAT_EQ(d.walkSpeed, car.speed);
    EXPECT_TRUE(HasFlag(d, L"Car"));
    EXPECT_TRUE(HasFlag(d, L"SubTaskBuyAnyVehicle"));
    EXPECT_FLOAT_EQ(fields.Trophy(6), 1.0f / 6.0f * 100.0f);
    for (int other = 10; other <= 15; ++other)
        if (other != car.id) {
            EXPECT_EQ(d.cars[other].owned, 0) << other;
        }
}

} // namespace
