// SPDX-License-Identifier: GPL-3.0-or-later
#include "backend/gl/GLRenderDevice.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include "qelcore/Backends.h"
#include "qelcore/ClearDraw.h"
#include "qelcore/DisplayModes.h"
#include "qelcore/DrawFootprint.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"

namespace qelcore {

// The device comes back without a context. Until Init succeeds, every method that needs GL finds
// Current() false and does nothing or fails.
std::unique_ptr<IRenderDevice> CreateGLRenderDevice() { return std::make_unique<CGLRenderDevice>(); }

namespace {

// Maps each engine blend factor to its GL constant; any value outside the enum falls through to
// GL_ONE.
GLenum BlendToGL(EBlendFactor f) {
    switch (f) {
    case EBlendFactor::Zero: return GL_ZERO;
    case EBlendFactor::One: return GL_ONE;
    case EBlendFactor::SrcColor: return GL_SRC_COLOR;
    case EBlendFactor::InvSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case EBlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case EBlendFactor::InvSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case EBlendFactor::DestAlpha: return GL_DST_ALPHA;
    case EBlendFactor::InvDestAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case EBlendFactor::DestColor: return GL_DST_COLOR;
    case EBlendFactor::InvDestColor: return GL_ONE_MINUS_DST_COLOR;
    }
    return GL_ONE;
}

// Maps each primitive kind to its GL mode; any value outside the enum falls back to GL_TRIANGLES.
GLenum PrimitiveToGL(EPrimitiveKind k) {
    switch (k) {
    case EPrimitiveKind::Points: return GL_POINTS;
    case EPrimitiveKind::Lines: return GL_LINES;
    case EPrimitiveKind::LineStrip: return GL_LINE_STRIP;
    case EPrimitiveKind::Triangles: return GL_TRIANGLES;
    case EPrimitiveKind::TriangleStrip: return GL_TRIANGLE_STRIP;
    case EPrimitiveKind::TriangleFan: return GL_TRIANGLE_FAN;
    }
    return GL_TRIANGLES;
}
} // namespace

// Release returns early when there is no context, so destroying a device that never got through
// Init only resets the held-layer count.
CGLRenderDevice::~CGLRenderDevice() { CGLRenderDevice::Release(); }  // this class's own, as the object is going

bool CGLRenderDevice::Init(HWND window) {
    // Init on an initialised device first tears down the old context and everything made in it.
    Release();
    m_window = static_cast<SDL_Window*>(window);
    if (!m_window) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        LogError(L"OpenGL context: " + Utf8ToWide(SDL_GetError()));
        return false;
    }
    // The context must be current before the version check, shader build and any gl call below.
    // Each failure after this point calls Release, so no half-built device remains.
    SDL_GL_MakeCurrent(m_window, m_context);
    m_windowless.Learn(m_context);
    GetDrawableSize(m_boundW, m_boundH);
    // epoxy_gl_version reports the version times ten, so 33 stands for 3.3.
    if (epoxy_gl_version() < 33) {
        LogError(L"OpenGL 3.3 is not available.");
        Release();
        return false;
    }
    std::string error;
    // Building the default variant here makes a broken shader compiler fail Init itself. Other
    // variants are built on first use by ProgramFor.
    if (!m_programs[0].Build({}, error)) {
        LogError(L"Shader: " + Utf8ToWide(error));
        Release();
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_streamVbo);
    // One nearest-filtering sampler is shared. Binding it to unit 0 overrides each texture's own
    // linear filter, and binding sampler 0 restores that filter. m_nearestBound records which one
    // is bound.
    glGenSamplers(1, &m_nearestSampler);
    glSamplerParameteri(m_nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(m_nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(m_nearestSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(m_nearestSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    m_nearestBound = false;
    // Each switch is on when its variable is set, not empty, and does not start with '0'. So "1"
    // or "yes" turn it on, while "", "0" and "00" leave it off. The switches are read once per
    // Init.
    const char* linearOnly = std::getenv("QEL_GL_LINEAR_ONLY");
    m_linearOnly = linearOnly && *linearOnly && *linearOnly != '0';
    const char* whole = std::getenv("QEL_GL_WHOLE_DRAWS");
    m_wholeDraws = whole && *whole && *whole != '0';
    const char* asDrawn = std::getenv("QEL_GL_LAYERS_AS_DRAWN");
    m_layersAsDrawn = asDrawn && *asDrawn && *asDrawn != '0';
    const char* scissor = std::getenv("QEL_GL_SCISSOR_CUTS");
    m_scissorCuts = scissor && *scissor && *scissor != '0';
    m_heldLayers = 0;
    // Rows are packed with no padding, as CreateTexture and ReadPixels assume: each row is exactly
    // width * 4 bytes for any width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Lets the vertex shader set the size of point sprites; without this the shader's point size
    // is ignored.
    glEnable(GL_PROGRAM_POINT_SIZE);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    UpdateSizeDesktop();
    int w = 0, h = 0;
    GetDrawableSize(w, h);
    // The viewport covers the whole drawable until the caller sets its own.
    SetViewport(0, 0, w, h);
    LogInfo(L"OpenGL " + Utf8ToWide(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + L", " +
                Utf8ToWide(reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
    return true;
}

// Keeps the context and every GL object and only rebinds, possibly to a new window; it fails when
// there is no context. Unbinding first forces the driver to re-read the drawable. The bound size
// is refreshed for FollowWindowSize.
bool CGLRenderDevice::ReInit(HWND window) {
    if (!m_context) return false;
    if (window && window != m_window) m_window = static_cast<SDL_Window*>(window);
    SDL_GL_MakeCurrent(m_window, nullptr);
    if (SDL_GL_MakeCurrent(m_window, m_context) != 0) return false;
    GetDrawableSize(m_boundW, m_boundH);
    return true;
}

// Every method that touches GL checks this, so calls made while another context, or none, is
// current are skipped instead of landing in the wrong context.
bool CGLRenderDevice::Current() const { return m_context && SDL_GL_GetCurrentContext() == m_context; }

// The window may be gone already (destroying it unbinds the context): the
// context is then bound without a drawable. The queued work is finished
// before the context goes: Mesa's llvmpipe deadlocks its rasteriser threads
// when the display closes while they still have a frame to draw.
void CGLRenderDevice::Release() {
    // Any held layer is dropped without being drawn.
    m_heldLayers = 0;
    if (!m_context) return;
    // The windowless binding is tried only when the context is not already current.
    const bool windowless = !Current() && m_windowless.Bind();
    // When neither binding works, the GL names are not deleted here; they are only forgotten below
    // before the context is deleted.
    if (Current() || windowless) {
        for (CGLShaderProgram& program : m_programs) program.Destroy();
        if (m_vao) glDeleteVertexArrays(1, &m_vao);
        if (m_streamVbo) glDeleteBuffers(1, &m_streamVbo);
        if (m_nearestSampler) glDeleteSamplers(1, &m_nearestSampler);
        glFinish();
        if (windowless) m_windowless.Unbind();
        else SDL_GL_MakeCurrent(m_window, nullptr);
    }
    // The bookkeeping is reset in every case so a later Init starts from nothing. Clearing
    // m_programFailed lets a new context retry variants that failed in the old one.
    m_windowless.Forget();
    m_vao = m_streamVbo = m_nearestSampler = 0;
    m_nearestBound = false;
    m_textures.clear();
    for (CGLShaderProgram& program : m_programs) program.Forget();
    m_program = nullptr;
    std::fill(std::begin(m_programFailed), std::end(m_programFailed), false);
    SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    m_window = nullptr;
}

// Reports 0x0 when there is no window or the context is not current. ReadPixels fails on that
// size.
void CGLRenderDevice::GetDrawableSize(int& w, int& h) const {
    w = h = 0;
    if (m_window && Current()) SDL_GL_GetDrawableSize(m_window, &w, &h);
}

void CGLRenderDevice::GetDesktopSize(int& w, int& h) const { w = m_desktopW; h = m_desktopH; }

// A failed query keeps the previous desktop values. An unknown refresh rate (0) is stored as 60.
void CGLRenderDevice::UpdateSizeDesktop() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        m_desktopW = mode.w;
        m_desktopH = mode.h;
        m_desktopRate = mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    }
}

// Modes that cannot be read are skipped. The desktop is queried again, and the values cached by
// UpdateSizeDesktop are used only if that query fails.
void CGLRenderDevice::GetDisplayModes(std::vector<SDisplayModeI>& out) const {
    std::vector<SDisplayModeI> display;
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        display.push_back({m.w, m.h, {m.refresh_rate > 0 ? m.refresh_rate : 60}});
    }
    int dw = m_desktopW, dh = m_desktopH, rate = m_desktopRate;
    SDL_DisplayMode desk;
    if (SDL_GetDesktopDisplayMode(0, &desk) == 0) {
        dw = desk.w; dh = desk.h;
        rate = desk.refresh_rate > 0 ? desk.refresh_rate : 60;
    }
    out = MergeUsualModes(display, dw, dh, {rate});
}

// Returns 0 on failure, which glGenTextures never hands out as a name. The GL name also indexes
// m_textures, which grows to fit: name 7 makes it 8 entries long. The size and scanned tiles are
// kept for draw-time checks through NoteOf.
uint32_t CGLRenderDevice::CreateTexture(int w, int h, const uint8_t* rgba) {
    if (!Current()) return 0;
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &t);
        return 0;
    }
    if (t >= m_textures.size()) m_textures.resize(t + 1);
    m_textures[t].size = {w, h};
    m_textures[t].tiles.Scan(w, h, rgba);
    return t;
}

void CGLRenderDevice::UpdateTexture(uint32_t texture, int x, int y, int w, int h, const uint8_t* rgba) {
    if (!Current() || !texture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Keeps the note's tiles in step with the new pixels; a name beyond the table updates GL only.
    if (texture < m_textures.size()) m_textures[texture].tiles.Update(x, y, w, h, rgba);
}

void CGLRenderDevice::DestroyTexture(uint32_t texture) {
    // The note is cleared even without a current context, so NoteOf afterwards finds size 0 and
    // treats the handle as unknown.
    if (texture < m_textures.size()) m_textures[texture] = {};
    if (Current() && texture) { GLuint t = texture; glDeleteTextures(1, &t); }
}

// Allocates storage of the given size with undefined contents. Returns 0 when no context is
// current.
uint32_t CGLRenderDevice::CreateBuffer(size_t bytes) {
    if (!Current()) return 0;
    GLuint b = 0;
    glGenBuffers(1, &b);
    glBindBuffer(GL_ARRAY_BUFFER, b);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_DYNAMIC_DRAW);
    return b;
}

void CGLRenderDevice::UploadBuffer(uint32_t buffer, const void* data, size_t bytes) {
    if (!Current() || !buffer) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // glBufferData reallocates, so the buffer takes exactly the new size.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
}

void CGLRenderDevice::UploadBufferRange(uint32_t buffer, size_t offset, const void* data, size_t bytes) {
    if (!Current() || !buffer) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Writes inside the existing storage; it does not grow the buffer.
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
}

// Not invalidated: the bytes the caller leaves alone (constant texture
// coordinates) keep their values.
void* CGLRenderDevice::MapBuffer(uint32_t buffer, size_t bytes, bool readable) {
    // Zero bytes gives null, the same as having no context. The buffer must be unmapped before a
    // draw reads it.
    if (!Current() || !buffer || bytes == 0) return nullptr;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    return glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes),
                            GL_MAP_WRITE_BIT | (readable ? GL_MAP_READ_BIT : 0));
}

// The written count is unused; glUnmapBuffer releases the whole mapped range.
void CGLRenderDevice::UnmapBuffer(uint32_t buffer, size_t /*written*/) {
    if (!Current() || !buffer) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glUnmapBuffer(GL_ARRAY_BUFFER);
}

void CGLRenderDevice::DestroyBuffer(uint32_t buffer) {
    if (Current() && buffer) { GLuint b = buffer; glDeleteBuffers(1, &b); }
}

// A change of viewport first draws the held layer, which covers the viewport it was held in. The
// values are stored even without a context, so Clear restores them later.
void CGLRenderDevice::SetViewport(int x, int y, int w, int h) {
    if (x != m_vx || y != m_vy || w != m_vw || h != m_vh) DrawHeldLayer();
    m_vx = x; m_vy = y; m_vw = w; m_vh = h;
    if (!Current()) return;
    int dw = 0, dh = 0;
    GetDrawableSize(dw, dh);
    // GL counts y from the bottom and the engine counts from the top. With a drawable 768 high, a
    // viewport at y 100 with height 200 becomes GL y 768 - 100 - 200 = 468.
    m_glViewY = dh - y - h;
    glViewport(x, m_glViewY, w, h);
}

// Some drivers (Mesa's software rasteriser under X) keep the back buffer of
// the size the window had when the context was bound; binding again makes
// them read the window's present size.
void CGLRenderDevice::FollowWindowSize() {
    int dw = 0, dh = 0;
    GetDrawableSize(dw, dh);
    // Rebinds only when the drawable's size differs from its size at the last bind, so ordinary
    // frames do not rebind.
    if (dw == m_boundW && dh == m_boundH) return;
    SDL_GL_MakeCurrent(m_window, nullptr);
    SDL_GL_MakeCurrent(m_window, m_context);
    m_boundW = dw;
    m_boundH = dh;
}

void CGLRenderDevice::Clear(uint32_t argb) {
    if (!Current()) return;
    // The held layer is drawn before the clear, so it cannot be carried into the new frame.
    DrawHeldLayer();
    FollowWindowSize();
    int dw = 0, dh = 0;
    GetDrawableSize(dw, dh);
    glViewport(0, 0, dw, dh);
    // glClear writes depth only while the depth mask is on, so the mask is forced on here.
    glDepthMask(GL_TRUE);
    // Unpacks ARGB bytes. For example, 0x80FF0000 clears to red 1, green 0, blue 0 and alpha
    // 128/255.
    glClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
                 ((argb >> 24) & 0xFF) / 255.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_glViewY = dh - m_vy - m_vh;
    // Restores the caller's viewport after the full-drawable clear.
    glViewport(m_vx, m_glViewY, m_vw, m_vh);
}

// m_program must already be set by ProgramFor. The two texture-matrix rows take elements 0, 2, 4
// and 1, 3, 5. The texture always goes to unit 0.
void CGLRenderDevice::ApplyState(const SPipelineState& st) {
    if (st.alphaBlend) {
        glEnable(GL_BLEND);
        glBlendFunc(BlendToGL(st.srcBlend), BlendToGL(st.destBlend));
    } else {
        glDisable(GL_BLEND);
    }
    if (st.depthTest) glEnable(GL_DEPTH_TEST); else glDisable(GL_DEPTH_TEST);
    glDepthMask(st.depthWrite ? GL_TRUE : GL_FALSE);
    glUseProgram(m_program->Id());
    glUniformMatrix4fv(m_program->uMVP, 1, GL_FALSE, &st.mvp[0][0]);
    glUniform3f(m_program->uTexRow0, st.texMatrix[0], st.texMatrix[2], st.texMatrix[4]);
    glUniform3f(m_program->uTexRow1, st.texMatrix[1], st.texMatrix[3], st.texMatrix[5]);
    glUniform4fv(m_program->uTint, 1, st.tint);
    glUniform1f(m_program->uAlphaRef, st.alphaRef);
    glUniform1f(m_program->uPointSize, st.pointSize);
    glUniform1i(m_program->uTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, st.texture);
}

// Variants are cached by index and built on first use. A failed build is remembered, so it is
// logged once and later draws of that variant get null instead of recompiling.
CGLShaderProgram* CGLRenderDevice::ProgramFor(const SPipelineState& st) {
    SShaderVariant variant;
    variant.useTexture = st.texture != 0;
    variant.texOp = static_cast<int>(st.texOp);
    variant.alphaTest = st.alphaTest;
    variant.pointSprite = st.pointSprite;
    const int index = variant.Index();
    CGLShaderProgram& program = m_programs[index];
    if (program.Id() || m_programFailed[index]) return program.Id() ? &program : nullptr;
    std::string error;
    if (program.Build(variant, error)) return &program;
    m_programFailed[index] = true;
    LogError(L"Shader variant " + std::to_wstring(index) + L": " + Utf8ToWide(error));
    return nullptr;
}

bool CGLRenderDevice::BindStreams(const SDrawCall& call) {
    // Every attribute is first disabled and given a constant default (white colour, texture
    // coordinate 0,0, point size 1), so a layout without those streams still feeds defined values.
    glBindVertexArray(m_vao);
    for (GLuint a = 0; a <= CGLShaderProgram::ATTR_NORMAL; ++a) glDisableVertexAttribArray(a);
    glVertexAttrib4f(CGLShaderProgram::ATTR_COLOR, 1, 1, 1, 1);
    glVertexAttrib2f(CGLShaderProgram::ATTR_TEXCOORD, 0, 0);
    glVertexAttrib1f(CGLShaderProgram::ATTR_POINTSIZE, 1);
    bool hasPointSize = false;
    // Memory streams go into one streaming buffer, one after another.
    size_t memoryOffsets[kMaxStreams] = {};
    size_t total = 0;
    // Memory streams are packed in order. For example, stream 0 of 48 bytes and stream 2 of 16
    // bytes get offsets 0 and 48, for a total of 64.
    for (int s = 0; s < kMaxStreams; ++s)
        if (!call.streams[s].buffer && call.streams[s].data) { memoryOffsets[s] = total; total += call.streams[s].bytes; }
    if (total > 0) {
        glBindBuffer(GL_ARRAY_BUFFER, m_streamVbo);
        // Reallocating with null on every call gives each draw fresh storage for its memory
        // streams.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, GL_STREAM_DRAW);
        for (int s = 0; s < kMaxStreams; ++s)
            if (!call.streams[s].buffer && call.streams[s].data)
                glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(memoryOffsets[s]),
                                static_cast<GLsizeiptr>(call.streams[s].bytes), call.streams[s].data);
    }
    for (const SVertexElement& el : call.layout) {
        const SStreamSource& src = call.streams[el.stream];
        // An element that refers to a stream with neither a buffer nor data fails the whole draw.
        if (!src.buffer && !src.data) return false;
        glBindBuffer(GL_ARRAY_BUFFER, src.buffer ? src.buffer : m_streamVbo);
        size_t base = (src.buffer ? static_cast<size_t>(src.offset) : memoryOffsets[el.stream]) + el.offset;
        // With a buffer bound, the attribute pointer carries a byte offset, not an address.
        auto ptr = reinterpret_cast<const void*>(base);
        switch (el.usage) {
        case EVertexUsage::Position:
            glEnableVertexAttribArray(CGLShaderProgram::ATTR_POSITION);
            glVertexAttribPointer(CGLShaderProgram::ATTR_POSITION, 3, GL_FLOAT, GL_FALSE, src.stride, ptr);
            break;
        case EVertexUsage::Normal:
            glEnableVertexAttribArray(CGLShaderProgram::ATTR_NORMAL);
            glVertexAttribPointer(CGLShaderProgram::ATTR_NORMAL, 3, GL_FLOAT, GL_FALSE, src.stride, ptr);
            break;
        case EVertexUsage::Diffuse:
            // D3DCOLOR bytes are B, G, R, A in memory: GL_BGRA reads them as RGBA.
            glEnableVertexAttribArray(CGLShaderProgram::ATTR_COLOR);
            glVertexAttribPointer(CGLShaderProgram::ATTR_COLOR, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, src.stride, ptr);
            break;
        case EVertexUsage::TexCoord:
            glEnableVertexAttribArray(CGLShaderProgram::ATTR_TEXCOORD);
            glVertexAttribPointer(CGLShaderProgram::ATTR_TEXCOORD, 2, GL_FLOAT, GL_FALSE, src.stride, ptr);
            break;
        case EVertexUsage::PointSize:
            hasPointSize = true;
            glEnableVertexAttribArray(CGLShaderProgram::ATTR_POINTSIZE);
            glVertexAttribPointer(CGLShaderProgram::ATTR_POINTSIZE, 1, GL_FLOAT, GL_FALSE, src.stride, ptr);
            break;
        }
    }
    // Tells the shader whether points get their size per vertex. This runs after ApplyState has
    // made m_program current.
    glUniform1i(m_program->uHasPointSize, hasPointSize ? 1 : 0);
    return true;
}

bool CGLRenderDevice::Draw(const SDrawCall& call) {
    // -1 means no cut was made. Otherwise the value is the number of pixels the last draw was
    // limited to, and 0 when it was skipped or absorbed.
    m_lastCutPixels = -1.0;
    if (!Current() || call.vertexCount <= 0) return false;
    if (LeavesThePictureAlone(call) || HoldLayer(call)) return true;
    // A draw that is neither skipped nor held first puts out any held layer, which keeps the
    // drawing order.
    DrawHeldLayer();
    const STextureNote* note = NoteOf(call.state.texture);
    uint32_t quadColour = 0;
    const bool quads = !m_scissorCuts && !m_wholeDraws && note && QuadsFit(call, quadColour);
    // cut is -1 to draw whole, 0 when nothing visible lands, or the count of rectangles in
    // m_cutRects.
    const int cut = m_wholeDraws || !note ? -1 : SeenPixelRects(call, note->tiles, m_vw, m_vh, m_cutRects, kMaxCutRects,
                                                                        quads ? kPixelsPerQuad : kPixelsPerCutDraw,
                                                                        &m_cutAxes);
    if (cut >= 0) {
        m_lastCutPixels = 0.0;
        // Sums the rectangles' areas: rectangles of 10x4 and 3x3 give 49.
        for (int i = 0; i < cut; ++i)
            m_lastCutPixels += static_cast<double>(m_cutRects[i].x1 - m_cutRects[i].x0) * (m_cutRects[i].y1 - m_cutRects[i].y0);
    }
    if (cut == 0) return true;   // the picture is clear wherever the draw lands
    // The variant is chosen only after the cut-0 return, so invisible draws never build shaders.
    m_program = ProgramFor(call.state);
    if (!m_program) return false;
    ChooseSampler(call);
    if (cut > 0 && quads) return DrawQuads(call, cut, quadColour);
    ApplyState(call.state);
    if (!BindStreams(call)) return false;
    DrawArrays(call, cut);
    glBindVertexArray(0);
    return true;
}

// Holds for a filled rectangle with no depth test and one vertex colour, which is written to argb.
bool CGLRenderDevice::QuadsFit(const SDrawCall& call, uint32_t& argb) {
    return !call.state.depthTest && FilledRectangle(call, m_vw, m_vh, m_cutBox) && OneVertexColour(call, argb);
}

// The pixels' centres lie inside the rectangles, whose corners are on pixel edges, so each pixel
// is drawn once, by the quad over it, and samples the texel the whole draw's mapping gives it.
bool CGLRenderDevice::DrawQuads(const SDrawCall& call, int cut, uint32_t argb) {
    const STextureNote* note = NoteOf(call.state.texture);
    if (!note) return false;
    const double texW = note->size.w, texH = note->size.h;
    const STexelAxes& a = m_cutAxes;
    // Each rectangle adds six vertices, forming two triangles.
    int n = 0;
    for (int i = 0; i < cut; ++i) {
        // Within the draw's own edges: the rectangles are in whole pixels, the draw may end between them.
        const SPixelRect& r = m_cutRects[i];
        const double x0 = std::max<double>(r.x0, m_cutBox.x0), x1 = std::min<double>(r.x1, m_cutBox.x1);
        const double y0 = std::max<double>(r.y0, m_cutBox.y0), y1 = std::min<double>(r.y1, m_cutBox.y1);
        // Maps a pixel to clip space with 2 * px / width - 1, so x 256 in a viewport 1024 wide
        // becomes -0.5. Texture coordinates take the cut axes' texel position divided by the
        // texture size.
        const auto corner = [&](double px, double py) {
            m_quads[n++] = {static_cast<float>(2.0 * px / m_vw - 1.0), static_cast<float>(2.0 * py / m_vh - 1.0), 0.5f,
                            argb, static_cast<float>((a.sPerX * px + a.s0) / texW),
                            static_cast<float>((a.rPerY * py + a.r0) / texH)};
        };
        corner(x0, y0); corner(x1, y0); corner(x0, y1);
        corner(x0, y1); corner(x1, y0); corner(x1, y1);
    }
    SDrawCall& quads = m_quadCall;
    // The quad call is reused from draw to draw. Its layout is built once: position at byte 0,
    // colour at 12, texture coordinate at 16.
    if (quads.layout.empty())
        quads.layout = {{0, 0, EVertexUsage::Position}, {0, 12, EVertexUsage::Diffuse}, {0, 16, EVertexUsage::TexCoord}};
    quads.primitive = EPrimitiveKind::Triangles;
    quads.firstVertex = 0;
    quads.vertexCount = n;
    quads.streams[0] = {0, m_quads, sizeof(SQuadVertex) * static_cast<size_t>(n), sizeof(SQuadVertex), 0};
    // Everything but the matrices comes from the original draw, including the texture, blend and
    // depth settings.
    quads.state = call.state;
    // The texel mapping is in the vertices: positions in clip space, texture coordinates as sampled.
    quads.state.mvp[0][0] = quads.state.mvp[1][1] = quads.state.mvp[2][2] = quads.state.mvp[3][3] = 1.0f;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (row != col) quads.state.mvp[row][col] = 0.0f;
    const float identity[6] = {1, 0, 0, 1, 0, 0};
    std::copy(identity, identity + 6, quads.state.texMatrix);
    ApplyState(quads.state);
    if (!BindStreams(quads)) return false;
    glDrawArrays(GL_TRIANGLES, 0, n);
    glBindVertexArray(0);
    return true;
}

// A software rasteriser shades every pixel a triangle covers, clear or not: a
// mostly clear picture is drawn by rectangles of the scissor, which keep each
// pixel's interpolation as the whole draw has it.
void CGLRenderDevice::DrawArrays(const SDrawCall& call, int cut) {
    const GLenum primitive = PrimitiveToGL(call.primitive);
    // -1 draws the whole call once.
    if (cut < 0) {
        glDrawArrays(primitive, call.firstVertex, call.vertexCount);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (int i = 0; i < cut; ++i) {
        const SPixelRect& r = m_cutRects[i];
        // The scissor is in window coordinates, so the rectangle is offset by the viewport's left
        // edge and its GL bottom edge.
        glScissor(m_vx + r.x0, m_glViewY + r.y0, r.x1 - r.x0, r.y1 - r.y0);
        glDrawArrays(primitive, call.firstVertex, call.vertexCount);
    }
    // The scissor is turned off again so later draws are not clipped.
    glDisable(GL_SCISSOR_TEST);
}

const CGLRenderDevice::STextureNote* CGLRenderDevice::NoteOf(uint32_t texture) const {
    // Textures that were destroyed, or that failed, have width 0 and give null, as does texture 0.
    return texture && texture < m_textures.size() && m_textures[texture].size.w > 0 ? &m_textures[texture] : nullptr;
}

void CGLRenderDevice::ChooseSampler(const SDrawCall& call) {
    const STextureNote* note = NoteOf(call.state.texture);
    const SSize size = note ? note->size : SSize{};
    // A picture of one colour gives that colour filtered or not (a sky stretched over the window).
    uint32_t colour = 0;
    // Picks nearest filtering unless linear-only is set, and only for a known texture that is
    // either one colour (with whole draws off) or passes TexelsOnPixels.
    const bool nearest = !m_linearOnly && size.w > 0 &&
                         ((!m_wholeDraws && note->tiles.OneColour(colour)) ||
                          TexelsOnPixels(call, size.w, size.h, m_vw, m_vh));
    // The sampler is rebound only when the choice changes.
    if (nearest == m_nearestBound) return;
    glBindSampler(0, nearest ? m_nearestSampler : 0);
    m_nearestBound = nearest;
}

// True means the draw is handled here, either held as a colour layer or dropped; false sends it to
// the normal path. Only an untextured draw, or one whose texture is a single colour, can become a
// layer.
bool CGLRenderDevice::HoldLayer(const SDrawCall& call) {
    if (m_layersAsDrawn) return false;
    uint32_t texel = 0;
    const STextureNote* note = NoteOf(call.state.texture);
    if (call.state.texture && !(note && note->tiles.OneColour(texel))) return false;
    SColorLayer layer;
    if (!LayerOfDraw(call, call.state.texture ? &texel : nullptr, m_vw, m_vh, layer)) return false;
    // A fully transparent layer is dropped only when its clear fragments change nothing under its
    // pipeline state.
    if (layer.a <= 0.0f && ClearFragmentsChangeNothing(call.state)) {
        m_lastCutPixels = 0.0;   // a clear picture: nothing to draw
        return true;
    }
    // Layers that both blend over are composed on the CPU, so a run of them costs a single
    // full-viewport draw when flushed.
    if (m_heldLayers > 0 && BlendsOver(m_heldState) && BlendsOver(call.state)) {
        m_held = ComposeOver(m_held, layer);
        ++m_heldLayers;
        m_lastCutPixels = 0.0;   // drawn with the one before
        return true;
    }
    // A layer that cannot be composed puts out the one before it and starts a new hold with its
    // own state.
    DrawHeldLayer();
    m_held = layer;
    m_heldState = call.state;
    m_heldLayers = 1;
    return true;
}

// The held colour over the viewport, untextured: the colour in the tint over white vertices gives
// each fragment the colour the textured draw's shader would have given it.
void CGLRenderDevice::DrawHeldLayer() {
    if (m_heldLayers == 0) return;
    // The count is reset before the context check, so a layer held without a context is dropped.
    m_heldLayers = 0;
    if (!Current()) return;
    static const float kCorners[4][3] = {{-1, -1, 0.5f}, {1, -1, 0.5f}, {-1, 1, 0.5f}, {1, 1, 0.5f}};
    SDrawCall& call = m_layerCall;
    call.primitive = EPrimitiveKind::TriangleStrip;
    call.firstVertex = 0;
    call.vertexCount = 4;
    if (call.layout.empty()) call.layout.push_back({0, 0, EVertexUsage::Position});
    call.streams[0] = {0, kCorners, sizeof kCorners, sizeof kCorners[0], 0};
    // The state starts from defaults with no texture, so the untextured variant draws it. Only the
    // blend settings come from the held draw.
    call.state = SPipelineState{};
    call.state.alphaBlend = m_heldState.alphaBlend;
    call.state.srcBlend = m_heldState.srcBlend;
    call.state.destBlend = m_heldState.destBlend;
    call.state.tint[0] = m_held.r;
    call.state.tint[1] = m_held.g;
    call.state.tint[2] = m_held.b;
    call.state.tint[3] = m_held.a;
    m_program = ProgramFor(call.state);
    if (!m_program) return;
    ApplyState(call.state);
    if (BindStreams(call)) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

bool CGLRenderDevice::Present() {
    if (!Current()) return false;
    // The held layer is drawn before the swap so it appears in this frame.
    DrawHeldLayer();
    SDL_GL_SwapWindow(m_window);
    return true;
}

bool CGLRenderDevice::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    if (!Current()) return false;
    DrawHeldLayer();
    GetDrawableSize(w, h);
    if (w <= 0 || h <= 0) return false;
    std::vector<uint8_t> raw(static_cast<size_t>(w) * h * 4);
    // GL returns rows bottom-up; the loop flips them so row 0 is the top. With a height of 768,
    // output row 0 is GL row 767.
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    rgba.resize(raw.size());
    size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) std::memcpy(&rgba[y * row], &raw[(h - 1 - y) * row], row);
    // Returns false when GL reports any error at this point, even though the pixels have already
    // been copied.
    return glGetError() == GL_NO_ERROR;
}

} // namespace qelcore
