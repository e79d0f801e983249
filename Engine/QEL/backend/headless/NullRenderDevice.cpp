// SPDX-License-Identifier: GPL-3.0-or-later
#include "backend/headless/NullRenderDevice.h"

#include <algorithm>
#include <cstring>
#include "qelcore/Backends.h"
#include "qelcore/D3DStateTable.h"

namespace qelcore {

// Returns a fresh device with no faults set, recording on, a 1024 x 768 drawable size and no
// resources.
std::unique_ptr<IRenderDevice> CreateNullRenderDevice() { return std::make_unique<CNullRenderDevice>(); }

// The window handle is ignored. With FAIL_INIT set, Init fails before anything is counted, so
// InitCount only counts successful inits.
bool CNullRenderDevice::Init(HWND) {
    if (m_faults & FAIL_INIT) return false;
    ++m_inits;
    m_initialized = true;
    return true;
}

// A ReInit that is not stopped by FAIL_REINIT is counted even when it then fails: after Release it
// returns false because the device is no longer initialized.
bool CNullRenderDevice::ReInit(HWND) {
    if (m_faults & FAIL_REINIT) return false;
    ++m_reinits;
    return m_initialized;
}

// Nothing is released or saved here. It only reports success when no fault is set and the device
// is initialized.
bool CNullRenderDevice::ReleaseAndSave() { return !(m_faults & FAIL_RELEASE_AND_SAVE) && m_initialized; }

// Handles are not reused after this, because m_nextHandle keeps counting.
void CNullRenderDevice::Release() {
    m_initialized = false;
    m_textures.clear();
    m_buffers.clear();
    m_bufferSizes.clear();
}

// Every mode gets the same three refresh rates, so five sizes give fifteen size and rate pairs.
void CNullRenderDevice::GetDisplayModes(std::vector<SDisplayModeI>& out) const {
    const int sizes[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 720}, {1280, 1024}};
    out.clear();
    for (const auto& s : sizes) out.push_back({s[0], s[1], {60, 75, 85}});
}

// A zero or negative size returns 0, which means no texture. Textures and buffers draw handles
// from the same counter, so handles of the two kinds never collide.
uint32_t CNullRenderDevice::CreateTexture(int w, int h, const uint8_t* rgba) {
    if (w <= 0 || h <= 0) return 0;
    STextureRecord t;
    t.width = w;
    t.height = h;
    // Small textures keep their pixels for tests; big ones only their size.
    if (rgba && static_cast<size_t>(w) * h <= 256 * 256) t.rgba.assign(rgba, rgba + static_cast<size_t>(w) * h * 4);
    uint32_t handle = m_nextHandle++;
    m_textures[handle] = std::move(t);
    ++m_textureCreates;
    return handle;
}

// Only textures that kept their pixels can be updated. A large texture, or one created without
// pixel data, ignores the call. Each pixel is clipped on its own: a 4 x 4 update at x = -2 writes
// source columns 2 and 3 into texture columns 0 and 1.
void CNullRenderDevice::UpdateTexture(uint32_t texture, int x, int y, int w, int h, const uint8_t* rgba) {
    auto it = m_textures.find(texture);
    if (it == m_textures.end() || it->second.rgba.empty() || !rgba) return;
    STextureRecord& t = it->second;
    for (int row = 0; row < h; ++row) {
        if (y + row < 0 || y + row >= t.height) continue;
        for (int col = 0; col < w; ++col) {
            if (x + col < 0 || x + col >= t.width) continue;
            std::memcpy(&t.rgba[(static_cast<size_t>(y + row) * t.width + x + col) * 4],
                        &rgba[(static_cast<size_t>(row) * w + col) * 4], 4);
        }
    }
}

// An unknown handle is ignored.
void CNullRenderDevice::DestroyTexture(uint32_t texture) { m_textures.erase(texture); }

// A new buffer is not cleared: a whole upload, which most buffers get first,
// writes its bytes once (a driver's new buffer holds undefined bytes too).
uint32_t CNullRenderDevice::CreateBuffer(size_t bytes) {
    // The bytes stay empty until something uses them. Only the intended size is stored, and
    // Storage makes the bytes when they are needed.
    uint32_t handle = m_nextHandle++;
    m_buffers[handle].clear();
    m_bufferSizes[handle] = bytes;
    return handle;
}

// The buffer's bytes, zeroed when something reads or part-writes them before a whole upload.
std::vector<uint8_t>* CNullRenderDevice::Storage(uint32_t buffer) {
    // After a whole upload the stored bytes already match the recorded size, so they are kept.
    // Before that, the first read or partial write makes a zero-filled vector of the size given at
    // creation.
    auto it = m_buffers.find(buffer);
    if (it == m_buffers.end()) return nullptr;
    const size_t size = m_bufferSizes[buffer];
    if (it->second.size() != size) it->second.assign(size, 0);
    return &it->second;
}

// A whole upload also redefines the buffer's size. For example, a buffer made with 64 bytes and
// then uploaded with 32 becomes 32 bytes long, so a later range write at offset 40 is refused.
void CNullRenderDevice::UploadBuffer(uint32_t buffer, const void* data, size_t bytes) {
    auto it = m_buffers.find(buffer);
    if (it == m_buffers.end() || !data) return;
    auto p = static_cast<const uint8_t*>(data);
    it->second.assign(p, p + bytes);
    m_bufferSizes[buffer] = bytes;
    m_lastUpload = {buffer, 0, bytes};
    ++m_uploads;
}

void CNullRenderDevice::UploadBufferRange(uint32_t buffer, size_t offset, const void* data, size_t bytes) {
    std::vector<uint8_t>* b = Storage(buffer);
    // The bounds test is split so that offset + bytes cannot overflow. With size 64, offset 60 and
    // 8 bytes, 8 > 4 is true, so the write is refused.
    if (!b || !data || offset > b->size() || bytes > b->size() - offset) return;
    std::memcpy(b->data() + offset, data, bytes);
    m_lastUpload = {buffer, offset, bytes};
    ++m_uploads;
}

void CNullRenderDevice::DestroyBuffer(uint32_t buffer) {
    m_buffers.erase(buffer);
    m_bufferSizes.erase(buffer);
}

// The pointer always points at the buffer's first byte, whatever the caller means to write. The
// readable flag makes no difference here, because Storage has already zeroed any bytes that were
// never uploaded.
void* CNullRenderDevice::MapBuffer(uint32_t buffer, size_t bytes, bool /*readable*/) {
    std::vector<uint8_t>* b = Storage(buffer);
    if (!b || bytes == 0 || bytes > b->size()) return nullptr;
    return b->data();
}

// The bytes written in place count as an upload of that range.
void CNullRenderDevice::UnmapBuffer(uint32_t buffer, size_t written) {
    // An unknown buffer, or zero bytes written, leaves the upload count and LastUpload unchanged.
    if (written == 0 || m_buffers.count(buffer) == 0) return;
    m_lastUpload = {buffer, 0, written};
    ++m_uploads;
}

void CNullRenderDevice::SetViewport(int x, int y, int w, int h) { m_vx = x; m_vy = y; m_vw = w; m_vh = h; }

// Only the color is kept. ReadPixels later reports it as the color of the whole screen.
void CNullRenderDevice::Clear(uint32_t argb) {
    m_clearColor = argb;
    ++m_clears;
}

bool CNullRenderDevice::Draw(const SDrawCall& call) {
    // A draw on a device that is not initialized fails and is not counted. Every other draw is
    // counted before anything else can fail.
    if (!m_initialized) return false;
    ++m_draws;
    // When recording is off, the draw succeeds as long as stream 0 uses client memory or a buffer
    // the device knows.
    if (!m_recording) return call.streams[0].buffer == 0 || m_buffers.count(call.streams[0].buffer) != 0;
    // A dropped record's storage serves the next draw: recording allocates nothing once warm.
    SDrawRecord r;
    if (!m_spare.empty()) {
        r = std::move(m_spare.back());
        m_spare.pop_back();
    }
    r.primitive = call.primitive;
    r.firstVertex = call.firstVertex;
    r.vertexCount = call.vertexCount;
    // Assigning into reused vectors keeps their capacity, which is why records taken from m_spare
    // cause no allocation.
    r.layout.assign(call.layout.begin(), call.layout.end());
    r.vertexBytes.clear();
    r.state = call.state;
    for (int s = 0; s < kMaxStreams; ++s) {
        r.strides[s] = call.streams[s].stride;
        r.buffers[s] = call.streams[s].buffer;
    }
    // What stream 0 holds on the device side: the uploaded copy for a buffer.
    const SStreamSource& s0 = call.streams[0];
    const uint8_t* base = nullptr;
    size_t size = 0;
    // When stream 0 names a buffer, the buffer wins over any client pointer. An unknown buffer
    // fails the draw, and no record is kept.
    if (s0.buffer != 0) {
        const std::vector<uint8_t>* b = Storage(s0.buffer);
        if (!b) return false;
        base = b->data();
        size = b->size();
    } else if (s0.data) {
        base = static_cast<const uint8_t*>(s0.data);
        size = s0.bytes;
    }
    // A stride of 0 records no vertex bytes. Example: offset 16, firstVertex 2 and stride 12 give
    // from = 40. A vertexCount of 10 gives want = 120, so a 100-byte buffer yields bytes 40 to
    // 100.
    if (base && s0.stride > 0) {
        size_t from = static_cast<size_t>(s0.offset) + static_cast<size_t>(call.firstVertex) * s0.stride;
        size_t want = std::min(static_cast<size_t>(call.vertexCount) * s0.stride, kMaxRecordedBytes);
        if (from < size) r.vertexBytes.assign(base + from, base + std::min(size, from + want));
    }
    // When the list reaches 4096 records, the oldest 2048 are moved to m_spare. The list therefore
    // holds between 2048 and 4096 records.
    if (m_records.size() >= kMaxRecords) {
        for (size_t i = 0; i < kMaxRecords / 2; ++i) m_spare.push_back(std::move(m_records[i]));
        m_records.erase(m_records.begin(), m_records.begin() + kMaxRecords / 2);
    }
    m_records.push_back(std::move(r));
    return true;
}

bool CNullRenderDevice::Present() {
    // A present stopped by FAIL_PRESENT is not counted. One made before Init is counted but
    // returns false.
    if (m_faults & FAIL_PRESENT) return false;
    ++m_presents;
    return m_initialized;
}

// The image has the current drawable size, including any size set through SetDrawableSize. Every
// pixel is the last clear color converted to RGBA, and draws do not change it.
bool CNullRenderDevice::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    if (!m_initialized) return false;
    w = m_width;
    h = m_height;
    auto c = D3DColorToRGBA(m_clearColor);
    rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], c.data(), 4);
    return true;
}

void CNullRenderDevice::ClearRecords() {
    // InitCount, ReInitCount, LastUpload and the spare records are not reset here.
    m_records.clear();
    m_clears = m_draws = m_presents = m_textureCreates = m_uploads = 0;
}

} // namespace qelcore
