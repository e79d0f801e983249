// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheatTable.h"

#include <iterator>

#include "VelmoCheats.h"

namespace {
// Ids 101.. in this order.
const wchar_t* const kCheatKeywords[] = {
    L"money", L"time", L"satiety", L"fatigue", L"happiness", L"infinity", L"speed", L"profy",
    L"movie", L"business", L"science", L"fashion", L"sport", L"buyallthings", L"openall",
    L"totalsatisfaction",
    L"level0", L"level1", L"level2", L"level3", L"level4", L"level5", L"level6", L"level7", L"level8",
    L"level9", L"level10", L"level11", L"level12", L"level13", L"level14", L"level15", L"level16",
    L"level17", L"level18", L"level19", L"level20",
    L"stats", L"expert20", L"completecollege", L"completeuniversity", L"completestadium", L"producer",
    L"ExpertArtistGallery", L"ExpertSalesmanShowroom", L"ExpertSwimmingInstructorAquapark", L"ExpertTailor",
    L"ExpertOceanographer", L"ExpertActressLeadRole", L"ExpertBankPresident", L"ExpertTestPilot",
    L"ExpertPhotoModel", L"ExpertWardenUniversity", L"ExpertProducer", L"ExpertOwnBigBusiness",
    L"ExpertDirectorOfStadium", L"ExpertDesigner", L"ExpertHeadOfDevelopmentNanotech",
};
// The keyword count must equal the id range, so adding or removing a keyword without moving
// kCheatFirstId or kCheatLastId stops the build instead of shifting the ids.
static_assert(std::size(kCheatKeywords) == kCheatLastId - kCheatFirstId + 1);
} // namespace

// The span views the static array, so it stays valid for the whole run; a keyword's id is
// kCheatFirstId plus its index, so "money" is kCheatFirstId and "time" kCheatFirstId + 1.
std::span<const wchar_t* const> CheatKeywordTable() { return kCheatKeywords; }
