// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Direct3D 9 numbers the game passes through the render system, and their
// meaning for our devices. Every number is mapped here and nowhere else;
// a number we do not know is logged once and otherwise ignored.
#include <array>
#include <cstdint>
#include <vector>
#include "qelcore/RenderDevice.h"

namespace qelcore {

// Render states (D3DRENDERSTATETYPE).
enum ERenderStateD3D : int {
    RS_ZENABLE = 7, RS_FILLMODE = 8, RS_SHADEMODE = 9, RS_ZWRITEENABLE = 14, RS_ALPHATESTENABLE = 15,
    RS_SRCBLEND = 19, RS_DESTBLEND = 20, RS_CULLMODE = 22, RS_ZFUNC = 23, RS_ALPHAREF = 24,
    RS_ALPHAFUNC = 25, RS_DITHERENABLE = 26, RS_ALPHABLENDENABLE = 27, RS_FOGENABLE = 28,
    RS_SPECULARENABLE = 29, RS_TEXTUREFACTOR = 60, RS_LIGHTING = 137, RS_AMBIENT = 139,
    RS_COLORVERTEX = 141, RS_NORMALIZENORMALS = 143, RS_POINTSIZE = 154, RS_POINTSIZE_MIN = 155,
    RS_POINTSPRITEENABLE = 156, RS_POINTSCALEENABLE = 157, RS_POINTSIZE_MAX = 166,
};
constexpr int kRenderStateCount = 256;

// Blend factors (D3DBLEND).
enum EBlendD3D : int {
    BLEND_ZERO = 1, BLEND_ONE = 2, BLEND_SRCCOLOR = 3, BLEND_INVSRCCOLOR = 4, BLEND_SRCALPHA = 5,
    BLEND_INVSRCALPHA = 6, BLEND_DESTALPHA = 7, BLEND_INVDESTALPHA = 8, BLEND_DESTCOLOR = 9,
    BLEND_INVDESTCOLOR = 10,
};

// Texture-stage states (D3DTEXTURESTAGESTATETYPE) and the ops we honour.
enum ETextureStageD3D : int {
    TSS_COLOROP = 1, TSS_COLORARG1 = 2, TSS_COLORARG2 = 3, TSS_ALPHAOP = 4, TSS_ALPHAARG1 = 5,
    TSS_ALPHAARG2 = 6, TSS_TEXCOORDINDEX = 11, TSS_TEXTURETRANSFORMFLAGS = 24,
};
constexpr int kTextureStageStateCount = 33;
enum ETextureOpD3D : int { TOP_DISABLE = 1, TOP_SELECTARG1 = 2, TOP_SELECTARG2 = 3, TOP_MODULATE = 4, TOP_ADD = 7 };
enum ETextureTransformFlags : int { TTFF_DISABLE = 0, TTFF_COUNT2 = 2 };

// Flexible vertex format bits (D3DFVF).
enum EFvfBits : uint32_t {
    FVF_XYZ = 0x002, FVF_NORMAL = 0x010, FVF_PSIZE = 0x020, FVF_DIFFUSE = 0x040, FVF_SPECULAR = 0x080,
    FVF_TEXCOUNT_MASK = 0xF00, FVF_TEXCOUNT_SHIFT = 8,
};

// D3D blend number -> factor; false for a number outside 1..10.
bool BlendFromD3D(int d3dBlend, EBlendFactor& out);
// D3D texture op -> ours (DISABLE and SELECTARG2 take the vertex colour).
ETexOp TexOpFromD3D(int d3dOp);
EPrimitiveKind PrimitiveFromD3D(int d3dType, bool& known);
// Vertices a D3D primitive count needs.
int VertexCountFor(EPrimitiveKind kind, int primitiveCount);

// FVF -> layout on stream 0 and its stride. False (and an empty layout) for
// bits we cannot draw; the bits we know are still laid out.
bool LayoutFromFvf(uint32_t fvf, std::vector<SVertexElement>& layout, int& stride);

// D3DCOLOR 0xAARRGGBB -> bytes R, G, B, A.
std::array<uint8_t, 4> D3DColorToRGBA(uint32_t argb);

// Logs "<what> <code> is not supported." once per (what, code).
void LogUnknownCodeOnce(const wchar_t* what, long code);
// Whether a render state / stage state number has a meaning for our devices.
bool IsKnownRenderState(int state);
bool IsKnownTextureStageState(int type);

} // namespace qelcore
