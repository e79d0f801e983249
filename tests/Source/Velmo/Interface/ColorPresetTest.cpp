// SPDX-License-Identifier: GPL-3.0-or-later
// Preset cards and the presets file: start colours, entries beyond the slots,
// missing channels, the swatches of each mode and the swatch hit test.
#include <utility>

#include "ColorPreset.h"
#include "ColorPresetEx.h"
#include "ColorPresetsFile.h"
#include "ColorWinFixture.h"
#include "qelcore/Random.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace cwtest {

class PresetTest : public CoreTest {
protected:
    // Writes the text to P.xml and loads it. four is passed through to LoadColorPresets, and with
    // 1 the loaded cards are CColorPresetEx.
    ColorPresetList LoadText(const std::string& xml, int four = 0) {
        Write("P.xml", xml);
        return LoadColorPresets(Path("P.xml"), four, core.get());
    }
    // Also requires alpha 1, which every loaded or created colour is expected to have.
    static void ExpectRgb(const SColorRGBA& c, float r, float g, float b) {
        EXPECT_NEAR(c.r, r, 1e-5f);
        EXPECT_NEAR(c.g, g, 1e-5f);
        EXPECT_NEAR(c.b, b, 1e-5f);
        EXPECT_FLOAT_EQ(c.a, 1.0f);
    }
};

TEST_F(PresetTest, NewCardsStartWithRandomVividColours) {
    // A fixed seed keeps the random card colours the same on every run.
    qel::SRand(7);
    for (int four = 0; four < 2; ++four) {
        std::unique_ptr<CColorPreset> card = four ? std::make_unique<CColorPresetEx>() : std::make_unique<CColorPreset>();
        card->Create(core.get());
        EXPECT_EQ(card->IsCreated(), 1);
        for (int i = 0; i < card->UsedSlots(); ++i) {
            const SColorRGBA& c = card->GetColor(i);
            const SColorHSL h = RgbToHsl(c.r, c.g, c.b);
            // Light must lie in 0.45..0.55 and saturation in 0.8..1.0, with small margins for
            // round trips through RgbToHsl.
            EXPECT_GE(h.light, 0.45f - 1e-4f) << i;
            EXPECT_LE(h.light, 0.55f + 1e-4f) << i;
            EXPECT_GE(h.saturation, 0.8f - 1e-3f) << i;
            EXPECT_LE(h.saturation, 1.0f + 1e-4f) << i;
        }
        EXPECT_NE(card->GetColor(0).r, card->GetColor(1).r);
        // The four-swatch card uses slots 0 to 3, and its fifth slot stays white.
        if (four) ExpectRgb(card->GetColor(4), 1, 1, 1);   // the fifth slot is not used
        ASSERT_NE(card->GetPanel(), nullptr);
        ASSERT_NE(card->GetCardTrigger(), nullptr);
        for (int i = 0; i < card->UsedSlots(); ++i) EXPECT_NE(card->GetSwatchTrigger(i), nullptr) << i;
    }
}

TEST_F(PresetTest, EntriesFillTheSlotsInOrderAndTheLastSlotCopiesTheFourth) {
    // Only the first element named Presets is read: Other and the second Presets add nothing. Each
    // child of it is one card whatever its name, and each entry's own name does not matter either.
    const auto list = LoadText(
        "<Root><Other/><Presets>"
        "<A><C R=\"255\" G=\"128\" B=\"0\"/><C R=\"0\" G=\"0\" B=\"255\"/><C R=\"10\" G=\"20\" B=\"30\"/>"
        "<C R=\"40\" G=\"50\" B=\"60\"/></A>"
        "<B><X R=\"1\" G=\"2\" B=\"3\"/></B>"
        "</Presets><Presets><Ignored/></Presets></Root>");
    ASSERT_EQ(list.size(), 2u);
    // G 128 gives 128 / 255 = 0.50196.
    ExpectRgb(list[0]->GetColor(0), 1.0f, 0.50196f, 0.0f);
    ExpectRgb(list[0]->GetColor(1), 0, 0, 1);
    ExpectRgb(list[0]->GetColor(3), 40 / 255.0f, 50 / 255.0f, 60 / 255.0f);
    // Slot 4 repeats slot 3 when a card has four entries.
    ExpectRgb(list[0]->GetColor(4), 40 / 255.0f, 50 / 255.0f, 60 / 255.0f);
    ExpectRgb(list[1]->GetColor(0), 1 / 255.0f, 2 / 255.0f, 3 / 255.0f);
    EXPECT_EQ(list[0]->GetMode(), CColorPreset::kModeThree);
}

TEST_F(PresetTest, EntriesBeyondTheSlotsAreIgnored) {
    std::string xml = "<R><Presets><P>";
    for (int i = 0; i < 9; ++i) xml += "<C R=\"" + std::to_string(i * 10) + "\" G=\"0\" B=\"0\"/>";
    xml += "</P><Q><C R=\"7\" G=\"7\" B=\"7\"/></Q></Presets></R>";
    for (int four = 0; four < 2; ++four) {
        const auto list = LoadText(xml, four);
        ASSERT_EQ(list.size(), 2u);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(list[0]->GetColor(i).r, i * 10 / 255.0f, 1e-6f) << i;
        // Entry 5 would give 40 / 255, but slot 4 holds the fourth entry's 30 / 255 because extra
        // entries are skipped.
        EXPECT_NEAR(list[0]->GetColor(4).r, 30 / 255.0f, 1e-6f);   // a copy of the fourth, not entry 5..9
        ExpectRgb(list[1]->GetColor(0), 7 / 255.0f, 7 / 255.0f, 7 / 255.0f);   // the next preset is intact
    }
}

TEST_F(PresetTest, AMissingChannelCarriesFromThePreviousEntryAndStartsAtZero) {
    const auto list = LoadText("<R><Presets>"
                               "<P><C G=\"100\" B=\"200\"/><C R=\"50\" B=\"10\"/></P>"
                               "<P><C/></P>"
                               "</Presets></R>");
    ASSERT_EQ(list.size(), 2u);
    // R is missing on the first entry, so it starts at 0.
    ExpectRgb(list[0]->GetColor(0), 0.0f, 100 / 255.0f, 200 / 255.0f);
    // The missing G carries 100 over from the entry before.
    ExpectRgb(list[0]->GetColor(1), 50 / 255.0f, 100 / 255.0f, 10 / 255.0f);
    // The empty entry of the second card takes all three channels from the first card's last
    // entry, so the carry is not reset per card.
    ExpectRgb(list[1]->GetColor(0), 50 / 255.0f, 100 / 255.0f, 10 / 255.0f);   // the carry crosses presets
    // Attribute names are exact: "r" is not "R".
    const auto lower = LoadText("<R><Presets><P><C r=\"99\" G=\"1\" B=\"1\"/></P></Presets></R>");
    ExpectRgb(lower[0]->GetColor(0), 0.0f, 1 / 255.0f, 1 / 255.0f);
}

TEST_F(PresetTest, FilesWithoutPresetsGiveNoCards) {
    // The lowercase "presets" does not match, so no card is made.
    EXPECT_TRUE(LoadText("<R><presets><P><C R=\"1\" G=\"1\" B=\"1\"/></P></presets></R>").empty());
    EXPECT_TRUE(LoadText("<R/>").empty());
    EXPECT_TRUE(LoadText("not xml").empty());
    EXPECT_TRUE(LoadColorPresets(Path("none.xml"), 0, core.get()).empty());
    // The shipped body presets file loaded with four = 1 yields at least four cards of the
    // extended type.
    const auto tree = LoadColorPresets(qelcore::ToWide(SourceDir() / "Data/Velmo/XMLs/ColorPresets/ColorBody.xml"), 1,
                                       core.get());
    EXPECT_GE(tree.size(), 4u);
    EXPECT_NE(dynamic_cast<CColorPresetEx*>(tree[0].get()), nullptr);
}

TEST_F(PresetTest, EachModeDrawsAndTestsItsOwnSwatches) {
    CColorPreset card;
    CColorPresetEx ex;
    struct { CColorPreset* card; int mode; std::vector<int> live; } cases[] = {
        {&card, 0, {2}}, {&card, 1, {1, 3}}, {&card, 2, {0, 2, 4}}, {&ex, 3, {0, 1, 2, 3}}};
    for (const auto& c : cases) {
        c.card->SetMode(c.mode);
        // LiveSwatches fills the array with the slot indices drawn in the current mode and returns
        // how many it wrote.
        std::array<int, CColorPreset::kSlots> live{};
        const int n = c.card->LiveSwatches(live);
        EXPECT_EQ(std::vector<int>(live.begin(), live.begin() + n), c.live) << c.mode;
    }
    // A CColorPresetEx starts in kModeFour without a SetMode call.
    EXPECT_EQ(ex.GetMode(), CColorPreset::kModeFour);
    // A count with no mode mapped to it leaves the mode set above (2) unchanged.
    card.SetModeForColorCount(7);   // another count leaves the card as it is
    EXPECT_EQ(card.GetMode(), 2);
}

class SwatchTest : public PresetTest {
protected:
    void SetUp() override {
        PresetTest::SetUp();
        card.Create(core.get());
        card.GetCardTrigger()->SetPosition3D(0, 200, 0);
        // Render(1) is what puts the swatch triggers at their places on the card. Until then,
        // clicks have nothing to hit.
        card.Render(1);   // puts the swatch triggers on the card
    }
    // Presses and releases over a point; the card tests each frame.
    void ClickAt(float x, float z) {
        // Each of hover, press and release gets its own input frame and HandleInput call, because
        // the card tests the cursor once per frame.
        MoveTo(x, z);
        NextInput();
        card.HandleInput(cursor.get());
        Button(true);
        NextInput();
        card.HandleInput(cursor.get());
        Button(false);
        NextInput();
        card.HandleInput(cursor.get());
    }
    CColorPreset card;
};

TEST_F(SwatchTest, AClickSelectsTheFirstLiveSwatchUnderTheCursor) {
    // Swatches are 40 units tall: the three of mode 2 (45 apart) stand apart, each answers alone.
    for (const auto& [z, swatch] : {std::pair{48 + 18, 0}, std::pair{3 - 18, 2}, std::pair{-42 + 18, 4}}) {
        ClickAt(-1, static_cast<float>(z));
        EXPECT_EQ(card.GetSelected(), swatch) << z;
        EXPECT_EQ(card.GetHover(), swatch) << z;
    }
    // Four on the five-slot card (20 to 25 apart) overlap; the earlier one in the mode's order wins.
    card.SetMode(CColorPreset::kModeFour);
    // Rendering again moves the triggers to the kModeFour layout before clicking.
    card.Render(1);
    ClickAt(-1, 38);   // swatches 0 and 1 overlap here
    EXPECT_EQ(card.GetSelected(), 0);
    ClickAt(-1, 15);   // swatches 1 and 2
    EXPECT_EQ(card.GetSelected(), 1);
    ClickAt(-1, -10);   // swatches 2 and 3
    EXPECT_EQ(card.GetSelected(), 2);
}

TEST_F(SwatchTest, OnlyLiveSwatchesAnswerAndAMissLeavesTheSelection) {
    card.SetMode(CColorPreset::kModeOne);
    card.SetSelected(2);
    ClickAt(-1, 75);   // swatch 0 is not live in mode 0
    EXPECT_EQ(card.GetSelected(), 2);
    // The click misses every live swatch, so nothing is hovered and the earlier selection stays.
    EXPECT_EQ(card.GetHover(), -1);
    ClickAt(300, 300);
    EXPECT_EQ(card.GetHover(), -1);
    EXPECT_EQ(card.GetSelected(), 2);
}

TEST_F(SwatchTest, SwatchesFollowTheCardTriggerAndItsScale) {
    card.GetCardTrigger()->SetPosition3D(100, 200, 50);
    card.GetCardTrigger()->SetScaleX(0.5f);
    card.Render(0);
    // The swatch offsets scale with the card. The x offset of -1 becomes -0.5, and swatch 0's z
    // offset of 48 becomes 24 at scale 0.5.
    EXPECT_NEAR(card.GetSwatchTrigger(0)->GetPosition3D().x, 100 - 0.5f, 1e-4f);
    EXPECT_NEAR(card.GetSwatchTrigger(0)->GetPosition3D().z, 50 + 24.0f, 1e-4f);
    // Swatch 4's z offset of -42 at scale 1 becomes -21 at scale 0.5.
    EXPECT_NEAR(card.GetSwatchTrigger(4)->GetPosition3D().z, 50 - 21.0f, 1e-4f);
    EXPECT_FLOAT_EQ(card.GetSwatchTrigger(0)->GetScaleZ(), 0.5f);
    // SyncSwatch moves the panel onto the card trigger and copies its scale.
    card.SyncSwatch(0.02f);
    EXPECT_EQ(card.GetPanel()->GetPosition3D(), qelmath::Vec3(100, 200, 50));
    EXPECT_FLOAT_EQ(card.GetPanel()->GetScaleX(), 0.5f);
}

TEST_F(SwatchTest, TheStandCardDrawsItsSelectedSwatchPressed) {
    auto* dev = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    const size_t before = dev->Draws().size();
    card.Render(1);
    const size_t active = dev->Draws().size() - before;
    // Mode 2 has three live swatches, each drawn as a face and a frame, plus the panel: 1 + 3 * 2
    // = 7.
    EXPECT_EQ(active, 1u + 3u * 2u);   // panel, then a face and a frame per live swatch
    // A hovered swatch is drawn once more as an overlay.
    MoveTo(-1, 68);
    NextInput();
    card.HandleInput(cursor.get());
    const size_t mid = dev->Draws().size();
    card.Render(0);
    EXPECT_EQ(dev->Draws().size() - mid, active + 1);
}

TEST_F(PresetTest, ACardWhosePartsFailDrawsOnlyWhatItHas) {
    // These local model files hold the panel object but not the trigger objects, so Create finds
    // the panel and leaves the triggers empty.
    Write("Vm_hue_menu_01.QELM", "<QELM><Object Name=\"panel_kartochka_def\" Position=\"0 200 0\"><Quad Width=\"40\" "
                                 "Height=\"40\"/></Object></QELM>\n");
    Write("Vm_hue_menu_01.QELT", "<QELT><Object Name=\"x\" Position=\"0 200 0\"><Quad Width=\"4\" Height=\"4\"/></Object></QELT>\n");
    CColorPreset card;
    card.Create(core.get());
    EXPECT_NE(card.GetPanel(), nullptr);
    EXPECT_EQ(card.GetCardTrigger(), nullptr);
    EXPECT_EQ(card.GetSwatchTrigger(0), nullptr);
    auto* dev = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    const size_t before = dev->Draws().size();
    card.Render(1);
    // Only the panel is drawn when the triggers are missing.
    EXPECT_EQ(dev->Draws().size() - before, 1u);
    // Input, scaling and syncing must still run with no triggers present.
    card.HandleInput(cursor.get());
    card.SetScale(2.0f);
    card.SyncSwatch(0.02f);
}

} // namespace cwtest
