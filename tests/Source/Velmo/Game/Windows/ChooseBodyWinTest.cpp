// SPDX-License-Identifier: GPL-3.0-or-later
// Character creation: the gender window and the head and body turntables.
#include <array>
#include <cstring>
#include <functional>

#include "UserWinsFixture.h"
#include "CharacterWindows.h"
#include "DrawnBoxes.h"
#include "Blind.h"
#include "CharacterColors.h"
#include "ChooseBodyColorWin.h"
#include "ChooseBodyWin.h"
#include "ChooseGender.h"
#include "ColorObj.h"
#include "ColorPreset.h"
#include "ColorWinMoreFlex.h"
#include "ItemColors.h"
#include "PersImageCatalogues.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "Wardrobe.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

namespace uwtest {

class Chooser : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        g_blind = CreateBlind(core.get());
        ASSERT_NE(g_blind, nullptr);
        ASSERT_TRUE(rwtest::MakeCharacterWindows(core.get()));
        g_pPersonage = new CPersonage(nullptr, nullptr);
    }
    void TearDown() override {
        for (CBlind* b : {g_blind}) delete b;
        g_blind = nullptr;
        delete g_pChooseBodyWin;
        delete g_pChooseGender;
        delete g_pColorWinMoreFlex;
        delete g_pBodyColorWinMoreFlex;
        delete g_pPersonage;
        g_pChooseBodyWin = nullptr;
        g_pChooseGender = nullptr;
        g_pColorWinMoreFlex = g_pBodyColorWinMoreFlex = nullptr;
        g_pPersonage = nullptr;
        CVelmo::ReleasePersImages();
        g_pGameCore = nullptr;
        WindowTest::TearDown();
    }
    CChooseBodyWin& Win() { return *g_pChooseBodyWin; }
    // Her gender as the gender window's button gives it, the curtain's change to the body chooser run.
    void ChooseGenderByClick(int gender) {
        g_pChooseGender->Show();
        ClickOn(g_pChooseGender->GetChild(gender ? L"BMale" : L"BFemale"));
        ASSERT_EQ(g_pPersonage->Data().gender, gender);
        RunCurtain();
    }
    // The screen curtain runs its change to the end (at most 4 s).
    void RunCurtain() {
        for (int i = 0; i < 200 && g_blind->m_active; ++i) g_blind->Update(0.02f);
        ASSERT_EQ(g_blind->m_active, 0);
    }
    void Frame(float dt = 0.02f) override {
        NextInput(dt);
        g_pChooseGender->Update(dt, cursor.get());
        Win().Update(dt, cursor.get());
    }
    struct SBox { float left, right, bottom, top; };
    // Where a figure part's picture lies: its model's box at the model's place, at the size
    // the chooser draws it (the part is back at its own size once drawn).
    static SBox Box(const CColorObj& part) {
        qelmath::Vec3 lo, hi;
        part.GetModel()->GetAABBox(lo, hi, 0);
        const qelmath::Vec3 p = part.GetModel()->GetPosition3D();
        const float s = CChooseBodyWin::kCloseUp;
        return {p.x + lo.x * s, p.x + hi.x * s, p.z + lo.z * s, p.z + hi.z * s};
    }
    static SBox Rect(const qelgame::CGUIBaseObject* control) {
        SBox r{};
        if (control) control->GetRect(r.left, r.bottom, r.right, r.top);
        return r;
    }
    // Turns a turntable so that stand i is in front.
    void Front(CChooseBodyWin::ETurntable t, int i) {
        CTurntable& table = Win().Turntable(t);
        float turn = 0.5f - table.m_step * static_cast<float>(i);
        table.m_turn = turn - std::floor(turn);
        Frame();
        ASSERT_EQ(table.m_front, i);
    }
};

TEST_F(Chooser, EveryGenderHasItsHeadsAndBodiesWithTheirPartsInDrawingOrder) {
    struct SCase { int gender; size_t drawn; };
    for (const SCase c : {SCase{0, 20 * 4 + 6}, SCase{1, 20 * 3 + 6}}) {
        EXPECT_EQ(Win().Heads(c.gender).size(), 20u);
        EXPECT_EQ(Win().Bodies(c.gender).size(), 6u);   // the clothes-only looks 11..66 are no choice
        const auto& drawn = Win().Drawn(c.gender);
        ASSERT_EQ(drawn.size(), c.drawn);
        for (size_t i = 1; i < drawn.size(); ++i)
            EXPECT_LE(drawn[i - 1]->figure->GetPosition3D().y, drawn[i]->figure->GetPosition3D().y) << i;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Win().Bodies(c.gender)[static_cast<size_t>(i)]->figure->GetItemID(), i + 1);
    }
}

TEST_F(Chooser, OkStoresTheFrontBodyAndHeadAndGoesToTheColourWindow) {
    struct SCase { int gender; int body; int head; int look; std::vector<int> fields; CColorWinMoreFlex** colours; };
    const SCase cases[] = {
        {0, 2, 0, 3, {1, 1, 1, 1}, &g_pBodyColorWinMoreFlex},
        {1, 2, 0, 3, {1, 1, 1, -1}, &g_pColorWinMoreFlex},   // a man has no fourth head part
        {1, 5, 19, 6, {20, 20, 20, -1}, &g_pColorWinMoreFlex},
    };
    for (const SCase& c : cases) {
        g_pPersonage->ResetData();
        ChooseGenderByClick(c.gender);
        Win().Show();
        Front(c.gender ? CChooseBodyWin::kMaleBodies : CChooseBodyWin::kFemaleBodies, c.body);
        Front(c.gender ? CChooseBodyWin::kMaleHeads : CChooseBodyWin::kFemaleHeads, c.head);
        ClickOn(Win().GetChild(L"BOk"));
        const SPersonageData& d = g_pPersonage->Data();
        EXPECT_EQ(d.lookId, c.look) << c.gender;
        EXPECT_EQ(std::vector<int>(d.lookParts, d.lookParts + 4), c.fields) << c.gender;
        EXPECT_EQ(g_pPersonage->ImageLook().lookId, c.look);
        EXPECT_EQ(g_pPersonage->ImageLook().headType, c.head + 1);
        EXPECT_EQ(g_blind->m_slots[CBlind::kSlotColorWin], *c.colours);
        EXPECT_EQ(g_blind->m_slots[CBlind::kSlotChooseBody], g_pChooseBodyWin);
        ASSERT_NO_FATAL_FAILURE(RunCurtain());
    }
}

TEST_F(Chooser, ReleasingAnOwnedFigureCopyLeavesTheCataloguesPartsWhole) {
    const SFigureRecord* shown = g_pChooseBodyWin->Bodies(0).front();
    ASSERT_NE(shown->figure, nullptr);
    const CColorObj::PartPtr model = shown->figure->GetPart(CColorObj::kModel);
    ASSERT_NE(model, nullptr);
    const long holders = model.use_count();
    SFigureRecord own{new CColorObj(*shown->figure), new qelgame::CTriangleObject3D(core.get()), nullptr};
    EXPECT_EQ(model.use_count(), holders + 1);
    CChooseBodyWin::ReleaseFigure(own);
    EXPECT_EQ(own.figure, nullptr);
    EXPECT_EQ(own.stand, nullptr);
    EXPECT_EQ(model.use_count(), holders) << "the copy's hold is gone, the catalogue's stays";
    EXPECT_TRUE(model->IsLoaded());
    SFigureRecord empty;
    CChooseBodyWin::ReleaseFigure(empty);   // nothing held: nothing to do
    EXPECT_EQ(empty.figure, nullptr);
}

TEST_F(Chooser, BackReturnsToTheGenderWindow) {
    Win().Show();
    ClickOn(Win().GetChild(L"BBack"));
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotForm], g_pChooseGender);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotChooseBody], g_pChooseBodyWin);
    EXPECT_EQ(g_pPersonage->Data().lookId, -1);
}

TEST_F(Chooser, StepsAroundAWholeTurntableComeBackToTheFirstStand) {
    ChooseGenderByClick(0);
    Win().Show();
    for (auto t : {CChooseBodyWin::kFemaleHeads, CChooseBodyWin::kFemaleBodies, CChooseBodyWin::kMaleHeads,
                   CChooseBodyWin::kMaleBodies}) {
        CTurntable& table = Win().Turntable(t);
        Frame();
        const int first = table.m_front;
        table.StepForward();
        Frame();
        EXPECT_NE(table.m_front, first);
        for (size_t i = 1; i < table.m_models.size(); ++i) table.StepForward();
        Frame();
        EXPECT_EQ(table.m_front, first) << t;
    }
    // The arrows turn the character's own gender's turntables.
    const int before = Win().Turntable(CChooseBodyWin::kFemaleBodies).m_front;
    ClickOn(Win().GetChild(L"BBodyLeft"));
    EXPECT_NE(Win().Turntable(CChooseBodyWin::kFemaleBodies).m_front, before);
    ClickOn(Win().GetChild(L"BBodyRight"));
    EXPECT_EQ(Win().Turntable(CChooseBodyWin::kFemaleBodies).m_front, before);
}

TEST_F(Chooser, TheFrontFigureFadesWithItsStandAndIsNotDrawnAtATenthOrLess) {
    ChooseGenderByClick(0);
    Win().Show();
    Front(CChooseBodyWin::kFemaleBodies, 2);
    qelgame::CTriangleObject3D* stand = Win().Bodies(0)[2]->stand;
    struct SCase { float scale; int drawn; };
    for (const SCase c : {SCase{0.0f, 0}, SCase{0.1f, 0}, SCase{0.11f, 1}, SCase{1.0f, 1}}) {
        stand->SetScaleX(c.scale);
        EXPECT_EQ(Win().DrawFront(0), c.drawn) << c.scale;
    }
}

// After a single step of either row, and before the body has glided to the
// middle, every head of either gender sits on every body's neck: its middle
// over the neck's, its chin on the neck below the neck's top, and its own
// middle (where its face is drawn) as far above the neck's top as on the
// first body, within a few units of the models' own size (so times the close-up as drawn).
TEST_F(Chooser, EveryHeadSitsOnEveryBodysNeck) {
    constexpr float s = CChooseBodyWin::kCloseUp;
    constexpr float kNeckSlack = 3.0f * s;
    for (int g : {0, 1}) {
        ChooseGenderByClick(g);
        Win().Show();
        std::array<float, 20> riseOnFirstBody{};
        for (int b = 0; b < 6; ++b)
            for (int h = 0; h < 20; ++h) {
                Front(g ? CChooseBodyWin::kMaleBodies : CChooseBodyWin::kFemaleBodies, b);
                Front(g ? CChooseBodyWin::kMaleHeads : CChooseBodyWin::kFemaleHeads, h);
                Win().Render();
                const SBox body = Box(*Win().Bodies(g)[static_cast<size_t>(b)]->figure);
                const SBox head = Box(*Win().Heads(g)[static_cast<size_t>(h)]->figure);
                SCOPED_TRACE(::testing::Message() << "gender " << g << " body " << b + 1 << " head " << h + 1);
                EXPECT_NEAR((head.left + head.right) / 2, (body.left + body.right) / 2, 1.0f * s);
                EXPECT_LT(head.bottom, body.top) << "the chin reaches the neck";
                EXPECT_GT(head.bottom, body.top - 30.0f * s) << "and does not sink into the shoulders";
                const float rise = (head.bottom + head.top) / 2 - body.top;
                if (b == 0) riseOnFirstBody[static_cast<size_t>(h)] = rise;
                EXPECT_NEAR(rise, riseOnFirstBody[static_cast<size_t>(h)], kNeckSlack) << "the head's middle over the neck";
            }
    }
}

// The figure wears what the character will start with: her colours (the colour
// window's defaults before she has any) and her first clothes in theirs.
TEST_F(Chooser, TheFigureIsDrawnInTheColoursItWillHaveInPlay) {
    struct SCase { int gender; bool ownColours; };
    for (const SCase c : {SCase{0, false}, SCase{1, false}, SCase{0, true}}) {
        SCOPED_TRACE(::testing::Message() << "gender " << c.gender << (c.ownColours ? " own colours" : ""));
        g_pPersonage->ResetData();
        ChooseGenderByClick(c.gender);
        SColorRGBA skin = kDefaultBodyColors[0], hair = kDefaultBodyColors[3];
        if (c.ownColours) {
            skin = {0.9f, 0.7f, 0.6f, 1.0f};
            hair = {0.1f, 0.1f, 0.1f, 1.0f};
            SetCharacterBodyColor(0, skin);
            SetCharacterBodyColor(3, hair);
        }
        g_pPersonage->SyncImageLook();
        Win().Show();
        Front(c.gender ? CChooseBodyWin::kMaleBodies : CChooseBodyWin::kFemaleBodies, 2);
        Front(c.gender ? CChooseBodyWin::kMaleHeads : CChooseBodyWin::kFemaleHeads, 4);
        Win().Render();
        auto rgba = [](const SColorRGBA& k) { return std::vector<float>{k.r, k.g, k.b, k.a}; };
        EXPECT_EQ(rgba(Win().Bodies(c.gender)[2]->figure->GetColor(0)), rgba(skin));
        EXPECT_EQ(rgba(Win().Heads(c.gender)[4]->figure->GetColor(0)), rgba(skin));
        EXPECT_EQ(rgba(FindImagePart(&g_PersImageStuff[c.gender].at(kImageHair), 5)->GetColor(0)), rgba(hair));
        const int bodyType = CVelmo::BodyTypeFromLook(3);
        for (int slot : {kOutfitTop, kOutfitBottom}) {
            const SItemColors& worn = g_pPersonage->Data().lookColors[slot];
            CColorObj* garment = FindImagePart(&g_PersImageClothes[c.gender][{bodyType, kClothesTop + slot - kOutfitTop}], worn.itemId);
            ASSERT_NE(garment, nullptr) << slot;
            EXPECT_EQ(rgba(garment->GetColor(0)), std::vector<float>(worn.colors, worn.colors + 4)) << slot;
        }
    }
}

// A new character is one person wherever she is drawn once her colours are chosen: the
// colour window (its figure and the card on its stand), the main menu's figure, the map's
// portrait and the wardrobe all draw her skin and hair alike, in the card's colours, and her
// save keeps them.
TEST_F(Chooser, ANewCharacterHasOneSkinAndHairOnEveryScreenAndInHerSave) {
    constexpr int kLook = 3, kHead = 5;
    const std::wstring presets = qelcore::ToWide(cwtest::SourceDir() / "Data/Velmo/XMLs/ColorPresets/ColorBody.xml");
    qelgame::CGUIBaseObject stand(core.get());
    CWardrobe wardrobe(core.get());
    ASSERT_EQ(wardrobe.LoadForm(), 0);
    std::array<SColorRGBA, 2> chosenHair{};
    for (int gender : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "gender " << gender);
        g_pPersonage->ResetData();
        for (float& c : g_pPersonage->Data().bodyColors) c = 0.0f;   // as a new character has them
        ChooseGenderByClick(gender);
        CPersonageFields fields(g_pPersonage->Data());
        fields.LookId() = kLook;
        for (int i = 0; i < CPersonageFields::kHeadFieldCount; ++i) fields.HeadField(i) = kHead;
        g_pPersonage->SyncImageLook();
        // What the last drawing gave the figure's body and hair.
        auto drawn = [gender] {
            const auto& parts = g_PersImageStuff[static_cast<size_t>(gender)];
            const CColorObj* body = FindImagePart(&parts.at(kImageBody), kLook);
            const CColorObj* hair = FindImagePart(&parts.at(kImageHair), kHead);
            EXPECT_TRUE(body && hair);
            return body && hair ? std::array<SColorRGBA, 2>{body->GetColor(0), hair->GetColor(0)}
                                : std::array<SColorRGBA, 2>{};
        };
        CColorWinMoreFlex& colours = gender ? *g_pColorWinMoreFlex : *g_pBodyColorWinMoreFlex;
        ASSERT_EQ(colours.LoadFromXml(core.get(), gender ? 0 : 1, presets.c_str()), 0);
        const CColorPreset* card = nullptr;
        const std::pair<const char*, std::function<std::array<SColorRGBA, 2>()>> screens[] = {
            {"body chooser",
             [&] {
                 Win().Show();
                 Front(gender ? CChooseBodyWin::kMaleBodies : CChooseBodyWin::kFemaleBodies, kLook - 1);
                 Front(gender ? CChooseBodyWin::kMaleHeads : CChooseBodyWin::kFemaleHeads, kHead - 1);
                 Win().Render();
                 Win().Hide();
                 return drawn();
             }},
            {"colour window",
             [&] {
                 colours.ShowForCharacter();
                 for (int i = 0; i < 300 && (colours.GetTaken() < 0 || colours.GetTakeCurve()); ++i) {
                     NextInput(0.02f);
                     colours.Update(0.02f, cursor.get());
                 }
                 card = colours.GetPreset(colours.GetTaken());
                 colours.Render();
                 return drawn();
             }},
            {"colour window's card",
             [&] {
                 EXPECT_NE(card, nullptr);
                 if (!card) return std::array<SColorRGBA, 2>{};
                 const bool three = card->GetMode() == CColorPreset::kModeThree;
                 return std::array<SColorRGBA, 2>{card->GetColor(0), card->GetColor(three ? 4 : 3)};
             }},
            {"main menu",
             [&] {
                 DrawCharacterOnStand(&stand);
                 return drawn();
             }},
            {"map",
             [&] {
                 SImageOutfit outfit{};
                 std::memcpy(&outfit, g_pPersonage->Data().lookColors, sizeof outfit);
                 CVelmo::ApplyImageItems(qelmath::Vec3(440.0f, 0.0f, -270.0f), outfit, 0, 0, 0.0f, 0);
                 return drawn();
             }},
            {"wardrobe",
             [&] {
                 wardrobe.Show();
                 for (int i = 0; i < 300; ++i) wardrobe.Update(0.02f, nullptr);
                 wardrobe.RenderFigure();
                 return drawn();
             }},
        };
        std::array<SColorRGBA, 2> chosen{};
        for (const auto& [screen, draw] : screens) {
            SCOPED_TRACE(screen);
            const std::array<SColorRGBA, 2> seen = draw();
            // The chooser draws her before any colour is chosen.
            if (std::string(screen) == "body chooser") continue;
            if (std::string(screen) == "colour window") {
                ASSERT_NE(card, nullptr);
                const bool three = card->GetMode() == CColorPreset::kModeThree;
                chosen = {card->GetColor(0), card->GetColor(three ? 4 : 3)};
            }
            for (size_t i = 0; i < 2; ++i) {
                const SColorRGBA& want = chosen[i];
                EXPECT_NEAR(seen[i].r, want.r, 2e-4f) << (i ? "hair" : "skin");
                EXPECT_NEAR(seen[i].g, want.g, 2e-4f) << (i ? "hair" : "skin");
                EXPECT_NEAR(seen[i].b, want.b, 2e-4f) << (i ? "hair" : "skin");
                EXPECT_NEAR(seen[i].a, want.a, 2e-4f) << (i ? "hair" : "skin");
            }
        }
        colours.Close();
        chosenHair[static_cast<size_t>(gender)] = chosen[1];
        ASSERT_EQ(g_pPersonage->SaveToFile(qelcore::ToWide(dir / ("New" + std::to_string(gender) + ".vlm"))), 1);
    }
    // Loaded last: a character made here becomes the one every drawing shows.
    for (int gender : {0, 1}) {
        const SColorRGBA& hair = chosenHair[static_cast<size_t>(gender)];
        CPersonage loaded(nullptr, nullptr);
        ASSERT_EQ(loaded.LoadFromFile(qelcore::ToWide(dir / ("New" + std::to_string(gender) + ".vlm")), 0), 1);
        const float* saved = loaded.Data().bodyColors + 4 * CPersonageFields::kHairColor;
        const float want[4] = {hair.r, hair.g, hair.b, hair.a};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(saved[i], want[i], 2e-4f) << "gender " << gender << " hair " << i;
    }
}

// Each row of arrows says what it turns, in both side panels: the label lies
// in its panel above its own arrow, clear of both arrows.
TEST_F(Chooser, EachRowOfArrowsIsLabelled) {
    const struct {
        const wchar_t* label;
        const wchar_t* key;
        const wchar_t* panel;
        const wchar_t* arrow;
        const wchar_t* other;
    } cases[] = {{L"LHeadLeft", L"t_row_head", L"LeftPan", L"BHeadLeft", L"BBodyLeft"},
                 {L"LHeadRight", L"t_row_head", L"RightPan", L"BHeadRight", L"BBodyRight"},
                 {L"LBodyLeft", L"t_row_body", L"LeftPan", L"BBodyLeft", L"BHeadLeft"},
                 {L"LBodyRight", L"t_row_body", L"RightPan", L"BBodyRight", L"BHeadRight"}};
    core->GetTextManager()->Load(qelcore::ToWide(fs::path(RW_SOURCE_DIR) / "DataLoc" / "Texts" / "Texts.xml"));
    ASSERT_EQ(Win().LoadForm(), 0);   // the labels take their texts as they load
    for (const auto& c : cases) {
        SCOPED_TRACE(qelcore::WideToUtf8(c.label));
        auto* label = dynamic_cast<qelgame::CGUILabel*>(Win().GetChild(c.label));
        ASSERT_NE(label, nullptr);
        EXPECT_NE(std::find(Win().RowLabels().begin(), Win().RowLabels().end(), label), Win().RowLabels().end());
        const std::wstring text = core->GetTextManager()->GetText(L"k_userwins", c.key);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(label->GetText(), text);
        const SBox l = Rect(label), panel = Rect(Win().GetChild(c.panel)), arrow = Rect(Win().GetChild(c.arrow)),
                   other = Rect(Win().GetChild(c.other));
        EXPECT_TRUE(l.left >= panel.left && l.right <= panel.right && l.bottom >= panel.bottom && l.top <= panel.top);
        EXPECT_GE(l.bottom, arrow.top) << "above its arrow";
        EXPECT_TRUE(l.top <= other.bottom || l.bottom >= other.top) << "clear of the other row's arrow";
    }
}

// The figure is the page's subject: it stands on the stage, centred between the side
// panels, and fills most of the height between the stage and the title without reaching
// the title (measured from what is drawn, in interface units).
TEST_F(Chooser, TheFigureStandsOnTheStageAndFillsTheSpaceUpToTheTitle) {
    struct SCase { int gender, body, head; };
    auto* dev = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    const SBox stage = Rect(Win().GetChild(L"Furniture0")), title = Rect(Win().GetChild(L"LTitle")),
               left = Rect(Win().GetChild(L"LeftPan")), right = Rect(Win().GetChild(L"RightPan"));
    for (const SCase c : {SCase{0, 0, 0}, SCase{0, 5, 19}, SCase{1, 0, 0}, SCase{1, 4, 7}, SCase{1, 5, 12}}) {
        SCOPED_TRACE(::testing::Message() << "gender " << c.gender << " body " << c.body + 1 << " head " << c.head + 1);
        ChooseGenderByClick(c.gender);
        Win().Show();
        Front(c.gender ? CChooseBodyWin::kMaleBodies : CChooseBodyWin::kFemaleBodies, c.body);
        Front(c.gender ? CChooseBodyWin::kMaleHeads : CChooseBodyWin::kFemaleHeads, c.head);
        Frames(150);   // the stands glide to the front
        const rwtest::SDrawnBox figure = rwtest::DrawnBox(*dev, [&] { Win().DrawFront(c.gender); });
        ASSERT_FALSE(figure.Empty());
        EXPECT_NEAR(figure.b, stage.top, 12.0f) << figure << " on the stage";
        EXPECT_LE(figure.t, title.bottom) << figure;
        EXPECT_GE(figure.t - figure.b, 0.7f * (title.bottom - stage.top)) << figure << " fills the space";
        // Roughly centred (the models' own poses lean a little): each side keeps over a third of the room.
        const float spare = (right.left - left.right) - (figure.r - figure.l);
        EXPECT_GE(figure.l - left.right, 0.35f * spare) << figure;
        EXPECT_GE(right.left - figure.r, 0.35f * spare) << figure;
    }
}

TEST_F(Chooser, TheLiftedMaleHeadFollowsTheFifthBody) {
    struct SCase { int body, head, lifted; };
    const SCase cases[] = {{4, 7, 7}, {3, 7, 8}, {3, 19, 0}, {5, 7, 6}, {5, 0, 19}, {2, 7, -1}, {0, 0, -1}};
    for (const SCase& c : cases)
        EXPECT_EQ(CChooseBodyWin::LiftedMaleHead(c.body, c.head, 20), c.lifted) << c.body << " " << c.head;
}

TEST_F(Chooser, AGenderButtonStoresTheGenderAndOpensTheBodyChooser) {
    struct SCase { const wchar_t* button; int gender; };
    for (const SCase c : {SCase{L"BFemale", 0}, SCase{L"BMale", 1}}) {
        ChooseGenderByClick(1 - c.gender);
        g_pChooseGender->Show();
        ClickOn(g_pChooseGender->GetChild(c.button));
        EXPECT_EQ(g_pPersonage->Data().gender, c.gender);
        EXPECT_EQ(g_pPersonage->ImageLook().gender, c.gender);
        EXPECT_EQ(g_blind->m_slots[CBlind::kSlotForm], g_pChooseGender);
        EXPECT_EQ(g_blind->m_slots[CBlind::kSlotChooseBody], g_pChooseBodyWin);
        ASSERT_NO_FATAL_FAILURE(RunCurtain());
    }
}

TEST_F(Chooser, AHiddenGenderWindowTakesNoChoice) {
    ChooseGenderByClick(0);
    g_pChooseGender->Show();
    qelgame::CGUIBaseObject* male = g_pChooseGender->GetChild(L"BMale");
    g_pChooseGender->Hide();
    ClickOn(male);
    EXPECT_EQ(g_pPersonage->Data().gender, 0);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotChooseBody], nullptr);
    // Shown again, the same click chooses.
    g_pChooseGender->Show();
    ClickOn(male);
    EXPECT_EQ(g_pPersonage->Data().gender, 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotChooseBody], g_pChooseBodyWin);
}

TEST_F(Chooser, BothGenderButtonsInOneFrameGiveMale) {
    ChooseGenderByClick(0);   // with the shipped buttons apart
    // Both buttons on one place: one click reaches both in the same frame.
    Write("Data/Velmo/XMLs/ChooseGender.xml",
          "<Form Name=\"ChooseGender\"><BaseProperty Default_FileName_Model=\"Vm_user_windows_01.QELM\" "
          "Default_FileName_Trigger=\"Vm_user_windows_01.QELT\"/>"
          "<Button Name=\"BFemale\" LoadName=\"cg_female\"><BaseProperty><TriggerMouse3D Name=\"cg_female_T\"/></BaseProperty></Button>"
          "<Button Name=\"BMale\" LoadName=\"cg_female\"><BaseProperty><TriggerMouse3D Name=\"cg_female_T\"/></BaseProperty></Button>"
          "</Form>");
    // Paths are tried in the working folder first.
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    g_pChooseGender->LoadForm();
    fs::current_path(old);
    g_pChooseGender->Show();
    ClickOn(g_pChooseGender->GetChild(L"BFemale"));
    EXPECT_EQ(g_pPersonage->Data().gender, 1);
}

} // namespace uwtest
