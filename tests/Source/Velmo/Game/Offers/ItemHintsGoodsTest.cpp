// SPDX-License-Identifier: GPL-3.0-or-later
// Hint layouts of the kept goods and the ten-line cap.
#include "GoodsFixture.h"
#include "Housewares.h"
#include "ItemHints.h"
#include "Pet.h"
#include "Thing.h"
#include "Vehicle.h"
#include "qelcore/Log.h"

namespace {

using kinds2_test::GoodsTest;

// Gathers the text of each record in order, so a whole layout can be compared in one expectation.
std::vector<std::wstring> Texts(const CItemHints& hints) {
    std::vector<std::wstring> texts;
    for (size_t i = 0; i < hints.Size(); ++i) texts.push_back(hints[i].text);
    return texts;
}

class GoodsHintTest : public GoodsTest {};

// One sofa, three layouts. With item and group ids both 25, only the name and requirements show.
// Otherwise happiness 6.7 shows as "+6", a zero relaxation bonus leaves an empty line to keep its
// place, and 2.0 fills it.
TEST_F(GoodsHintTest, HousewaresGroupAndItemLayouts) {
    CHousewares h;
    h.m_name = L"Sofa";
    h.m_costText = L"$300";
    h.m_happiness = 6.7f;
    h.m_requirements = {L"TV"};
    struct Case { int group; float relax; std::vector<std::wstring> texts; };
    const std::wstring req = CVelmo::GetText(L"TV");
    const Case cases[] = {
        {25, 0.0f, {L"Sofa", L"Requirements:", req}},                                   // a group entry
        {24, 0.0f, {L"Sofa", L"$300", L"+6 happiness", L"", L"Requirements:", req}},     // no bonus: empty place
        {24, 2.0f, {L"Sofa", L"$300", L"+6 happiness", L"+2 relaxation", L"Requirements:", req}},
    };
    for (const Case& c : cases) {
        h.m_itemId = 25;
        h.m_groupId = c.group;
        h.m_relaxationBonus = c.relax;
        CItemHints hints;
        h.BuildHint(hints);
        EXPECT_EQ(Texts(hints), c.texts) << c.group << " " << c.relax;
        // The last line is the requirement itself, and mark 2 shows it is not met in this save.
        EXPECT_EQ(hints[hints.Size() - 1].mark, 2) << "the requirement is not met yet";
    }
}

// The pet has no happiness, so an empty line keeps the third place and relaxation 1.5 shows as
// "+1". The car's speed of 85.9 is likewise cut to "+85".
TEST_F(GoodsHintTest, PetsKeepFourPlacesAndVehiclesShowSpeed) {
    CPet pet;
    pet.m_name = L"Kitten";
    pet.m_costText = L"$80";
    pet.m_relaxationBonus = 1.5f;
    CItemHints petHints;
    pet.BuildHint(petHints);
    EXPECT_EQ(Texts(petHints), (std::vector<std::wstring>{L"Kitten", L"$80", L"", L"+1 relaxation"}));

    CVehicle car;
    car.m_name = L"Coupe";
    car.m_costText = L"$9000";
    car.m_happiness = 20.0f;
    car.m_speed = 85.9f;
    CItemHints carHints;
    car.BuildHint(carHints);
    EXPECT_EQ(Texts(carHints), (std::vector<std::wstring>{L"Coupe", L"$9000", L"+20 happiness", L"+85 speed"}));
}

// The layout is 6 lines plus one per requirement, with the cap at 10. Four keys fit exactly,
// ending on the description. Six keys need 12 lines, so 2 are dropped and a warning mentioning
// "Hint" is logged.
TEST_F(GoodsHintTest, AThingWithManyRequirementsIsCutAtTenLines) {
    CThing thing;
    thing.m_name = L"Kettle";
    thing.m_costText = L"$5";
    thing.m_description = L"Boils water.";
    const size_t warnings = LogCount(qelcore::LogLevel::Warning, L"Hint");
    for (size_t keys : {4u, 6u}) {
        thing.m_requirements.assign(keys, L"TV");
        CItemHints hints;
        thing.BuildHint(hints);
        EXPECT_EQ(hints.Size(), std::min<size_t>(10, 6 + keys));
        EXPECT_EQ(hints.Dropped(), keys == 6 ? 2u : 0u);
        if (keys == 4) { EXPECT_EQ(hints[hints.Size() - 1].text, L"Boils water."); }
    }
    EXPECT_GT(LogCount(qelcore::LogLevel::Warning, L"Hint"), warnings);
}

} // namespace
