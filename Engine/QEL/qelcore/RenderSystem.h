// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The render system the game draws through. Direct3D 9 numbers (transform
// kinds, render states, primitive types, vertex formats) pass through its
// calls as the game code gives them; D3DStateTable maps them. The drawing is
// done by a device backend: OpenGL 3.3 or the null device of the headless
// mode, which records its calls for tests.
//
// Interface space: the 1024 x 768 picture fills the largest 4:3 rectangle
// centred in the window (the viewport; bars around it), or the whole window
// in wide mode. GetScreenWidth/Height give that viewport in pixels.
// Between Begin2D and End2D vertices are viewport pixels (origin top-left,
// y down) taken through the 2D world transform; otherwise through world x
// view x projection.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "qelcore/DrawnControls.h"
#include "qelcore/FrameTimeLog.h"
#include "qelcore/Font.h"
#include "qelcore/RenderDevice.h"
#include "qelcore/RenderSetingsManager.h"
#include "qelcore/Texture.h"
#include "qelcore/Types.h"
#include "qelcore/VertexBuffer.h"
#include "qelmath/Vec.h"

namespace qelfile { class CFileSystem; }

namespace qelcore {

class CFontResource;
struct SImageRGBA;

// Transform kinds as Direct3D numbers them.
enum ETransform : int { TS_VIEW = 2, TS_PROJECTION = 3, TS_TEXTURE0 = 16, TS_WORLD = 256 };
// Primitive types.
enum EPrimitive : int { PT_POINTLIST = 1, PT_LINELIST = 2, PT_LINESTRIP = 3, PT_TRIANGLELIST = 4,
                        PT_TRIANGLESTRIP = 5, PT_TRIANGLEFAN = 6 };
// DrawTextW format bits (ours).
enum ETextFormat : int { TF_LEFT = 0, TF_RIGHT = 1, TF_CENTER = 2, TF_VCENTER = 4, TF_BOTTOM = 8,
                         TF_WORDBREAK = 0x10 };
// DrawTextW passes (its last argument): the text, its outline effect, its shadow.
enum ETextPass : int { TP_TEXT = 1, TP_EFFECT = 2, TP_SHADOW = 4 };

class CRenderSystem {
public:
    explicit CRenderSystem(std::unique_ptr<IRenderDevice> device);
    ~CRenderSystem();
    CRenderSystem(const CRenderSystem&) = delete;
    CRenderSystem& operator=(const CRenderSystem&) = delete;

    // Textures, settings and fonts are resolved through it (may be null: paths as given).
    void SetFileSystem(qelfile::CFileSystem* fs);
    qelfile::CFileSystem* GetFileSystem() const { return m_fs; }

    // Device and mode. Every int result: < 0 is failure.
    int FindMode(SFindModeParams& params, std::vector<SDisplayModeI>& out);
    int Init(HWND window, SDevInitParams& params);
    int ReleaseAndSave();
    int ReInit(HWND window, SDevInitParams& params);
    int ReWide(SDevInitParams& params);
    bool IsWideMode() const { return m_wide; }
    float GetWideKoef() const;
    bool GetTempWideRegim() const;      // the window is wider than 4:3
    int TestCooperativeLevel();         // no lost device here: 0
    int Clear();
    int Begin();
    int End();                          // presents the frame
    void Release();
    bool IsInitialized() const { return m_initialized; }
    void UpdateSizeDesktop();
    int GetScreenWidth() const { return m_viewW; }
    int GetScreenHeight() const { return m_viewH; }
    int GetViewportX() const { return m_viewX; }
    int GetViewportY() const { return m_viewY; }
    // The reference size of the interface (1024 x 768) the scale factors divide by.
    void Set2DOrthoInfo(int w, int h);
    int Get2DOrthoWidth() const { return m_orthoW; }
    int Get2DOrthoHeight() const { return m_orthoH; }
    void AddLogInfoForBuffers();
    void AddInfoBuffer(int usage, uint32_t fvf, int pool, int bytes);  // a hint; nothing is reserved
    CVertexBufferManager* GetVertexBufferManager() { return &m_vbManager; }
    CTextureManager* GetTextureManager() { return &m_texManager; }
    bool SaveScreenshot(const std::wstring& pngPath);
    // Saves the frame presented next (as QEL_SCREENSHOT does); any number may wait.
    void RequestScreenshot(const std::wstring& pngPath) { m_shotRequests.push_back(pngPath); }
    // A screenshot waits for the next presented frame: a caller that may skip
    // frames (the loading screen) draws this one.
    bool ScreenshotPending() const { return !m_shotRequests.empty(); }
    // The controls drawn since Begin (between frames: the frame presented last).
    CDrawnControls& GetDrawnControls() { return m_drawn; }
    // Frames presented (End) since the render system was made.
    long GetFrameCount() const { return m_frames; }
    // The frame times of the run (QEL_FRAME_TIMES=<file>, opened at Init), written by FinishScreenshots.
    CFrameTimeLog& GetFrameTimes() { return m_frameTimes; }
    // At the end of a run: a warning for each screenshot asked for and not
    // saved (a QEL_SCREENSHOT frame never presented, a request still waiting,
    // a save that failed); forgets the requests. How many there were. Writes
    // the frame times when they are recorded (a failed write counts too).
    int FinishScreenshots();

    // State (Direct3D numbers).
    void SetZEnable(bool on);
    bool GetZEnable() const;
    void SetTransform(int kind, const qelmath::Mat4& m);
    const qelmath::Mat4& GetTransform(int kind) const;
    void SetRenderState(int state, uint32_t value);
    uint32_t GetRenderState(int state) const;
    void SetTextureStageState(int stage, int type, uint32_t value);
    uint32_t GetTextureStageState(int stage, int type) const;
    void SetTransform2DWorld2D(const qelmath::Mat4& m, int flag);
    const qelmath::Mat4& GetTransform2DWorld2D() const { return m_world2D; }
    void Begin2D();
    void End2D();
    bool Is2D() const { return m_in2D; }
    // Every draw is multiplied by this colour; objects draw with their alpha
    // here. Clamped to 0..1 when a draw takes it.
    void SetGlobalAlpha(float alpha) { m_tint[3] = alpha; }
    float GetGlobalAlpha() const { return m_tint[3]; }
    void SetMaterialEmpty() {}          // no lighting here: the material has no effect

    // Settings and declarations by name.
    CRenderSetingsManager* GetRenderSetingsManager() { return &m_setings; }
    int GetRenderSetingID(const std::wstring& name) const { return m_setings.GetRenderSetingID(name); }
    int GetDeclarationID(const std::wstring& name) const { return m_setings.GetDeclarationID(name); }
    // Applies the setting's states (later SetRenderState calls override them).
    void BindRenderSeting(int id, int a = 1, int b = 0);
    void BindDeclaration(int id);
    void BindFVF(uint32_t fvf);

    // Textures, resolved through the file system's texture paths; PNG, JPG, TGA.
    int LoadTexture(const std::wstring& name, CTexture& tex, int flags = 1, int b = 0);
    int LoadTextureReal(const std::wstring& name, CTexture& tex);
    // Pointer forms: a null pointer gets a new CTexture (free it with ReleaseTexture).
    int LoadTexture(const std::wstring& name, CTexture*& tex, int flags = 1, int b = 0);
    // Whether a texture of that name would be found: a probe for optional
    // pictures, without the warning a load of a missing one files.
    bool TextureExists(const std::wstring& name) const;
    void GetTextureRealSize(const CTexture& tex, int& w, int& h) const;
    // From RGBA8 pixels, top row first.
    int CreateTextureRGBA(const std::wstring& name, int w, int h, const uint8_t* rgba, CTexture& tex);
    void ReleaseTexture(CTexture*& tex);
    void BindTexture(int stage, const CTexture* tex);
    void BindTexture(int stage, const CTexture& tex) { BindTexture(stage, &tex); }
    int GetTextureLoadCount() const { return m_textureLoads; }
    // Textures a load only noted, how many of them were decoded later, and how
    // many of those by a draw between Begin and End (a frame that waited on it).
    int GetTexturesDeferred() const { return m_texturesDeferred; }
    int GetTexturesDecodedLate() const { return m_texturesDecodedLate; }
    int GetTexturesDecodedInFrame() const { return m_texturesDecodedInFrame; }
    // Decodes a deferred texture onto the device (CTexture::Load and the first
    // bind call it); false when its picture cannot be decoded.
    bool MakeResident(STextureOwner& owner);

    // Vertex buffers and drawing.
    int CreateVertexBuffer(size_t bytes, int stride, int usage, uint32_t fvf, int pool, CVertexBuffer& vb);
    CVertexBuffer* CreateVertexBuffer(size_t bytes, int stride, uint32_t fvf);  // owned by the caller
    void SetVertexBuffer(int stream, CVertexBuffer* vb, int offset);
    void UnbindVertexBuffer(const CVertexBuffer* vb);
    int DrawPrimitive(int type, int startVertex, int primitiveCount);
    int DrawPrimitiveUP(int type, int primitiveCount, const void* vertices, int stride);

    // Fonts (docs: font resources). Registration < 0 when a file is missing.
    int AddResourceFontEffect(const std::wstring& fontName, const std::wstring& fileFont,
                              const std::wstring& fileEffect, const std::wstring& fileMetrik);
    int AddResourceFontEffect(const std::wstring& fileFont, const std::wstring& fileEffect,
                              const std::wstring& fileMetrik);
    int AddResourceFont(const std::wstring& fontName, const std::wstring& fileFont, const std::wstring& fileMetrik);
    int AddResourceFont(const std::wstring& fileFont, const std::wstring& fileMetrik);
    bool HasFontResource(const std::wstring& name) const;
    int CreateFontW(CFont& font, const std::wstring& name, int height, int bold, int dynamic,
                    int resource, unsigned maxChar);
    // rect = {left, top, right, bottom, width, height, scaleX, scaleY} in 2D-world pixels.
    // first: characters to skip; format: ETextFormat bits; passes: ETextPass bits (0 = text only).
    int DrawTextW(CFont& font, const float rect[8], const std::wstring& text, int first,
                  DWORD_COLOR color, int format, DWORD_COLOR shadowColor, int passes);
    // Extent of the text in pixels at the font's scale and intervals.
    qelmath::Vec2 MeasureText(CFont& font, const std::wstring& text) const;

    IRenderDevice* GetDevice() { return m_device.get(); }

private:
    friend class CFont;
    void Layout();
    void SaveScreenshotLogged(const std::wstring& pngPath);
    void ResetStates();
    bool BuildDraw(int type, int primitiveCount, SDrawCall& call);
    // The one draw call record, emptied for the next draw; its layout keeps its storage.
    SDrawCall& FreshCall();
    void RecordDraw(const SDrawCall& call);
    SPipelineState CurrentState() const;
    int SubmitTextQuads(const CFont& font, const std::vector<float>& vertices, uint32_t texture,
                        int setingId);
    int LoadTextureInto(const std::wstring& name, CTexture& tex);
    static void Adopt(CTexture& tex, const std::wstring& name, const std::shared_ptr<STextureOwner>& owner);
    bool DecodeLogged(const std::wstring& name, const std::filesystem::path& path, SImageRGBA& image);
    std::shared_ptr<CFontResource> FindFontResource(const std::wstring& name, int height) const;
    int RegisterFont(const std::wstring& fontName, const std::wstring& fileFont,
                     const std::wstring& fileEffect, const std::wstring& fileMetrik);

    std::unique_ptr<IRenderDevice> m_device;
    DeviceLinkPtr m_link;
    qelfile::CFileSystem* m_fs = nullptr;
    CRenderSetingsManager m_setings;
    CVertexBufferManager m_vbManager;
    CTextureManager m_texManager;

    bool m_initialized = false;
    bool m_wide = false;
    bool m_wideRequested = false;
    int m_drawW = 1024, m_drawH = 768;
    int m_viewX = 0, m_viewY = 0, m_viewW = 1024, m_viewH = 768;
    int m_orthoW = 1024, m_orthoH = 768;
    long m_frames = 0;
    int m_failedShots = 0;
    long m_screenshotFrame = -1;
    std::wstring m_screenshotPath;
    std::vector<std::wstring> m_shotRequests;
    CDrawnControls m_drawn;
    CFrameTimeLog m_frameTimes;
    int m_textureLoads = 0;
    int m_texturesDeferred = 0, m_texturesDecodedLate = 0, m_texturesDecodedInFrame = 0;
    bool m_inFrame = false;

    std::map<int, qelmath::Mat4> m_transforms;
    qelmath::Mat4 m_world2D;
    bool m_in2D = false;
    uint32_t m_renderStates[256] = {};
    uint32_t m_stageStates[8][33] = {};
    float m_tint[4] = {1, 1, 1, 1};
    std::vector<SVertexElement> m_layout;
    std::vector<SVertexElement> m_savedLayout;
    SDrawCall m_call;   // SubmitTextQuads keeps the caller's layout here
    // Text drawing's working buffers, kept so that drawing the same texts again allocates nothing.
    std::vector<std::wstring_view> m_textLines;
    std::vector<float> m_textQuads, m_textPass;
    int m_layoutStrides[kMaxStreams] = {0, 0, 0, 0};
    bool m_layoutSet = false;
    uint32_t m_boundTexture = 0;
    struct SStreamBinding { CVertexBuffer* vb = nullptr; int offset = 0; int stride = 0; };
    SStreamBinding m_streams[kMaxStreams];
    std::map<std::wstring, std::weak_ptr<STextureOwner>> m_textureCache;
    std::vector<std::shared_ptr<CFontResource>> m_fonts;
};

} // namespace qelcore
