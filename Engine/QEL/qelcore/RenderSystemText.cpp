// SPDX-License-Identifier: GPL-3.0-or-later
// CRenderSystem: font resources, font creation, text drawing and measuring.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include "qelcore/D3DStateTable.h"
#include "qelcore/FontResource.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"

namespace qelcore {

namespace {

// Lines of the text, as views into it; with a width > 0, words wrap to it. A
// wrapped line is the run of its words as the text has them. The vector is
// the caller's, so a frame that draws the same texts again allocates nothing.
template <class Measure>
void SplitLines(std::wstring_view text, float maxWidth, const Measure& measure, std::vector<std::wstring_view>& lines) {
    // Registers font resources, binds CFont objects to them, and lays text out as textured quads
    // drawn through the ordinary draw path. DrawTextW splits the shown text into lines, wrapped
    // only with TF_WORDBREAK, builds one quad list from the pen positions, then resubmits a
    // shifted, recoloured copy per pass: shadow, eight outline offsets, then the text itself.
    // SubmitTextQuads saves the caller's states, draws in 2D through DrawPrimitiveUP and restores
    // them. MeasureText uses the same line widths without wrapping. The scratch vectors
    // m_textLines, m_textQuads and m_textPass are members reused by every call, so the line views
    // are only valid until the next draw.
    lines.clear();
    size_t start = 0;
    std::wstring current, word, trial;
    while (true) {
        size_t nl = text.find(L'\n', start);
        std::wstring_view line = text.substr(start, nl == std::wstring_view::npos ? std::wstring_view::npos : nl - start);
        // A CRLF line ending loses its carriage return so it neither draws nor widens the line.
        if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
        // Only a line wider than maxWidth is broken; a line that fits is kept whole with all its
        // spaces.
        if (maxWidth > 0 && measure(line) > maxWidth) {
            // The current line is line[from, end); a word joins it with the one space before it.
            size_t from = 0, end = 0, pos = 0;
            while (pos <= line.size()) {
                const size_t sp = line.find(L' ', pos);
                const size_t wordEnd = sp == std::wstring_view::npos ? line.size() : sp;
                // For "aa bb cc" where only "aa bb" fits: "aa" starts the line, "bb" joins it,
                // "cc" fails, so "aa bb" is pushed and "cc" begins the next line. A single word
                // wider than maxWidth stays whole on its own line.
                if (from == end || measure(line.substr(from, wordEnd - from)) <= maxWidth) {
                    if (from == end) from = pos;   // an empty line takes the word alone
                } else {
                    lines.push_back(line.substr(from, end - from));
                    from = pos;
                }
                end = wordEnd;
                if (sp == std::wstring_view::npos) break;
                pos = sp + 1;
            }
            // The last open line is pushed after the last word.
            lines.push_back(line.substr(from, end - from));
        } else {
            lines.push_back(line);
        }
        if (nl == std::wstring_view::npos) break;
        start = nl + 1;
    }
}

// sx and sy turn glyph units into pixels; lineStep is one line's height plus the font's vertical
// interval.
struct STextMetrics { float sx, sy, ascent, lineStep; };

STextMetrics MetricsOf(const CFont& font, IGlyphSource* src, float rectSx, float rectSy) {
    // A rect scale of 0 or below counts as 1: with scale X 32 and raster 64, sx is 0.5.
    float raster = static_cast<float>(font.GetScaleRaster());
    STextMetrics m;
    m.sx = font.GetScaleX() * (rectSx > 0 ? rectSx : 1.0f) / raster;
    m.sy = font.GetScaleY() * (rectSy > 0 ? rectSy : 1.0f) / raster;
    m.ascent = src->GetAscent() * m.sy;
    m.lineStep = src->GetLineHeight() * m.sy + static_cast<float>(font.GetIntervalY());
    return m;
}

// Three glyphs of advance 10 at sx 0.5 with interval 2 give 15 + 2 * 2 = 19: the interval falls
// only between characters.
float LineWidth(const CFont& font, IGlyphSource* src, float sx, std::wstring_view line) {
    if (line.empty()) return 0.0f;
    float w = 0.0f;
    for (wchar_t c : line) w += src->GetGlyph(static_cast<char32_t>(c)).advance * sx;
    return w + static_cast<float>(font.GetIntervalX()) * static_cast<float>(line.size() - 1);
}

// Six floats, 24 bytes, per vertex: position, the colour's bits in a float slot at byte 12, then u
// and v, matching the stride SubmitTextQuads uses.
void PushVertex(std::vector<float>& v, float x, float y, uint32_t color, float u, float t) {
    float c;
    std::memcpy(&c, &color, 4);
    const float vertex[6] = {x, y, 0.0f, c, u, t};
    v.insert(v.end(), vertex, vertex + 6);
}
} // namespace

int CRenderSystem::RegisterFont(const std::wstring& fontName, const std::wstring& fileFont,
                                const std::wstring& fileEffect, const std::wstring& fileMetrik) {
    std::wstring error;
    auto res = CFontResource::Load(m_fs, fontName, fileFont, fileEffect, fileMetrik,
                                   m_device && !m_device->IsHeadless(), m_link, error);
    if (!res) {
        LogError(error);
        return -1;
    }
    // Resources are appended and duplicates are kept; FindFontResource chooses among same-named
    // ones.
    m_fonts.push_back(std::move(res));
    return 0;
}

int CRenderSystem::AddResourceFontEffect(const std::wstring& fontName, const std::wstring& fileFont,
                                         const std::wstring& fileEffect, const std::wstring& fileMetrik) {
    return RegisterFont(fontName, fileFont, fileEffect, fileMetrik);
}
int CRenderSystem::AddResourceFontEffect(const std::wstring& fileFont, const std::wstring& fileEffect,
                                         const std::wstring& fileMetrik) {
    // A resource registered with an empty name can still be found through its metrik name in the
    // second lookup pass.
    return RegisterFont(L"", fileFont, fileEffect, fileMetrik);
}
int CRenderSystem::AddResourceFont(const std::wstring& fontName, const std::wstring& fileFont,
                                   const std::wstring& fileMetrik) {
    return RegisterFont(fontName, fileFont, L"", fileMetrik);
}
int CRenderSystem::AddResourceFont(const std::wstring& fileFont, const std::wstring& fileMetrik) {
    return RegisterFont(L"", fileFont, L"", fileMetrik);
}

bool CRenderSystem::HasFontResource(const std::wstring& name) const { return FindFontResource(name, 0) != nullptr; }

// A name may have several sub-fonts: the one whose design height is nearest wins.
std::shared_ptr<CFontResource> CRenderSystem::FindFontResource(const std::wstring& name, int height) const {
    std::shared_ptr<CFontResource> best;
    // Names are compared first; metrik names are tried only when no name matched.
    for (int pass = 0; pass < 2 && !best; ++pass)
        for (const auto& f : m_fonts) {
            const std::wstring& candidate = pass == 0 ? f->GetName() : f->GetMetrikName();
            if (!EqualsNoCaseAscii(candidate, name)) continue;
            // With height 0 or below the first match wins; otherwise the nearest design height
            // does, and ties keep the earlier one: heights 12 and 20 asked for 17 give 20.
            if (!best || (height > 0 && std::abs(f->GetHeight() - height) < std::abs(best->GetHeight() - height)))
                best = f;
        }
    return best;
}

int CRenderSystem::CreateFontW(CFont& font, const std::wstring& name, int height, int bold, int, int,
                               unsigned maxChar) {
    auto res = FindFontResource(name, height);
    if (!res) {
        InitError(L"Font %s is not registered.", name.c_str());
        ErrorAddFileAndLine();
        AddDebugError();
        return -1;
    }
    font.Release();
    font.m_resource = res;
    font.m_name = name;
    // A requested height is capped at 256; 0 or below takes the resource's design height. The two
    // unnamed ints are ignored.
    font.m_height = height > 0 ? std::min(height, 256) : res->GetHeight();
    font.m_bold = bold != 0;
    font.m_maxChar = maxChar;
    return 0;
}

qelmath::Vec2 CRenderSystem::MeasureText(CFont& font, const std::wstring& text) const {
    IGlyphSource* src = font.GetGlyphSource();
    if (!src || text.empty()) return {0.0f, 0.0f};
    STextMetrics m = MetricsOf(font, src, 1.0f, 1.0f);
    // Line by line over the text itself: measuring allocates nothing.
    float w = 0.0f;
    size_t count = 0, start = 0;
    const std::wstring_view all(text);
    while (true) {
        const size_t nl = all.find(L'\n', start);
        std::wstring_view line = all.substr(start, nl == std::wstring_view::npos ? std::wstring_view::npos : nl - start);
        if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
        w = std::max(w, LineWidth(font, src, m.sx, line));
        ++count;
        if (nl == std::wstring_view::npos) break;
        start = nl + 1;
    }
    // The interval after the last line is taken off: 2 lines with lineStep 20 and interval 4 give
    // 36.
    float h = static_cast<float>(count) * m.lineStep - static_cast<float>(font.GetIntervalY());
    return {w, h};
}

int CRenderSystem::DrawTextW(CFont& font, const float rect[8], const std::wstring& text, int first,
                             DWORD_COLOR color, int format, DWORD_COLOR shadowColor, int passes) {
    IGlyphSource* src = font.GetGlyphSource();
    if (!src || !rect || !m_initialized) return -1;
    // A start at or past the end draws nothing and counts as success.
    if (first < 0 || static_cast<size_t>(first) >= text.size()) return 0;
    std::wstring_view shown = std::wstring_view(text).substr(static_cast<size_t>(first));
    // The character limit counts from first, not from the start of the text.
    if (font.GetMaxChar() > 0 && shown.size() > font.GetMaxChar()) shown = shown.substr(0, font.GetMaxChar());
    // rect[0..3] is left, top, right, bottom and rect[6..7] the x and y scale; rect[4] and rect[5]
    // are not read here.
    STextMetrics m = MetricsOf(font, src, rect[6], rect[7]);
    auto measure = [&](std::wstring_view l) { return LineWidth(font, src, m.sx, l); };
    float left = rect[0], top = rect[1], right = rect[2], bottom = rect[3];
    std::vector<std::wstring_view>& lines = m_textLines;
    SplitLines(shown, (format & TF_WORDBREAK) ? right - left : 0.0f, measure, lines);
    float blockH = static_cast<float>(lines.size()) * m.lineStep - static_cast<float>(font.GetIntervalY());
    float y = top;
    // With top 0, bottom 100 and a 36-pixel block, centring puts the first line at y 32.
    if (format & TF_VCENTER) y = top + (bottom - top - blockH) * 0.5f;
    else if (format & TF_BOTTOM) y = bottom - blockH;

    // One quad list per pass; the pen positions are shared.
    std::vector<float>& quads = m_textQuads;
    quads.clear();
    for (const auto& line : lines) {
        float w = measure(line);
        float x = left;
        // Horizontal alignment lives in the low two format bits; anything else is left-aligned.
        if ((format & 3) == TF_CENTER) x = left + (right - left - w) * 0.5f;
        else if ((format & 3) == TF_RIGHT) x = right - w;
        float baseline = y + m.ascent;
        for (wchar_t c : line) {
            const SGlyph& g = src->GetGlyph(static_cast<char32_t>(c));
            if (g.visible) {
                // The pen is rounded to whole pixels before the glyph's box offsets are added;
                // each visible glyph becomes two triangles.
                float x0 = std::round(x) + g.x0 * m.sx, x1 = std::round(x) + g.x1 * m.sx;
                float y0 = std::round(baseline) + g.y0 * m.sy, y1 = std::round(baseline) + g.y1 * m.sy;
                PushVertex(quads, x0, y0, 0, g.u0, g.v0);
                PushVertex(quads, x1, y0, 0, g.u1, g.v0);
                PushVertex(quads, x0, y1, 0, g.u0, g.v1);
                PushVertex(quads, x1, y0, 0, g.u1, g.v0);
                PushVertex(quads, x1, y1, 0, g.u1, g.v1);
                PushVertex(quads, x0, y1, 0, g.u0, g.v1);
            }
            // Invisible glyphs such as spaces still advance the pen.
            x += g.advance * m.sx + static_cast<float>(font.GetIntervalX());
        }
        y += m.lineStep;
    }
    if (quads.empty()) return 0;
    // Passes 0 means text only, with no shadow or outline.
    if (passes == 0) passes = TP_TEXT;

    const SFontEffect& fx = font.m_resource->GetEffect();
    // Each pass copies the shared quads, shifts every vertex and writes the pass colour's bits
    // into slot 3, leaving m_textQuads unchanged for the next pass.
    auto pass = [&](float dx, float dy, uint32_t argb, int seting) {
        std::vector<float>& v = m_textPass;
        v.assign(quads.begin(), quads.end());
        for (size_t i = 0; i < v.size(); i += 6) {
            v[i] += dx;
            v[i + 1] += dy;
            std::memcpy(&v[i + 3], &argb, 4);
        }
        return SubmitTextQuads(font, v, src->GetTexture(), seting);
    };
    int result = 0;
    // Passes draw shadow, then outline, then text, so each later pass lies over the earlier ones.
    if ((passes & TP_SHADOW) && fx.shadow)
        result |= pass(fx.shadowX, fx.shadowY, shadowColor, font.GetShadowSeting());
    if ((passes & TP_EFFECT) && fx.outline) {
        float d = fx.outlineWidth;
        const float offsets[8][2] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d, -d}, {d, -d}, {-d, d}, {d, d}};
        for (const auto& o : offsets) result |= pass(o[0], o[1], fx.outlineColor, font.GetEffectSeting());
    }
    if (passes & TP_TEXT) result |= pass(0.0f, 0.0f, color, font.GetRenderSeting());
    // A failing pass returns -1, every bit set, so the OR stays negative once any pass fails.
    return result < 0 ? -1 : 0;
}

// Text draws in the 2D world with alpha blending and no depth test; the
// caller's states are restored afterwards.
int CRenderSystem::SubmitTextQuads(const CFont&, const std::vector<float>& vertices, uint32_t texture, int setingId) {
    // Every state this draw changes is saved first so the caller's pipeline comes back unchanged.
    uint32_t savedStates[kRenderStateCount];
    std::memcpy(savedStates, m_renderStates, sizeof savedStates);
    uint32_t savedOp = m_stageStates[0][TSS_COLOROP];
    uint32_t savedTTF = m_stageStates[0][TSS_TEXTURETRANSFORMFLAGS];
    bool saved2D = m_in2D, savedLayoutSet = m_layoutSet;
    m_savedLayout.assign(m_layout.begin(), m_layout.end());
    int savedStrides[kMaxStreams];
    std::copy(std::begin(m_layoutStrides), std::end(m_layoutStrides), savedStrides);
    uint32_t savedTexture = m_boundTexture;

    m_renderStates[RS_ALPHABLENDENABLE] = 1;
    m_renderStates[RS_SRCBLEND] = BLEND_SRCALPHA;
    m_renderStates[RS_DESTBLEND] = BLEND_INVSRCALPHA;
    m_stageStates[0][TSS_COLOROP] = TOP_MODULATE;
    // The seting is applied after the default blending so it can replace it, while the depth test
    // is forced off after it, so no seting turns depth on for text.
    if (setingId >= 0) BindRenderSeting(setingId);
    m_renderStates[RS_ZENABLE] = 0;
    m_stageStates[0][TSS_TEXTURETRANSFORMFLAGS] = TTFF_DISABLE;
    m_in2D = true;
    // Position, diffuse colour and one texture coordinate make the 24-byte vertex PushVertex
    // writes.
    BindFVF(FVF_XYZ | FVF_DIFFUSE | (1u << FVF_TEXCOUNT_SHIFT));
    m_boundTexture = texture;
    int n = static_cast<int>(vertices.size() / 6);
    // Six vertices per glyph, so n / 3 triangles.
    int r = DrawPrimitiveUP(PT_TRIANGLELIST, n / 3, vertices.data(), 24);

    // The saved states are restored whether the draw succeeded or not.
    std::memcpy(m_renderStates, savedStates, sizeof savedStates);
    m_stageStates[0][TSS_COLOROP] = savedOp;
    m_stageStates[0][TSS_TEXTURETRANSFORMFLAGS] = savedTTF;
    m_in2D = saved2D;
    m_layoutSet = savedLayoutSet;
    m_layout.assign(m_savedLayout.begin(), m_savedLayout.end());
    std::copy(std::begin(savedStrides), std::end(savedStrides), m_layoutStrides);
    m_boundTexture = savedTexture;
    return r;
}

} // namespace qelcore
