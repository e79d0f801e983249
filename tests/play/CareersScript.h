// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The careers as a player meets them at the top of the game: from the start of
// level 18 (the last career chapter) the scripted player kept, the level's
// letter and its news; the network opens on the career tab and its fifteen
// cards slide in; the branch's hint, a card's
// advisor and an envelope's letter are read. Then, branch by branch, the three
// expert jobs of the branch through the keyword box: the map opens the
// branch's final screen, whose end-of-chapter hint leads back to the career
// tab. With the fifth branch done the tab ends the game; a click returns to
// the main menu, and Play shows the end of the game again.
// With shots, each new screen is saved as shots/<n>_<screen>.png.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "LevelDecisionScript.h"

namespace rwtest {

struct SCareerKeywords {
    const char* ending;                 // the final screen's name in the shots
    std::array<const char*, 3> jobs;    // the branch's expert jobs, level by level
};

// The branches in the order the map opens their endings.
inline const std::vector<SCareerKeywords>& CareerKeywords() {
    static const std::vector<SCareerKeywords> branches = {
        {"movie", {"ExpertArtistGallery", "ExpertActressLeadRole", "ExpertProducer"}},
        {"business", {"ExpertSalesmanShowroom", "ExpertBankPresident", "ExpertOwnBigBusiness"}},
        {"sport", {"ExpertSwimmingInstructorAquapark", "ExpertTestPilot", "ExpertDirectorOfStadium"}},
        {"fashion", {"ExpertTailor", "ExpertPhotoModel", "ExpertDesigner"}},
        {"science", {"ExpertOceanographer", "ExpertWardenUniversity", "ExpertHeadOfDevelopmentNanotech"}},
    };
    return branches;
}

// Where the career tab's parts stand on the screen (interface pixels): the
// movie branch's name, its top card and that card's envelope.
constexpr const char* kMovieBranchPixel = "300 224";
constexpr const char* kMovieCardPixel = "300 300";
constexpr const char* kMovieEnvelopePixel = "300 460";

// The start of level 18, the last career chapter, as the scripted player kept it: two cards of the
// chapters before reached, no branch finished.
inline constexpr const char* kLastChapterSave = "level18.vlm";

// The same Ann as a muscular man, for the sport ending's figure: no kept save holds a man, whom only
// a new user's creation windows make.
inline void MuscularAnnBeforeTheCareers(SPersonageData& d) {
    AnnBeforeTheDecision(d);
    d.gender = 1;
    d.lookId = 3;
    CPersonageFields f(d);
    f.HeadField(1) = 4;
    f.HeadField(2) = 6;
    const float skin[4] = {0.86f, 0.66f, 0.5f, 1.0f};
    std::copy(skin, skin + 4, f.BodyColor(0));
}

// A click somewhere on a screen that takes any click.
inline void ClickAnywhere(CScriptWriter& s, int n) {
    s.Line(n, "mouse 512 300");
    s.Line(1, "button click 0");
}

// Two digits, so that the shots sort in their order.
inline std::string ShotName(int n, const std::string& what) {
    return (n < 10 ? "0" : "") + std::to_string(n) + "_" + what;
}

// The network on the career tab: the branch's hint, a card's advisor, an envelope's letter.
inline void ReadTheCareerTab(CScriptWriter& s) {
    s.Line(10, "click BPacebook");
    s.Line(0, "wait-control BMap");
    s.Shot(60, "01_career_tab");
    s.Line(1, std::string("mouse ") + kMovieBranchPixel);
    s.Shot(20, "02_branch_hint");
    s.Line(1, std::string("mouse ") + kMovieCardPixel);
    s.Shot(20, "03_card_hovered");
    s.Line(1, "button click 0");
    s.Line(0, "wait-control BOk");
    s.Shot(10, "04_advisor");
    s.Line(1, "click BOk");
    s.Line(40, std::string("mouse ") + kMovieEnvelopePixel);
    s.Line(10, "button click 0");
    s.Line(0, "wait-control BOk");
    s.Shot(10, "05_career_letter");
    s.Line(1, "click BOk");
    s.Line(40, "click BMap");
    s.WaitForMap();
}

// One branch's three expert jobs: its final screen, its hint closed, back on the career tab.
inline void FinishBranch(CScriptWriter& s, const SCareerKeywords& branch, int shotNumber) {
    for (const char* job : branch.jobs) Keyword(s, job);
    s.Line(0, "wait-control BOk");
    s.Shot(20, ShotName(shotNumber, std::string("final_") + branch.ending));
    s.Line(1, "click BOk");
    s.Line(0, "wait-control BMap");
}

inline std::string CareersScript(bool shots) {
    CScriptWriter s(shots);
    PlayAndReadTheLetter(s);
    // The level's wage task, done before the letter, brings its news: the network over the map, closed.
    s.Line(0, "wait-control BMap");
    s.Shot(30, "00_news");
    s.Line(10, "click BMap");
    s.WaitForMap();
    ReadTheCareerTab(s);
    const auto& all = CareerKeywords();
    for (size_t b = 0; b < all.size(); ++b) {
        const int shot = 6 + 2 * static_cast<int>(b);
        FinishBranch(s, all[b], shot);
        if (b + 1 == all.size()) break;
        s.Shot(30, ShotName(shot + 1, std::string("career_tab_") + all[b].ending));
        s.Line(1, "click BMap");
        s.WaitForMap();
    }
    // The fifth branch: the tab ends the game.
    s.Line(0, "wait-control Sun0");
    s.Shot(80, "15_end_of_game");
    ClickAnywhere(s, 1);
    s.Line(0, "wait-control BPlay");
    s.Line(20, "click BPlay");
    s.Line(0, "wait-control Sun0");
    ClickAnywhere(s, 40);
    s.Line(0, "wait-control BPlay");
    s.Quit();
    return s.Text();
}

// Only the sport branch: its final screen with the player's figure, then the program is closed.
inline std::string SportEndingScript() {
    CScriptWriter s(true);
    PlayAndReadTheLetter(s);
    Keyword(s, "level18");
    FinishBranch(s, CareerKeywords()[2], 16);
    s.Quit();
    return s.Text();
}

} // namespace rwtest

namespace rwtest {

// The career tab's card pixels (interface pixels) at the last chapter: the columns by branch, the
// rows by career level (the first level lowest, the newest on top).
constexpr int kCareerColumnPixel[5] = {300, 450, 600, 750, 900};
constexpr int kCareerRowPixel[3] = {399, 343, 294};

// What a kept save meets after Play: its level's letter, the news of tasks done before it.
struct SLoadedCareerSave {
    const char* save;
    bool letter;
    bool news;
};

// The kept saves of the last chapter, and the load of a later one: a fresh start leaves the
// chapter's news unread, so the network's button shows the tab by a new chapter's opening.
inline const std::vector<SLoadedCareerSave>& LoadedCareerSaves() {
    static const std::vector<SLoadedCareerSave> saves = {
        {"level19.vlm", true, false}, {"level20.vlm", true, true}, {"level21.vlm", false, false}};
    return saves;
}

// In each row, the first card not yet reached (a reached card takes no click); a row all reached has none.
inline std::vector<SMapPixel> CardsToAskAbout(const SPersonageData& d) {
    std::vector<SMapPixel> cards;
    for (int row = 0; row < 3; ++row)
        for (int b = 0; b < 5; ++b)
            if (!d.careerCards[row * 5 + b]) {
                cards.push_back({kCareerColumnPixel[b], kCareerRowPixel[row]});
                break;
            }
    return cards;
}

// A click on each given card asks the advisor, whose message is closed; a card that takes no click
// leaves its message waited for in vain.
inline void AskTheAdvisorAbout(CScriptWriter& s, const std::vector<SMapPixel>& cards) {
    for (const SMapPixel& card : cards) {
        s.Line(1, "mouse " + std::to_string(card.x) + " " + std::to_string(card.y));
        s.Line(10, "button click 0");
        s.Line(0, "wait-control BOk");
        s.Line(1, "click BOk");
        s.Line(40, "mouse 600 700");
    }
}

// A kept save of the last chapter loaded by Play: the letter and the news closed, the network
// opened by its button on the career tab, then a click on each given card asks the advisor,
// whose message is closed.
inline std::string CareerTabAfterLoadScript(bool shots, const SLoadedCareerSave& at, const std::vector<SMapPixel>& cards) {
    CScriptWriter s(shots);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.WaitForMap();
    if (at.letter) s.CloseLevelLetter();
    if (at.news) {
        s.Line(0, "wait-control BMap");
        s.Line(20, "click BMap");
        s.WaitForMap();
    }
    s.Line(10, "click BPacebook");
    s.Line(0, "wait-control BMap");
    s.Shot(80, "21_career_tab_after_load");
    AskTheAdvisorAbout(s, cards);
    s.Quit();
    return s.Text();
}

// The sport branch's last expert title, one shift from it (the kept save before that shift): the
// network opens over the stadium on the career tab by itself, the map's button never pressed.
inline constexpr const char* kBeforeSportTitleSave = "career-sport.vlm";

// That save loaded by Play: the level's letter and the lost screen closed, the stadium entered by its building on the
// map, the shift worked to the title, then on the career tab that opens a click on each given card
// asks the advisor, whose message is closed.
inline std::string CareerTabAfterTitleScript(bool shots, const std::vector<SMapPixel>& cards) {
    CScriptWriter s(shots);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.WaitForMap();
    s.CloseLevelLetter();
    // Her level's days are used up: its news opens the lost screen, whose button leads on to the map.
    s.Line(0, "wait-control BNext");
    s.Line(10, "click BNext");
    s.WaitForMap();
    s.EnterPlace(L"stadion", "BWork", false);
    s.Line(10, "click BWork");
    s.Line(0, "wait-control BBack");
    s.Line(25, "click BWork");
    s.Line(0, "wait-control Message");
    s.Line(5, "click BOk");
    s.Line(40, "click BBack");
    s.Line(0, "wait-control BMap");
    s.Shot(80, "22_career_tab_after_title");
    AskTheAdvisorAbout(s, cards);
    s.Quit();
    return s.Text();
}

} // namespace rwtest
