#include "qelcore/VertexBuffer.h"

#include "qelcore/RenderSystem.h"

namespace qelcore {

CVertexBuffer::~CVertexBuffer() { Release(); }

void* CVertexBuffer::Lock() {
    if (m_handle == 0) return nullptr;
    m_locked = true;
    return m_data.data();
}

void CVertexBuffer::Unlock() {
    if (!m_locked) return;
    m_locked = false;
    if (auto l = m_link.lock(); l && l->device) l->device->UploadBuffer(m_handle, m_data.data(), m_data.size());
}

void CVertexBuffer::Release() {
    if (auto l = m_link.lock()) {
        // A stream must not keep pointing at a buffer that is gone.
        if (l->system) l->system->UnbindVertexBuffer(this);
        if (m_handle != 0 && l->device) l->device->DestroyBuffer(m_handle);
    }
    m_handle = 0;
    m_locked = false;
    m_data.clear();
    m_data.shrink_to_fit();
    m_link.reset();
}

} // namespace qelcore
