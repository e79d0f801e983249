// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A vertex buffer: bytes in memory, written between Lock and Unlock; Unlock
// uploads them to the device. Not copyable: one owner releases it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "qelcore/RenderDevice.h"

namespace qelcore {

class CVertexBuffer {
public:
    CVertexBuffer() = default;
    ~CVertexBuffer();
    CVertexBuffer(const CVertexBuffer&) = delete;
    CVertexBuffer& operator=(const CVertexBuffer&) = delete;

    // The buffer's bytes, writable until Unlock; null for a released buffer.
    void* Lock();
    // Uploads the whole buffer, or only its first bytes (the part written since Lock).
    void Unlock();
    void Unlock(size_t bytes);
    // The first bytes of the device's buffer, written in place until Unlock
    // (bytes written): no copy of its own and no upload. Data() does not see
    // these writes, but while the frame record is open (it reads the positions
    // of the draws) Unlock reads the bytes written back into it. Where the
    // device cannot map, the same as Lock().
    void* LockInPlace(size_t bytes);
    void Release();
    bool IsValid() const { return m_handle != 0; }
    bool IsLocked() const { return m_locked; }
    size_t GetSize() const { return m_data.size(); }
    int GetStride() const { return m_stride; }
    uint32_t GetFVF() const { return m_fvf; }
    uint32_t GetHandle() const { return m_handle; }
    const std::vector<uint8_t>& Data() const { return m_data; }

private:
    friend class CRenderSystem;
    std::vector<uint8_t> m_data;
    int m_stride = 0;
    uint32_t m_fvf = 0;
    uint32_t m_handle = 0;
    bool m_locked = false;
    bool m_inPlace = false;  // locked by LockInPlace on the device's memory
    void* m_mapped = nullptr;
    size_t m_mappedBytes = 0;
    DeviceLinkWeak m_link;
};

// Pool bookkeeping of the original device; here it only keeps the save folder.
class CVertexBufferManager {
public:
    void SetSaveDirectory(const std::wstring& folder) { m_saveDir = folder; }
    const std::wstring& GetSaveDirectory() const { return m_saveDir; }
private:
    std::wstring m_saveDir;
};
using CTextureManager = CVertexBufferManager;

} // namespace qelcore
