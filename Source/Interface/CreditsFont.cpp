#include "CreditsFont.h"

#include "qelcore/Font.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelgame/FontInfo.h"

void ReadInitInfoFont(qelgame::SInitInfoFont& info, const TiXmlElement* element) {
    if (!element) return;
    using qelxml::HasAttr;
    const qelgame::SInitInfoFont& def = qelgame::GetDefInitFont();
    info = qelgame::SInitInfoFont{};
    if (HasAttr(element, L"Name")) info.Name = qelxml::AttrText(element, L"Name");
    info.ScaleX = qelxml::AttrFloat(element, L"ScaleX", def.ScaleX);
    info.ScaleY = qelxml::AttrFloat(element, L"ScaleY", def.ScaleY);
    info.IntervalX = qelxml::AttrInt(element, L"IntervalX", def.IntervalX);
    info.IntervalY = qelxml::AttrInt(element, L"IntervalY", def.IntervalY);
    info.Bold = qelxml::AttrInt(element, L"Bold", def.Bold);
    info.Dynamic = qelxml::AttrInt(element, L"Dynamic", def.Dynamic);
    info.Resource = qelxml::AttrInt(element, L"Resource", def.Resource);
    info.ScaleRaster = qelxml::AttrInt(element, L"ScaleRaster", def.ScaleRaster);
    info.MaxChar = qelxml::AttrDword(element, L"MaxChar", def.MaxChar);
    info.RenderName = qelxml::AttrText(element, L"RenderName", def.RenderName);
    info.RenderNameShadow = qelxml::AttrText(element, L"RenderNameShadow", def.RenderNameShadow);
    info.RenderNameEffect = qelxml::AttrText(element, L"RenderNameEffect", def.RenderNameEffect);
    if (HasAttr(element, L"Width")) info.Width = qelxml::AttrInt(element, L"Width");
    if (HasAttr(element, L"Height")) info.Height = qelxml::AttrInt(element, L"Height");
}

int CreateFontFromInfo(qelcore::CFont& font, const qelgame::SInitInfoFont& info, qelcore::CRenderSystem* render) {
    if (!render) return 0;
    if (render->CreateFontW(font, info.Name, info.Height, info.Bold, info.Dynamic, info.Resource, info.MaxChar) < 0)
        return 0;
    font.SetRenderSeting(render->GetRenderSetingID(info.RenderName));
    font.SetShadowSeting(render->GetRenderSetingID(info.RenderNameShadow));
    font.SetEffectSeting(render->GetRenderSetingID(info.RenderNameEffect));
    font.SetScaleX(info.ScaleX);
    font.SetScaleY(info.ScaleY);
    font.SetIntervalX(info.IntervalX);
    font.SetIntervalY(info.IntervalY);
    font.SetScaleRaster(info.ScaleRaster);
    return 1;
}

int LoadFontFromXml(qelcore::CFont& font, const TiXmlElement* element, qelcore::CRenderSystem* render) {
    if (!element || !render) return 0;
    qelgame::SInitInfoFont info;
    ReadInitInfoFont(info, element);
    if (info.Name.empty()) return 0;
    return CreateFontFromInfo(font, info, render);
}
