// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text on the interface. Loads from a layout element with a Font child
// (Name, MaxChar, Dynamic, Height, ...) and a Text child (NameText: the key in
// the text tables, Value: literal text, fPerenos: wrap, HOrientation
// LEFT/CENTER/RIGHT, VOrientation TOP/CENTER/BOTTOM, Color AARRGGBB).
// Section: the text-table section of NameText (else the first section that has it).
// Its box is the control's rectangle (LoadName object or Size), else a point.
#include <array>
#include <string>
#include <vector>
#include "qelcore/Font.h"
#include "qelcore/Types.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GUIBaseObject.h"

namespace qelgame {

class CGUILabel : public CGUIBaseObject {
public:
    explicit CGUILabel(CGameCore* core, CGUIBaseObject* parent = nullptr);
    ~CGUILabel() override;

    void SetText(const std::wstring& text);
    void SetText(const wchar_t* text) { SetText(std::wstring(text ? text : L"")); }
    void SetText(int value);
    const std::wstring& GetText() const { return m_text; }
    // Looks the key up in the text tables, in the section when one is given
    // (an absent key shows the key itself).
    void SetTextKey(const std::wstring& key, const std::wstring& section = L"");

    // Alignment as text-format bits: 0 left, 1 right, 2 centre, +4 vertical centre, +8 bottom.
    void SetTextAlign(int format) { m_format = format; m_dirtyLayout = true; }
    int GetTextAlign() const { return m_format; }
    void SetWrap(bool wrap) { m_wrap = wrap; m_dirtyLayout = true; }
    // Wrap width in interface pixels (0: the box width).
    void SetWrapWidth(float width) { m_wrapWidth = width; m_dirtyLayout = true; }
    // A word longer than the wrap width stands whole on its own line instead of being cut.
    void SetWrapKeepsWords(bool keep);
    // Draws and measures the text at s times its font's size, for a label that shrinks with what it
    // stands on. The wrap width keeps its meaning on screen: a box shrunk by s breaks where it did.
    void SetTextScale(float s);
    float GetTextScale() const { return m_textScale; }
    void SetColor(qelcore::DWORD_COLOR color) { m_color = color; }
    qelcore::DWORD_COLOR GetColor() const { return m_color; }
    void SetAllSmooth(int smooth) { m_smooth = smooth; }

    // A font from its description; false when it cannot be created.
    bool SetFont(const SInitInfoFont& info);
    bool HasFont() const { return m_font.IsCreated(); }
    qelcore::CFont& GetFont() { return m_font; }

    // The laid-out text in interface pixels (width of the widest line, total height).
    qelmath::Vec2 GetTextSize();
    float GetTextWidth() { return GetTextSize().x; }
    float GetTextHeight() { return GetTextSize().y; }
    // Width in screen pixels (interface width x GetKW).
    float GetTextWidthScreen() { return GetTextSize().x * GetKWValue(); }
    // {left, top, right, bottom, width, height, 1, 1} of the drawn text, interface pixels.
    void GetTextRect(float rect[8]);
    const std::vector<std::wstring>& GetLines();

    int Render() override;
    void ReInit() override;

protected:
    int LoadControl(TiXmlElement* element, int flags) override;
    static float GetKWValue();

private:
    void Layout();
    // Interface-pixel box: left, top, width, height (width 0: no box).
    void GetBox(float& left, float& top, float& width, float& height) const;

    qelcore::CFont m_font;
    SInitInfoFont m_fontInfo;
    std::wstring m_text;
    std::wstring m_key;
    int m_format = 0;
    bool m_wrap = false;
    float m_wrapWidth = 0;
    bool m_keepWords = false;
    float m_textScale = 1.0f;
    qelcore::DWORD_COLOR m_color = 0xFFFFFFFFu;
    int m_smooth = 1;
    bool m_dirtyLayout = true;
    float m_boxWidth = -1.0f;
    // The last few layouts (text and wrap width -> lines and size): a label that
    // shows several texts in turn, as the feed's one label does, lays each out once.
    struct SLayoutEntry {
        std::wstring text;
        float wrap = 0.0f;
        bool valid = false;
        std::vector<std::wstring> lines;
        qelmath::Vec2 size;
    };
    static constexpr size_t kLayoutCache = 12;
    std::array<SLayoutEntry, kLayoutCache> m_layouts;
    size_t m_shown = 0;        // the entry of the text shown
    size_t m_nextLayout = 0;   // the entry a new layout takes (the oldest)
    const std::vector<std::wstring>& Lines() const { return m_layouts[m_shown].lines; }
    const qelmath::Vec2& Size() const { return m_layouts[m_shown].size; }   // at the font's size
    qelmath::Vec2 ScaledSize() const { return Size() * m_textScale; }
};

// Reads a Font element over the engine default description.
SInitInfoFont ReadFontElement(const TiXmlElement* font);
// Reads a Text element's alignment attributes into text-format bits.
int ReadTextFormat(const TiXmlElement* text);

} // namespace qelgame
