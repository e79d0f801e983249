// SPDX-License-Identifier: GPL-3.0-or-later
// CRenderSystem: Direct3D-numbered state, settings binding and drawing.
#include <algorithm>
#include <cmath>
#include <cstring>
#include "qelcore/ClearDraw.h"
#include "qelcore/D3DStateTable.h"
#include "qelcore/DrawFootprint.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"

namespace qelcore {

namespace {
// Keeps Direct3D-numbered render states, texture-stage states, transforms and the vertex layout in
// plain arrays, and only turns them into an SPipelineState and SDrawCall when a draw is made.
// Setters check codes and log unknown ones once; DrawPrimitive and DrawPrimitiveUP both go through
// FreshCall and BuildDraw, which snapshots CurrentState, then bind streams and send the call to
// the device. The layout comes from BindDeclaration or BindFVF, or for DrawPrimitive alone from
// stream 0's buffer FVF. RecordDraw adds each submitted draw to the frame record, and these two
// constants are the alpha-compare codes the state array holds.
constexpr int kAlphaFuncGreater = 5, kAlphaFuncAlways = 8;

// Examples: 1.5 gives 1, -0.2 gives 0.
float Clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }  // NaN -> 0

// Float-valued states such as RS_POINTSIZE are stored as their raw bits in the uint32_t array, so
// they are copied bit for bit rather than converted.
float FloatBits(uint32_t v) { float f; std::memcpy(&f, &v, 4); return f; }
uint32_t BitsOf(float f) { uint32_t v; std::memcpy(&v, &f, 4); return v; }

// Viewport pixels (origin top-left, y down) to clip space.
qelmath::Mat4 PixelOrtho(int w, int h) {
    // With w 800 and h 600, pixel x 0 maps to -1 and 800 to 1, pixel y 0 to 1 and 600 to -1,
    // flipping y so it grows downward.
    qelmath::Mat4 m;
    m.m[0][0] = 2.0f / static_cast<float>(w);
    m.m[1][1] = -2.0f / static_cast<float>(h);
    m.m[3][0] = -1.0f;
    m.m[3][1] = 1.0f;
    return m;
}
} // namespace

void CRenderSystem::ResetStates() {
    // Everything is zeroed first, so any state not named below starts at 0.
    std::fill(std::begin(m_renderStates), std::end(m_renderStates), 0u);
    for (auto& stage : m_stageStates) std::fill(std::begin(stage), std::end(stage), 0u);
    // The Direct3D defaults.
    m_renderStates[RS_ZENABLE] = 1;
    m_renderStates[RS_ZWRITEENABLE] = 1;
    m_renderStates[RS_SRCBLEND] = BLEND_ONE;
    m_renderStates[RS_DESTBLEND] = BLEND_ZERO;
    m_renderStates[RS_CULLMODE] = 3;
    m_renderStates[RS_ZFUNC] = 4;
    m_renderStates[RS_ALPHAFUNC] = kAlphaFuncAlways;
    m_renderStates[RS_LIGHTING] = 1;
    m_renderStates[RS_POINTSIZE] = BitsOf(1.0f);
    m_stageStates[0][TSS_COLOROP] = TOP_MODULATE;
    m_stageStates[0][TSS_ALPHAOP] = TOP_SELECTARG1;
    // Only stage 0 draws by default; stages 1 to 7 are disabled.
    for (int s = 1; s < 8; ++s) m_stageStates[s][TSS_COLOROP] = TOP_DISABLE;
}

void CRenderSystem::SetZEnable(bool on) { m_renderStates[RS_ZENABLE] = on ? 1u : 0u; }
bool CRenderSystem::GetZEnable() const { return m_renderStates[RS_ZENABLE] != 0; }

void CRenderSystem::SetTransform(int kind, const qelmath::Mat4& m) {
    // World transforms take four slots and texture transforms eight; any other kind is logged and
    // dropped, and GetTransform then returns identity for it.
    bool known = kind == TS_VIEW || kind == TS_PROJECTION || (kind >= TS_TEXTURE0 && kind < TS_TEXTURE0 + 8) ||
                 (kind >= TS_WORLD && kind < TS_WORLD + 4);
    if (!known) { LogUnknownCodeOnce(L"Transform", kind); return; }
    m_transforms[kind] = m;
}

const qelmath::Mat4& CRenderSystem::GetTransform(int kind) const {
    // Kinds never set read as identity; the static keeps the returned reference valid after the
    // call.
    static const qelmath::Mat4 identity;
    auto it = m_transforms.find(kind);
    return it == m_transforms.end() ? identity : it->second;
}

void CRenderSystem::SetRenderState(int state, uint32_t value) {
    if (state < 0 || state >= kRenderStateCount) { LogUnknownCodeOnce(L"Render state", state); return; }
    // A code inside the array but not known is still stored, so GetRenderState gives it back.
    if (!IsKnownRenderState(state)) LogUnknownCodeOnce(L"Render state", state);
    m_renderStates[state] = value;
}

uint32_t CRenderSystem::GetRenderState(int state) const {
    return state >= 0 && state < kRenderStateCount ? m_renderStates[state] : 0u;
}

void CRenderSystem::SetTextureStageState(int stage, int type, uint32_t value) {
    // The type code is what gets logged even when it is the stage that is out of range.
    if (stage < 0 || stage >= 8 || type < 0 || type >= kTextureStageStateCount) {
        LogUnknownCodeOnce(L"Texture stage state", type);
        return;
    }
    if (!IsKnownTextureStageState(type)) LogUnknownCodeOnce(L"Texture stage state", type);
    m_stageStates[stage][type] = value;
}

uint32_t CRenderSystem::GetTextureStageState(int stage, int type) const {
    if (stage < 0 || stage >= 8 || type < 0 || type >= kTextureStageStateCount) return 0;
    return m_stageStates[stage][type];
}

// Used only while Begin2D is in effect, when CurrentState multiplies it by the pixel projection;
// the int is ignored.
void CRenderSystem::SetTransform2DWorld2D(const qelmath::Mat4& m, int) { m_world2D = m; }
void CRenderSystem::Begin2D() { m_in2D = true; }
void CRenderSystem::End2D() { m_in2D = false; }

// An unknown id leaves every state untouched; a known one overwrites blending, alpha test, cull,
// point sprites and stage 0's colour op, but depth states only when setsZ is set, so otherwise the
// earlier depth settings stay.
void CRenderSystem::BindRenderSeting(int id, int, int) {
    const SRenderSeting* s = m_setings.GetSeting(id);
    if (!s) { LogUnknownCodeOnce(L"Render seting id", id); return; }
    m_renderStates[RS_ALPHABLENDENABLE] = s->alphaBlend;
    m_renderStates[RS_SRCBLEND] = static_cast<uint32_t>(s->srcBlend);
    m_renderStates[RS_DESTBLEND] = static_cast<uint32_t>(s->destBlend);
    if (s->setsZ) {
        m_renderStates[RS_ZENABLE] = s->zEnable;
        m_renderStates[RS_ZWRITEENABLE] = s->zWrite;
    }
    m_renderStates[RS_ALPHATESTENABLE] = s->alphaTest;
    m_renderStates[RS_ALPHAREF] = static_cast<uint32_t>(s->alphaRef);
    // The compare function follows the alpha-test flag, so CurrentState's alpha test is on exactly
    // when the seting asks for one.
    m_renderStates[RS_ALPHAFUNC] = s->alphaTest ? kAlphaFuncGreater : kAlphaFuncAlways;
    m_renderStates[RS_CULLMODE] = s->cullNone ? 1u : 3u;
    m_renderStates[RS_POINTSPRITEENABLE] = s->pointSprite;
    m_stageStates[0][TSS_COLOROP] = static_cast<uint32_t>(s->colorOp);
}

void CRenderSystem::BindDeclaration(int id) {
    const SDeclaration* d = m_setings.GetDeclaration(id);
    // A bad id also clears the layout, so later draws fall back to a buffer's FVF or fail rather
    // than use a stale layout.
    if (!d) { LogUnknownCodeOnce(L"Declaration id", id); m_layoutSet = false; return; }
    m_layout = d->elements;
    std::copy(std::begin(d->streamStrides), std::end(d->streamStrides), m_layoutStrides);
    m_layoutSet = true;
}

void CRenderSystem::BindFVF(uint32_t fvf) {
    int stride = 0;
    // An FVF describes stream 0 only; on success every other stream's stride is zeroed, and on
    // failure the strides are left as they were.
    m_layoutSet = LayoutFromFvf(fvf, m_layout, stride);
    if (!m_layoutSet) { LogUnknownCodeOnce(L"Vertex format", static_cast<long>(fvf)); return; }
    std::fill(std::begin(m_layoutStrides), std::end(m_layoutStrides), 0);
    m_layoutStrides[0] = stride;
}

SPipelineState CRenderSystem::CurrentState() const {
    SPipelineState st;
    const uint32_t* rs = m_renderStates;
    st.alphaBlend = rs[RS_ALPHABLENDENABLE] != 0;
    // An unknown blend code falls back to One for the source and Zero for the destination, which
    // draws opaque.
    if (!BlendFromD3D(static_cast<int>(rs[RS_SRCBLEND]), st.srcBlend)) {
        LogUnknownCodeOnce(L"Blend", static_cast<long>(rs[RS_SRCBLEND]));
        st.srcBlend = EBlendFactor::One;
    }
    if (!BlendFromD3D(static_cast<int>(rs[RS_DESTBLEND]), st.destBlend)) {
        LogUnknownCodeOnce(L"Blend", static_cast<long>(rs[RS_DESTBLEND]));
        st.destBlend = EBlendFactor::Zero;
    }
    st.depthTest = rs[RS_ZENABLE] != 0;
    // Depth writes count only with the depth test on.
    st.depthWrite = st.depthTest && rs[RS_ZWRITEENABLE] != 0;
    // An alpha test whose function is Always passes every pixel, so it is treated as off.
    st.alphaTest = rs[RS_ALPHATESTENABLE] != 0 && rs[RS_ALPHAFUNC] != kAlphaFuncAlways;
    // Only the low byte counts: a reference of 128 gives 128/255, about 0.502.
    st.alphaRef = static_cast<float>(rs[RS_ALPHAREF] & 0xFF) / 255.0f;
    st.texOp = TexOpFromD3D(static_cast<int>(m_stageStates[0][TSS_COLOROP]));
    st.texture = m_boundTexture;
    st.pointSprite = rs[RS_POINTSPRITEENABLE] != 0;
    float ps = FloatBits(rs[RS_POINTSIZE]);
    // A zero, negative, infinite or NaN point size becomes 1.
    st.pointSize = std::isfinite(ps) && ps > 0.0f ? ps : 1.0f;

    // The 3D order world, view, projection is left to right, as in Direct3D's row-vector
    // convention.
    qelmath::Mat4 mvp = m_in2D ? m_world2D * PixelOrtho(m_viewW, m_viewH)
                               : GetTransform(TS_WORLD) * GetTransform(TS_VIEW) * GetTransform(TS_PROJECTION);
    std::memcpy(st.mvp, mvp.m, sizeof st.mvp);

    // Direct3D's 2-coordinate texture transform keeps the offset in the third row.
    uint32_t flags = m_stageStates[0][TSS_TEXTURETRANSFORMFLAGS] & 0xFF;
    // Only the 2-coordinate form is supported: its 2x2 part plus the offset row are copied; other
    // non-disabled flags are logged and add no texture matrix here.
    if (flags == TTFF_COUNT2) {
        const qelmath::Mat4& t = GetTransform(TS_TEXTURE0);
        float tm[6] = {t.m[0][0], t.m[0][1], t.m[1][0], t.m[1][1], t.m[2][0], t.m[2][1]};
        std::copy(std::begin(tm), std::end(tm), st.texMatrix);
    } else if (flags != TTFF_DISABLE) {
        LogUnknownCodeOnce(L"Texture transform flags", static_cast<long>(flags));
    }
    // Each tint channel is clamped into 0..1 before it reaches the device.
    for (int i = 0; i < 4; ++i) st.tint[i] = Clamp01(m_tint[i]);
    return st;
}

// The single member m_call is reused, and vector clear keeps capacity, so a draw normally
// allocates nothing; only one call is built at a time.
SDrawCall& CRenderSystem::FreshCall() {
    SDrawCall& c = m_call;
    c.primitive = EPrimitiveKind::Triangles;
    c.firstVertex = 0;
    c.vertexCount = 0;
    c.layout.clear();
    for (auto& s : c.streams) s = {};
    c.state = {};
    return c;
}

bool CRenderSystem::BuildDraw(int type, int primitiveCount, SDrawCall& call) {
    call.firstVertex = 0;
    call.layout.clear();
    for (SStreamSource& stream : call.streams) stream = {};
    bool known = false;
    call.primitive = PrimitiveFromD3D(type, known);
    if (!known) { LogUnknownCodeOnce(L"Primitive type", type); return false; }
    // The vertex count follows the primitive kind and count; a count of zero or below rejects the
    // draw.
    call.vertexCount = VertexCountFor(call.primitive, primitiveCount);
    if (call.vertexCount <= 0) return false;
    call.state = CurrentState();
    return true;
}

void CRenderSystem::UnbindVertexBuffer(const CVertexBuffer* vb) {
    // Every stream bound to vb is cleared, so a buffer being freed can't be read by a later draw.
    for (auto& s : m_streams)
        if (s.vb == vb) s = {};
}

void CRenderSystem::SetVertexBuffer(int stream, CVertexBuffer* vb, int offset) {
    if (stream < 0 || stream >= kMaxStreams) { LogUnknownCodeOnce(L"Vertex stream", stream); return; }
    // A negative offset becomes 0; the third member, stride 0, leaves the stride to the buffer or
    // the layout at draw time.
    m_streams[stream] = {vb, offset < 0 ? 0 : offset, 0};
}

int CRenderSystem::DrawPrimitive(int type, int startVertex, int primitiveCount) {
    if (!m_initialized || startVertex < 0) return -1;
    SDrawCall& call = FreshCall();
    if (!BuildDraw(type, primitiveCount, call)) return -1;
    CVertexBuffer* vb0 = m_streams[0].vb;
    // Layout priority: a bound declaration or FVF first, then the FVF stream 0's buffer was
    // created with.
    if (m_layoutSet) {
        call.layout.assign(m_layout.begin(), m_layout.end());
    } else if (vb0 && vb0->m_fvf != 0) {
        int stride = 0;
        if (!LayoutFromFvf(vb0->m_fvf, call.layout, stride)) { LogUnknownCodeOnce(L"Vertex format", vb0->m_fvf); return -1; }
    } else {
        LogError(L"DrawPrimitive without a vertex layout.");
        return -1;
    }
    // Only streams some layout element reads are checked and bound; the others stay empty.
    bool used[kMaxStreams] = {};
    for (const auto& el : call.layout) used[el.stream] = true;
    for (int s = 0; s < kMaxStreams; ++s) {
        if (!used[s]) continue;
        const SStreamBinding& b = m_streams[s];
        if (!b.vb || !b.vb->IsValid() || b.vb->IsLocked()) {
            LogError(L"DrawPrimitive: stream " + std::to_wstring(s) + L" has no usable buffer.");
            return -1;
        }
        // Stride priority: the binding's, then the buffer's, then the layout's stride for that
        // stream.
        int stride = b.stride > 0 ? b.stride : b.vb->m_stride > 0 ? b.vb->m_stride : m_layoutStrides[s];
        // With offset 0, startVertex 10, 6 vertices and stride 24, the buffer must hold 0 + 16 *
        // 24 = 384 bytes.
        size_t need = static_cast<size_t>(b.offset) + static_cast<size_t>(startVertex + call.vertexCount) * stride;
        if (stride <= 0 || need > b.vb->GetSize()) {
            LogError(L"DrawPrimitive reads past the end of its vertex buffer.");
            return -1;
        }
        call.streams[s] = {b.vb->m_handle, b.vb->m_data.data(), b.vb->GetSize(), stride, b.offset};
    }
    call.firstVertex = startVertex;
    // The draw is recorded even when the device reports failure.
    const bool drawn = m_device->Draw(call);
    RecordDraw(call);
    return drawn ? 0 : -1;
}

int CRenderSystem::DrawPrimitiveUP(int type, int primitiveCount, const void* vertices, int stride) {
    if (!m_initialized || !vertices || stride <= 0) return -1;
    SDrawCall& call = FreshCall();
    if (!BuildDraw(type, primitiveCount, call)) return -1;
    // Unlike DrawPrimitive there is no buffer FVF to fall back on, so an explicit layout is
    // required.
    if (!m_layoutSet) {
        LogError(L"DrawPrimitiveUP without a vertex layout.");
        return -1;
    }
    for (const auto& el : m_layout)
        if (el.stream != 0 || el.offset + VertexUsageBytes(el.usage) > stride) {
            LogError(L"DrawPrimitiveUP: the layout does not fit one stream of that stride.");
            return -1;
        }
    call.layout.assign(m_layout.begin(), m_layout.end());
    // Handle 0 marks caller memory; the pointer is passed as is, so the caller's array must hold
    // vertexCount * stride bytes.
    call.streams[0] = {0, vertices, static_cast<size_t>(call.vertexCount) * stride, stride, 0};
    const bool drawn = m_device->Draw(call);
    RecordDraw(call);
    return drawn ? 0 : -1;
}

// The frame record counts every draw the game makes, and the pixels of those the device draws
// (where it drew a part, that part's).
void CRenderSystem::RecordDraw(const SDrawCall& call) {
    // Every draw counts, split by alpha blending; coverage is added only while the frame record is
    // open and the draw can change the picture.
    m_frameTimes.CountDraw(call.state.alphaBlend);
    if (!m_frameTimes.IsOpen() || LeavesThePictureAlone(call)) return;
    // A negative result means the device did not report what it drew, so coverage is estimated
    // from the call against the viewport.
    const double cut = m_device->LastDrawCutPixels();
    m_frameTimes.CountCover(cut >= 0 ? cut : CoveredPixels(call, m_viewW, m_viewH),
                            static_cast<double>(m_viewW) * static_cast<double>(m_viewH));
}

} // namespace qelcore
