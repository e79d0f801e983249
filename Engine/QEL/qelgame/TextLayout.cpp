// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/TextLayout.h"
#include <algorithm>
#include <cmath>
#include "qelcore/RenderSystem.h"

namespace qelgame {

float LineHeight(const qelcore::CFont& font) {
    // Line height is the tallest character plus the font's vertical interval.
    return static_cast<float>(font.GetMaxHChar() + font.GetIntervalY());
}

// Without a render system every width is 0, so every word fits and no wrapping happens.
static float Width(qelcore::CRenderSystem* render, qelcore::CFont& font, const std::wstring& s) {
    return render ? render->MeasureText(font, s).x : 0.0f;
}

static void WrapParagraph(qelcore::CRenderSystem* render, qelcore::CFont& font, const std::wstring& para,
                          float width, bool keepWords, std::vector<std::wstring>& out) {
    std::wstring line;
    size_t i = 0;
    while (i < para.size()) {
        size_t j = para.find(L' ', i);
        if (j == std::wstring::npos) j = para.size();
        std::wstring word = para.substr(i, j - i);
        // Consecutive spaces give empty words, so runs of spaces are kept inside a line.
        std::wstring candidate = line.empty() ? word : line + L" " + word;
        // The first word on a line is always taken, even when too wide; the cut loop below handles
        // it.
        if (line.empty() || Width(render, font, candidate) <= width) {
            line = candidate;
        } else {
            out.push_back(line);
            line = word;
        }
        // A single word wider than the line is cut between characters, unless words are kept.
        while (!keepWords && Width(render, font, line) > width && line.size() > 1) {
            size_t cut = line.size() - 1;
            while (cut > 1 && Width(render, font, line.substr(0, cut)) > width) --cut;
            out.push_back(line.substr(0, cut));
            line = line.substr(cut);
        }
        // Skips the space. After the last word j equals size, so i becomes size+1 and the loop
        // ends.
        i = j + 1;
    }
    // The last line is always pushed, so an empty paragraph still yields one empty line.
    out.push_back(line);
}

std::vector<std::wstring> WrapText(qelcore::CRenderSystem* render, qelcore::CFont& font,
                                   const std::wstring& text, float width, bool keepWords) {
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find(L'\n', start);
        std::wstring para = text.substr(start, nl == std::wstring::npos ? std::wstring::npos : nl - start);
        // Drops a trailing '\r' so CRLF text splits like LF text.
        if (!para.empty() && para.back() == L'\r') para.pop_back();
        if (width > 0) WrapParagraph(render, font, para, width, keepWords, lines);
        else lines.push_back(para);
        // Text ending in '\n' yields a final empty line.
        if (nl == std::wstring::npos) break;
        start = nl + 1;
    }
    return lines;
}

qelmath::Vec2 MeasureLines(qelcore::CRenderSystem* render, qelcore::CFont& font,
                           const std::vector<std::wstring>& lines) {
    float w = 0;
    for (const auto& l : lines) w = std::max(w, Width(render, font, l));
    // Height counts every line, including empty ones.
    return {w, LineHeight(font) * static_cast<float>(lines.size())};
}

qelmath::Mat4 InterfaceToViewport(qelcore::CRenderSystem* render) {
    // Text is drawn in viewport pixels: interface pixels scaled to the viewport
    // (in wide mode the 1024 units sit in the middle of the wider view).
    float wide = render->IsWideMode() ? render->GetWideKoef() : 1.0f;
    // The negated test also rejects NaN; a factor below 1 is treated as 1.
    if (!(wide >= 1.0f)) wide = 1.0f;
    // Example: a 1280 x 720 screen with factor 1.25 gives kx = 1280/1280 = 1, ky = 720/768 =
    // 0.9375, and a translation of 512 x 0.25 = 128.
    float kx = static_cast<float>(render->GetScreenWidth()) / (1024.0f * wide);
    float ky = static_cast<float>(render->GetScreenHeight()) / 768.0f;
    // Zero, negative or NaN screen sizes fall back to a scale of 1.
    if (!(kx > 0)) kx = 1.0f;
    if (!(ky > 0)) ky = 1.0f;
    return qelmath::Mat4::Translation(512.0f * (wide - 1.0f), 0, 0) * qelmath::Mat4::Scaling(kx, ky, 1.0f);
}

int DrawTextLine(qelcore::CRenderSystem* render, qelcore::CFont& font, float x, float y,
                 const std::wstring& line, qelcore::DWORD_COLOR color, float alpha, float scale) {
    if (!render || line.empty()) return 0;
    // NaN alpha counts as 0. The clamped alpha scales the colour's alpha byte: 0xFF at 0.5 gives
    // lround(127.5) = 128.
    float a = std::clamp(std::isnan(alpha) ? 0.0f : alpha, 0.0f, 1.0f);
    uint32_t ai = static_cast<uint32_t>(std::lround(static_cast<float>(color >> 24) * a));
    qelcore::DWORD_COLOR c = (ai << 24) | (color & 0x00FFFFFFu);
    if (!(scale > 0.0f)) scale = 1.0f;
    // The rectangle is the measured width times scale plus one pixel, and one line tall.
    const float w = render->MeasureText(font, line).x * scale + 1.0f, h = LineHeight(font) * scale;
    float rect[8] = {x, y, x + w, y + h, w, h, scale, scale};
    // The 2D world transform is saved and restored, so drawing text leaves the caller's transform
    // unchanged.
    qelmath::Mat4 saved = render->GetTransform2DWorld2D();
    render->SetTransform2DWorld2D(InterfaceToViewport(render), 0);
    int r = render->DrawTextW(font, rect, line, 0, c, qelcore::TF_LEFT, 0, 0);
    render->SetTransform2DWorld2D(saved, 0);
    return r;
}

} // namespace qelgame
