// SPDX-License-Identifier: GPL-3.0-or-later
// The console keywords: Enter opens the keyword box (dimming the screen) and,
// pressed again, runs what was typed on the player character.
#include <iterator>

#include "BarRubber.h"
#include "Blind.h"
#include "CheatTable.h"
#include "Console.h"
#include "MainFrame.h"
#include "qelgame/GUIEditBox.h"
#include "GameFlow.h"
#include "Item.h"
#include "Personage.h"
#include "Place.h"
#include "RequirementNames.h"
#include "SoaringDigits.h"
#include "Velmo.h"
#include "VelmoCheats.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GameCore.h"

namespace {

// Each name becomes a flag on the character, one per thing, when the buy-all keyword runs.
const wchar_t* const kAllThings[] = {
    L"Aqualung", L"Trampoline", L"DiscWithSoft", L"PhotoCamera", L"PhotoCatalog", L"Dumbbells", L"ToyForHomePet",
    L"ToolsKit", L"Videocamera", L"MapOfLocalArea", L"KnittingKit", L"PsychologyBook", L"PC", L"Compass",
    L"OilPaint", L"Easel", L"ZombieMask", L"Microscope", L"FitnessKit", L"MagicKit", L"PaintingKit", L"NanoRobot",
    L"SwimmingGoggles", L"Parachute", L"SewingMachine", L"Whistle", L"Telescope", L"YogaVideoCourse",
    L"TheatreSuit", L"Kimono",
};
// Set together with every college class count filled to 50.
const wchar_t* const kCollegeFlags[] = {
    L"SubTaskCompleteAnimalTrainerCourse", L"SubTaskComplete3CollegeCourses", L"Complete5CollegeCourses",
    L"ActressCourse", L"LightingCourse", L"PhotographerCourse", L"VideoCourse", L"MagicCourse",
    L"AnimalTrainerCourse", L"WaiterCourse", L"RetailTraining", L"CashierCourse", L"CreditExpertCourse",
    L"AccountantCourse", L"TraderCourse", L"DrivingCourses", L"MechanicCourse", L"ArtCourse", L"TailorCourse",
    L"KnittingWeavingCourse", L"NavigationCourse", L"VetCourse", L"ElectricalEngineeringCourse",
    L"PedagogicsCourse", L"CourseOceanography", L"TrainingPilots",
};
// Set together with every university class count filled to 50.
const wchar_t* const kUniversityFlags[] = {
    L"SubTaskGetArtDegree", L"SubTaskGetDoctoralThesis", L"SubTaskGetSportDegree",
    L"SubTaskCompleteUniversityCourse", L"TheatreDegree", L"ArtsDegree", L"EconomicsDegree", L"TechnicsDegree",
    L"DoctoralThesis", L"PhDThesis", L"SportsDegree",
};
// Set together with every sport class count filled to 50.
const wchar_t* const kStadiumFlags[] = {
    L"SubTaskCompleteYogaCourse", L"SubTaskCompleteDanceClasses", L"SubTaskCompleteAnySportCourse",
    L"AllSportClasses", L"MasterOfMartialArts", L"BlackBeltInJudo", L"DanceClasses", L"WeightClass",
    L"BodybuildingClass", L"YogaClass", L"FitnessClass", L"DivingClass", L"SwimmingClass",
};
// ArtsDegree is also in the university list, so both keywords set it.
const wchar_t* const kProducerFlags[] = {L"ExpertActressLeadRole", L"ArtsDegree", L"Practice1000",
                                         L"Intelligence1000"};
// Editing any checked list breaks the build until its count here is updated; the producer list is
// not checked.
static_assert(std::size(kAllThings) == 30 && std::size(kCollegeFlags) == 26 && std::size(kUniversityFlags) == 11 &&
              std::size(kStadiumFlags) == 13);

// Taking the array by reference lets N be deduced, so a list's length never has to be passed by
// hand.
template <size_t N> void SetFlags(CPersonage& p, const wchar_t* const (&names)[N]) {
    for (const wchar_t* name : names) p.SetFlagByName(name);
}

// A missing bar is skipped, so the character's value still changes when the bar is absent.
void MoveBar(CBar* bar, float value) {
    if (bar) bar->SetProgressSmooth(value);
}

void OpenFinalFrame(EFinalFrame which) {
    // Nothing to open without the curtain or the career's screen. A busy curtain would refuse
    // the start and leave the slots to toggle with the next screen change: they are filled
    // only when it is idle.
    ICurtainTarget* screen = CMainFrame::s_endScreen(CBlind::kSlotFinal, which);
    if (!g_blind || !screen || g_blind->m_alpha != 0.0f) return;
    // Both slots are filled before Start, so the curtain already holds the map screen and the
    // final screen when it begins.
    g_blind->m_slots[CBlind::kSlotMainFrame] = g_pMainFrame;
    g_blind->m_slots[CBlind::kSlotFinal] = screen;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
}

// Level ids are checked first, then the expert range, then the switch, so an id inside either
// range never reaches the switch.
void RunOnCharacter(int id, CPersonage& p) {
    SPersonageData& d = p.Data();
    if (id >= kCheatLevel0 && id <= kCheatLevel20) {
        const int level = id - kCheatLevel0;
        d.level = level;
        // For example, kCheatLevel0 + 12 sets level 12 and chapter 1, and 18 to 20 give chapter 2;
        // levels 0 to 2 leave the first chapter as it was.
        if (level >= 3) d.careerChapters[0] = level <= 10 ? 0 : level <= 17 ? 1 : 2;
        return;
    }
    // Each id in this range sets the flag spelled exactly like its own keyword; an id with no
    // keyword passes an empty name.
    if (id >= kCheatFirstExpert && id <= kCheatLastId) {
        p.SetFlagByName(CVelmo::CheatKeyword(id));
        return;
    }
    switch (id) {
    case kCheatMoney:
        // The soaring digits show the same 1000000 that was just earned.
        p.Wallet().Earn(1000000);
        g_soaringDigits.Add({426.0f, 0.0f, 358.0f}, {0.0f, 0.0f, 10000.0f}, 8, 1000000, {0.0f, -1.0f, 0.0f}, 4.0f,
                            0.05f);
        break;
    case kCheatTime:
        // Refills the day to its full length and turns endless day off, so this undoes
        // kCheatInfinity.
        d.dayTimeLeft = d.dayLength;
        MoveBar(p.m_pDayTimeBar, d.dayTimeLeft);
        d.endlessDay = 0;
        break;
    case kCheatSatiety: d.satiety = 100.0f; MoveBar(p.m_pSatietyBar, 100.0f); break;
    case kCheatFatigue: d.fatigue = 0.0f; MoveBar(p.m_pFatigueBar, 0.0f); break;
    case kCheatHappiness: d.happiness = 100.0f; MoveBar(p.m_pHappinessBar, 100.0f); break;
    case kCheatInfinity: d.endlessDay = 1; break;
    case kCheatSpeed: d.walkSpeed = 300.0f; break;
    case kCheatProfy: d.expert = 1; break;
    case kCheatBuyAllThings: SetFlags(p, kAllThings); break;
    case kCheatOpenAll:
        // Runs from 1 to kBuildingTypeCount inclusive and leaves index 0 untouched, so both arrays
        // need kBuildingTypeCount + 1 entries.
        for (int t = 1; t <= kBuildingTypeCount; ++t) d.placeHighlight[t] = d.placeOpen[t] = 1;
        // The eleven switches from the day switches on, filled by the tutorial's end and new levels.
        std::fill(std::begin(d.daySwitches), std::end(d.daySwitches), 1);
        d.switch1F8 = 1;
        std::fill(std::begin(d.switches1FC), std::end(d.switches1FC), 1);
        g_FireworksInterval = 0.2f;
        break;
    case kCheatTotalSatisfaction:
        // Adds every id known to g_RequirementIds; nothing is added when that table is empty.
        for (const auto& [name, reqId] : g_RequirementIds) p.AddFlag(reqId);
        break;
    case kCheatStats:
        d.intelligence = d.practicality = d.charm = 1000.0f;
        // Recomputes the skill flags from the three new values.
        UpdateSkillFlags();
        break;
    case kCheatExpert20: p.SetFlagByName(L"SubTaskStayProfyAtLeastIn20Jobs"); break;
    case kCheatCompleteCollege:
        std::fill(std::begin(d.collegeClasses), std::end(d.collegeClasses), 50);
        SetFlags(p, kCollegeFlags);
        break;
    case kCheatCompleteUniversity:
        std::fill(std::begin(d.universityClasses), std::end(d.universityClasses), 50);
        SetFlags(p, kUniversityFlags);
        break;
    case kCheatCompleteStadium:
        std::fill(std::begin(d.sportClasses), std::end(d.sportClasses), 50);
        SetFlags(p, kStadiumFlags);
        break;
    case kCheatProducer: SetFlags(p, kProducerFlags); break;
    default: break;
    }
}

} // namespace

// Ids are handed out in the table's order starting at kCheatFirstId, so a keyword's place in the
// table fixes its id and the level and expert ranges. emplace keeps an existing key, so a repeated
// keyword keeps its first id and the later id gets no keyword.
void CVelmo::InitCheatCommands() {
    int id = kCheatFirstId;
    for (const wchar_t* keyword : CheatKeywordTable()) g_CheatCommands.emplace(keyword, id++);
}

// Linear search over every entry; the pointer returned points into the stored string.
const wchar_t* CVelmo::CheatKeyword(int id) {
    for (const auto& [keyword, commandId] : g_CheatCommands)
        if (commandId == id) return keyword.c_str();
    return L"";
}

int CVelmo::RunCheatKeyword(const std::wstring& keyword) {
    // Off and unknown both answer 0, so callers cannot tell them apart.
    if (!IGameFlow::Current().CheatOn()) return 0;
    // Unknown text (other letter case included) does nothing and is not stored.
    const auto found = g_CheatCommands.find(keyword);
    if (found == g_CheatCommands.end()) return 0;
    const int id = found->second;
    switch (id) {
    // These five need no character and return their id even when OpenFinalFrame declines to start
    // the curtain.
    case kCheatMovie: OpenFinalFrame(kFinalMovie); return id;
    case kCheatBusiness: OpenFinalFrame(kFinalBussiness); return id;
    case kCheatScience: OpenFinalFrame(kFinalScience); return id;
    case kCheatFashion: OpenFinalFrame(kFinalFashion); return id;
    case kCheatSport: OpenFinalFrame(kFinalSport); return id;
    default: break;
    }
    // The keyword is known, but without a character it still answers 0.
    if (!g_pPersonage) return 0;
    RunOnCharacter(id, *g_pPersonage);
    return id;
}

void CVelmo::ExecuteCheatCommand() {
    if (!IGameFlow::Current().CheatOn() || !g_pGameCore || !g_pGameCore->GetInput()) return;
    if (!g_pGameCore->GetInput()->IsKey(0x1C, 1)) return;
    // The box belongs to the statistics console's world: without the console (or while it shows) Enter is not ours.
    if (!g_pConsole || g_pConsole->GetVisible()) return;
    // Each accepted press flips the state: an odd press opens the box, an even one runs the typed
    // keyword.
    g_CheatBoxOpen = !g_CheatBoxOpen;
    // The box is the map's: a developer's keyword may come before the map was first shown.
    if (g_CheatBoxOpen && g_pMainFrame) g_pMainFrame->MakeDeferredScreen();
    // A cheat box that is not an edit box gives null here: the screen still dims, and the later
    // run gets an empty keyword.
    auto* box = g_pMainFrame ? dynamic_cast<qelgame::CGUIEditBox*>(g_pMainFrame->m_cheats.m_pCheatBox) : nullptr;
    if (g_CheatBoxOpen) {
        // Opening: the screen dims and stays dim until the keyword is run.
        if (!g_pOverlayBlind || g_pOverlayBlind->m_active || g_pOverlayBlind->m_alpha > 0.0f) return;
        g_pOverlayBlind->Start(0.85f, 8.0f, -1.0f, nullptr);
        if (!box) return;
        box->SetVisible(1);
        box->SetText(L"");
        box->SetFocus(true);
        return;
    }
    // Closing waits until the overlay is active and has reached its target alpha, so a press
    // during the dimming is ignored.
    if (!g_pOverlayBlind || !g_pOverlayBlind->m_active || g_pOverlayBlind->m_alpha < g_pOverlayBlind->m_targetAlpha)
        return;
    g_pOverlayBlind->StartOpening(8.0f);
    // The text is read before the box is hidden and loses focus.
    const std::wstring keyword = box ? box->GetText() : std::wstring();
    if (box) {
        box->SetVisible(0);
        box->SetFocus(false);
    }
    // The id returned is not used here.
    RunCheatKeyword(keyword);
}
