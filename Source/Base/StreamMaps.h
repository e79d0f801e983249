// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counted maps and lists in the binary streams: a u32 count, then the
// entries. Loading never trusts a count beyond what the rest of the data can
// hold (each entry has a known smallest size) and never reserves by it.
#include <map>
#include <string>
#include <vector>

#include "BinaryStream.h"

template <class V, class SaveValue>
bool SaveMap(CBinaryWriter& out, const std::map<std::wstring, V>& map, size_t keyBytes, SaveValue saveValue) {
    if (!out.U32(static_cast<uint32_t>(map.size()))) return false;
    for (const auto& [key, value] : map)
        if (!out.Text(key, keyBytes) || !saveValue(out, value)) return false;
    return true;
}

template <class V, class LoadValue>
bool LoadMap(CBinaryReader& in, std::map<std::wstring, V>& map, size_t keyBytes, size_t minValueBytes,
             LoadValue loadValue) {
    map.clear();
    uint32_t count = 0;
    if (!in.Count(count, keyBytes + minValueBytes)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        std::wstring key;
        V value{};
        if (!in.Text(key, keyBytes) || !loadValue(in, value)) return false;
        map[key] = std::move(value);
    }
    return true;
}

template <class V, class SaveValue>
bool SaveList(CBinaryWriter& out, const std::vector<V>& list, SaveValue saveValue) {
    if (!out.U32(static_cast<uint32_t>(list.size()))) return false;
    for (const V& value : list)
        if (!saveValue(out, value)) return false;
    return true;
}

template <class V, class LoadValue>
bool LoadList(CBinaryReader& in, std::vector<V>& list, size_t minValueBytes, LoadValue loadValue) {
    list.clear();
    uint32_t count = 0;
    if (!in.Count(count, minValueBytes)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        V value{};
        if (!loadValue(in, value)) return false;
        list.push_back(std::move(value));
    }
    return true;
}
