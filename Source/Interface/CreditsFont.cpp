// SPDX-License-Identifier: GPL-3.0-or-later
#include "CreditsFont.h"

#include "qelgame/FontInfo.h"

void ReadInitInfoFont(qelgame::SInitInfoFont& info, const TiXmlElement* element) {
    if (!element) return;
    // Left-out attributes come from the engine's default font, but not the
    // name, and the size only from the element.
    info = qelgame::GetDefInitFont();
    info.Name.clear();
    info.Width = info.Height = 0;
    qelgame::ApplyFontAttributes(element, info);
}

int CreateFontFromInfo(qelcore::CFont& font, const qelgame::SInitInfoFont& info, qelcore::CRenderSystem* render) {
    return render && qelgame::CreateFontFromInfo(font, info, *render) ? 1 : 0;
}

int LoadFontFromXml(qelcore::CFont& font, const TiXmlElement* element, qelcore::CRenderSystem* render) {
    if (!element || !render) return 0;
    qelgame::SInitInfoFont info;
    ReadInitInfoFont(info, element);
    if (info.Name.empty()) return 0;
    return CreateFontFromInfo(font, info, render);
}
