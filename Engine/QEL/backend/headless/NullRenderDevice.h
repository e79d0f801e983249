// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The render device of the headless mode: no GPU, a fixed 1024 x 768 screen.
// It keeps textures and buffers in memory and records what it is asked to do,
// so tests can check what the game drew. A fault switch makes the device
// re-creation requests fail.
#include <map>
#include <vector>
#include "qelcore/RenderDevice.h"

namespace qelcore {

class CNullRenderDevice : public IRenderDevice {
public:
    enum EFault : unsigned { FAIL_NONE = 0, FAIL_INIT = 1, FAIL_RELEASE_AND_SAVE = 2, FAIL_REINIT = 4, FAIL_PRESENT = 8 };
    static constexpr int kWidth = 1024, kHeight = 768;
    static constexpr size_t kMaxRecords = 4096;          // older records are dropped
    static constexpr size_t kMaxRecordedBytes = 1 << 16; // per draw and stream

    struct SDrawRecord {
        EPrimitiveKind primitive = EPrimitiveKind::Triangles;
        int firstVertex = 0;
        int vertexCount = 0;
        std::vector<SVertexElement> layout;
        int strides[kMaxStreams] = {0, 0, 0, 0};
        uint32_t buffers[kMaxStreams] = {0, 0, 0, 0};
        // The bytes the draw reads from stream 0, starting at its first vertex.
        std::vector<uint8_t> vertexBytes;
        SPipelineState state;
    };
    struct STextureRecord { int width = 0, height = 0; std::vector<uint8_t> rgba; };

    bool IsHeadless() const override { return true; }
    bool Init(HWND window) override;
    bool ReInit(HWND window) override;
    bool ReleaseAndSave() override;
    void Release() override;
    void GetDrawableSize(int& w, int& h) const override { w = m_width; h = m_height; }
    void GetDesktopSize(int& w, int& h) const override { w = kWidth; h = kHeight; }
    void UpdateSizeDesktop() override {}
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
    bool Present() override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override;

    // Test controls and records.
    void SetFaults(unsigned faults) { m_faults = faults; }
    // Pretend the window has another size (wide-screen and letterbox tests).
    void SetDrawableSize(int w, int h) { m_width = w; m_height = h; }
    void ClearRecords();
    // Off: draws are counted but not recorded (benchmarks that count allocations).
    void SetRecording(bool on) { m_recording = on; }
    int ClearCount() const { return m_clears; }
    int DrawCount() const { return m_draws; }
    int PresentCount() const { return m_presents; }
    int TextureCreateCount() const { return m_textureCreates; }
    int BufferUploadCount() const { return m_uploads; }
    // Buffer, first byte and byte count of the last upload.
    struct SUpload { uint32_t buffer = 0; size_t offset = 0, bytes = 0; };
    const SUpload& LastUpload() const { return m_lastUpload; }
    int InitCount() const { return m_inits; }
    int ReInitCount() const { return m_reinits; }
    bool IsInitialized() const { return m_initialized; }
    const std::vector<SDrawRecord>& Draws() const { return m_records; }
    const SDrawRecord* LastDraw() const { return m_records.empty() ? nullptr : &m_records.back(); }
    const std::map<uint32_t, STextureRecord>& Textures() const { return m_textures; }
    const std::map<uint32_t, std::vector<uint8_t>>& Buffers() const { return m_buffers; }
    void GetViewport(int& x, int& y, int& w, int& h) const { x = m_vx; y = m_vy; w = m_vw; h = m_vh; }

private:
    unsigned m_faults = FAIL_NONE;
    bool m_recording = true;
    bool m_initialized = false;
    int m_width = kWidth, m_height = kHeight;
    int m_vx = 0, m_vy = 0, m_vw = kWidth, m_vh = kHeight;
    uint32_t m_nextHandle = 1;
    uint32_t m_clearColor = 0;
    int m_clears = 0, m_draws = 0, m_presents = 0, m_textureCreates = 0, m_uploads = 0, m_inits = 0, m_reinits = 0;
    std::vector<SDrawRecord> m_records;
    std::vector<SDrawRecord> m_spare;   // dropped records kept for their storage
    std::map<uint32_t, STextureRecord> m_textures;
    std::map<uint32_t, std::vector<uint8_t>> m_buffers;
    // The size each buffer was made with; its bytes are made at the first
    // whole upload, or zeroed when it is mapped, part-written or drawn before one.
    std::map<uint32_t, size_t> m_bufferSizes;
    std::vector<uint8_t>* Storage(uint32_t buffer);
    SUpload m_lastUpload;
};

} // namespace qelcore
