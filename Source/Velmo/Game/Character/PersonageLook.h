// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A character's look as the colour windows edit it: her body colours in her
// record, her gender and worn pieces, and the articles she buys.
#include "LookEditing.h"

class CPersonage;

class CPersonageLook final : public ILookEditing {
public:
    CPersonageLook() = default;
    explicit CPersonageLook(CPersonage& character) : m_character(&character) {}

    // The one character is the one the colour windows edit, as she is the one the
    // image drawing shows: her constructor installs her look, her destructor
    // takes it back (unless a newer character's look is installed by then).
    static void Follow(CPersonage& character);
    static void Forget(const CPersonage& character);

    bool HasCharacter() const override { return m_character != nullptr; }
    SColorRGBA BodyColor(int part) const override;
    void SetBodyColor(int part, const SColorRGBA& color) override;
    int Gender() const override;
    SImageOutfit Outfit() const override;
    void SyncDrawnLook() override;
    std::array<CColorObj*, 4> DrawFigure(const qelmath::Vec3& position) override;
    CColorObj* ArticlePreview(CArticle& article) const override;
    void BuyArticle(CArticle& article) override;

private:
    CPersonage* m_character = nullptr;
};
