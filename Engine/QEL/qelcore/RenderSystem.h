#pragma once
// The render system the game draws through. Direct3D 9 numbers (transform
// kinds, render states, primitive types, vertex formats) pass through its
// calls as the game code gives them; one table inside maps them (docs/engine.md).
// The drawing itself is done by a device backend: OpenGL 3.3 or the null
// device of the headless mode, which records its calls for tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "qelcore/Types.h"
#include "qelmath/Vec.h"

namespace qelcore {

class IRenderDevice;
class CFont;

// Transform kinds as Direct3D numbers them.
enum ETransform : int { TS_VIEW = 2, TS_PROJECTION = 3, TS_TEXTURE0 = 16, TS_WORLD = 256 };
// Primitive types.
enum EPrimitive : int { PT_POINTLIST = 1, PT_LINELIST = 2, PT_LINESTRIP = 3, PT_TRIANGLELIST = 4,
                        PT_TRIANGLESTRIP = 5, PT_TRIANGLEFAN = 6 };

class CTexture {
public:
    std::wstring name;
    int width = 0, height = 0;          // texture size
    int realWidth = 0, realHeight = 0;  // image size (equal here: no power-of-two padding)
    uint32_t handle = 0;                // device handle
    int refCount = 1;
};

class CVertexBuffer {
public:
    void* Lock();       // the buffer's bytes, writable until Unlock
    void Unlock();      // uploads to the device
    size_t GetSize() const { return m_data.size(); }
    int GetStride() const { return m_stride; }
    const std::vector<uint8_t>& Data() const { return m_data; }
private:
    friend class CRenderSystem;
    std::vector<uint8_t> m_data;
    int m_stride = 0;
    int m_declaration = -1;
    uint32_t m_fvf = 0;
    uint32_t m_handle = 0;
    bool m_dirty = true;
    IRenderDevice* m_device = nullptr;
};

class CVertexBufferManager {
public:
    void SetSaveDirectory(const std::wstring& folder) { m_saveDir = folder; }
    const std::wstring& GetSaveDirectory() const { return m_saveDir; }
private:
    std::wstring m_saveDir;
};
using CTextureManager = CVertexBufferManager;

// A named render setting: blend, depth, texture-stage combination.
struct SRenderSeting {
    std::wstring name;
    bool alphaBlend = false;
    int srcBlend = 5, destBlend = 6;    // D3DBLEND numbers: 5 SRCALPHA, 6 INVSRCALPHA, 2 ONE
    bool zEnable = false;
    bool zWrite = false;
    bool alphaTest = false;
    int alphaRef = 0;
    int colorOp = 4;                    // D3DTOP: 2 SELECTARG1 (texture), 4 MODULATE
    bool cullNone = true;
};

// A named vertex declaration ("XYZDiffuseTex1": xyz, ARGB diffuse, uv = 24 bytes).
struct SDeclaration {
    std::wstring name;
    int stride = 0;
    bool hasDiffuse = false;
    int texCoords = 0;
    bool hasNormal = false;
    bool hasPointSize = false;
};

class CRenderSetingsManager {
public:
    // Our settings file (docs/formats.md). < 0 when it cannot be read.
    int LoadSetingsFromXml(const std::wstring& file, int flag);
    int GetRenderSetingID(const std::wstring& name) const;  // -1 when missing
    int GetDeclarationID(const std::wstring& name) const;   // -1 when missing
    const SRenderSeting* GetSeting(int id) const;
    const SDeclaration* GetDeclaration(int id) const;
private:
    std::vector<SRenderSeting> m_setings;
    std::vector<SDeclaration> m_declarations;
};

class CRenderSystem {
public:
    explicit CRenderSystem(std::unique_ptr<IRenderDevice> device);
    ~CRenderSystem();

    // Device and mode.
    int FindMode(SFindModeParams& params, std::vector<SDisplayModeI>& out);
    int Init(HWND window, SDevInitParams& params);
    int ReleaseAndSave();
    int ReInit(HWND window, SDevInitParams& params);
    int ReWide(SDevInitParams& params);
    bool IsWideMode() const;
    float GetWideKoef() const;
    bool GetTempWideRegim() const;
    int TestCooperativeLevel();
    int Clear();
    int Begin();
    int End();          // presents the frame
    void Release();
    void UpdateSizeDesktop();
    int GetScreenWidth() const;
    int GetScreenHeight() const;
    void Set2DOrthoInfo(int w, int h);
    void AddLogInfoForBuffers();
    void AddInfoBuffer(int usage, uint32_t fvf, int pool, int bytes);
    CVertexBufferManager* GetVertexBufferManager() { return &m_vbManager; }
    CTextureManager* GetTextureManager() { return &m_texManager; }
    bool SaveScreenshot(const std::wstring& pngPath);

    // State.
    void SetZEnable(bool on);
    bool GetZEnable() const;
    void SetTransform(int kind, const qelmath::Mat4& m);
    const qelmath::Mat4& GetTransform(int kind) const;
    void SetRenderState(int state, uint32_t value);
    uint32_t GetRenderState(int state) const;
    void SetTextureStageState(int stage, int type, uint32_t value);
    void SetTransform2DWorld2D(const qelmath::Mat4& m, int flag);
    void Begin2D();
    void End2D();

    // Settings and declarations by name.
    CRenderSetingsManager* GetRenderSetingsManager() { return &m_setings; }
    int GetRenderSetingID(const std::wstring& name) const { return m_setings.GetRenderSetingID(name); }
    int GetDeclarationID(const std::wstring& name) const { return m_setings.GetDeclarationID(name); }
    void BindRenderSeting(int id, int a = 1, int b = 0);
    void BindDeclaration(int id);
    void BindFVF(uint32_t fvf);

    // Textures: resolved through the file system's texture paths.
    int LoadTexture(const std::wstring& name, CTexture*& tex, int flags = 1, int b = 0);
    int LoadTextureReal(const std::wstring& name, CTexture*& tex);
    void GetTextureRealSize(const CTexture* tex, int& w, int& h) const;
    CTexture* CreateTextureRGBA(const std::wstring& name, int w, int h, const uint32_t* pixels);
    void AddRefTexture(CTexture* tex);
    void ReleaseTexture(CTexture*& tex);
    void BindTexture(int stage, CTexture* tex);

    // Vertex buffers and drawing.
    CVertexBuffer* CreateVertexBuffer(size_t bytes, int stride, int declarationOrFvf);
    void ReleaseVertexBuffer(CVertexBuffer*& vb);
    void SetVertexBuffer(CVertexBuffer* vb, int stride);
    int DrawPrimitive(int type, int startVertex, int primitiveCount);
    int DrawPrimitiveUP(int type, int primitiveCount, const void* vertices, int stride);

    // Fonts.
    int AddResourceFontEffect(const std::wstring& fontName, const std::wstring& fileFont,
                              const std::wstring& fileEffect, const std::wstring& fileMetrik);
    int AddResourceFontEffect(const std::wstring& fileFont, const std::wstring& fileEffect,
                              const std::wstring& fileMetrik);
    int AddResourceFont(const std::wstring& fontName, const std::wstring& fileFont, const std::wstring& fileMetrik);
    int AddResourceFont(const std::wstring& fileFont, const std::wstring& fileMetrik);
    int CreateFontW(CFont& font, const std::wstring& name, int height, int bold, int dynamic,
                    int resource, unsigned maxChar);
    // rect = {left, top, right, bottom, width, height, scaleX, scaleY} in pixels of the 2D world.
    int DrawTextW(CFont& font, const float rect[8], const std::wstring& text, int a,
                  DWORD_COLOR color, int format, DWORD_COLOR shadowColor, int b);
    // Extent of the text in pixels at the font's scale.
    qelmath::Vec2 MeasureText(CFont& font, const std::wstring& text) const;

    IRenderDevice* GetDevice() { return m_device.get(); }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::unique_ptr<IRenderDevice> m_device;
    CRenderSetingsManager m_setings;
    CVertexBufferManager m_vbManager;
    CTextureManager m_texManager;
};

} // namespace qelcore
