// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageDrawScale.h"

#include "ColorObj.h"
#include "qelgame/StaticObject3D.h"

void CImageDrawScale::Apply(const CColorObj& part, float scale)
{
    // Each part index is visited and missing models are skipped; depth (y) stays at 1.
    for (int k = 0; k < CColorObj::kPartCount; ++k)
        if (const auto& model = part.GetPart(static_cast<CColorObj::EPart>(k))) model->SetScale(scale, 1.0f, scale);
}
