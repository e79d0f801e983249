// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaceGoods.h"

#include "Aircraft.h"
#include "AquaparkProgram.h"
#include "ArtGalleryTour.h"
#include "BankAccount.h"
#include "CircusProgram.h"
#include "CollegeCourse.h"
#include "Dish.h"
#include "DolphinariumProgram.h"
#include "FoodPackage.h"
#include "Housewares.h"
#include "Jewel.h"
#include "Job.h"
#include "LinerCruise.h"
#include "Movie.h"
#include "NightAdventure.h"
#include "Pet.h"
#include "SportClass.h"
#include "Thing.h"
#include "UniversityCourse.h"
#include "Vehicle.h"
#include "Yacht.h"

namespace {
// Each row's prototype factory: every call returns a new default-made object, so each goods load
// gets its own prototype.
template <class T> std::unique_ptr<CItem> Make() { return std::make_unique<T>(); }
// Joined with the following literal at compile time. A macro ignores the namespace and stays
// defined to the end of the file.
#define STUFF L"Data\\Velmo\\XMLs\\Stuff\\"
} // namespace

const std::vector<SPlaceGoods>& PlaceGoodsTable()
{
    // Built once, on the first call, as a function-local static. Types 1 to 3, 7, 18 and 20 have
    // no row and read no goods. The table holds 22 rows in ascending type order.
    static const std::vector<SPlaceGoods> kTable = {
        {4, L"meria", STUFF L"EmploymentCenter.xml", L"t_bok_cityhall", Make<CJob>},
        {5, L"kafe", STUFF L"FastFood.xml", L"t_bok_kafe", Make<CDish>},
        {6, L"restoran", STUFF L"Restaurant.xml", L"t_bok_restaurant", Make<CDish>},
        {8, L"mag_juvelir", STUFF L"JewelryStore.xml", L"t_bok_jewelrystore", Make<CJewel>},
        {9, L"ptu", STUFF L"College.xml", L"t_bok_college", Make<CCollegeCourse>},
        {10, L"universitet", STUFF L"University.xml", L"t_bok_universitet", Make<CUniversityCourse>},
        {11, L"stadion", STUFF L"Stadium.xml", L"t_bok_stadium", Make<CSportClass>},
        {12, L"kinostudia", STUFF L"FilmStudio.xml", L"t_bok_moviestudio", Make<CMovie>},
        {13, L"disko", STUFF L"NightClub.xml", L"t_bok_nightclub", Make<CNightAdventure>},
        {14, L"mag_melochi", STUFF L"Supermarket.xml", L"t_bok_supermarket", Make<CThing>},
        {15, L"mag_elektron", STUFF L"ElectronicsStore.xml", L"t_bok_electronicsstore", Make<CHousewares>},
        {16, L"mag_eda", STUFF L"GroceryStore.xml", L"t_bok_grocerystore", Make<CFoodPackage>},
        {17, L"mag_zveri", STUFF L"PetStore.xml", L"t_bok_zoostore", Make<CPet>},
        {19, L"mag_tachki", STUFF L"VehicleStore.xml", L"t_bok_vehiclestore", Make<CVehicle>},
        {21, L"akvapark", STUFF L"Aquapark.xml", L"t_bok_aquapark", Make<CAquaparkProgram>},
        // The yacht club shares the car dealer's button text.
        {22, L"jahtklub", STUFF L"YachtClub.xml", L"t_bok_vehiclestore", Make<CYacht>},
        {23, L"delfinari", STUFF L"Dolphinarium.xml", L"t_bok_dolphinarium", Make<CDolphinariumProgram>},
        {24, L"cirk", STUFF L"Circus.xml", L"t_bok_circus", Make<CCircusProgram>},
        {25, L"galereya", STUFF L"ArtGallery.xml", L"t_bok_galery", Make<CArtGalleryTour>},
        {26, L"bank", STUFF L"RichBank.xml", L"t_bok_bank", Make<CBankAccount>},
        {27, L"aeroklub", STUFF L"FlyingClub.xml", L"t_bok_aircraft", Make<CAircraft>},
        {28, L"layner", STUFF L"Liner.xml", L"t_bok_liner", Make<CLinerCruise>},
    };
    // The reference, and the row pointers FindPlaceGoods hands out, stay valid for the rest of the
    // program.
    return kTable;
}

const SPlaceGoods* FindPlaceGoods(int placeType)
{
    // A linear search where the first match wins; each type appears at most once in the table.
    for (const SPlaceGoods& row : PlaceGoodsTable())
        if (row.placeType == placeType) return &row;
    // For example, type 18 or 20 returns null, and the caller then loads no goods and sets no
    // button or place text.
    return nullptr;
}
