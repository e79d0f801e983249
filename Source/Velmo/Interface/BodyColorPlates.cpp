// SPDX-License-Identifier: GPL-3.0-or-later
#include "BodyColorPlates.h"

#include <string>

#include "ColorPreset.h"
#include "CardColors.h"
#include "qelgame/GUIForm.h"
#include "qelgame/GUILabel.h"

// Stores whatever GetChild answers for Substrate0..3 and Name0..3; Place and Render skip the null
// entries.
void CBodyColorPlates::Find(const qelgame::CGUIForm& form)
{
    for (size_t i = 0; i < kPlates; ++i) {
        m_substrates[i] = form.GetChild(L"Substrate" + std::to_wstring(i));
        m_names[i] = form.GetChild(L"Name" + std::to_wstring(i));
    }
}

void CBodyColorPlates::Place(float x, float cardZ, bool threeSwatches)
{
    for (size_t i = 0; i < kPlates; ++i) {
        const float z = cardZ + OffsetZ(static_cast<int>(i), threeSwatches);
        // The substrate and the name of one plate share x and z.
        for (qelgame::CGUIBaseObject* w : {m_substrates[i], m_names[i]}) {
            if (!w) continue;
            w->SetPositionX3D(x);
            w->SetPositionZ3D(z);
        }
    }
}

void CBodyColorPlates::Render(bool threeSwatches) const
{
    // Every substrate is drawn before any name; plate 2 is skipped on a three-swatch card.
    for (const auto* plates : {&m_substrates, &m_names})
        for (size_t i = 0; i < kPlates; ++i)
            if ((*plates)[i] && !(threeSwatches && i == 2)) (*plates)[i]->Render();
}

void CBodyColorPlates::MarkName(const std::array<qelgame::CGUIBaseObject*, kPlates>& names, int plate)
{
    // Only labels get a colour; a plate of -1 or one outside 0..3 leaves every name plain.
    for (size_t i = 0; i < kPlates; ++i)
        if (auto* name = dynamic_cast<qelgame::CGUILabel*>(names[i]))
            name->SetColor(static_cast<int>(i) == plate ? kMarkedName : kPlainName);
}

float CBodyColorPlates::OffsetZ(int plate, bool threeSwatches)
{
    // Swatch centres relative to the card.
    static constexpr float kFour[4] = {48, 16, -16, -48};
    static constexpr float kThree[5] = {48, 0, 3, 0, -42};
    // plate & 3 keeps the body colour in 0..3. Example on a three-swatch card: plate 3 is held by
    // swatch 4, giving -42; plate 2 has no swatch, giving 0.
    const int swatch =
        SwatchOfBodyColor(threeSwatches ? CColorPreset::kModeThree : CColorPreset::kModeFour, plate & 3);
    if (swatch < 0) return 0.0f;
    return threeSwatches ? kThree[swatch] : kFour[swatch];
}
