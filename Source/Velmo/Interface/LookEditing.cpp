// SPDX-License-Identifier: GPL-3.0-or-later
#include "LookEditing.h"

namespace {
// No character: white body colours that take no edit, no outfit, nothing to buy.
class CNoLookEditing final : public ILookEditing {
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

// The installed object is not owned here, and installing null brings back the blank answers.
ILookEditing* g_installedLookEditing = nullptr;
} // namespace

void ILookEditing::Install(ILookEditing* look) { g_installedLookEditing = look; }

// Callers always get a reference: the installed object, or a function-local blank with no
// character.
ILookEditing& ILookEditing::Current() {
    static CNoLookEditing blank;
    if (g_installedLookEditing) return *g_installedLookEditing;
    return blank;
}
