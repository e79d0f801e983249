// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts described in a layout element (the credits' title and text fonts).
class TiXmlElement;
namespace qelcore { class CFont; class CRenderSystem; }
namespace qelgame { struct SInitInfoFont; }

// Defaults of the record, then the element's attributes; the attributes it
// lacks come from the engine's default font, except Name, Width and Height.
// A null element leaves the description untouched.
void ReadInitInfoFont(qelgame::SInitInfoFont& info, const TiXmlElement* element);
// 1 when the font was created; 0 on a failed creation.
int CreateFontFromInfo(qelcore::CFont& font, const qelgame::SInitInfoFont& info, qelcore::CRenderSystem* render);
// 1 when created; 0 for a null element, an empty Name, no render system or a failed creation.
int LoadFontFromXml(qelcore::CFont& font, const TiXmlElement* element, qelcore::CRenderSystem* render);
