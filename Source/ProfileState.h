// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game-state block of a user profile: texts, values and nested tables
// that the profile file carries unchanged from disk into memory and back.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BinaryStream.h"

// Every struct here defaults ==, which compares members in declaration order, so two states
// compare equal only when every text, value, map entry and list element matches.
struct SNamedCount {
    std::wstring text;
    uint32_t value = 0;
    bool operator==(const SNamedCount&) const = default;
};
using SCountMap = std::map<std::wstring, SNamedCount>;

// Each std::map here iterates by key in sorted order, not in insertion order.
struct SCountGroup {
    SCountMap counts;
    std::map<std::wstring, SCountMap> maps;
    bool operator==(const SCountGroup&) const = default;
};

// This is the outer level of three: each section holds loose counts plus named groups, and each
// group holds loose counts plus named count maps.
struct SCountSection {
    SCountMap counts;
    std::map<std::wstring, SCountGroup> groups;
    bool operator==(const SCountSection&) const = default;
};

// Two loose values and two tables of values keyed by text; a default-constructed entry holds zeros
// and empty maps.
struct SStateCounters {
    uint32_t first = 0;
    uint32_t second = 0;
    std::map<std::wstring, uint32_t> mapA;
    std::map<std::wstring, uint32_t> mapB;
    bool operator==(const SStateCounters&) const = default;
};

struct SStateLink {
    std::wstring from;
    uint32_t value = 0;
    std::wstring to;
    bool operator==(const SStateLink&) const = default;
};

// The values list can have any length, so equality also requires the same length and order.
struct SStateSeries {
    std::wstring name;
    uint32_t a = 0;
    uint32_t b = 0;
    std::vector<uint32_t> values;
    std::wstring tail;
    bool operator==(const SStateSeries&) const = default;
};

// A default-constructed state has empty texts, zero numbers and empty tables throughout.
struct SProfileState {
    std::wstring title;
    std::wstring subtitle;
    uint32_t stateValue = 0;
    float stateScale = 0.0f;
    SCountSection sections;
    std::map<std::wstring, SStateCounters> counters;
    std::map<std::wstring, std::vector<SStateLink>> linkLists;
    std::map<std::wstring, std::vector<SStateSeries>> seriesLists;
    uint32_t stateCount = 0;

    // Save is const, so writing a state never changes it; the result can be compared by == with a
    // state loaded back from the same bytes.
    bool Save(CBinaryWriter& out) const;
    bool Load(CBinaryReader& in);
    bool operator==(const SProfileState&) const = default;
};

// Bytes of an all-empty state block.
constexpr size_t kEmptyProfileStateBytes = 232;
