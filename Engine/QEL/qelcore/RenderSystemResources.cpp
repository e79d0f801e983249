// SPDX-License-Identifier: GPL-3.0-or-later
// CRenderSystem: textures and vertex buffers.
#include "qelcore/LoadCache.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/RenderPaths.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelcore/TextureLoader.h"
#include "qelcore/TextureOwner.h"
#include "qelfile/FileSystem.h"

namespace qelcore {

// Loads textures by resolved file into CTexture handles that share a reference-counted
// STextureOwner, and creates vertex buffers on the device. LoadTextureInto resolves the name,
// reuses a live cached owner keyed by resolved path, and otherwise either records a Deferred owner
// while a load cache is active or decodes at once and builds the device texture through
// CreateTextureRGBA. MakeResident later turns a Deferred owner into an OnDevice one when it is
// first needed. The cache holds weak references, so an entry survives only while some texture, or
// KeepForLoad, still holds its owner.
void CRenderSystem::Adopt(CTexture& tex, const std::wstring& name, const std::shared_ptr<STextureOwner>& owner) {
    tex.name = name;
    tex.m_owner = owner;
}

int CRenderSystem::LoadTextureInto(const std::wstring& name, CTexture& tex) {
    if (!m_initialized) return -1;
    std::filesystem::path path = ResolveRenderFile(m_fs, name, qelfile::PATH_TEXTURES);
    if (path.empty()) {
        InitError(L"Texture %s not found.", name.c_str());
        ErrorAddFileAndLine();
        AddDebugWarning();
        return -1;
    }
    std::wstring key = ToWide(path);
    // Keying by the resolved path, not the name, lets two names that resolve to one file share one
    // owner.
    if (auto it = m_textureCache.find(key); it != m_textureCache.end()) {
        // An expired or Failed entry falls through to a fresh load, whose owner then overwrites
        // the cache slot.
        if (auto owner = it->second.lock(); owner && owner->state != STextureOwner::EState::Failed) {
            // Outside a load it comes decoded, whoever noted it first.
            if (!LoadCacheActive() && !owner->Resident()) return -1;
            // Dropping tex's previous owner before adopting keeps the texture from pointing at two
            // owners.
            tex.Release();
            Adopt(tex, name, owner);
            KeepForLoad(owner);
            return 0;
        }
    }
    std::shared_ptr<STextureOwner> owner;
    if (LoadCacheActive()) {
        // A load only notes the picture: its screen decodes it when shown
        // (Load), or the first draw of it does.
        owner = std::make_shared<STextureOwner>();
        owner->link = m_link;
        owner->state = STextureOwner::EState::Deferred;
        owner->name = name;
        owner->file = path;
        ++m_texturesDeferred;
    } else {
        SImageRGBA image;
        if (!DecodeLogged(name, path, image)) return -1;
        if (CreateTextureRGBA(name, image.width, image.height, image.pixels.data(), tex) < 0) return -1;
        // CreateTextureRGBA has already adopted this owner into tex; holding it locally keeps it
        // alive through the tex.Release() below, which only renames it.
        owner = tex.m_owner;
    }
    tex.Release();
    Adopt(tex, name, owner);
    m_textureCache[key] = owner;
    // An object that drops a picture the next one loads again (a card's
    // default icon) costs one decode per load.
    KeepForLoad(owner);
    return 0;
}

// Both texture paths funnel decode failures through here, so the message always carries the
// asked-for name and the decoder's reason.
bool CRenderSystem::DecodeLogged(const std::wstring& name, const std::filesystem::path& path, SImageRGBA& image) {
    std::string why;
    if (LoadImageFile(path, image, &why)) return true;
    InitError(L"Texture %s can't be decoded: %s.", name.c_str(), Utf8ToWide(why).c_str());
    ErrorAddFileAndLine();
    AddDebugError();
    return false;
}

bool CRenderSystem::MakeResident(STextureOwner& owner) {
    // Only Deferred owners are built here; for any other state the answer is whether it already
    // sits on the device, so a Failed owner returns false every time.
    if (owner.state != STextureOwner::EState::Deferred) return owner.state == STextureOwner::EState::OnDevice;
    if (!m_initialized) return false;
    SImageRGBA image;
    if (!DecodeLogged(owner.name, owner.file, image)) return false;
    const uint32_t handle = m_device->CreateTexture(image.width, image.height, image.pixels.data());
    if (handle == 0) {
        LogError(L"Texture " + owner.name + L" can't be created on the device.");
        return false;
    }
    owner.handle = handle;
    owner.width = image.width;
    owner.height = image.height;
    owner.state = STextureOwner::EState::OnDevice;
    // The path is no longer needed once the pixels are on the device.
    owner.file.clear();
    ++m_textureLoads;
    ++m_texturesDecodedLate;
    if (m_inFrame) ++m_texturesDecodedInFrame;   // its screen did not make it ready: the frame waited
    return true;
}

// Only resolves the path; nothing is decoded or cached.
bool CRenderSystem::TextureExists(const std::wstring& name) const {
    return !ResolveRenderFile(m_fs, name, qelfile::PATH_TEXTURES).empty();
}

// The two size ints are ignored.
int CRenderSystem::LoadTexture(const std::wstring& name, CTexture& tex, int, int) { return LoadTextureInto(name, tex); }
int CRenderSystem::LoadTextureReal(const std::wstring& name, CTexture& tex) { return LoadTextureInto(name, tex); }

int CRenderSystem::LoadTexture(const std::wstring& name, CTexture*& tex, int, int) {
    // A null pointer gets a new CTexture the caller then owns and frees through ReleaseTexture.
    if (!tex) tex = new CTexture();
    return LoadTextureInto(name, *tex);
}

void CRenderSystem::GetTextureRealSize(const CTexture& tex, int& w, int& h) const {
    w = tex.GetWidth();
    h = tex.GetHeight();
}

int CRenderSystem::CreateTextureRGBA(const std::wstring& name, int w, int h, const uint8_t* rgba, CTexture& tex) {
    if (!m_initialized || w <= 0 || h <= 0 || !rgba) return -1;
    uint32_t handle = m_device->CreateTexture(w, h, rgba);
    if (handle == 0) {
        LogError(L"Texture " + name + L" can't be created on the device.");
        return -1;
    }
    auto owner = std::make_shared<STextureOwner>();
    owner->link = m_link;
    owner->handle = handle;
    owner->width = w;
    owner->height = h;
    owner->name = name;
    tex.Release();
    Adopt(tex, name, owner);
    ++m_textureLoads;
    return 0;
}

void CRenderSystem::ReleaseTexture(CTexture*& tex) {
    if (!tex) return;
    // Clearing the bound handle keeps later draws from sampling the texture being deleted.
    if (tex->IsOnDevice() && tex->m_owner->handle == m_boundTexture) m_boundTexture = 0;
    delete tex;
    tex = nullptr;
}

void CRenderSystem::BindTexture(int stage, const CTexture* tex) {
    if (stage != 0) return;  // one texture stage is drawn
    m_boundTexture = tex ? tex->Handle() : 0;
}

int CRenderSystem::CreateVertexBuffer(size_t bytes, int stride, int, uint32_t fvf, int, CVertexBuffer& vb) {
    // Zero-byte buffers and buffers over 256 MiB (268435456 bytes) are refused; a stride of 0 is
    // accepted and left for the draw to resolve.
    if (!m_initialized || bytes == 0 || stride < 0 || bytes > (256u << 20)) return -1;
    vb.Release();
    uint32_t handle = m_device->CreateBuffer(bytes);
    if (handle == 0) return -1;
    // A zero-filled CPU copy of the buffer; DrawPrimitive checks its size and hands its data to
    // the device.
    vb.m_data.assign(bytes, 0);
    vb.m_stride = stride;
    vb.m_fvf = fvf;
    vb.m_handle = handle;
    vb.m_link = m_link;
    return 0;
}

CVertexBuffer* CRenderSystem::CreateVertexBuffer(size_t bytes, int stride, uint32_t fvf) {
    auto* vb = new CVertexBuffer();
    // On failure the half-built buffer is freed and null returned, so callers test the pointer,
    // not a code.
    if (CreateVertexBuffer(bytes, stride, 0, fvf, 1, *vb) < 0) { delete vb; return nullptr; }
    return vb;
}

} // namespace qelcore
