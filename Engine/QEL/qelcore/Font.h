// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A font made by CRenderSystem::CreateFontW from a registered font resource:
// its pixel height, scales, intervals and the render settings its passes use.
// Glyphs are rasterised lazily the first time the font draws or measures.
#include <memory>
#include <string>

namespace qelcore {

class CFontResource;
class IGlyphSource;

class CFont {
public:
    CFont() = default;
    ~CFont() = default;

    bool IsCreated() const { return m_resource != nullptr; }
    const std::wstring& GetName() const { return m_name; }
    int GetHeight() const { return m_height; }
    bool IsBold() const { return m_bold; }
    unsigned GetMaxChar() const { return m_maxChar; }

    void SetRenderSeting(int id) { m_renderSeting = id; }
    void SetShadowSeting(int id) { m_shadowSeting = id; }
    void SetEffectSeting(int id) { m_effectSeting = id; }
    int GetRenderSeting() const { return m_renderSeting; }
    int GetShadowSeting() const { return m_shadowSeting; }
    int GetEffectSeting() const { return m_effectSeting; }
    void SetScaleX(float s) { m_scaleX = s; }
    void SetScaleY(float s) { m_scaleY = s; }
    float GetScaleX() const { return m_scaleX; }
    float GetScaleY() const { return m_scaleY; }
    // Extra pixels between characters and between lines.
    void SetIntervalX(int px) { m_intervalX = px; }
    void SetIntervalY(int px) { m_intervalY = px; }
    int GetIntervalX() const { return m_intervalX; }
    int GetIntervalY() const { return m_intervalY; }
    // Glyphs are rasterised at height x this and drawn scaled back (sharper when zoomed).
    void SetScaleRaster(int s) {
        s = s < 1 ? 1 : s;
        if (s != m_scaleRaster) { m_scaleRaster = s; m_source.reset(); }
    }
    int GetScaleRaster() const { return m_scaleRaster; }

    // Height of a text line in pixels at the font's vertical scale.
    int GetMaxHChar() const;
    // Forgets the resource; flag is kept for the callers' sake.
    void Release(int flag = 0);

    // The rasteriser of this font's size (created on first use).
    IGlyphSource* GetGlyphSource() const;

private:
    friend class CRenderSystem;
    std::shared_ptr<CFontResource> m_resource;
    mutable std::shared_ptr<IGlyphSource> m_source;
    std::wstring m_name;
    int m_height = 0;
    bool m_bold = false;
    unsigned m_maxChar = 100;
    int m_renderSeting = -1, m_shadowSeting = -1, m_effectSeting = -1;
    float m_scaleX = 1.0f, m_scaleY = 1.0f;
    int m_intervalX = 1, m_intervalY = 1;
    int m_scaleRaster = 1;
};

} // namespace qelcore
