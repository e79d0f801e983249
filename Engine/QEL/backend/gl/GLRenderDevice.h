// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The OpenGL 3.3 core device. Its context is created on the SDL window the
// window system made (the HWND handed to Init is that SDL_Window*).
#include <epoxy/gl.h>
#include <vector>
#include "backend/gl/GLShaderProgram.h"
#include "backend/gl/GLWindowlessBinding.h"
#include "qelcore/ColorLayer.h"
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
    // A rectangle as two more triangles of one draw costs little more than their setup.
    static constexpr double kPixelsPerQuad = 1000.0;
    struct SQuadVertex { float x, y, z; uint32_t color; float u, v; };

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
    // Whether a cut draw can be drawn as one list of its rectangles, each a quad of the picture
    // laid by the same mapping: a rectangle of one vertex colour, no depth test.
    bool QuadsFit(const SDrawCall& call, uint32_t& argb);
    // The rectangles as such a list, in place of the draw's own triangles.
    bool DrawQuads(const SDrawCall& call, int cut, uint32_t argb);
    // A draw laying one colour over the whole view is held back: the next such layer blended
    // over it composes with it, anything else draws it first, untextured.
    bool HoldLayer(const SDrawCall& call);
    void DrawHeldLayer();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    CGLWindowlessBinding m_windowless;  // for the release once the window is gone
    CGLShaderProgram m_programs[SShaderVariant::kCount];
    CGLShaderProgram* m_program = nullptr;   // the one in use
    bool m_programFailed[SShaderVariant::kCount] = {};
    GLuint m_vao = 0;
    GLuint m_streamVbo = 0;
    GLuint m_nearestSampler = 0;
    bool m_nearestBound = false;
    bool m_linearOnly = false;          // QEL_GL_LINEAR_ONLY: every texture filtered, for comparison
    bool m_wholeDraws = false;          // QEL_GL_WHOLE_DRAWS: the texel notes unused, for comparison
    bool m_layersAsDrawn = false;       // QEL_GL_LAYERS_AS_DRAWN: colour layers drawn as given, for comparison
    int m_heldLayers = 0;               // draws composed into the held layer
    SColorLayer m_held;
    SPipelineState m_heldState;         // its blend
    SDrawCall m_layerCall;              // the held layer's draw, its layout kept (no allocation a frame)
    std::vector<STextureNote> m_textures;   // by texture name; 0 x 0 when unknown
    bool m_scissorCuts = false;         // QEL_GL_SCISSOR_CUTS: cut draws by the scissor only, for comparison
    SPixelRect m_cutRects[kMaxCutRects];
    STexelAxes m_cutAxes;
    SPixelBox m_cutBox;                 // the cut draw's rectangle, its quads' outer edges
    SQuadVertex m_quads[kMaxCutRects * 6];
    SDrawCall m_quadCall;               // its layout kept (no allocation a frame)
    double m_lastCutPixels = -1.0;
    int m_vx = 0, m_vy = 0, m_vw = 1, m_vh = 1;
    int m_glViewY = 0;                  // the viewport's bottom row in the drawable
    int m_boundW = 0, m_boundH = 0;     // drawable size when the context was last bound
    int m_desktopW = 1024, m_desktopH = 768, m_desktopRate = 60;
};

} // namespace qelcore
