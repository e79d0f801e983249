// SPDX-License-Identifier: GPL-3.0-or-later
// One vertex of the "XYZDiffuseTex1" layout, as the render tests write and read it.
#pragma once

#include <cstdint>

struct STexturedVertex { float x, y, z; uint32_t color; float u, v; };
static_assert(sizeof(STexturedVertex) == 24);
