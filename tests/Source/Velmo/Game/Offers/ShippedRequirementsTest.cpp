// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped catalogues against the requirement table: every name that stands for something a
// player does or owns is granted by an offer a player can reach, every offer can be bought once
// its requirements are granted, and the trophies that goods and courses measure can reach 100.
// A player starts with nothing: only what the game sets by itself (level sub-tasks, skill
// thresholds, days in town) counts as given; the rest is reached offer by offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Housewares.h"
#include "Pet.h"
#include "RequirementNames.h"
#include "ShippedCatalogues.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/ModelFile.h"

namespace {

namespace fs = std::filesystem;
using rwtest::SShippedOffer;

fs::path SourcePath(std::wstring gamePath) {
    std::replace(gamePath.begin(), gamePath.end(), L'\\', L'/');
    return fs::path(RW_SOURCE_DIR) / gamePath;
}

// Offers of a file that is not a place's own catalogue: the groups' files, the clothes.
std::vector<SShippedOffer> ReadFile(const fs::path& path, const std::wstring& catalogue) {
    return rwtest::ReadShippedOffers(path, catalogue);
}

// The id group of a table name: the game sets the sub-tasks and skill thresholds by itself.
int IdOf(const std::wstring& name) {
    for (const SRequirementName& r : g_RequirementTable)
        if (name == r.name) return r.id;
    return 0;
}
bool SetByTheGame(const std::wstring& name) {
    const int id = IdOf(name);
    return id >= 1111 || name == L"LiveInTownAbove5Days";
}

// The catalogues whose kinds write the offer's SatisfiedReq (a job's when it is mastered).
const std::set<std::wstring> kWriters = {
    L"College.xml", L"University.xml", L"Stadium.xml", L"Supermarket.xml", L"YachtClub.xml",
    L"EmploymentCenter.xml", L"PetStore.xml", L"Cats.xml", L"Dogs.xml", L"Fish.xml",
    L"Audio.xml", L"Loudspeakers.xml", L"TV.xml", L"Refrigerators.xml"};

// One way to a name: an offer that, once bought or worked, grants it.
struct SGrant {
    std::wstring name;
    const SShippedOffer* offer = nullptr;
    std::wstring how;
};

// Everything the shipped data offers, with what each purchase grants. The kinds named here
// write their offer's SatisfiedReq when bought or completed (a job's when it is mastered); the
// others set fixed names of their own, listed with the offers that set them.
class CShippedWorld {
public:
    explicit CShippedWorld(const rwtest::CShippedCatalogues& shipped) {
        for (const SShippedOffer& o : shipped.Offers()) m_all.push_back(o);
        for (const SShippedOffer& o : shipped.Offers()) {
            std::wstring group;
            if (o.catalogue == L"ElectronicsStore.xml") group = CHousewares::SubCatalogue(o.itemId);
            if (o.catalogue == L"PetStore.xml") group = CPet::SubCatalogue(o.itemId);
            if (group.empty()) continue;
            const fs::path path = SourcePath(group);
            for (SShippedOffer& item : ReadFile(path, path.filename().wstring())) {
                item.placeType = o.placeType;
                item.requirements.insert(item.requirements.begin(), o.requirements.begin(), o.requirements.end());
                m_all.push_back(item);
            }
        }
        for (const auto& e : fs::directory_iterator(SourcePath(L"Data/Velmo/XMLs/ClothesStoreStuff")))
            for (SShippedOffer& item : ReadFile(e.path(), L"clothes " + e.path().filename().wstring()))
                m_all.push_back(item);
        for (SShippedOffer& item : ReadFile(SourcePath(L"Data/Velmo/XMLs/FurnStoreStuff/Cabinets.xml"), L"Cabinets.xml"))
            m_all.push_back(item);
        CollectGrants();
    }

    const std::vector<SShippedOffer>& Offers() const { return m_all; }
    const std::vector<SGrant>& Grants() const { return m_grants; }

    std::vector<const SShippedOffer*> In(const std::wstring& catalogue) const {
        std::vector<const SShippedOffer*> out;
        for (const SShippedOffer& o : m_all)
            if (o.catalogue == catalogue) out.push_back(&o);
        return out;
    }

    // The names a player can come to hold, starting from what the game sets by itself.
    std::set<std::wstring> Reached() const {
        std::set<std::wstring> held;
        for (const SRequirementName& r : g_RequirementTable)
            if (SetByTheGame(r.name)) held.insert(r.name);
        for (bool grew = true; grew;) {
            grew = false;
            for (const SGrant& g : m_grants)
                if (!held.count(g.name) && Buyable(*g.offer, held)) grew = held.insert(g.name).second || grew;
        }
        return held;
    }

    static bool Buyable(const SShippedOffer& o, const std::set<std::wstring>& held) {
        return std::all_of(o.requirements.begin(), o.requirements.end(),
                           [&](const std::wstring& r) { return held.count(r) != 0; });
    }

private:
    void Add(const std::wstring& name, const SShippedOffer& o, const std::wstring& how) {
        m_grants.push_back({name, &o, how});
    }
    void AddEach(const std::wstring& catalogue, const std::wstring& name, const std::wstring& how,
                 const std::function<bool(const SShippedOffer&)>& fits = {}) {
        for (const SShippedOffer* o : In(catalogue))
            if (!fits || fits(*o)) Add(name, *o, how);
    }

    void CollectGrants() {
        for (const SShippedOffer& o : m_all)
            if (kWriters.count(o.catalogue) && !o.satisfiedReq.empty())
                Add(o.satisfiedReq, o, o.catalogue == L"EmploymentCenter.xml" ? L"mastered" : L"bought");
        const auto has = [](const wchar_t* key) { return [key](const SShippedOffer& o) { return o.Has(key); }; };
        const auto id = [](std::vector<int> ids) {
            return [ids](const SShippedOffer& o) { return std::find(ids.begin(), ids.end(), o.itemId) != ids.end(); };
        };
        AddEach(L"VehicleStore.xml", L"Car", L"a car", has(L"Car"));
        AddEach(L"FlyingClub.xml", L"Airplane", L"an aircraft");
        AddEach(L"TV.xml", L"TV", L"a television set");
        AddEach(L"Refrigerators.xml", L"Refrigerator", L"a fridge");
        AddEach(L"PetStore.xml", L"Raccoon", L"the raccoon", [](const SShippedOffer& o) { return o.Int(L"GroupID") == 37; });
        AddEach(L"RichBank.xml", L"GetCredit", L"a loan", has(L"Loan"));
        AddEach(L"RichBank.xml", L"HaveNotLoans", L"a loan repaid", has(L"Repay"));
        AddEach(L"RichBank.xml", L"OneMillionDollars", L"deposits up to 100,000", has(L"Deposit"));
        AddEach(L"Circus.xml", L"TwoCircusTickets", L"two shows");
        AddEach(L"ArtGallery.xml", L"TwoGalleryTickets", L"two tours");
        AddEach(L"FilmStudio.xml", L"TwoMovieThetreTickets", L"two films");
        AddEach(L"NightClub.xml", L"TenNightClubVisits", L"five parties");
        AddEach(L"Restaurant.xml", L"TenRestaurantVisits", L"ten dinners", has(L"Restaurant"));
        AddEach(L"Liner.xml", L"FiveWalksOnLiner", L"five walks", [](const SShippedOffer& o) { return !o.Has(L"OutIntoSea"); });
        AddEach(L"Liner.xml", L"TenSail", L"five outings", has(L"OutIntoSea"));
        if (In(L"College.xml").size() >= 5) AddEach(L"College.xml", L"Complete5CollegeCourses", L"five courses");
        if (In(L"Stadium.xml").size() >= 9) AddEach(L"Stadium.xml", L"AllSportClasses", L"nine classes");
        for (const SShippedOffer* job : In(L"EmploymentCenter.xml")) {
            if (job->Int(L"Wage") >= 100) Add(L"WageAbove100", *job, L"its wage");
            if (job->Int(L"Wage") >= 200) Add(L"WageAbove200", *job, L"its wage");
        }
        // The clothes that set their names, by gender (both genders' files are read).
        for (const SShippedOffer& o : m_all) {
            if (o.catalogue.rfind(L"clothes ", 0) != 0) continue;
            const bool male = o.catalogue.find(L"Female") == std::wstring::npos;
            const int g = o.Int(L"GroupID"), i = o.itemId;
            if (g == 102 && i == 21004) Add(L"Coat", o, L"worn");
            if (g == 102 && i == 21021) Add(L"Kimono", o, L"worn");
            if (g == 102 && i == 21022) Add(L"TheatreSuit", o, L"worn");
            if (g == 103 && ((male && i == 22009) || (!male && (i == 22007 || i == 22008))))
                Add(L"FormalTrousers", o, L"worn");
            if (g == 104 && ((male && i == 23009) || (!male && i == 23004))) Add(L"ClassicShoes", o, L"worn");
        }
        // Five outfits: each of groups 102, 103 and 104 holds five pieces for one gender.
        for (const wchar_t* gender : {L"Female", L"Male"}) {
            std::map<int, int> pieces;
            for (const SShippedOffer& o : m_all)
                if (o.catalogue.rfind(std::wstring(L"clothes ") + gender, 0) == 0) ++pieces[o.Int(L"GroupID")];
            if (pieces[102] >= 5 && pieces[103] >= 5 && pieces[104] >= 5)
                for (const SShippedOffer& o : m_all)
                    if (o.catalogue.rfind(std::wstring(L"clothes ") + gender, 0) == 0 && o.Int(L"GroupID") == 102)
                        Add(L"FiveOutfits", o, L"five outfits");
        }
        // The home window and the furniture store set these as the home and the cabinet change.
        static const SShippedOffer kHome;
        m_grants.push_back({L"MoreExpensiveHousing", &kHome, L"a better home"});
        m_grants.push_back({L"HouseInThePrivateSector", &kHome, L"the house"});
        AddEach(L"Cabinets.xml", L"YouNeedCabinetWithPedestal", L"a cabinet with a pedestal", id({9002, 9003}));
    }

    std::vector<SShippedOffer> m_all;
    std::vector<SGrant> m_grants;
};

std::string Names(const std::vector<std::wstring>& names) {
    std::string out;
    for (const std::wstring& n : names) out += (out.empty() ? "" : ", ") + qelcore::WideToUtf8(n);
    return out;
}

class ShippedRequirements : public ::testing::Test {
protected:
    ShippedRequirements() : world(shipped) { reached = world.Reached(); }
    rwtest::CShippedCatalogues shipped;
    CShippedWorld world;
    std::set<std::wstring> reached;
};

// Every name of the table a player does or owns is granted by an offer a player can buy.
TEST_F(ShippedRequirements, EveryNameOfTheTableIsGrantedByAnOfferAPlayerReaches) {
    ASSERT_TRUE(shipped.Errors().empty()) << shipped.Errors().front();
    std::vector<std::wstring> ungranted, unreached;
    for (const SRequirementName& r : g_RequirementTable) {
        if (SetByTheGame(r.name)) continue;
        const bool granted = std::any_of(world.Grants().begin(), world.Grants().end(),
                                         [&](const SGrant& g) { return g.name == r.name; });
        if (!granted) ungranted.push_back(r.name);
        else if (!reached.count(r.name)) unreached.push_back(r.name);
    }
    EXPECT_TRUE(ungranted.empty()) << "granted by no shipped offer: " << Names(ungranted);
    EXPECT_TRUE(unreached.empty()) << "granted only by offers whose requirements no one reaches: " << Names(unreached);
}

// Every offer of every catalogue can be bought: its requirements are names of the table, and granted.
TEST_F(ShippedRequirements, EveryOfferCanBeBoughtOnceItsRequirementsAreGranted) {
    std::vector<std::wstring> stuck;
    for (const SShippedOffer& o : world.Offers()) {
        for (const std::wstring& r : o.requirements) {
            if (IdOf(r) == 0) stuck.push_back(o.catalogue + L" " + o.name + L" needs " + r + L" (no such name)");
            else if (!reached.count(r)) stuck.push_back(o.catalogue + L" " + o.name + L" needs " + r);
        }
        if (!o.satisfiedReq.empty() && IdOf(o.satisfiedReq) == 0)
            stuck.push_back(o.catalogue + L" " + o.name + L" grants " + o.satisfiedReq + L" (no such name)");
    }
    EXPECT_TRUE(stuck.empty()) << Names(stuck);
}

// A SatisfiedReq stands only where the offer's kind writes it: a show or a tour never does, and
// a name written there would look granted while no player ever holds it.
TEST_F(ShippedRequirements, OnlyOffersWhoseKindWritesItNameWhatTheyGrant) {
    std::vector<std::wstring> dead;
    for (const SShippedOffer& o : world.Offers())
        if (!o.satisfiedReq.empty() && !kWriters.count(o.catalogue))
            dead.push_back(o.catalogue + L" " + o.name + L" " + o.satisfiedReq);
    EXPECT_TRUE(dead.empty()) << "never written: " << Names(dead);
}

// The trophies that the goods and courses measure can reach 100: the six cars, each with the
// colour step that makes it the player's car; the three aircraft; the five yachts; eleven
// restaurant dishes; five pets; all 23 courses of the college.
TEST_F(ShippedRequirements, TheGoodsTrophiesCanReachOneHundred) {
    const auto buyable = [&](const SShippedOffer* o) { return CShippedWorld::Buyable(*o, reached); };
    const auto ids = [&](const std::wstring& catalogue, const std::function<bool(const SShippedOffer&)>& fits) {
        std::set<int> out;
        for (const SShippedOffer* o : world.In(catalogue))
            if (buyable(o) && fits(*o)) out.insert(o->itemId);
        return out;
    };
    const std::set<int> cars = ids(L"VehicleStore.xml", [](const SShippedOffer& o) {
        return o.Int(L"NeedChooseColor") != 0 && o.Has(L"PreviewFile") && o.Has(L"PreviewModel");
    });
    for (int car = 10; car <= 15; ++car) EXPECT_TRUE(cars.count(car)) << "car " << car << " (trophy 6)";
    const std::set<int> aircraft = ids(L"FlyingClub.xml", [](const SShippedOffer&) { return true; });
    for (int plane = 3; plane <= 5; ++plane) EXPECT_TRUE(aircraft.count(plane)) << "aircraft " << plane << " (trophy 7)";
    const std::set<int> yachts = ids(L"YachtClub.xml", [](const SShippedOffer&) { return true; });
    for (int yacht = 0; yacht <= 4; ++yacht) EXPECT_TRUE(yachts.count(yacht)) << "yacht " << yacht << " (trophy 8)";
    const std::set<int> dishes = ids(L"Restaurant.xml", [](const SShippedOffer& o) {
        return o.Has(L"Restaurant") && o.itemId >= 0 && o.itemId < 50;
    });
    EXPECT_GE(dishes.size(), 11u) << "restaurant dishes (trophy 10)";
    int pets = 0;
    for (const SShippedOffer& o : world.Offers())
        if (o.placeType == 17 && o.Has(L"Cost") && buyable(&o)) ++pets;
    EXPECT_GE(pets, 5) << "pets (trophy 12)";
    const std::set<int> courses = ids(L"College.xml", [](const SShippedOffer& o) { return !o.satisfiedReq.empty(); });
    EXPECT_EQ(courses.size(), 23u) << "college courses (trophies 17 and 18)";
    const std::set<int> jewels = ids(L"JewelryStore.xml", [](const SShippedOffer&) { return true; });
    EXPECT_TRUE(jewels.count(7)) << "the dearest jewel (trophy 20)";
}

// Each car's colour preview names a model whose three parts are there: the car drawn over its two
// colours. A missing part leaves the colour window without it and the car unpainted.
TEST_F(ShippedRequirements, EveryCarsPreviewHasItsModelAndTwoColourParts) {
    const std::vector<const SShippedOffer*> cars = world.In(L"VehicleStore.xml");
    ASSERT_FALSE(cars.empty());
    for (const SShippedOffer* car : cars) {
        SCOPED_TRACE(qelcore::WideToUtf8(car->name));
        ASSERT_TRUE(car->Has(L"PreviewFile") && car->Has(L"PreviewModel"));
        const auto file = qelgame::CModelFile::Open((fs::path(RW_SOURCE_DIR) / "Data/Models" / car->Text(L"PreviewFile")).wstring(), nullptr);
        ASSERT_TRUE(file);
        const std::wstring model = car->Text(L"PreviewModel");
        for (const std::wstring& part : {model, L"c_" + model, L"c2_" + model})
            EXPECT_NE(file->Find(part), nullptr) << qelcore::WideToUtf8(part);
        EXPECT_FALSE(car->Has(L"OneColor"));
    }
}

// The college teaches the 23 courses of the table, each granted once: the ladder of courses,
// degrees and jobs stands on them.
TEST_F(ShippedRequirements, TheCollegeTeachesEachCourseOfTheTableOnce) {
    std::vector<std::wstring> missing, twice;
    for (const SRequirementName& r : g_RequirementTable) {
        if (r.id < 201 || r.id > 224) continue;
        int n = 0;
        for (const SShippedOffer* o : world.In(L"College.xml")) n += o->satisfiedReq == r.name ? 1 : 0;
        if (n == 0) missing.push_back(r.name);
        if (n > 1) twice.push_back(r.name);
    }
    EXPECT_TRUE(missing.empty()) << "not taught: " << Names(missing);
    EXPECT_TRUE(twice.empty()) << "taught twice: " << Names(twice);
    std::set<int> items;
    for (const SShippedOffer* o : world.In(L"College.xml")) {
        EXPECT_TRUE(items.insert(o->itemId).second) << "ItemID " << o->itemId << " counts two courses' classes";
        EXPECT_GE(o->itemId, 0);
        EXPECT_LT(o->itemId, 100);
    }
}

} // namespace
