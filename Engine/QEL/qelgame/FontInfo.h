// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font description record that layouts and the credits read, and the
// engine's default description (config.xml, Fonts/DefaultInit) that a reader
// falls back on for attributes a layout leaves out.
#include <string>

class TiXmlElement;
namespace qelcore { class CFont; class CRenderSystem; }

namespace qelgame {

struct SInitInfoFont {
    std::wstring Name;
    std::wstring RenderName = L"RS_FONTRENDER";
    std::wstring RenderNameShadow = L"RS_FONTRENDER";
    std::wstring RenderNameEffect = L"RS_FONTRENDER";
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
    int IntervalX = 1;
    int IntervalY = 1;
    int Width = 0;
    int Height = 0;
    int Bold = 1;
    unsigned MaxChar = 100u;
    int Dynamic = 0;
    int Resource = 0;
    int ScaleRaster = 1;
};

// Resets the engine default to the record's defaults, then takes every
// attribute the element has (same names as the fields, letter case ignored).
// A null element leaves the default untouched.
void LoadDefaultInitFont(const TiXmlElement* element);
const SInitInfoFont& GetDefInitFont();
// Back to the record's defaults (a new configuration, tests).
void ResetDefInitFont();

// Overwrites the fields whose attribute the element has; the others stay.
void ApplyFontAttributes(const TiXmlElement* element, SInitInfoFont& font);

// Creates the font the description names and gives it the description's render
// settings, scales and intervals (Width is not used); false when the render
// system refuses it.
bool CreateFontFromInfo(qelcore::CFont& font, const SInitInfoFont& info, qelcore::CRenderSystem& render);

} // namespace qelgame
