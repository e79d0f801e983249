// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Baked animation data of one model: per frame its placement, alpha, texture
// offset and optionally every vertex position. The frame record has the
// on-disk layout of the binary key file (64 bytes, a 4-byte slot that held a
// pointer there); the vertex positions live beside it in memory.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "qelmath/Vec.h"

struct SMaxAnimFrameRecord {
    float position[3];
    float direction[3];
    float up[3];
    float scale[3];
    float alpha;
    uint32_t vertexSlot;   // meaningless on disk; never used as a pointer
    float u;
    float v;
};
static_assert(sizeof(SMaxAnimFrameRecord) == 64);
static_assert(offsetof(SMaxAnimFrameRecord, direction) == 12);
static_assert(offsetof(SMaxAnimFrameRecord, up) == 24);
static_assert(offsetof(SMaxAnimFrameRecord, scale) == 36);
static_assert(offsetof(SMaxAnimFrameRecord, alpha) == 48);
static_assert(offsetof(SMaxAnimFrameRecord, vertexSlot) == 52);
static_assert(offsetof(SMaxAnimFrameRecord, u) == 56);
static_assert(offsetof(SMaxAnimFrameRecord, v) == 60);

struct SMaxAnimFrame {
    SMaxAnimFrameRecord rec{};
    std::vector<qelmath::Vec3> vertices;   // empty: the frame moves no vertex

    qelmath::Vec3 Position() const { return {rec.position[0], rec.position[1], rec.position[2]}; }
    qelmath::Vec3 Direction() const { return {rec.direction[0], rec.direction[1], rec.direction[2]}; }
    qelmath::Vec3 Up() const { return {rec.up[0], rec.up[1], rec.up[2]}; }
    qelmath::Vec3 Scale() const { return {rec.scale[0], rec.scale[1], rec.scale[2]}; }
};

// One controller key: frame index and up to three values.
struct SMaxAnimKey {
    int frame = 0;
    float v[3] = {0, 0, 0};
};

// Far above any exported animation; a rate beyond it comes from a broken file.
constexpr int32_t kMaxAnimFrameRate = 1000;

struct SMaxAnimData {
    int32_t frameRate = 30;
    int32_t ticksPerFrame = 160;
    int32_t textureAnimated = 0;
    int32_t verticesPresent = 0;
    float length = 1.0f;
    std::vector<SMaxAnimFrame> frames;
    std::vector<SMaxAnimKey> scaleKeys, alphaKeys, uKeys, vKeys;

    int FrameCount() const { return static_cast<int>(frames.size()); }
};

// A fresh frame: no move, no turn, unit scale, opaque.
SMaxAnimFrame MakeRestFrame();
