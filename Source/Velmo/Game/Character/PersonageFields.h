// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named access to the record fields that screens and goods give a meaning of
// their own (tutorial gates, home buttons, visit marks, the map events, ...),
// and index-checked access to the record's tables. An index outside a table
// is logged as an error and answered with a scratch value: reads give 0 (or an
// empty record) and writes go nowhere, so a bad catalogue id cannot write over
// a neighbouring field.
#include <cstdint>

#include "PersonageData.h"

enum class EHomeButton { Book, Sleep, Eat, Rest, Wear, Awards, Exit };
enum class ECourseKind { College, University, Sport };
enum class EVehicleKind { Car, Yacht, Aircraft };
enum class ECareer { Movie, Business, Sport, Fashion, Science };

class CPersonageFields {
public:
    explicit CPersonageFields(SPersonageData& data) : m_d(data) {}

    // The eleven game-button words from offset 0x1E0: seven home buttons, three
    // tutorial gates and the social-network button. 1 = usable.
    static constexpr int kGateWords = 11;
    int32_t& GateWord(int index);
    int32_t& HomeButton(EHomeButton button);   // the first is also the day-started switch
    int32_t& TutorialGate(int index);          // 0..2
    int32_t& SocialNetworkButton();
    // The tutorial is over: step 20 and every gate open.
    void OpenAllGates();

    int32_t& NewsSeen() { return m_d.gameStarted; }     // set when Play is pressed
    int32_t& GameOver() { return m_d.gameFinished; }
    int32_t& InPlaceMarker() { return m_d.walkReserved; }   // cleared when a walk starts
    int32_t& WentHomeOnce() { return m_d.homeMarks[0]; }
    int32_t& TutorialPrompt(int index);        // the social network's two prompts, 0..1

    // Per place type 1..28.
    int32_t& PlaceHighlight(int placeType);    // clickable on the map
    int32_t& PlaceOpen(int placeType);         // unlocked
    int32_t& PlaceShown(int placeType);        // opened on the map: drawn whole, not greyed (its firework has played)
    int32_t& VisitState(int placeType);        // 0 never, 1 earlier day, 10/11 today
    // 1 once "Do not show tips" was ticked on a place's first-visit note: no more such notes.
    int32_t& PlaceNotesOff() { return m_d.reserved69C; }

    // The two one-time map events (the UFO flights), 0..1.
    int32_t& UfoFlown(int index);
    float& UfoCountdown(int index);
    // Map clicks are ignored while this is 0.001 or more (the morning loss runs).
    float& ClickBlockTime() { return m_d.morningTimer; }

    int32_t& BodyTypeCode() { return m_d.lookId; }    // 1, 3, 5, 6 or shoe forms 11, 33, 55, 66; -1 none
    // The look chosen at character creation: the body (catalogue key of group 5, -1 none yet)
    // and the head fields: head (group 6), hair (7), face (8) and the women's extra part (10).
    enum EHeadField { kHead = 0, kHair = 1, kFace = 2, kHeadExtra = 3, kHeadFieldCount = 4 };
    int32_t& LookId() { return m_d.lookId; }
    int32_t& HeadField(int field);             // 0..3
    // Body colours (RGBA): skin (body and head), eyes (face), lips (women's extra), hair.
    enum EBodyColor { kSkinColor = 0, kEyeColor = 1, kLipColor = 2, kHairColor = 3, kBodyColorCount = 4 };
    float* BodyColor(int index);               // 0..3: four floats
    int32_t& ShoeForm() { return m_d.lookField; }

    // Home.
    int32_t& SparkleMark(int homeSlot);        // furnishing slots 34..36
    int32_t& FridgeModel() { return m_d.kitchenStuff[44].itemId; }   // 5001..5003, else none
    // The food slots of a fridge model and their count; null and 0 for another id.
    int32_t* FridgeSlots(int32_t model, int* count);
    int32_t& SofaOwned() { return m_d.goodsCounters[2]; }
    int32_t& CabinetOwned() { return m_d.goodsCounters[3]; }

    // Counters.
    int32_t& MoneySpentOnClothes() { return m_d.goodsCounters[0]; }
    int32_t& CompletedCollegeCourses() { return m_d.goodsCounters[1]; }
    int32_t& CircusVisits() { return m_d.visitCounters[0]; }
    int32_t& GalleryVisits() { return m_d.visitCounters[2]; }
    int32_t& NewLocations() { return m_d.visitCounters[3]; }
    // Places visited today for the first time that day: the start of a day clears it until trophy 27 is won.
    int32_t& DistinctVisits() { return m_d.goodsCounters[4]; }
    int32_t& RestaurantVisits() { return m_d.visitCounters[5]; }
    int32_t& AppliancesBought() { return m_d.visitCounters[6]; }   // household appliances
    int32_t& PetsBought() { return m_d.visitCounters[7]; }
    // Visits and courses of the cinema, night club, liner quay and stadium.
    int32_t& CinemaVisits() { return m_d.visitCounters[1]; }
    int32_t& NightClubVisits() { return m_d.visitCounters[8]; }
    // The place-open table's words before type 1 and after type 28 are free.
    int32_t& LinerTrips() { return m_d.placeOpen[0]; }
    int32_t& SeaOutings() { return m_d.placeOpen[kPlaceTypeTableSize - 1]; }
    int32_t& CompletedSportCourses() { return m_d.reserved210; }

    // Career and job.
    int32_t& CareerChapter() { return m_d.careerChapters[0]; }       // < 0 locked
    int32_t& CareerChapterShown() { return m_d.careerChapters[1]; }
    int32_t& CareerEnding(ECareer career);
    int32_t& JobPlaceType() { return m_d.jobSlots[0]; }
    int32_t& JobSlot(int index);               // 0..4

    // Tables indexed by catalogue ids and levels.
    float& JobExperience(int jobId);           // 0..99
    int32_t& CourseClasses(ECourseKind kind, int itemId);   // 0..99
    int32_t& DishValue(int index);             // 0..49
    float& Trophy(int index);                  // 0..99
    int32_t& LevelDaysUsed(int level);         // 0..20
    int32_t& LevelDaysAllowed(int level);
    SVehicleColors& Vehicle(EVehicleKind kind, int id);   // 0..99
    SFurnishing& HomeStuff(int slot);          // 0..499
    SFurnishing& KitchenStuff(int slot);       // 0..99
    SItemColors& OwnedClothes(int category, int slot);   // 101..104, 0..99

private:
    SPersonageData& m_d;
};
