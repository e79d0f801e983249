// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash logos at start-up: DataLoc\Logo\Logo001.jpg, Logo002.jpg, ...
// (a .tga when the .jpg of that number fails), each fading in, shown and
// fading out, centred on a 1024 x 768 layout stretched to the screen.
#include <cstdint>
#include <string>
#include <vector>

#include "qelcore/Texture.h"

namespace qelcore { class CRenderSystem; class CInputSystem; }

struct SLogoVertex {
    float x, y, z;
    uint32_t color;
    float u, v;
};
static_assert(sizeof(SLogoVertex) == 24);

class CLogo {
public:
    CLogo(float fadeIn, float shown, float fadeOut, int skip);
    ~CLogo();
    CLogo(const CLogo&) = delete;
    CLogo& operator=(const CLogo&) = delete;

    bool Load(const wchar_t* folder, qelcore::CRenderSystem* render, qelcore::CInputSystem* input);
    bool Update(float dt, bool updateInput);   // false once every logo was shown
    bool Render(bool insideFrame);
    void ReleaseTextures();

    size_t FrameCount() const { return m_frames.size(); }
    int Current() const { return m_current; }
    int Phase() const { return m_phase; }      // 1 fading in, 0 shown, -1 fading out
    float Alpha() const { return m_alpha; }
    const SLogoVertex* Quad() const { return m_quad; }

private:
    struct SFrame {
        qelcore::CTexture texture;
        float width = 0.0f;
        float height = 0.0f;
    };
    bool LoadFrame(const std::wstring& base);
    // A left click or a key press this frame.
    bool SkipAsked() const;
    void BuildQuad();
    bool Finished() const { return m_current >= static_cast<int>(m_frames.size()); }

    SLogoVertex m_quad[4] = {};
    int m_setingId = -1;
    int m_declarationId = -1;
    int m_current = 0;
    int m_phase = 1;
    float m_time = 0.0f;
    float m_alpha = 0.0f;
    std::vector<SFrame> m_frames;
    qelcore::CRenderSystem* m_render = nullptr;
    qelcore::CInputSystem* m_input = nullptr;
    float m_speed = 1.0f;
    float m_fadeIn, m_shown, m_fadeOut;
    int m_skip;
};
