// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the colour windows need of the character whose look they edit: her body
// colours, her gender, what she wears, and buying the article a window colours.
// The game module answers; with nothing installed there is no character, and
// every answer is a blank.
#include "Installed.h"
#include "ColorConvert.h"
#include "ItemColors.h"

#include <array>

namespace qelmath { struct Vec3; }
class CArticle; // only handed back: the windows never look inside
class CColorObj;

// The body colours, in the order the character keeps them.
enum EBodyPart { kBodySkin = 0, kBodyEyes = 1, kBodyLips = 2, kBodyHair = 3, kBodyPartCount = 4 };

class CAbsentLookEditing;

class ILookEditing : public TInstalled<ILookEditing, CAbsentLookEditing> {
public:
    virtual ~ILookEditing() = default;

    virtual bool HasCharacter() const = 0;
    // Body colour `part` (an EBodyPart, in range) as she has it now.
    virtual SColorRGBA BodyColor(int part) const = 0;
    // Sets it; her drawn look follows at once.
    virtual void SetBodyColor(int part, const SColorRGBA& color) = 0;
    // 1 a man (no lip colour), 0 a woman.
    virtual int Gender() const = 0;
    // What she wears: one piece and its colours per outfit slot.
    virtual SImageOutfit Outfit() const = 0;
    // Brings her drawn look in step with her record before a picture of her.
    virtual void SyncDrawnLook() = 0;
    // Draws her at position in what she wears, each piece in her own colours;
    // the four worn pieces (an outfit slot each, null where none).
    virtual std::array<CColorObj*, 4> DrawFigure(const qelmath::Vec3& position) = 0;
    // The model an article is coloured on; null when it has none.
    virtual CColorObj* ArticlePreview(CArticle& article) const = 0;
    // Buys the article for her, as its purchase button does.
    virtual void BuyArticle(CArticle& article) = 0;
};

// No character: white body colours that take no edit, no outfit, nothing to buy.
class CAbsentLookEditing final : public ILookEditing {
public:
    bool HasCharacter() const override { return false; }
    SColorRGBA BodyColor(int) const override { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    void SetBodyColor(int, const SColorRGBA&) override {}
    int Gender() const override { return 0; }
    SImageOutfit Outfit() const override { return {}; }
    void SyncDrawnLook() override {}
    std::array<CColorObj*, 4> DrawFigure(const qelmath::Vec3&) override { return {}; }
    CColorObj* ArticlePreview(CArticle&) const override { return nullptr; }
    void BuyArticle(CArticle&) override {}
};
