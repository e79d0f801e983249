// SPDX-License-Identifier: GPL-3.0-or-later
// The card tables: picture names by rule, the expert job of every card.
#include "CareerCardTables.h"

#include "CareerCard.h"

// Keyed by level × 5 + branch, with fifteen entries per table once filled.
std::map<int, std::wstring> g_careerCardPictures;
std::map<int, std::wstring> g_careerCardSelPictures;
std::map<int, std::wstring> g_careerCardJobs;

namespace {

// Fashion and science end with a space: the card pictures are named so.
const wchar_t* const kBranchWords[CCareerCard::kBranches] = {L"movie_star", L"businessman", L"sportsman", L"fashion ",
                                                             L"scientist "};
// Rows are levels 0 to 2 and columns are branches in kBranchWords order.
const wchar_t* const kJobs[CCareerCard::kLevels][CCareerCard::kBranches] = {
    {L"ExpertArtistGallery", L"ExpertSalesmanShowroom", L"ExpertSwimmingInstructorAquapark", L"ExpertTailor",
     L"ExpertOceanographer"},
    {L"ExpertActressLeadRole", L"ExpertBankPresident", L"ExpertTestPilot", L"ExpertPhotoModel",
     L"ExpertWardenUniversity"},
    {L"ExpertProducer", L"ExpertOwnBigBusiness", L"ExpertDirectorOfStadium", L"ExpertDesigner",
     L"ExpertHeadOfDevelopmentNanotech"},
};

// Level is written one-based. For example, level 1, branch 2 and "_def" give
// career_sportsman_pod_rekomed2_def; branch 3 gives "career_fashion _pod_rekomed2_def", with the
// space.
std::wstring PictureName(int level, int branch, const wchar_t* suffix) {
    return std::wstring(L"career_") + kBranchWords[branch] + L"_pod_rekomed" + std::to_wstring(level + 1) + suffix;
}

} // namespace

// Returns early once the job table holds entries. std::map insert never overwrites, so a repeated
// fill would change nothing.
void FillCareerCardTables() {
    if (!g_careerCardJobs.empty()) return;
    for (int level = 0; level < CCareerCard::kLevels; ++level)
        for (int branch = 0; branch < CCareerCard::kBranches; ++branch) {
            // For example, level 2 and branch 4 give 2 × 5 + 4 = 14.
            const int index = level * CCareerCard::kBranches + branch;
            g_careerCardPictures.insert({index, PictureName(level, branch, L"_def")});
            g_careerCardSelPictures.insert({index, PictureName(level, branch, L"_sel")});
            g_careerCardJobs.insert({index, kJobs[level][branch]});
        }
}
