// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersonageLook.h"

#include <cstring>

#include "Article.h"
#include "CharacterImages.h"
#include "Personage.h"
#include "PersonageFields.h"

// The windows name body colours by the record's own indices.
static_assert(int{kBodySkin} == int{CPersonageFields::kSkinColor} &&
              int{kBodyEyes} == int{CPersonageFields::kEyeColor} &&
              int{kBodyLips} == int{CPersonageFields::kLipColor} &&
              int{kBodyHair} == int{CPersonageFields::kHairColor} &&
              int{kBodyPartCount} == int{CPersonageFields::kBodyColorCount});

namespace {
// One look shared by the whole game: Follow and Forget repoint this same object rather than making
// new ones, so there is only ever one installed look.
CPersonageLook& FollowedLook() {
    static CPersonageLook look;
    return look;
}
} // namespace

// Repoints the shared look and installs it; any character followed before is dropped silently.
void CPersonageLook::Follow(CPersonage& character) {
    CPersonageLook& look = FollowedLook();
    look.m_character = &character;
    Install(&look);
}

// Acts only if the shared look still follows this character, so a newer character's installed look
// is left alone.
void CPersonageLook::Forget(const CPersonage& character) {
    CPersonageLook& look = FollowedLook();
    if (look.m_character != &character) return;
    look.m_character = nullptr;
    if (IsInstalled(&look)) Install(nullptr);
}

// Opaque white with no character, so the windows still have a colour to show.
SColorRGBA CPersonageLook::BodyColor(int part) const {
    if (!m_character) return {1.0f, 1.0f, 1.0f, 1.0f};
    const float* c = CPersonageFields(m_character->Data()).BodyColor(part);
    return {c[0], c[1], c[2], c[3]};
}

// The record is written first, then the drawn image is synced from it; without the sync the figure
// keeps its old colours.
void CPersonageLook::SetBodyColor(int part, const SColorRGBA& color) {
    if (!m_character) return;
    float* out = CPersonageFields(m_character->Data()).BodyColor(part);
    out[0] = color.r;
    out[1] = color.g;
    out[2] = color.b;
    out[3] = color.a;
    m_character->SyncImageLook();
}

int CPersonageLook::Gender() const { return m_character ? m_character->Data().gender : 0; }

// Zeroed without a character; otherwise the record's lookColors bytes, whose size the assert ties
// to SImageOutfit.
SImageOutfit CPersonageLook::Outfit() const {
    SImageOutfit outfit{};
    if (!m_character) return outfit;
    static_assert(sizeof outfit == sizeof m_character->Data().lookColors);
    std::memcpy(&outfit, m_character->Data().lookColors, sizeof outfit);
    return outfit;
}

void CPersonageLook::SyncDrawnLook() {
    if (m_character) m_character->SyncImageLook();
}

std::array<CColorObj*, 4> CPersonageLook::DrawFigure(const qelmath::Vec3& position) {
    if (!m_character) return {};
    return CCharacterImages::ApplyImageItems(position, Outfit(), 0, 0, 0.0f, 0);
}

CColorObj* CPersonageLook::ArticlePreview(CArticle& article) const { return article.m_preview.get(); }

void CPersonageLook::BuyArticle(CArticle& article) { article.Purchase(0.0f, 1); }
