// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/GUILabel.h"
#include <cmath>
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelFile.h"
#include "qelgame/TextLayout.h"
#include "qelgame/TextManager.h"

namespace qelgame {

SInitInfoFont ReadFontElement(const TiXmlElement* font) {
    SInitInfoFont info = GetDefInitFont();
    ApplyFontAttributes(font, info);
    return info;
}

// Horizontal and vertical alignment are read separately. Each accepts only the all-upper,
// capitalised or all-lower spelling; any other value, including the LEFT/TOP defaults, adds no
// bit. For example, HOrientation "Right" with VOrientation "center" gives TF_RIGHT | TF_VCENTER.
int ReadTextFormat(const TiXmlElement* text) {
    int format = 0;
    std::wstring h = qelxml::AttrText(text, L"HOrientation", L"LEFT");
    std::wstring v = qelxml::AttrText(text, L"VOrientation", L"TOP");
    if (h == L"CENTER" || h == L"Center" || h == L"center") format |= qelcore::TF_CENTER;
    else if (h == L"RIGHT" || h == L"Right" || h == L"right") format |= qelcore::TF_RIGHT;
    if (v == L"CENTER" || v == L"Center" || v == L"center") format |= qelcore::TF_VCENTER;
    else if (v == L"BOTTOM" || v == L"Bottom" || v == L"bottom") format |= qelcore::TF_BOTTOM;
    return format;
}

CGUILabel::CGUILabel(CGameCore* core, CGUIBaseObject* parent) : CGUIBaseObject(core, parent) {
    m_kind = L"Label";
    m_drawModel = false;   // the LoadName object only gives the text box
}

CGUILabel::~CGUILabel() = default;

float CGUILabel::GetKWValue() { return GetKW(); }

// Stores the description before trying to create the font, so ReInit can retry it later even if
// creation fails now. The old font is released first, so a failed call leaves the label with no
// font, and Render then draws nothing. Every cached layout is invalidated because its breaks and
// sizes were measured with the old font.
bool CGUILabel::SetFont(const SInitInfoFont& info) {
    m_fontInfo = info;
    m_font.Release();
    // Another font measures anew.
    for (SLayoutEntry& e : m_layouts) e.valid = false;
    m_dirtyLayout = true;
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    // With no render system or an empty font name this returns false, and the old font has already
    // been released.
    if (!render || info.Name.empty()) return false;
    if (!CreateFontFromInfo(m_font, info, *render) || !m_font.IsCreated()) return false;
    m_dirtyLayout = true;
    return true;
}

// A font that cannot be created fails the whole control and logs the label and font names. Without
// a Text child the label keeps its default format, no wrap, white colour and empty text.
int CGUILabel::LoadControl(TiXmlElement* element, int) {
    const TiXmlElement* font = qelxml::FirstChildElementUpper(element, L"Font");
    if (!SetFont(ReadFontElement(font))) {
        qelcore::LogError(qelcore::FormatWide(L"Label %s: font %s", m_name.c_str(), m_fontInfo.Name.c_str()));
        return -1;
    }
    if (const TiXmlElement* text = qelxml::FirstChildElementUpper(element, L"Text")) {
        m_format = ReadTextFormat(text);
        m_wrap = qelxml::AttrInt(text, L"fPerenos", 0) != 0;
        m_wrapWidth = qelxml::AttrFloat(text, L"Width", 0.0f);
        // A malformed Color fails the control after the font, format and wrap have already been
        // applied.
        if (!ReadColorAttr(text, L"Color", m_color)) return -1;
        std::wstring key = qelxml::AttrText(text, L"NameText");
        // NameText wins over Value; the literal Value is used only when NameText is absent or
        // empty.
        if (!key.empty()) SetTextKey(key, qelxml::AttrText(text, L"Section"));
        else SetText(qelxml::AttrText(text, L"Value"));
    }
    return 0;
}

// Only marks the layout dirty; the lines are broken lazily by Layout on the next measure or draw.
void CGUILabel::SetText(const std::wstring& text) {
    m_text = text;
    m_dirtyLayout = true;
}

void CGUILabel::SetText(int value) { SetText(std::to_wstring(value)); }

// With a section, only that section is checked; without one, the key is looked up section-free. On
// a miss, or with no text manager, a warning is logged and the key itself is shown.
void CGUILabel::SetTextKey(const std::wstring& key, const std::wstring& section) {
    m_key = key;
    CTextManager* texts = m_core ? m_core->GetTextManager() : nullptr;
    if (texts && !section.empty() && texts->HasText(section, key)) {
        SetText(texts->GetText(section, key));
    } else if (texts && section.empty() && texts->HasKey(key)) {
        SetText(texts->GetText(key));
    } else {
        qelcore::LogWarning(qelcore::FormatWide(L"Label %s: no text %s", m_name.c_str(), key.c_str()));
        SetText(key);
    }
}

void CGUILabel::SetTextScale(float s) {
    // The negated test also turns NaN into 1, along with zero and negative scales.
    if (!(s > 0.0f)) s = 1.0f;
    if (s == m_textScale) return;
    m_textScale = s;
    m_dirtyLayout = true;
}

// Turns the GetRect rectangle (left, bottom, right, top) into a top-left box with y growing down.
// For example, l=-100, b=-20, r=100, t=30 gives left 412, top 354, width 200, height 50. Without a
// rectangle, the world position becomes a zero-size box.
void CGUILabel::GetBox(float& left, float& top, float& width, float& height) const {
    float l, b, r, t;
    if (GetRect(l, b, r, t)) {
        left = l + 512.0f; top = 384.0f - t; width = r - l; height = t - b;
        return;
    }
    qelmath::Vec3 p = GetWorldPosition3D();
    left = p.x + 512.0f; top = 384.0f - p.z; width = 0; height = 0;
}

void CGUILabel::SetWrapKeepsWords(bool keep) {
    if (keep == m_keepWords) return;
    m_keepWords = keep;
    // The cached layouts were broken the other way.
    for (SLayoutEntry& e : m_layouts) e.valid = false;
    m_dirtyLayout = true;
}

// Points m_shown at the cache entry for the current text and wrap width, and breaks the text into
// lines only when no entry matches.
void CGUILabel::Layout() {
    float left, top, width, height;
    GetBox(left, top, width, height);
    // The wrap follows the box: a box that changed size lays the text out again.
    if (width != m_boxWidth) m_dirtyLayout = true;
    if (!m_dirtyLayout) return;
    m_boxWidth = width;
    m_dirtyLayout = false;
    // A wrap width of 0 means no wrapping; when wrapping is on, an explicit wrap width wins over
    // the box width.
    float wrap = m_wrap ? (m_wrapWidth > 0 ? m_wrapWidth : width) : 0.0f;
    // In the font's units; a box scaled with the text gives the same width at every scale, to the
    // eighth of a pixel, so its breaks and its cached layout stay.
    if (m_textScale != 1.0f) wrap = std::round(wrap / m_textScale * 8.0f) / 8.0f;
    // A hit needs exact text and float wrap equality; it only switches m_shown and reuses the
    // stored lines and size.
    for (size_t i = 0; i < kLayoutCache; ++i) {
        const SLayoutEntry& e = m_layouts[i];
        if (e.valid && e.wrap == wrap && e.text == m_text) {
            m_shown = i;
            return;
        }
    }
    // On a miss the entries are overwritten round-robin: m_nextLayout cycles through 0..11, so the
    // entry written longest ago is replaced, even if it was hit recently.
    m_shown = m_nextLayout;
    m_nextLayout = (m_nextLayout + 1) % kLayoutCache;
    SLayoutEntry& e = m_layouts[m_shown];
    e.text = m_text;
    e.wrap = wrap;
    e.valid = true;
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    // Without a font the text stands as one unwrapped line of zero size. The entry stays valid
    // until SetFont invalidates the cache.
    if (m_font.IsCreated()) {
        e.lines = WrapText(render, m_font, m_text, wrap, m_keepWords);
        e.size = MeasureLines(render, m_font, e.lines);
    } else {
        e.lines = {m_text};
        e.size = {};
    }
}

// Both accessors run Layout first, so pending text, wrap or box changes are reflected; ScaledSize
// multiplies the font-unit size by the text scale.
const std::vector<std::wstring>& CGUILabel::GetLines() { Layout(); return Lines(); }
qelmath::Vec2 CGUILabel::GetTextSize() { Layout(); return ScaledSize(); }

// Aligns the scaled text block inside the box. For example, box left 412, width 200 and text width
// 80 centred gives x = 412 + 60 = 472 and right 552. With a zero-width box, centring puts the
// text's middle on the point and right alignment ends the text there.
void CGUILabel::GetTextRect(float rect[8]) {
    Layout();
    const qelmath::Vec2 size = ScaledSize();
    float left, top, width, height;
    GetBox(left, top, width, height);
    float x = left, y = top;
    if (m_format & qelcore::TF_CENTER) x = left + (width - size.x) * 0.5f;
    else if (m_format & qelcore::TF_RIGHT) x = left + width - size.x;
    if (m_format & qelcore::TF_VCENTER) y = top + (height - size.y) * 0.5f;
    else if (m_format & qelcore::TF_BOTTOM) y = top + height - size.y;
    rect[0] = x; rect[1] = y; rect[2] = x + size.x; rect[3] = y + size.y;
    rect[4] = size.x; rect[5] = size.y; rect[6] = 1.0f; rect[7] = 1.0f;
}

int CGUILabel::Render() {
    // Hidden labels, labels without a font and empty texts draw nothing and return 0. RecordDrawn
    // runs before the render-system check.
    if (!m_visible || !m_font.IsCreated() || m_text.empty()) return 0;
    RecordDrawn();
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    if (!render) return 0;
    float rect[8];
    GetTextRect(rect);
    const std::vector<std::wstring>& lines = Lines();
    const qelmath::Vec2 size = ScaledSize();
    float alpha = GetDrawAlpha();
    float lineH = LineHeight(m_font) * m_textScale;
    // Each line is measured again to align it within the block: centred lines are offset inside
    // the block width, and right-aligned lines end at its right edge. Rows step down from the
    // block top by the font's line height times the scale.
    for (size_t i = 0; i < lines.size(); ++i) {
        float w = render->MeasureText(m_font, lines[i]).x * m_textScale;
        float x = rect[0];
        if (m_format & qelcore::TF_CENTER) x = rect[0] + (size.x - w) * 0.5f;
        else if (m_format & qelcore::TF_RIGHT) x = rect[2] - w;
        DrawTextLine(render, m_font, x, rect[1] + lineH * static_cast<float>(i), lines[i], m_color, alpha,
                     m_textScale);
    }
    return 1;
}

// Recreates the font from the saved description after the base ReInit; a label that never had a
// font name stays without one.
void CGUILabel::ReInit() {
    CGUIBaseObject::ReInit();
    if (!m_fontInfo.Name.empty()) SetFont(m_fontInfo);
}

} // namespace qelgame
