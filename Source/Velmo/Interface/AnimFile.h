// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The binary key file (".anim") that may sit beside an XAF file: a header,
// the 64-byte frame records, then optionally every frame's vertex positions.
// Little-endian. A file whose size differs from what its counts announce, or
// with a negative or absurd count, is refused whole.
#include <string>
#include <string_view>

#include "MaxAnimData.h"

class CAnimFile {
public:
    static constexpr size_t kHeaderBytes = 20;
    static constexpr int32_t kMaxFrames = 1 << 20;
    static constexpr int32_t kMaxVertices = 1 << 20;

    // "dir\name.xaf" + node -> "dir\name.node.anim" (the name's first dot starts the extension).
    static std::wstring BinaryName(const std::wstring& keyFile, const std::wstring& node);
    // Fills out from the file bytes; false (out untouched) for a short or inconsistent file.
    static bool Parse(std::string_view bytes, SMaxAnimData& out);
    // The byte form Parse reads (fixtures and tools write it the same way).
    static std::string Serialize(const SMaxAnimData& data);
};
