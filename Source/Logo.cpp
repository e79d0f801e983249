// SPDX-License-Identifier: GPL-3.0-or-later
#include "Logo.h"

#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"

namespace {
// Logo files are numbered from 1 up to this count.
constexpr int kMaxLogos = 10;
}

// Times are in seconds for fade in, full show and fade out. A non-zero skip lets a click or key
// jump to the fade out.
CLogo::CLogo(float fadeIn, float shown, float fadeOut, int skip)
    : m_fadeIn(fadeIn), m_shown(shown), m_fadeOut(fadeOut), m_skip(skip) {}

CLogo::~CLogo() {
    ReleaseTextures();
    m_render = nullptr;
    m_input = nullptr;
}

// Textures are released but the frame entries stay; Load clears them.
void CLogo::ReleaseTextures() {
    for (SFrame& f : m_frames) f.texture.Release();
    m_speed = 1.0f;
}

// Tries .jpg and then .tga, appending the first that loads and returning true. False, when neither
// exists nor loads, ends the numbering in Load.
bool CLogo::LoadFrame(const std::wstring& base) {
    for (const wchar_t* ext : {L".jpg", L".tga"}) {
        SFrame frame;
        const std::wstring name = base + ext;
        // The first missing number ends the list: not a fault worth a warning.
        if (!m_render->TextureExists(name)) continue;
        // Decoded at once (a load would only note it): the first frame shows it.
        if (m_render->LoadTextureReal(name, frame.texture) >= 0 && frame.texture.Load() >= 0) {
            int w = 0, h = 0;
            m_render->GetTextureRealSize(frame.texture, w, h);
            frame.width = static_cast<float>(w);
            frame.height = static_cast<float>(h);
        } else if (m_render->LoadTexture(name, frame.texture, 1, 0) < 0) {
            continue;
        }
        m_frames.push_back(std::move(frame));
        return true;
    }
    return false;
}

bool CLogo::Load(const wchar_t* folder, qelcore::CRenderSystem* render, qelcore::CInputSystem* input) {
    ReleaseTextures();
    m_frames.clear();
    m_render = render;
    m_input = input;
    if (!m_render) return false;
    for (int n = 1; n <= kMaxLogos; ++n)
        if (!LoadFrame(std::wstring(folder ? folder : L"") + L"\\Logo00" + std::to_wstring(n))) break;
    m_declarationId = m_render->GetDeclarationID(L"XYZDiffuseTex1");
    // A -1 means not found; frames loaded so far are kept anyway.
    if (m_declarationId == -1) {
        qelcore::InitError(L"No find declaration XYZDiffuseTex1");
        qelcore::AddDebugError();
        return false;
    }
    m_setingId = m_render->GetRenderSetingID(L"MT_TEXTURE_ALPHA_LOGO");
    if (m_setingId == -1) {
        qelcore::InitError(L"No find render setings MT_TEXTURE_ALPHA_LOGO");
        qelcore::AddDebugError();
        return false;
    }
    // The sequence starts at the first frame, fading in.
    m_current = 0;
    m_phase = 1;
    m_time = 0.0f;
    BuildQuad();
    return true;
}

// Centres the frame on a 1024x768 layout scaled to the screen, limiting the size to the texture.
// UVs cover only the used part. For example, a 512x256 picture in a 512x512 texture on 1280x960
// gives scale 1.25, x 320..960, y 320..640, u = 1 and v = 0.5.
void CLogo::BuildQuad() {
    if (Finished() || !m_render) return;
    const SFrame& f = m_frames[static_cast<size_t>(m_current)];
    const float W = static_cast<float>(f.texture.GetWidth()), H = static_cast<float>(f.texture.GetHeight());
    float w = f.width, h = f.height;
    if (w <= 0.0f || w > W) w = W;
    if (h <= 0.0f || h > H) h = H;
    const float sx = static_cast<float>(m_render->GetScreenWidth()) / 1024.0f;
    const float sy = static_cast<float>(m_render->GetScreenHeight()) / 768.0f;
    const float left = sx * (1024.0f - w) / 2.0f, right = sx * (1024.0f + w) / 2.0f;
    const float top = sy * (768.0f - h) / 2.0f, bottom = sy * (768.0f + h) / 2.0f;
    const float u = W > 0.0f ? w / W : 0.0f, v = H > 0.0f ? h / H : 0.0f;
    const uint32_t white = 0xFFFFFFFFu;
    m_quad[0] = {left, top, 0.0f, white, 0.0f, 0.0f};
    m_quad[1] = {right, top, 0.0f, white, u, 0.0f};
    m_quad[2] = {left, bottom, 0.0f, white, 0.0f, v};
    m_quad[3] = {right, bottom, 0.0f, white, u, v};
}

bool CLogo::SkipAsked() const {
    if (!m_input) return false;
    if (m_input->IsButton(0, 1)) return true;
    // Any key that went down this frame skips as a click does.
    for (int key = 1; key < 256; ++key)
        if (m_input->IsKey(key, 1)) return true;
    return false;
}

// The phases are 1 (fade in), 0 (shown) and -1 (fade out). Each phase change resets the time to 0,
// dropping any leftover, so one call can pass through several phases. Alpha follows the square of
// the progress: halfway through the fade in, it is 0.25. Update returns false once every frame has
// played.
bool CLogo::Update(float dt, bool updateInput) {
    if (Finished()) return false;
    if (updateInput && m_input) m_input->Update();
    // Skipping starts the fade out at full alpha, whatever the current alpha. It is ignored while
    // a fade out is already running.
    if (m_skip != 0 && m_phase != -1 && SkipAsked()) {
        m_phase = -1;
        m_time = 0.0f;
        m_alpha = 1.0f;
    }
    if (m_phase == 1) {
        m_time += m_speed * dt;
        if (m_time >= m_fadeIn) {
            m_phase = 0;
            m_time = 0.0f;
            m_alpha = 1.0f;
        } else {
            const float k = m_time / m_fadeIn;
            m_alpha = k * k;
        }
    }
    if (m_phase == 0) {
        m_time += m_speed * dt;
        if (m_time >= m_shown) {
            m_phase = -1;
            m_time = 0.0f;
            m_alpha = 1.0f;
        }
    }
    if (m_phase == -1) {
        m_time += m_speed * dt;
        if (m_time >= m_fadeOut) {
            // After the last frame, BuildQuad does nothing and Finished ends the sequence.
            ++m_current;
            m_alpha = 0.0f;
            m_phase = 1;
            m_time = 0.0f;
            m_speed = 1.0f;
            BuildQuad();
        } else {
            const float k = m_time / m_fadeOut;
            m_alpha = 1.0f - k * k;
        }
    }
    if (Finished()) return false;
    // Alpha goes into the top byte, scaled by 254: alpha 1 gives 254 and alpha 0.5 gives 127.
    const uint32_t color = (static_cast<uint32_t>(m_alpha * 254.0f) << 24) | 0xFFFFFFu;
    for (SLogoVertex& v : m_quad) v.color = color;
    return true;
}

// With insideFrame the quad goes into the caller's open frame. Otherwise the logo opens its own
// frame. A negative TestCooperativeLevel skips drawing but still returns true.
bool CLogo::Render(bool insideFrame) {
    if (Finished() || !m_render) return false;
    auto draw = [this] {
        m_render->SetTransform(qelcore::TS_WORLD, qelmath::Mat4::Identity());
        m_render->SetTransform(qelcore::TS_VIEW, qelmath::Mat4::Identity());
        m_render->SetTransform(qelcore::TS_PROJECTION, qelmath::Mat4::Identity());
        m_render->Begin2D();
        m_render->SetMaterialEmpty();
        m_render->BindDeclaration(m_declarationId);
        m_render->BindRenderSeting(m_setingId, 1, 0);
        m_render->BindTexture(0, m_frames[static_cast<size_t>(m_current)].texture);
        m_render->DrawPrimitiveUP(qelcore::PT_TRIANGLESTRIP, 2, m_quad, sizeof(SLogoVertex));
        m_render->End2D();
    };
    if (insideFrame) {
        draw();
        return true;
    }
    if (m_render->TestCooperativeLevel() < 0) return true;
    m_render->Clear();
    if (m_render->Begin() >= 0) {
        draw();
        m_render->End();
    }
    return true;
}
