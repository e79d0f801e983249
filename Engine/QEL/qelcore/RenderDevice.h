// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backend under the render system. The render system turns the game's
// Direct3D-numbered calls into these plain requests; the OpenGL device draws
// them, the null device of the headless mode records them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>
#include "qelcore/Types.h"

namespace qelcore {

enum class EBlendFactor : uint8_t {
    Zero, One, SrcColor, InvSrcColor, SrcAlpha, InvSrcAlpha, DestAlpha, InvDestAlpha, DestColor, InvDestColor
};
// How the texture and the vertex colour combine (stage 0).
enum class ETexOp : uint8_t { Modulate, SelectTexture, SelectDiffuse, Add };
enum class EPrimitiveKind : uint8_t { Points, Lines, LineStrip, Triangles, TriangleStrip, TriangleFan };
enum class EVertexUsage : uint8_t { Position, Normal, PointSize, Diffuse, TexCoord };

// One attribute of a vertex layout. Position/Normal: 3 floats, PointSize: 1
// float, TexCoord: 2 floats, Diffuse: a D3DCOLOR (bytes B, G, R, A in memory).
struct SVertexElement {
    int stream = 0;
    int offset = 0;
    EVertexUsage usage = EVertexUsage::Position;
    bool operator==(const SVertexElement&) const = default;
};
int VertexUsageBytes(EVertexUsage usage);

// Everything a draw needs besides its vertices.
struct SPipelineState {
    bool alphaBlend = false;
    EBlendFactor srcBlend = EBlendFactor::SrcAlpha;
    EBlendFactor destBlend = EBlendFactor::InvSrcAlpha;
    bool depthTest = false;
    bool depthWrite = false;
    bool alphaTest = false;
    float alphaRef = 0.0f;             // 0..1
    ETexOp texOp = ETexOp::Modulate;
    uint32_t texture = 0;              // device handle, 0 = none
    float mvp[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; // row vectors, clip z 0..1
    // uv' = (u, v, 1) * [t0 t1; t2 t3; t4 t5]: the 2-coordinate texture transform.
    float texMatrix[6] = {1, 0, 0, 1, 0, 0};
    float tint[4] = {1, 1, 1, 1};      // multiplies the result, each 0..1
    bool pointSprite = false;
    float pointSize = 1.0f;
};

// A vertex stream: a device buffer, or bytes in memory (DrawPrimitiveUP).
struct SStreamSource {
    uint32_t buffer = 0;
    const void* data = nullptr;
    size_t bytes = 0;
    int stride = 0;
    int offset = 0;
};

constexpr int kMaxStreams = 4;

struct SDrawCall {
    EPrimitiveKind primitive = EPrimitiveKind::Triangles;
    int firstVertex = 0;
    int vertexCount = 0;
    std::vector<SVertexElement> layout;
    SStreamSource streams[kMaxStreams];
    SPipelineState state;
};

class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;
    virtual bool IsHeadless() const = 0;

    // The window is the SDL_Window* in the real backend (ignored by the null device).
    virtual bool Init(HWND window) = 0;
    virtual bool ReInit(HWND window) = 0;
    virtual bool ReleaseAndSave() = 0;
    virtual void Release() = 0;

    virtual void GetDrawableSize(int& w, int& h) const = 0;
    virtual void GetDesktopSize(int& w, int& h) const = 0;
    virtual void UpdateSizeDesktop() = 0;
    // The display's modes (before the render system filters and sorts them).
    virtual void GetDisplayModes(std::vector<SDisplayModeI>& out) const = 0;

    // RGBA8 pixels, top row first. 0 on failure.
    virtual uint32_t CreateTexture(int w, int h, const uint8_t* rgba) = 0;
    virtual void UpdateTexture(uint32_t texture, int x, int y, int w, int h, const uint8_t* rgba) = 0;
    virtual void DestroyTexture(uint32_t texture) = 0;
    virtual uint32_t CreateBuffer(size_t bytes) = 0;
    virtual void UploadBuffer(uint32_t buffer, const void* data, size_t bytes) = 0;
    // Bytes offset .. offset + bytes - 1 of a buffer that already has its size.
    virtual void UploadBufferRange(uint32_t buffer, size_t offset, const void* data, size_t bytes) = 0;
    virtual void DestroyBuffer(uint32_t buffer) = 0;
    // The first bytes of a buffer, written in place until UnmapBuffer (no copy
    // of the caller's); the bytes not written keep theirs. Null when the device
    // cannot: the caller then uploads. readable: the caller also reads the
    // bytes back before UnmapBuffer.
    virtual void* MapBuffer(uint32_t /*buffer*/, size_t /*bytes*/, bool /*readable*/ = false) { return nullptr; }
    // Ends MapBuffer; written: how many of the mapped bytes were written.
    virtual void UnmapBuffer(uint32_t /*buffer*/, size_t /*written*/) {}

    virtual void SetViewport(int x, int y, int w, int h) = 0;
    // Clears the whole drawable (letterbox bars included) and the depth buffer.
    virtual void Clear(uint32_t argb) = 0;
    virtual bool Draw(const SDrawCall& call) = 0;
    // The pixels the last Draw shaded where it left out parts its triangles
    // cover (a picture clear there); < 0 when it drew them whole.
    virtual double LastDrawCutPixels() const { return -1.0; }
    virtual bool Present() = 0;
    // The drawable's pixels as RGBA8, top row first.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) = 0;
};

// Shared by the render system and the resources it hands out: a texture or a
// buffer that outlives the device must not call into it.
class CRenderSystem;
struct SDeviceLink {
    IRenderDevice* device = nullptr;
    CRenderSystem* system = nullptr;
};
using DeviceLinkPtr = std::shared_ptr<SDeviceLink>;
using DeviceLinkWeak = std::weak_ptr<SDeviceLink>;

} // namespace qelcore
