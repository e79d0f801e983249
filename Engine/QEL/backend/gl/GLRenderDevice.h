// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The OpenGL 3.3 core device. Its context is created on the SDL window the
// window system made (the HWND handed to Init is that SDL_Window*).
#include <epoxy/gl.h>
#include <vector>
#include "backend/gl/GLShaderProgram.h"
#include "qelcore/DrawFootprint.h"
#include "qelcore/RenderDevice.h"
#include "qelcore/TexelTiles.h"

struct SDL_Window;

namespace qelcore {

class CGLRenderDevice : public IRenderDevice {
public:
    ~CGLRenderDevice() override;
    bool IsHeadless() const override { return false; }
    bool Init(HWND window) override;
    bool ReInit(HWND window) override;
    bool ReleaseAndSave() override { return Current(); }
    void Release() override;
    void GetDrawableSize(int& w, int& h) const override;
    void GetDesktopSize(int& w, int& h) const override;
    void UpdateSizeDesktop() override;
    void GetDisplayModes(std::vector<SDisplayModeI>& out) const override;
    uint32_t CreateTexture(int w, int h, const uint8_t* rgba) override;
    void UpdateTexture(uint32_t texture, int x, int y, int w, int h, const uint8_t* rgba) override;
    void DestroyTexture(uint32_t texture) override;
    uint32_t CreateBuffer(size_t bytes) override;
    void UploadBuffer(uint32_t buffer, const void* data, size_t bytes) override;
    void UploadBufferRange(uint32_t buffer, size_t offset, const void* data, size_t bytes) override;
    void DestroyBuffer(uint32_t buffer) override;
    void* MapBuffer(uint32_t buffer, size_t bytes, bool readable) override;
    void UnmapBuffer(uint32_t buffer, size_t written) override;
    void SetViewport(int x, int y, int w, int h) override;
    void Clear(uint32_t argb) override;
    bool Draw(const SDrawCall& call) override;
    double LastDrawCutPixels() const override { return m_lastCutPixels; }
    bool Present() override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override;

private:
    struct SSize { int w = 0, h = 0; };
    // What the device knows of a texture's texels.
    struct STextureNote {
        SSize size;
        CTexelTiles tiles;
    };
    static constexpr int kMaxCutRects = 64;
    // A draw within a scissor rectangle costs llvmpipe about 0.2 ms of the game
    // thread (GLFillBench), as much as shading some 20,000 pixels.
    static constexpr double kPixelsPerCutDraw = 20000.0;

    void ApplyState(const SPipelineState& st);
    // The program of the state's variant, built at its first use; null when it cannot be built.
    CGLShaderProgram* ProgramFor(const SPipelineState& st);
    bool BindStreams(const SDrawCall& call);
    void FollowWindowSize();
    bool Current() const;   // our context is bound to this thread
    // Samples the draw's texture at the nearest texel where that gives the pixels
    // linear filtering would (drawn texel on pixel): one fetch a pixel, not four.
    void ChooseSampler(const SDrawCall& call);
    const STextureNote* NoteOf(uint32_t texture) const;
    // Draws the bound streams, within the rectangles where the picture is not clear when cut >= 0.
    void DrawArrays(const SDrawCall& call, int cut);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    CGLShaderProgram m_programs[SShaderVariant::kCount];
    CGLShaderProgram* m_program = nullptr;   // the one in use
    bool m_programFailed[SShaderVariant::kCount] = {};
    GLuint m_vao = 0;
    GLuint m_streamVbo = 0;
    GLuint m_nearestSampler = 0;
    bool m_nearestBound = false;
    bool m_linearOnly = false;          // QEL_GL_LINEAR_ONLY: every texture filtered, for comparison
    bool m_wholeDraws = false;          // QEL_GL_WHOLE_DRAWS: the texel notes unused, for comparison
    std::vector<STextureNote> m_textures;   // by texture name; 0 x 0 when unknown
    SPixelRect m_cutRects[kMaxCutRects];
    double m_lastCutPixels = -1.0;
    int m_vx = 0, m_vy = 0, m_vw = 1, m_vh = 1;
    int m_glViewY = 0;                  // the viewport's bottom row in the drawable
    int m_boundW = 0, m_boundH = 0;     // drawable size when the context was last bound
    int m_desktopW = 1024, m_desktopH = 768, m_desktopRate = 60;
};

} // namespace qelcore
