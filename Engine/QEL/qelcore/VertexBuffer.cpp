// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/VertexBuffer.h"

#include <cstring>

#include "qelcore/RenderSystem.h"

namespace qelcore {

CVertexBuffer::~CVertexBuffer() { Release(); }

void* CVertexBuffer::Lock() {
    // A released buffer (handle 0) gives null. Otherwise this hands out the memory copy; nothing
    // reaches the device until Unlock.
    if (m_handle == 0) return nullptr;
    m_locked = true;
    return m_data.data();
}

// Uploads every byte of the memory copy.
void CVertexBuffer::Unlock() { Unlock(m_data.size()); }

void* CVertexBuffer::LockInPlace(size_t bytes) {
    if (m_handle == 0) return nullptr;
    // A request larger than the buffer is cut to the buffer's size.
    if (bytes > m_data.size()) bytes = m_data.size();
    auto l = m_link.lock();
    // The frame record reads the draws' positions from the buffer's own copy:
    // it takes the bytes written from the mapping when they are done.
    const bool recorded = l && l->system && l->system->GetFrameTimes().IsOpen();
    // A mapping is asked for only with a live device and a nonzero size. recorded tells the device
    // that the written bytes will be read back.
    void* mapped = l && l->device && bytes > 0 ? l->device->MapBuffer(m_handle, bytes, recorded) : nullptr;
    // Without a mapping the writes go to m_data, and Unlock uploads them like any Lock.
    if (!mapped) return Lock();
    m_locked = true;
    m_inPlace = true;
    m_mapped = mapped;
    m_mappedBytes = bytes;
    return mapped;
}

void CVertexBuffer::Unlock(size_t bytes) {
    // Unlocking a buffer that is not locked does nothing.
    if (!m_locked) return;
    m_locked = false;
    if (bytes > m_data.size()) bytes = m_data.size();
    if (m_inPlace) {
        m_inPlace = false;
        // Clamped to what was mapped: a 512-byte buffer mapped for 256 bytes and unlocked with
        // 1024 copies and unmaps 256.
        if (bytes > m_mappedBytes) bytes = m_mappedBytes;
        auto l = m_link.lock();
        if (bytes > 0 && l && l->system && l->system->GetFrameTimes().IsOpen())
            std::memcpy(m_data.data(), m_mapped, bytes);
        m_mapped = nullptr;
        if (l && l->device) l->device->UnmapBuffer(m_handle, bytes);
        return;
    }
    // Nothing was written, so there is nothing to upload.
    if (bytes == 0) return;
    auto l = m_link.lock();
    if (!l || !l->device) return;
    // The whole buffer is uploaded as a whole; fewer bytes go as a range starting at offset 0.
    if (bytes == m_data.size())
        l->device->UploadBuffer(m_handle, m_data.data(), bytes);
    else
        l->device->UploadBufferRange(m_handle, 0, m_data.data(), bytes);
}

void CVertexBuffer::Release() {
    // The mapping is closed before the buffer is destroyed.
    if (m_inPlace) Unlock(0);
    if (auto l = m_link.lock()) {
        // A stream must not keep pointing at a buffer that is gone.
        if (l->system) l->system->UnbindVertexBuffer(this);
        if (m_handle != 0 && l->device) l->device->DestroyBuffer(m_handle);
    }
    m_handle = 0;
    m_locked = false;
    m_data.clear();
    // Actually frees the memory; afterwards GetSize is 0.
    m_data.shrink_to_fit();
    m_link.reset();
}

} // namespace qelcore
