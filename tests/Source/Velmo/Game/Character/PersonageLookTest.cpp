// SPDX-License-Identifier: GPL-3.0-or-later
// The character's look as the colour windows edit it: which character that is
// while characters come and go, and what her look answers and changes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "Article.h"
#include "ColorObj.h"
#include "KeptSave.h"
#include "LookEditing.h"
#include "PersImageLook.h"
#include "Personage.h"
#include "PersonageLook.h"
#include "VelmoRegistry.h"

namespace {
SColorRGBA RecordColor(const CPersonage& p, int part) {
    const float* c = p.Data().bodyColors + 4 * part;
    return {c[0], c[1], c[2], c[3]};
}
void ExpectSame(const SColorRGBA& a, const SColorRGBA& b) {
    EXPECT_FLOAT_EQ(a.r, b.r);
    EXPECT_FLOAT_EQ(a.g, b.g);
    EXPECT_FLOAT_EQ(a.b, b.b);
    EXPECT_FLOAT_EQ(a.a, b.a);
}
} // namespace

// Characters are made and dropped in either order (a new user's character is made
// before or after the old one goes): the newest one alive is edited, none after her.
TEST(PersonageLook, TheNewestCharacterAliveIsTheOneEdited) {
    auto older = std::make_unique<CPersonage>(nullptr, nullptr);
    auto newer = std::make_unique<CPersonage>(nullptr, nullptr);
    older->Data().gender = 0;
    newer->Data().gender = 1;
    ASSERT_TRUE(ILookEditing::Current().HasCharacter());
    EXPECT_EQ(ILookEditing::Current().Gender(), 1);
    older.reset();
    ASSERT_TRUE(ILookEditing::Current().HasCharacter());
    EXPECT_EQ(ILookEditing::Current().Gender(), 1);
    newer.reset();
    EXPECT_FALSE(ILookEditing::Current().HasCharacter());
    older = std::make_unique<CPersonage>(nullptr, nullptr);
    EXPECT_TRUE(ILookEditing::Current().HasCharacter());
    older.reset();
    EXPECT_FALSE(ILookEditing::Current().HasCharacter());
}

TEST(PersonageLook, BodyColoursGoIntoTheRecordAndTheDrawnLook) {
    CPersonage other(nullptr, nullptr);
    CPersonage p(nullptr, nullptr);
    ILookEditing& look = ILookEditing::Current();
    const SColorRGBA colours[kBodyPartCount] = {
        {0.1f, 0.2f, 0.3f, 1.0f}, {0.4f, 0.5f, 0.6f, 1.0f}, {0.7f, 0.8f, 0.9f, 1.0f}, {0.3f, 0.1f, 0.2f, 0.5f}};
    for (int part = 0; part < kBodyPartCount; ++part) look.SetBodyColor(part, colours[part]);
    for (int part = 0; part < kBodyPartCount; ++part) {
        SCOPED_TRACE(part);
        ExpectSame(RecordColor(p, part), colours[part]);
        ExpectSame(look.BodyColor(part), colours[part]);
        EXPECT_EQ(RecordColor(other, part).a, 0.0f); // only the edited character changes
    }
    // The drawn look follows without a sync of its own.
    ExpectSame(p.ImageLook().skin, colours[kBodySkin]);
    ExpectSame(p.ImageLook().faceColor, colours[kBodyEyes]);
    ExpectSame(p.ImageLook().extraColor, colours[kBodyLips]);
    ExpectSame(p.ImageLook().hair, colours[kBodyHair]);
}

TEST(PersonageLook, TheOutfitIsWhatSheWears) {
    CPersonage p(nullptr, nullptr);
    for (int slot = 0; slot < kOutfitSlotCount; ++slot) {
        p.Data().lookColors[slot].itemId = 100 + slot;
        p.Data().lookColors[slot].colors[5] = 0.25f * static_cast<float>(slot);
    }
    const SImageOutfit outfit = ILookEditing::Current().Outfit();
    EXPECT_EQ(std::memcmp(&outfit, p.Data().lookColors, sizeof outfit), 0);
}

TEST(PersonageLook, TheArticleShowsItsPreviewAndIsBoughtForTheCharacter) {
    CPersonage* saved = g_pPersonage;
    auto p = std::make_unique<CPersonage>(nullptr, nullptr);
    g_pPersonage = p.get();
    ASSERT_EQ(rwtest::PlayKeptSave(*p, "playthrough/level03.vlm", 0), 1);   // 242 in her purse
    const int money = p->Data().money;
    CArticle article;
    article.m_cost = 150;
    EXPECT_EQ(ILookEditing::Current().ArticlePreview(article), nullptr);
    article.m_preview = std::make_unique<CColorObj>();
    EXPECT_EQ(ILookEditing::Current().ArticlePreview(article), article.m_preview.get());
    ILookEditing::Current().BuyArticle(article);
    EXPECT_EQ(p->Data().money, money - 150);
    g_pPersonage = saved;
}
