// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped body presets as the character creation's colour windows hand them
// out: every card a man or a woman takes gives natural skin, eye, lip and hair
// colours, and leaves alone what the card does not colour.
#include <string>

#include "CharacterColors.h"
#include "FlexFixture.h"
#include "CardScroller.h"
#include "PersonageFields.h"

namespace cwtest {
namespace {

const char* kShippedPresets = "Data/Velmo/XMLs/ColorPresets/ColorBody.xml";

// Warm, light enough to be skin: red over green over blue, from fair to deep.
bool IsSkinTone(const SColorRGBA& c) {
    return c.r >= c.g && c.g >= c.b && c.r >= 0.4f && c.r - c.b >= 0.12f;
}
// Red to pink, neither orange nor brown.
bool IsLipTone(const SColorRGBA& c) {
    return c.r >= c.g + 0.15f && c.r >= c.b + 0.1f && c.g <= c.b + 0.08f;
}
// Black, brown, auburn, blonde or grey: warm or neutral, never a strong red, green, blue or pink.
bool IsHairTone(const SColorRGBA& c) {
    return c.r + 0.02f >= c.g && c.g + 0.02f >= c.b && c.g >= 0.35f * c.r;
}
// Any iris colour a face may have: not skin, not lip red, not white.
bool IsEyeTone(const SColorRGBA& c) {
    return !IsSkinTone(c) && !IsLipTone(c) && (c.r + c.g + c.b) / 3.0f <= 0.75f;
}

std::string Describe(const SColorRGBA& c) {
    return "(" + std::to_string(c.r * 255) + ", " + std::to_string(c.g * 255) + ", " + std::to_string(c.b * 255) + ")";
}

} // namespace

class BodyPresetsTest : public FlexTest {
protected:
    // The window of a gender loaded with the shipped presets, opened by the curtain with
    // card `first` (a row position) as the first to land on the stand.
    void OpenWithShippedPresets(int gender, int first) {
        win = std::make_unique<CColorWinMoreFlex>(core.get());
        // The second window serves a woman, the first a man.
        ASSERT_EQ(win->LoadFromXml(core.get(), gender == 0 ? 1 : 0, qelcore::ToWide(SourceDir() / kShippedPresets).c_str()),
                  0);
        ASSERT_GE(win->GetPresetCount(), 4);
        MakePersonage(gender);
        win->ShowForCharacter();
        ASSERT_NE(win->GetScroller(), nullptr);
        win->GetScroller()->SetCurrentIndex(first);
        Frames(2);
        WaitFlights();
        ASSERT_NE(Taken(), nullptr);
    }
    // Stands the row on preset `p`, as a player who steps the row to it, and takes it
    // with the button.
    void Take(int p) {
        CCardScroller* row = win->GetScroller();
        int k = 0;
        while (k < row->GetCardCount() && row->GetCard(k) != win->GetPreset(p)->GetCardTrigger()) ++k;
        ASSERT_LT(k, row->GetCardCount());
        row->ShowCard(k);
        ClickGetPreset();
        WaitFlights();
        ASSERT_EQ(win->GetTaken(), p);
    }
    void Reset() {
        win.reset();
        delete g_pPersonage;
        g_pPersonage = nullptr;
    }
};

// Every preset, for each gender: take it onto the stand as a player does and look at the
// colours she is then drawn in.
TEST_F(BodyPresetsTest, EveryPresetGivesNaturalColoursToEitherGender) {
    struct SPart { int body; const char* name; bool (*natural)(const SColorRGBA&); };
    const SPart parts[] = {{CPersonageFields::kSkinColor, "skin", IsSkinTone},
                           {CPersonageFields::kEyeColor, "eyes", IsEyeTone},
                           {CPersonageFields::kLipColor, "lips", IsLipTone},
                           {CPersonageFields::kHairColor, "hair", IsHairTone}};
    for (int gender : {0, 1}) {
        ASSERT_NO_FATAL_FAILURE(OpenWithShippedPresets(gender, 0));
        const int count = win->GetPresetCount();
        Reset();
        for (int p = 0; p < count; ++p) {
            ASSERT_NO_FATAL_FAILURE(OpenWithShippedPresets(gender, 0));
            if (win->GetTaken() == p) {
                // Let another card land first so this one keeps its own colours.
                Reset();
                ASSERT_NO_FATAL_FAILURE(OpenWithShippedPresets(gender, 1));
                ASSERT_NE(win->GetTaken(), p);
            }
            const SColorRGBA lipsBefore = BodyColor(CPersonageFields::kLipColor);
            ASSERT_NO_FATAL_FAILURE(Take(p));
            for (const SPart& part : parts) {
                const SColorRGBA c = BodyColor(part.body);
                // A man has no lip colour: the card leaves the one he has.
                if (gender == 1 && part.body == CPersonageFields::kLipColor)
                    ExpectColor(c, lipsBefore, 2e-4f);
                else
                    EXPECT_TRUE(part.natural(c)) << "gender " << gender << ", preset " << p << ", " << part.name
                                                 << " " << Describe(c);
            }
            Reset();
        }
    }
}

} // namespace cwtest
