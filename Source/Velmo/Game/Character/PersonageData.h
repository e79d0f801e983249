// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player character's persistent record. It is written to the save file
// byte for byte and read back the same way, so every field is a fixed-width
// little-endian word or a UTF-16 buffer at a pinned offset.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "ItemColors.h"

static_assert(std::endian::native == std::endian::little, "the record is stored as little-endian words");

constexpr uint32_t kPersonageSignature = 0x77DE6275;
constexpr size_t kPersonageDataSize = 104140;

constexpr int MaxNumOfMemOwnedItemTypes = 29;  // item types 0..28
constexpr int kOwnedItemSlots = 50;            // per item type
constexpr int kFlagSlots = 1000;
constexpr int kPendingSlots = 5;
constexpr int kPlaceTypeTableSize = 30;        // entry t (1..28) of a place-type switch table
constexpr int kPlaceTypeCount = 28;
constexpr int kLevelCount = 21;                // levels 0..20; 21 means all done
constexpr int kVehicleRecords = 100;
constexpr int kClothesCategories = 4;          // categories 101..104
constexpr int kClothesSlots = 100;
constexpr int kHomeStuffRecords = 500;
constexpr int kKitchenStuffRecords = 100;
constexpr int kFeedRecords = 10;
constexpr int kJobCount = 100;
constexpr int kCourseCount = 100;
constexpr int kDishValues = 50;
constexpr int kTrophyCount = 100;

// One car, yacht or aircraft: owned flag and three RGBA colours.
struct SVehicleColors {
    int32_t owned;
    float colors[12];
};
static_assert(sizeof(SVehicleColors) == 52);

// One furnishing of the home or the kitchen: item id, two RGBA colours, a value.
struct SFurnishing {
    int32_t itemId;     // -1: empty
    float colors[8];
    float value;
};
static_assert(sizeof(SFurnishing) == 40);

// One owned good of an item type.
struct SOwnedItem {
    float value;
    int32_t itemId;     // -1: free slot
};
static_assert(sizeof(SOwnedItem) == 8);

// A value waiting to be taken by the one who asked for it.
struct SPendingValue {
    int32_t id;         // -1: free slot
    float value;
};
static_assert(sizeof(SPendingValue) == 8);

// One kept line of the message feed.
struct SFeedRecord {
    int32_t used;           // 0 or 1
    char16_t text[512];
    char16_t iconName[512];
    int32_t icon;           // 64 by default
};
static_assert(sizeof(SFeedRecord) == 2056);

struct SPersonageData {
    uint32_t signature;
    int32_t gameStarted;
    int32_t gameFinished;
    int32_t fridge4[4];                          // food kind per slot (0 empty, 1..3) of fridge 5001
    int32_t fridge8[8];                          // fridge 5002
    int32_t fridge15[15];                        // fridge 5003
    int32_t placeHighlight[kPlaceTypeTableSize]; // indexed by place type
    int32_t placeOpen[kPlaceTypeTableSize];
    int32_t placeTutorial[kPlaceTypeTableSize];
    int32_t daySwitches[6];                      // [0] set at each start of day
    int32_t switch1F8;
    int32_t switches1FC[4];
    int32_t tutorialStep;                        // -1 before the first hint, 20 when done
    int32_t reserved210;
    int32_t gender;                              // 0 or 1
    int32_t lookId;                              // -1: no character created yet
    int32_t lookField;
    int32_t lookParts[9];
    float bodyColors[16];                        // four RGBA
    char16_t name[512];
    int32_t dayState;                            // 0..6
    int32_t walkReserved;
    int32_t currentWayPoint;
    int32_t pathCount;                           // path words that follow the record in the file
    int32_t totalEarned;
    int32_t money;
    int32_t reserved69C;
    int32_t homeSwitch;
    float homeWalkSpeed;
    float walkProgress;
    float walkPos[2];                            // map x and z
    int32_t endlessDay;
    int32_t expert;
    float morningTimer;                          // hours of the new day still to be lost
    float dayTimeLeft;
    float happiness;
    float fatigue;
    float satiety;
    float intelligence;
    float practicality;
    float charm;
    float charmBonus;
    float trophies[kTrophyCount];                // percent
    int32_t daysCounter;
    int32_t wellFedDays;
    SVehicleColors cars[kVehicleRecords];
    SVehicleColors yachts[kVehicleRecords];
    SVehicleColors aircraft[kVehicleRecords];
    int32_t vehicleId;                           // 0: on foot
    float walkSpeed;
    float walkSatietyRate;                       // Satiety per second of walking
    int32_t dishValues[kDishValues];
    float nightProgress;                         // 0..1
    float jobExperience[kJobCount];              // 0..100
    int32_t collegeClasses[kCourseCount];        // indexed by course ItemID
    int32_t universityClasses[kCourseCount];
    int32_t sportClasses[kCourseCount];
    int32_t homeType;                            // building type 1..3, -1 none
    float jobLossOfTime;
    float jobHappiness;
    int32_t currentJob;                          // -1 none
    int32_t jobSlots[5];                         // [0] the job's place type
    int32_t flags[kFlagSlots];                   // achievement flags, -1 free
    int32_t jobRequirement;
    int32_t jobWage;
    float loan;
    float deposit;
    float loanRate;                              // percent per day
    float depositRate;
    float depositCarry;
    float loanCarry;
    int32_t loanInstalment;
    int32_t depositIncomeTotal;
    int32_t loanLossTotal;
    int32_t careerEndings[5];                    // movie, business, sport, fashion, science
    int32_t level;                               // 0..20, 21 when all done
    int32_t careerChapters[2];
    int32_t careerCards[15];                     // 3 x 5 grid
    float careerCardValuesA[15];
    float careerCardValuesB[15];
    float taskBar;
    float moneySpentOnFood;
    int32_t goodsCounters[5];                    // [4] places first visited today, reset each day until trophy 27
    int32_t placeStates[kPlaceTypeCount];        // place type t at [t - 1]
    char16_t jobName[500];
    int32_t visitCounters[9];                    // [4] unused: earlier builds counted distinct visits there
    int32_t livedDays;
    float playedTime;                            // seconds
    float dayLength;                             // hours
    SItemColors lookColors[4];
    int32_t mapEventsDone[2];
    float mapEventTimer[2];                      // seconds until each map event
    int32_t kitchenFoodCount;
    SItemColors ownedClothes[kClothesCategories][kClothesSlots];
    SFurnishing homeStuff[kHomeStuffRecords];
    SFurnishing kitchenStuff[kKitchenStuffRecords];
    int32_t wornMarks[8];
    SPendingValue pending[kPendingSlots];
    int32_t levelDaysUsed[kLevelCount];
    int32_t levelDaysAllowed[kLevelCount];
    int32_t winStreak;
    int32_t keepStreak;
    SOwnedItem OwnedItems[MaxNumOfMemOwnedItemTypes][kOwnedItemSlots];
    int32_t homeMarks[3];                        // [0] set the first time the character goes home
    SFeedRecord feed[kFeedRecords];
    int32_t petValues[3];
};

static_assert(std::is_standard_layout_v<SPersonageData>);
static_assert(std::is_trivially_copyable_v<SPersonageData>);
static_assert(sizeof(SPersonageData) == kPersonageDataSize);

#define PERSONAGE_AT(field, offset) static_assert(offsetof(SPersonageData, field) == (offset), #field)
PERSONAGE_AT(gameStarted, 0x4);
PERSONAGE_AT(fridge4, 0xC);
PERSONAGE_AT(fridge8, 0x1C);
PERSONAGE_AT(fridge15, 0x3C);
PERSONAGE_AT(placeHighlight, 0x78);
PERSONAGE_AT(placeOpen, 0xF0);
PERSONAGE_AT(placeTutorial, 0x168);
PERSONAGE_AT(daySwitches, 0x1E0);
PERSONAGE_AT(switch1F8, 0x1F8);
PERSONAGE_AT(switches1FC, 0x1FC);
PERSONAGE_AT(tutorialStep, 0x20C);
PERSONAGE_AT(gender, 0x214);
PERSONAGE_AT(lookId, 0x218);
PERSONAGE_AT(lookParts, 0x220);
PERSONAGE_AT(bodyColors, 0x244);
PERSONAGE_AT(name, 0x284);
PERSONAGE_AT(dayState, 0x684);
PERSONAGE_AT(currentWayPoint, 0x68C);
PERSONAGE_AT(pathCount, 0x690);
PERSONAGE_AT(money, 0x698);
PERSONAGE_AT(homeSwitch, 0x6A0);
PERSONAGE_AT(walkPos, 0x6AC);
PERSONAGE_AT(expert, 0x6B8);
PERSONAGE_AT(morningTimer, 0x6BC);
PERSONAGE_AT(dayTimeLeft, 0x6C0);
PERSONAGE_AT(charmBonus, 0x6DC);
PERSONAGE_AT(trophies, 0x6E0);
PERSONAGE_AT(daysCounter, 0x870);
PERSONAGE_AT(cars, 0x878);
PERSONAGE_AT(yachts, 0x1CC8);
PERSONAGE_AT(aircraft, 0x3118);
PERSONAGE_AT(vehicleId, 0x4568);
PERSONAGE_AT(dishValues, 0x4574);
PERSONAGE_AT(nightProgress, 0x463C);
PERSONAGE_AT(jobExperience, 0x4640);
PERSONAGE_AT(collegeClasses, 0x47D0);
PERSONAGE_AT(universityClasses, 0x4960);
PERSONAGE_AT(sportClasses, 0x4AF0);
PERSONAGE_AT(homeType, 0x4C80);
PERSONAGE_AT(jobLossOfTime, 0x4C84);
PERSONAGE_AT(jobHappiness, 0x4C88);
PERSONAGE_AT(currentJob, 0x4C8C);
PERSONAGE_AT(jobSlots, 0x4C90);
PERSONAGE_AT(flags, 0x4CA4);
PERSONAGE_AT(jobRequirement, 0x5C44);
PERSONAGE_AT(jobWage, 0x5C48);
PERSONAGE_AT(loan, 0x5C4C);
PERSONAGE_AT(loanInstalment, 0x5C64);
PERSONAGE_AT(careerEndings, 0x5C70);
PERSONAGE_AT(level, 0x5C84);
PERSONAGE_AT(careerChapters, 0x5C88);
PERSONAGE_AT(careerCards, 0x5C90);
PERSONAGE_AT(careerCardValuesA, 0x5CCC);
PERSONAGE_AT(careerCardValuesB, 0x5D08);
PERSONAGE_AT(taskBar, 0x5D44);
PERSONAGE_AT(moneySpentOnFood, 0x5D48);
PERSONAGE_AT(goodsCounters, 0x5D4C);
PERSONAGE_AT(placeStates, 0x5D60);
PERSONAGE_AT(jobName, 0x5DD0);
PERSONAGE_AT(visitCounters, 0x61B8);
PERSONAGE_AT(livedDays, 0x61DC);
PERSONAGE_AT(dayLength, 0x61E4);
PERSONAGE_AT(lookColors, 0x61E8);
PERSONAGE_AT(mapEventsDone, 0x62C8);
PERSONAGE_AT(mapEventTimer, 0x62D0);
PERSONAGE_AT(kitchenFoodCount, 0x62D8);
PERSONAGE_AT(ownedClothes, 0x62DC);
PERSONAGE_AT(homeStuff, 0xBA5C);
PERSONAGE_AT(kitchenStuff, 0x1087C);
PERSONAGE_AT(kitchenStuff[44], 0x10F5C);  // the fridge model
PERSONAGE_AT(goodsCounters[1], 0x5D50);
PERSONAGE_AT(visitCounters[2], 0x61C0);
PERSONAGE_AT(wornMarks, 0x1181C);
PERSONAGE_AT(pending, 0x1183C);
PERSONAGE_AT(levelDaysUsed, 0x11864);
PERSONAGE_AT(levelDaysAllowed, 0x118B8);
PERSONAGE_AT(winStreak, 0x1190C);
PERSONAGE_AT(keepStreak, 0x11910);
PERSONAGE_AT(OwnedItems, 0x11914);
PERSONAGE_AT(homeMarks, 0x14664);
PERSONAGE_AT(feed, 0x14670);
PERSONAGE_AT(petValues, 0x196C0);
#undef PERSONAGE_AT
