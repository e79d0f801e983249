// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social network's career tab: five branches (movie, business, sport,
// fashion, science) as a tree, three recommendation cards under each (one per
// career level). A click on a card asks the advisor, a click on an envelope
// opens the career letter; a branch with its three cards reached turns into a
// cup; all five finished send the player to the end of the game.
#include <array>

#include "CareerCard.h"
#include "PacebookTab.h"

class CWipeMark;
namespace qelgame { class CMouseCursor; class CStaticObject3D; class CTriangleObject3D; }

class CTabCareer : public CPacebookTab {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Pacebook\\TabCareer.xml";
    static constexpr int kRows = CCareerCard::kLevels, kBranches = CCareerCard::kBranches;
    enum EBranchState { kPlain = 0, kSelected = 1, kFinished = 2 };

    explicit CTabCareer(qelgame::CGameCore* core);
    ~CTabCareer() override;

    int LoadForm() override;
    void Release(int flags = 0) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    using CPacebookTab::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;

    // Slides the cards of the rows the career chapter has reached to their places.
    void OpenCardsUpToChapter();
    void ResetCards();
    // Every reached card of the revealed rows counts (the network's opening, the switch to the tab).
    int CheckReachedCards();
    // The most reached cards within one branch (0..3).
    int ReachedInBestBranch() const;

    CCareerCard& Card(int row, int branch) { return m_cards[row][branch]; }
    int BranchState(int branch) const { return m_branchStates[branch]; }
    int DrawOrder(int pass, int branch) const { return m_drawOrder[pass][branch]; }
    int EndOfGamePending() const { return m_endOfGamePending; }
    qelgame::CGUIBaseObject* BranchControl(int branch) const { return m_branches[branch]; }
    qelgame::CTriangleObject3D* BranchTrigger(int branch) const { return m_triggers[branch]; }
    qelgame::CStaticObject3D* Cup(int branch) const { return m_cups[branch]; }
    CWipeMark* NaughtMark() const { return m_naught; }
    // The branch whose hint is up (-1 none); one for the program.
    static int s_hintedBranch;

private:
    void CreateEnvelopeCurves();
    void LoadCups();
    void HandleCardRequests();
    void CountFinishedBranches();
    void UpdateBranchHint(qelgame::CMouseCursor* cursor);
    void ResetDrawOrder();

    std::array<qelgame::CGUIBaseObject*, kBranches> m_branches{};
    qelgame::CStaticObject3D* m_namePlate = nullptr;
    qelgame::CStaticObject3D* m_namePlate2 = nullptr;
    std::array<qelgame::CStaticObject3D*, kBranches> m_cups{};
    std::array<qelgame::CTriangleObject3D*, kBranches> m_triggers{};
    CCareerCard m_cards[kRows][kBranches];
    CWipeMark* m_naught = nullptr;
    std::array<qelgame::CStaticObject3D*, 3> m_glows{};
    int m_branchStates[kBranches] = {};
    int m_drawOrder[kRows][kBranches] = {};
    int m_endOfGamePending = 0;
};
