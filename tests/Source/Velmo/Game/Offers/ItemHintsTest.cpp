// SPDX-License-Identifier: GPL-3.0-or-later
// Hint lines of offers: the line plan, the requirement marks and the cap.
#include "Article.h"
#include "ItemHints.h"
#include "ItemsFixture.h"
#include "KeptSave.h"
#include "Job.h"
#include "UniHint.h"

namespace {

using items_test::ItemsTest;

// Checks how an article or a job fills a CItemHints with hint lines: the order of name, price,
// value line, warnings, requirement header and requirement lines, plus each line's alignment,
// style, mark, advance and width, and the cap on how many lines are kept. SLine copies the
// compared fields of one SHintRecord, so Lines can turn a filled CItemHints into a vector that is
// checked whole against an expected plan. HintTest reads the expected texts from the loaded text
// file, hint texts from the k_hint section and requirement names through CVelmo, so the plans
// follow the data rather than fixed strings.
struct SLine {
    std::wstring text;
    int alignment, style, mark, advance;
    float width;
    bool operator==(const SLine&) const = default;
};

// Records are read by index up to Size(), so a list that has been emptied, for example by Release,
// yields an empty vector.
std::vector<SLine> Lines(const CItemHints& hints) {
    std::vector<SLine> out;
    for (size_t i = 0; i < hints.Size(); ++i) {
        const SHintRecord& r = hints[i];
        out.push_back({r.text, r.alignment, r.style, r.mark, r.advance, r.width});
    }
    return out;
}

class HintTest : public ItemsTest {
protected:
    std::wstring Hint(const wchar_t* key) { return core->GetTextManager()->GetText(L"k_hint", key); }
    std::wstring Req(const wchar_t* key) { return CVelmo::GetText(key); }
};

// At the start of level 9 her charm is 140: Charm50 is hers, Charm150 not yet.
TEST_F(HintTest, ArticlePlanWithValueAndMarkedRequirements) {
    // The plan below needs the header to have a text of its own, distinct from the empty line that
    // the unknown requirement gives at the end.
    ASSERT_FALSE(Hint(L"t_default_req").empty());
    ASSERT_EQ(rwtest::PlayKeptSave(*personage, "playthrough/level09.vlm", 0), 1);
    ASSERT_FLOAT_EQ(Data().charm + Data().charmBonus, 140.0f);
    CArticle a;
    a.m_name = L"Lamp";
    a.m_costText = L"$40";
    a.m_happiness = 7.9f;
    // Traced through the plan: Charm50 is met at charm 140 and gets mark 1; Charm150 is not met
    // and gets mark 2; the unknown name still takes a line, with empty text and mark 2.
    a.m_requirements = {L"Charm50", L"Charm150", L"NoSuchRequirement"};
    CItemHints hints;
    a.BuildHint(hints);
    // Happiness 7.9 is shown as "+7", so the value is cut down, not rounded. The price line is the
    // only one with advance 0, and requirement lines are 300 wide where the others are 200.
    const std::vector<SLine> want = {
        {L"Lamp", 0, 0, 0, 1, 200.0f},
        {L"$40", 1, 0, 0, 0, 200.0f},
        {L"+7 " + Hint(L"t_hint_happiness"), 2, 1, 0, 1, 200.0f},
        {Hint(L"t_default_req"), 0, 0, 0, 1, 200.0f},
        {Req(L"Charm50"), 1, 1, 1, 1, 300.0f},
        {Req(L"Charm150"), 1, 1, 2, 1, 300.0f},
        {L"", 1, 1, 2, 1, 300.0f},
    };
    EXPECT_EQ(Lines(hints), want);
}

TEST_F(HintTest, NoRequirementHeaderWithoutRequirements) {
    CArticle a;
    a.m_name = L"Rug";
    CItemHints hints;
    a.BuildHint(hints);
    // With no happiness there is no value line, and with no requirements there is no header.
    ASSERT_EQ(hints.Size(), 2u) << "name and price only; no value line without happiness";
    for (size_t i = 0; i < hints.Size(); ++i) EXPECT_NE(hints[i].text, Hint(L"t_default_req"));
}

// Warnings come after the wage and before the requirement header, time first and happiness second.
// The fresh character from the fixture does not meet Intelligence50, so its line has mark 2.
TEST_F(HintTest, JobPlanByMarks) {
    struct SCase { int timeConsuming, depressive; std::vector<const wchar_t*> warnings; };
    const SCase cases[] = {
        {0, 0, {}},
        {1, 0, {L"t_default_time"}},
        {0, 1, {L"t_default_happiness"}},
        {1, 1, {L"t_default_time", L"t_default_happiness"}},
    };
    for (const SCase& c : cases) {
        CJob job;
        job.m_name = L"Clerk";
        job.m_wageText = L"$14";
        job.m_timeConsuming = c.timeConsuming;
        job.m_depressive = c.depressive;
        job.m_requirements = {L"Intelligence50"};
        CItemHints hints;
        job.BuildHint(hints);
        std::vector<SLine> want = {{L"Clerk", 0, 0, 0, 1, 200.0f}, {L"$14", 1, 0, 0, 0, 200.0f}};
        for (const wchar_t* key : c.warnings) want.push_back({Hint(key), 0, 1, 0, 1, 300.0f});
        want.push_back({Hint(L"t_default_req"), 0, 0, 0, 1, 200.0f});
        want.push_back({Req(L"Intelligence50"), 1, 1, 2, 1, 300.0f});
        EXPECT_EQ(Lines(hints), want) << c.timeConsuming << c.depressive;
    }
}

// Traced: name, wage, two warnings and the header fill indices 0 to 4. Charm50 to Charm250 then
// fill 5 to 9, and the remaining three requirements are dropped. The cap is reported with a single
// warning, not one per dropped line.
TEST_F(HintTest, ManyRequirementsAreCappedAtTenLinesWithOneWarning) {
    CJob job;
    job.m_timeConsuming = job.m_depressive = 1;
    for (const wchar_t* r : {L"Charm50", L"Charm100", L"Charm150", L"Charm200", L"Charm250", L"Charm300",
                             L"Charm400", L"Charm500"})
        job.m_requirements.push_back(r);
    CItemHints hints;
    job.BuildHint(hints);   // name, wage, 2 warnings, header and 8 requirements: 13 lines
    EXPECT_EQ(hints.Size(), CItemHints::kMaxLines);
    EXPECT_EQ(hints.Dropped(), 3u);
    EXPECT_EQ(hints[9].text, Req(L"Charm250")) << "the first lines are kept, the last ones dropped";
    ASSERT_FALSE(hints[9].text.empty());
    EXPECT_EQ(LogCount(qelcore::LogLevel::Warning, L"more than 10 lines"), 1u);
    // Release hands the kept records to the caller and empties the list, so the test must delete
    // them.
    std::vector<SHintRecord*> released = hints.Release();
    EXPECT_EQ(released.size(), 10u);
    EXPECT_EQ(hints.Size(), 0u);
    for (SHintRecord* r : released) delete r;
}

// ShowHint passes the built lines to the panel: name, price, header and Charm50. With the
// fixture's fresh character, Charm50 is not met, so it has mark 2. A null panel must return
// without touching anything.
TEST_F(HintTest, ShowHintHandsTheLinesToThePanel) {
    CUniHint panel(core.get());
    panel.Load();
    CArticle a;
    a.m_name = L"Lamp";
    a.m_costText = L"$5";
    a.m_requirements = {L"Charm50"};
    a.ShowHint(&panel, core.get());
    ASSERT_EQ(panel.Lines().size(), 4u);
    EXPECT_EQ(panel.Lines()[3]->mark, 2);
    a.ShowHint(nullptr, core.get());   // no panel: nothing happens
}

} // namespace
