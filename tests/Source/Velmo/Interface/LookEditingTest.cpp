// SPDX-License-Identifier: GPL-3.0-or-later
// The colour windows on a look of the test's own: no character record behind
// them, only what the look-editing interface answers and the calls it gets.
#include <vector>

#include "CharacterColors.h"
#include "ChooseBodyColorWin.h"
#include "FlexFixture.h"
#include "InstalledFake.h"
#include "LookEditing.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GUISlider.h"

namespace cwtest {

// A character reduced to four body colours, a gender and a shopping list.
class CFakeLook final : public rwtest::TInstalledFake<ILookEditing> {
public:
    bool present = true;
    int gender = 0;
    std::array<SColorRGBA, 4> body{};
    std::vector<int> edits; // the part of each SetBodyColor, in order
    int syncs = 0;
    std::vector<qelmath::Vec3> drawnAt; // each figure drawn, with the syncs before it
    std::vector<int> syncsBeforeDraw;
    std::array<CColorObj*, 4> worn{};
    CColorObj* preview = nullptr;
    std::vector<CArticle*> bought;

    CFakeLook() {
        for (auto& c : body) c.a = 0.0f; // a new character: no body colours yet
    }
    bool HasCharacter() const override { return present; }
    SColorRGBA BodyColor(int part) const override { return body.at(static_cast<size_t>(part)); }
    void SetBodyColor(int part, const SColorRGBA& color) override {
        body.at(static_cast<size_t>(part)) = color;
        edits.push_back(part);
    }
    int Gender() const override { return gender; }
    SImageOutfit Outfit() const override { return {}; }
    void SyncDrawnLook() override { ++syncs; }
    std::array<CColorObj*, 4> DrawFigure(const qelmath::Vec3& position) override {
        drawnAt.push_back(position);
        syncsBeforeDraw.push_back(syncs);
        return worn;
    }
    CColorObj* ArticlePreview(CArticle&) const override { return preview; }
    void BuyArticle(CArticle& article) override { bought.push_back(&article); }
};

class FakeLookTest : public FlexTest {
protected:
    void TearDown() override {
        picker.reset();
        FlexTest::TearDown();
    }
    void PickerFrame() {
        NextInput();
        picker->Update(0.02f, cursor.get());
    }
    void PickerClick(float x, float z) {
        MoveTo(x, z);
        PickerFrame();
        Button(true);
        PickerFrame();
        Button(false);
        PickerFrame();
    }

    CFakeLook look;
    std::unique_ptr<CChooseBodyColorWin> picker;
};

TEST_F(FakeLookTest, AnArticleWindowShowsThePreviewTheLookGivesAndBuysThroughIt) {
    Load(3);
    CColorObj preview;
    look.preview = &preview;
    CArticle article;
    win->ShowForArticle(&article, 1, 1);
    EXPECT_EQ(win->GetObject(), &preview);
    EXPECT_EQ(win->GetDrawObject(), 1);
    SlideIn();
    ClickOk();
    ASSERT_EQ(look.bought.size(), 1u);
    EXPECT_EQ(look.bought[0], &article);
    Frames(60);
    EXPECT_EQ(look.bought.size(), 1u);
    EXPECT_FALSE(win->GetVisible());
}

// Character creation: opening edits nothing, the first card gives the look its
// colours, the sliders edit the body colour of the selected swatch, and every
// picture of her first brings her drawn look in step.
TEST_F(FakeLookTest, CharacterModeEditsTheLooksBodyColours) {
    Load(4, 1);
    win->ShowForCharacter();
    EXPECT_TRUE(look.edits.empty());
    Frames(2);
    WaitFlights();
    CColorPreset* card = Taken();
    ASSERT_NE(card, nullptr);
    for (auto [swatch, body] : SwatchBodyPairs(true))
        ExpectColor(look.body[static_cast<size_t>(body)], card->GetColor(swatch));
    card->SetSelected(1); // the file's second entry: the lips
    win->GetSliderHue()->SetValue(100.0f);
    win->GetSliderSaturation()->SetValue(0.5f);
    win->GetSliderLight()->SetValue(0.3f);
    look.edits.clear();
    Frame();
    ExpectColor(look.body[kBodyLips], HslToRgba(100.0f, 0.5f, 0.3f));
    EXPECT_EQ(look.edits, std::vector<int>{kBodyLips});
    const int syncs = look.syncs;
    win->Render();
    EXPECT_EQ(look.syncs, syncs + 1);
}

// The picker: the layout its plates take follows the look's gender, and the sliders
// write into the body colour of the button last clicked, per layout.
TEST_F(FakeLookTest, ThePickerWritesTheClickedButtonsBodyColour) {
    struct Case {
        int threeColors, gender;
        float clickZ; // a button's middle
        int part, body;
        float hairPlateBelow; // the hair plate under the skin plate: 3 rows of 32 or 2 of 45
    };
    const Case cases[] = {
        {0, 0, 150.0f, 0, kBodySkin, 96.0f},
        {0, 0, 150.0f - 32 * 2, 2, kBodyLips, 96.0f},
        {1, 1, 105.0f, 1, kBodyEyes, 90.0f},
        {1, 1, 60.0f, 2, kBodyHair, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clickZ);
        CFakeLook fresh; // a new character per case
        fresh.gender = c.gender;
        ILookEditing::Install(&fresh);
        picker = std::make_unique<CChooseBodyColorWin>(core.get());
        ASSERT_EQ(picker->LoadFromXml(), 0);
        picker->SetThreeColorLayout(c.threeColors);
        picker->Show();
        for (int i = 0; i < 4; ++i)
            ExpectColor(fresh.body[static_cast<size_t>(i)], kDefaultBodyColors[static_cast<size_t>(i)]);
        EXPECT_FLOAT_EQ(
            picker->GetChild(L"Substrate0")->GetPosition3D().z - picker->GetChild(L"Substrate3")->GetPosition3D().z,
            c.hairPlateBelow);
        PickerFrame();
        PickerClick(150, c.clickZ);
        EXPECT_EQ(picker->GetCurrentPart(), c.part);
        picker->GetSliderHue()->SetValue(30.0f);
        picker->GetSliderSaturation()->SetValue(1.0f);
        picker->GetSliderLight()->SetValue(0.5f);
        fresh.edits.clear();
        PickerFrame();
        ExpectColor(fresh.body[static_cast<size_t>(c.body)], HslToRgba(30.0f, 1.0f, 0.5f));
        EXPECT_EQ(fresh.edits, std::vector<int>{c.body});
        picker.reset();
        ILookEditing::Install(&look);
    }
}

TEST_F(FakeLookTest, WithoutACharacterThePickerAndTheWindowLeaveTheLookAlone) {
    look.present = false;
    picker = std::make_unique<CChooseBodyColorWin>(core.get());
    ASSERT_EQ(picker->LoadFromXml(), 0);
    picker->Show();
    PickerFrame();
    Load(4);
    win->ShowForCharacter();
    Frames(2);
    WaitFlights();
    win->Render();
    EXPECT_TRUE(look.edits.empty());
    EXPECT_EQ(look.syncs, 0);
    EXPECT_TRUE(look.drawnAt.empty());
    ExpectColor(CharacterBodyColor(0), {1.0f, 1.0f, 1.0f, 1.0f});
}

// The stand picture is the look's own figure, brought in step first, drawn where
// the stand is; its worn pieces are what the figure answers.
TEST_F(FakeLookTest, TheStandShowsTheLooksFigureAtTheStand) {
    CColorObj top(core.get()), shoes(core.get());
    look.worn = {nullptr, &top, nullptr, &shoes};
    qelgame::CGUIBaseObject stand(core.get());
    stand.SetPosition3D(212.0f, 0.0f, -87.0f);
    EXPECT_EQ(DrawCharacterOnStand(&stand), look.worn);
    ASSERT_EQ(look.drawnAt.size(), 1u);
    EXPECT_FLOAT_EQ(look.drawnAt[0].x, stand.GetPosition3D().x);
    EXPECT_FLOAT_EQ(look.drawnAt[0].z, stand.GetPosition3D().z);
    EXPECT_EQ(look.syncsBeforeDraw, std::vector<int>{1});

    look.present = false;
    EXPECT_EQ(DrawCharacterOnStand(&stand), (std::array<CColorObj*, 4>{}));
    EXPECT_EQ(look.drawnAt.size(), 1u);
}

} // namespace cwtest
