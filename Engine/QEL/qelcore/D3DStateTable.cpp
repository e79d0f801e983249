// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/D3DStateTable.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>
#include "qelcore/Log.h"

namespace qelcore {

// Size in bytes of one element of each usage; LayoutFromFvf adds these to build offsets and the
// stride.
int VertexUsageBytes(EVertexUsage usage) {
    switch (usage) {
    case EVertexUsage::Position: return 12;
    case EVertexUsage::Normal: return 12;
    case EVertexUsage::PointSize: return 4;
    case EVertexUsage::Diffuse: return 4;
    case EVertexUsage::TexCoord: return 8;
    }
    return 0;
}

bool BlendFromD3D(int b, EBlendFactor& out) {
    static const EBlendFactor table[] = {
        EBlendFactor::Zero, EBlendFactor::One, EBlendFactor::SrcColor, EBlendFactor::InvSrcColor,
        EBlendFactor::SrcAlpha, EBlendFactor::InvSrcAlpha, EBlendFactor::DestAlpha,
        EBlendFactor::InvDestAlpha, EBlendFactor::DestColor, EBlendFactor::InvDestColor};
    // On a code outside the range, `out` is left unchanged. The table is indexed from b - 1.
    if (b < BLEND_ZERO || b > BLEND_INVDESTCOLOR) return false;
    out = table[b - 1];
    return true;
}

// TOP_DISABLE behaves like selecting the vertex colour; any op not listed falls back to Modulate.
ETexOp TexOpFromD3D(int op) {
    switch (op) {
    case TOP_SELECTARG1: return ETexOp::SelectTexture;
    case TOP_DISABLE:
    case TOP_SELECTARG2: return ETexOp::SelectDiffuse;
    case TOP_ADD: return ETexOp::Add;
    default: return ETexOp::Modulate;
    }
}

// An unknown kind still yields Triangles, but `known` is set false so the caller can tell.
EPrimitiveKind PrimitiveFromD3D(int t, bool& known) {
    known = true;
    switch (t) {
    case 1: return EPrimitiveKind::Points;
    case 2: return EPrimitiveKind::Lines;
    case 3: return EPrimitiveKind::LineStrip;
    case 4: return EPrimitiveKind::Triangles;
    case 5: return EPrimitiveKind::TriangleStrip;
    case 6: return EPrimitiveKind::TriangleFan;
    default: known = false; return EPrimitiveKind::Triangles;
    }
}

// Example: 10 triangles need 30 vertices as a list but 12 as a strip or fan; a count of 0 or less
// gives 0.
int VertexCountFor(EPrimitiveKind kind, int n) {
    if (n <= 0) return 0;
    switch (kind) {
    case EPrimitiveKind::Points: return n;
    case EPrimitiveKind::Lines: return n * 2;
    case EPrimitiveKind::LineStrip: return n + 1;
    case EPrimitiveKind::Triangles: return n * 3;
    case EPrimitiveKind::TriangleStrip:
    case EPrimitiveKind::TriangleFan: return n + 2;
    }
    return 0;
}

// Offsets grow in a fixed order. XYZ, diffuse and one texture set give position at 0, diffuse at
// 12, texcoord at 16, stride 24; adding specular shifts the texcoord to 20 and makes the stride
// 28.
bool LayoutFromFvf(uint32_t fvf, std::vector<SVertexElement>& layout, int& stride) {
    layout.clear();
    stride = 0;
    const uint32_t known = FVF_XYZ | FVF_NORMAL | FVF_PSIZE | FVF_DIFFUSE | FVF_SPECULAR | FVF_TEXCOUNT_MASK;
    // Position kinds other than plain XYZ (XYZRHW, blend weights) share bits 1..3.
    const uint32_t positionBits = fvf & 0x00E;
    // Unknown bits or a non-XYZ position mark failure; the layout is still walked but cleared at
    // the end, so a false result always comes with an empty layout and a zero stride.
    bool ok = (fvf & ~known) == 0 && (positionBits == 0 || positionBits == FVF_XYZ);
    auto add = [&](EVertexUsage u) { layout.push_back({0, stride, u}); stride += VertexUsageBytes(u); };
    if (positionBits == FVF_XYZ) add(EVertexUsage::Position);
    if (fvf & FVF_NORMAL) add(EVertexUsage::Normal);
    if (fvf & FVF_PSIZE) add(EVertexUsage::PointSize);
    if (fvf & FVF_DIFFUSE) add(EVertexUsage::Diffuse);
    if (fvf & FVF_SPECULAR) stride += 4;  // present in memory, not drawn
    int texCount = static_cast<int>((fvf & FVF_TEXCOUNT_MASK) >> FVF_TEXCOUNT_SHIFT);
    // More than 8 texture sets is rejected, though the loop stays capped at 8.
    if (texCount > 8) ok = false;
    for (int i = 0; i < texCount && i < 8; ++i) {
        if (i == 0) add(EVertexUsage::TexCoord);
        else stride += 8;  // further coordinate sets: only the first is sampled
    }
    if (!ok) { layout.clear(); stride = 0; }
    return ok;
}

std::array<uint8_t, 4> D3DColorToRGBA(uint32_t c) {
    // The packed word holds alpha in the top byte, then red, green, blue; the result reorders it
    // as R, G, B, A bytes.
    return {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c),
            static_cast<uint8_t>(c >> 24)};
}

// Each (what, code) pair warns only once per run; the lock is released before logging.
void LogUnknownCodeOnce(const wchar_t* what, long code) {
    static std::mutex mutex;
    static std::set<std::pair<std::wstring, long>> seen;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!seen.emplace(what, code).second) return;
    }
    LogWarning(std::wstring(what) + L" " + std::to_wstring(code) + L" is not supported.");
}

// True only for the render states listed here.
bool IsKnownRenderState(int s) {
    switch (s) {
    case RS_ZENABLE: case RS_FILLMODE: case RS_SHADEMODE: case RS_ZWRITEENABLE: case RS_ALPHATESTENABLE:
    case RS_SRCBLEND: case RS_DESTBLEND: case RS_CULLMODE: case RS_ZFUNC: case RS_ALPHAREF:
    case RS_ALPHAFUNC: case RS_DITHERENABLE: case RS_ALPHABLENDENABLE: case RS_FOGENABLE:
    case RS_SPECULARENABLE: case RS_TEXTUREFACTOR: case RS_LIGHTING: case RS_AMBIENT: case RS_COLORVERTEX:
    case RS_NORMALIZENORMALS: case RS_POINTSIZE: case RS_POINTSIZE_MIN: case RS_POINTSPRITEENABLE:
    case RS_POINTSCALEENABLE: case RS_POINTSIZE_MAX:
        return true;
    default:
        return false;
    }
}

// True only for the texture stage states listed here.
bool IsKnownTextureStageState(int t) {
    switch (t) {
    case TSS_COLOROP: case TSS_COLORARG1: case TSS_COLORARG2: case TSS_ALPHAOP: case TSS_ALPHAARG1:
    case TSS_ALPHAARG2: case TSS_TEXCOORDINDEX: case TSS_TEXTURETRANSFORMFLAGS:
        return true;
    default:
        return false;
    }
}

} // namespace qelcore
