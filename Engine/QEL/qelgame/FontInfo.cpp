// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/FontInfo.h"

#include "qelcore/Font.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"

namespace qelgame {
namespace {
// The engine's default font description; it holds the record's own defaults until
// LoadDefaultInitFont replaces it, and ResetDefInitFont puts those defaults back.
SInitInfoFont g_defaultFont;
}

void ApplyFontAttributes(const TiXmlElement* e, SInitInfoFont& f) {
    if (!e) return;
    using namespace qelxml;
    // Each reader gets the field's current value as its fallback, so an attribute the element
    // lacks leaves that field as it was.
    f.Name = AttrText(e, L"Name", f.Name);
    f.RenderName = AttrText(e, L"RenderName", f.RenderName);
    f.RenderNameShadow = AttrText(e, L"RenderNameShadow", f.RenderNameShadow);
    f.RenderNameEffect = AttrText(e, L"RenderNameEffect", f.RenderNameEffect);
    f.ScaleX = AttrFloat(e, L"ScaleX", f.ScaleX);
    f.ScaleY = AttrFloat(e, L"ScaleY", f.ScaleY);
    f.IntervalX = AttrInt(e, L"IntervalX", f.IntervalX);
    f.IntervalY = AttrInt(e, L"IntervalY", f.IntervalY);
    f.Width = AttrInt(e, L"Width", f.Width);
    f.Height = AttrInt(e, L"Height", f.Height);
    f.Bold = AttrInt(e, L"Bold", f.Bold);
    f.MaxChar = AttrDword(e, L"MaxChar", f.MaxChar);
    f.Dynamic = AttrInt(e, L"Dynamic", f.Dynamic);
    f.Resource = AttrInt(e, L"Resource", f.Resource);
    f.ScaleRaster = AttrInt(e, L"ScaleRaster", f.ScaleRaster);
}

bool CreateFontFromInfo(qelcore::CFont& font, const SInitInfoFont& info, qelcore::CRenderSystem& render) {
    // A negative result from the render system fails the call before any setting is applied; Width
    // is not passed.
    if (render.CreateFontW(font, info.Name, info.Height, info.Bold, info.Dynamic, info.Resource, info.MaxChar) < 0)
        return false;
    // The three render setting names are turned into the render system's IDs here.
    font.SetRenderSeting(render.GetRenderSetingID(info.RenderName));
    font.SetShadowSeting(render.GetRenderSetingID(info.RenderNameShadow));
    font.SetEffectSeting(render.GetRenderSetingID(info.RenderNameEffect));
    font.SetScaleX(info.ScaleX);
    font.SetScaleY(info.ScaleY);
    font.SetIntervalX(info.IntervalX);
    font.SetIntervalY(info.IntervalY);
    font.SetScaleRaster(info.ScaleRaster);
    return true;
}

void LoadDefaultInitFont(const TiXmlElement* element) {
    if (!element) return;
    // A fresh record, so attributes the element leaves out fall back to the record's defaults and
    // not to the previous engine default.
    SInitInfoFont font;
    ApplyFontAttributes(element, font);
    g_defaultFont = font;
}

const SInitInfoFont& GetDefInitFont() { return g_defaultFont; }

void ResetDefInitFont() { g_defaultFont = SInitInfoFont{}; }

} // namespace qelgame
