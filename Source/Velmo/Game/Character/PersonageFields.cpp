// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersonageFields.h"

#include <iterator>
#include <type_traits>

#include "qelcore/Log.h"

namespace {

// The answer to a bad index: a fresh empty value, so reads see 0 (or a free
// record) and writes are lost.
template <class T> T& Bad(const wchar_t* what, int index, int first, int last) {
    // The log names the valid range first..last. One static value per type serves every bad index
    // and is reset on each call. So a reference handed out earlier is zeroed by the next bad
    // access of the same type. For a furnishing, the reset value gets item id -1, the free record.
    qelcore::LogError(qelcore::FormatWide(L"%s %i is outside %i..%i; ignored.", what, index, first, last));
    static T value;
    value = T{};
    if constexpr (std::is_same_v<T, SFurnishing>) value.itemId = -1;
    return value;
}

// The index is shifted by first, so tables for place types take the type itself. With first 1 and
// count 28, type 28 gives entry 27. Type 0 gives -1, which is logged as outside 1..28.
template <class T> T& Checked(T* table, int count, int index, const wchar_t* what, int first = 0) {
    const int i = index - first;
    if (i >= 0 && i < count) return table[i];
    return Bad<T>(what, index, first, first + count - 1);
}

// The count comes from the array's own size.
template <class T, size_t N> T& Checked(T (&table)[N], int index, const wchar_t* what, int first = 0) {
    return Checked(table, static_cast<int>(N), index, what, first);
}

// Sparkle slot 34 maps to the table's first entry.
constexpr int kFirstSparkleSlot = 34;
// The tutorial gates follow the seven home buttons: gate 0 is word 7.
constexpr int kGateHomeButtons = 7;

} // namespace

// Words 0..5 are the day switches, word 6 is the single switch and words 7..10 are the four that
// follow. The assert holds the distance from the day switches to tutorialStep at eleven 4-byte
// words.
int32_t& CPersonageFields::GateWord(int index) {
    // The six day switches, the switch after them and the four that follow
    // are one run of eleven words.
    static_assert(offsetof(SPersonageData, tutorialStep) - offsetof(SPersonageData, daySwitches) == 4 * kGateWords);
    if (index >= 0 && index < 6) return m_d.daySwitches[index];
    if (index == 6) return m_d.switch1F8;
    if (index > 6 && index < kGateWords) return m_d.switches1FC[index - 7];
    return Bad<int32_t>(L"Gate word", index, 0, kGateWords - 1);
}

int32_t& CPersonageFields::HomeButton(EHomeButton button) { return GateWord(static_cast<int>(button)); }

// The range is checked here as well, so gate 3 cannot reach word 10, the social-network button.
int32_t& CPersonageFields::TutorialGate(int index) {
    if (index < 0 || index >= 3) return Bad<int32_t>(L"Tutorial gate", index, 0, 2);
    return GateWord(kGateHomeButtons + index);
}

int32_t& CPersonageFields::SocialNetworkButton() { return GateWord(kGateWords - 1); }

void CPersonageFields::OpenAllGates() {
    m_d.tutorialStep = 20;
    for (int i = 0; i < kGateWords; ++i) GateWord(i) = 1;
}

// Only the four head fields are allowed, whatever the table's size.
int32_t& CPersonageFields::HeadField(int field) {
    return Checked(m_d.lookParts, kHeadFieldCount, field, L"Head field");
}

// Each colour takes four floats, so hair (3) starts at float 12. A bad index is logged and
// answered with a static four-float scratch.
float* CPersonageFields::BodyColor(int index) {
    static_assert(std::size(SPersonageData{}.bodyColors) == 4 * kBodyColorCount);
    if (index < 0 || index >= kBodyColorCount) {
        Bad<int32_t>(L"Body colour", index, 0, kBodyColorCount - 1);
        static float scratch[4];
        return scratch;
    }
    return m_d.bodyColors + 4 * index;
}

// Prompts 0..1 are homeMarks[1..2]; homeMarks[0] is WentHomeOnce.
int32_t& CPersonageFields::TutorialPrompt(int index) { return Checked(m_d.homeMarks + 1, 2, index, L"Tutorial prompt"); }

// Entry 0 of these tables is skipped, so place type t is table[t]. The words before type 1 and
// after type 28 are free; LinerTrips uses entry 0.
int32_t& CPersonageFields::PlaceHighlight(int t) { return Checked(m_d.placeHighlight + 1, kPlaceTypeCount, t, L"Place type", 1); }
int32_t& CPersonageFields::PlaceOpen(int t) { return Checked(m_d.placeOpen + 1, kPlaceTypeCount, t, L"Place type", 1); }
int32_t& CPersonageFields::PlaceShown(int t) {
    return Checked(m_d.placeTutorial + 1, kPlaceTypeCount, t, L"Place type", 1);
}
// Unlike the three tables above, type 1 is this table's first entry, and the upper bound is the
// table's own size.
int32_t& CPersonageFields::VisitState(int t) { return Checked(m_d.placeStates, t, L"Place type", 1); }

int32_t& CPersonageFields::UfoFlown(int index) { return Checked(m_d.mapEventsDone, index, L"Map event"); }
float& CPersonageFields::UfoCountdown(int index) { return Checked(m_d.mapEventTimer, index, L"Map event"); }

int32_t& CPersonageFields::SparkleMark(int slot) { return Checked(m_d.petValues, slot, L"Sparkle slot", kFirstSparkleSlot); }

// Ids other than 5001..5003 give null with a count of 0. The count pointer may be null.
int32_t* CPersonageFields::FridgeSlots(int32_t model, int* count) {
    int n = 0;
    int32_t* slots = nullptr;
    if (model == 5001) slots = m_d.fridge4, n = 4;
    if (model == 5002) slots = m_d.fridge8, n = 8;
    if (model == 5003) slots = m_d.fridge15, n = 15;
    if (count) *count = n;
    return slots;
}

int32_t& CPersonageFields::CareerEnding(ECareer career) {
    return Checked(m_d.careerEndings, static_cast<int>(career), L"Career");
}
int32_t& CPersonageFields::JobSlot(int index) { return Checked(m_d.jobSlots, index, L"Job slot"); }

float& CPersonageFields::JobExperience(int jobId) { return Checked(m_d.jobExperience, jobId, L"Job id"); }

// A kind value outside the enum falls through to a logged error with the range 0..2.
int32_t& CPersonageFields::CourseClasses(ECourseKind kind, int itemId) {
    switch (kind) {
    case ECourseKind::College: return Checked(m_d.collegeClasses, itemId, L"College course id");
    case ECourseKind::University: return Checked(m_d.universityClasses, itemId, L"University course id");
    case ECourseKind::Sport: return Checked(m_d.sportClasses, itemId, L"Sport class id");
    }
    return Bad<int32_t>(L"Course kind", static_cast<int>(kind), 0, 2);
}

int32_t& CPersonageFields::DishValue(int index) { return Checked(m_d.dishValues, index, L"Dish value"); }
float& CPersonageFields::Trophy(int index) { return Checked(m_d.trophies, index, L"Trophy"); }
int32_t& CPersonageFields::LevelDaysUsed(int level) { return Checked(m_d.levelDaysUsed, level, L"Level"); }
int32_t& CPersonageFields::LevelDaysAllowed(int level) { return Checked(m_d.levelDaysAllowed, level, L"Level"); }

SVehicleColors& CPersonageFields::Vehicle(EVehicleKind kind, int id) {
    switch (kind) {
    case EVehicleKind::Car: return Checked(m_d.cars, id, L"Car id");
    case EVehicleKind::Yacht: return Checked(m_d.yachts, id, L"Yacht id");
    case EVehicleKind::Aircraft: return Checked(m_d.aircraft, id, L"Aircraft id");
    }
    return Bad<SVehicleColors>(L"Vehicle kind", static_cast<int>(kind), 0, 2);
}

SFurnishing& CPersonageFields::HomeStuff(int slot) { return Checked(m_d.homeStuff, slot, L"Home slot"); }
SFurnishing& CPersonageFields::KitchenStuff(int slot) { return Checked(m_d.kitchenStuff, slot, L"Kitchen slot"); }

// Categories 101..104 pick rows 0..3, and the slot is then checked within that row. Category 103,
// slot 5 is row 2, entry 5.
SItemColors& CPersonageFields::OwnedClothes(int category, int slot) {
    if (category < 101 || category > 104) return Bad<SItemColors>(L"Clothes category", category, 101, 104);
    return Checked(m_d.ownedClothes[category - 101], slot, L"Clothes slot");
}
