// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named-value stores: records with up to nine optional values, each marked
// present by its own bit, and stores of such stores grouped by key. Both are
// written to and read from byte streams in fixed-width layouts that profile
// files embed.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BinaryStream.h"

// The in-memory form of one named record. setMask says which values hold data, and a value whose
// bit is clear reads as absent even if its storage is nonzero.
struct SaveRecord {
    std::wstring name;
    uint32_t setMask = 0;
    // The five flags sit in bits 0 to 4 and the nibble in bits 28 to 31.
    uint32_t bits = 0;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    float vector[3] = {0.0f, 0.0f, 0.0f};
};

// Presence bits of setMask (not in the order of the flag storage bits).
enum : uint32_t {
    // Each presence bit stands for exactly one value. Clear relies on being given one of these
    // single bits.
    SAVE_FLAG1 = 0x1, SAVE_FLAG2 = 0x2, SAVE_VECTOR = 0x4, SAVE_FLAG3 = 0x8, SAVE_INT = 0x10,
    SAVE_NIBBLE = 0x20, SAVE_FLOAT = 0x40, SAVE_FLAG4 = 0x80, SAVE_FLAG5 = 0x100,
};

// On-disk record: 128 bytes.
struct SSaveRecordRaw {
    // 50 UTF-16 units take 100 bytes, followed by the four 4-byte values and 12 bytes of vector:
    // 100 + 16 + 12 = 128.
    char16_t name[50];
    uint32_t setMask;
    uint32_t bits;
    int32_t intValue;
    float floatValue;
    float vector[3];
};
// These checks pin the byte layout that Save and Load copy whole, so a changed field or padding
// stops the build instead of changing the stream.
static_assert(sizeof(SSaveRecordRaw) == 128);
static_assert(offsetof(SSaveRecordRaw, setMask) == 100 && offsetof(SSaveRecordRaw, vector) == 116);

using SaveName = const wchar_t*;   // may be null

// The getters return false and leave their output alone when the record or its presence bit is
// missing. The setters create the record when needed.
struct SBaseSaveInfo {
    // Find is virtual, and every name and altName lookup calls it through this. An override
    // therefore changes every setter, getter, clear and remove, but not SetRecord or GetRecord,
    // which compare the exact name themselves.
    virtual bool Find(SaveName name, SaveName altName, size_t& position, bool create);
    virtual bool Exists(SaveName name, SaveName altName);
    virtual bool SetRecord(const SaveRecord& record);
    virtual bool SetFlag1(SaveName name, SaveName altName, int value);
    virtual bool SetNibble(SaveName name, SaveName altName, int value);
    virtual bool SetFlag2(SaveName name, SaveName altName, int value);
    virtual bool SetFlag3(SaveName name, SaveName altName, int value);
    virtual bool SetFlag4(SaveName name, SaveName altName, int value);
    virtual bool SetFlag5(SaveName name, SaveName altName, int value);
    virtual bool SetInt(SaveName name, SaveName altName, int value);
    virtual bool SetFloat(SaveName name, SaveName altName, float value);
    virtual bool SetVector(SaveName name, SaveName altName, float x, float y, float z);
    virtual bool GetRecord(SaveRecord& record);
    virtual bool GetFlag1(SaveName name, SaveName altName, int& value);
    virtual bool GetNibble(SaveName name, SaveName altName, int& value);
    virtual bool GetFlag2(SaveName name, SaveName altName, int& value);
    virtual bool GetFlag3(SaveName name, SaveName altName, int& value);
    virtual bool GetFlag4(SaveName name, SaveName altName, int& value);
    virtual bool GetFlag5(SaveName name, SaveName altName, int& value);
    virtual bool GetInt(SaveName name, SaveName altName, int& value);
    virtual bool GetFloat(SaveName name, SaveName altName, float& value);
    virtual bool GetVector(SaveName name, SaveName altName, float* xyz);
    virtual bool RemoveRecord(SaveName name, SaveName altName);
    virtual void ClearFlag1(SaveName name, SaveName altName);
    virtual void ClearFlag2(SaveName name, SaveName altName);
    virtual void ClearFlag3(SaveName name, SaveName altName);
    virtual void ClearFlag4(SaveName name, SaveName altName);
    virtual void ClearFlag5(SaveName name, SaveName altName);
    virtual void ClearNibble(SaveName name, SaveName altName);
    virtual void ClearVector(SaveName name, SaveName altName);
    virtual void ClearInt(SaveName name, SaveName altName);
    virtual void ClearFloat(SaveName name, SaveName altName);
    virtual bool Save(CBinaryWriter& out) const;
    virtual bool Load(CBinaryReader& in);

    // The order here is the order of the stream and the first-match order used by Find.
    std::vector<SaveRecord> records;

private:
    // The shared bodies of the numbered flag methods take a presence bit and a storage bit,
    // because the two differ.
    bool SetFlag(SaveName name, SaveName altName, uint32_t present, uint32_t bit, int value);
    bool GetFlag(SaveName name, SaveName altName, uint32_t present, uint32_t bit, int& value);
    void Clear(SaveName name, SaveName altName, uint32_t present);
};

// Stores by key plus one unkeyed store. Every keyed operation first makes
// sure the key is in the map (GetEntry), so even a keyed getter adds it.
struct SBackSaveInfo {
    // Sorted by key, which fixes the order in which Save writes the entries.
    std::map<std::wstring, SBaseSaveInfo> entries;
    // The store that calls without a key go to. It is written first in the stream.
    SBaseSaveInfo own;

    bool GetEntry(SaveName key, SBaseSaveInfo*& store);
    bool Save(CBinaryWriter& out) const;
    bool Load(CBinaryReader& in);

// For each operation, this expands to two overloads. The one with a leading key forwards to that
// key's store, creating the store if it is missing. The one without a key forwards to own. A null
// key returns ret(), which is false for bool and nothing for void.
#define SAVEINFO_FORWARD(ret, op, params, args)                                       \
    ret op(SaveName key, SAVEINFO_UNPAREN params) {                                   \
        SBaseSaveInfo* s = nullptr;                                                   \
        if (!GetEntry(key, s)) return ret();                                          \
        return s->op args;                                                            \
    }                                                                                 \
    ret op(SAVEINFO_UNPAREN params) { return own.op args; }
// Strips the parentheses from a parameter list so it can be pasted after the key parameter.
#define SAVEINFO_UNPAREN(...) __VA_ARGS__
// The shared pair of name parameters used by most operations.
#define SAVEINFO_NA SaveName name, SaveName altName
    SAVEINFO_FORWARD(bool, Exists, (SAVEINFO_NA), (name, altName))
    SAVEINFO_FORWARD(bool, SetRecord, (const SaveRecord& r), (r))
    SAVEINFO_FORWARD(bool, SetFlag1, (SAVEINFO_NA, int v), (name, altName, v))
    SAVEINFO_FORWARD(bool, SetNibble, (SAVEINFO_NA, int v), (name, altName, v))
    SAVEINFO_FORWARD(bool, SetFlag2, (SAVEINFO_NA, int v), (name, altName, v))
    SAVEINFO_FORWARD(bool, SetFlag3, (SAVEINFO_NA, int v), (name, altName, v))
    SAVEINFO_FORWARD(bool, SetFlag4, (SAVEINFO_NA, int v), (name, altName, v))
    SAVEINFO_FORWARD(bool, SetFlag5, (SAVEINFO_NA, int v), (name, altName, v))
    SAVEINFO_FORWARD(bool, SetInt, (SAVEINFO_NA, int v), (name, altName, v))
    SAVEINFO_FORWARD(bool, SetFloat, (SAVEINFO_NA, float v), (name, altName, v))
    SAVEINFO_FORWARD(bool, SetVector, (SAVEINFO_NA, float x, float y, float z), (name, altName, x, y, z))
    SAVEINFO_FORWARD(bool, GetRecord, (SaveRecord& r), (r))
    SAVEINFO_FORWARD(bool, GetFlag1, (SAVEINFO_NA, int& v), (name, altName, v))
    SAVEINFO_FORWARD(bool, GetNibble, (SAVEINFO_NA, int& v), (name, altName, v))
    SAVEINFO_FORWARD(bool, GetFlag2, (SAVEINFO_NA, int& v), (name, altName, v))
    SAVEINFO_FORWARD(bool, GetFlag3, (SAVEINFO_NA, int& v), (name, altName, v))
    SAVEINFO_FORWARD(bool, GetFlag4, (SAVEINFO_NA, int& v), (name, altName, v))
    SAVEINFO_FORWARD(bool, GetFlag5, (SAVEINFO_NA, int& v), (name, altName, v))
    SAVEINFO_FORWARD(bool, GetInt, (SAVEINFO_NA, int& v), (name, altName, v))
    SAVEINFO_FORWARD(bool, GetFloat, (SAVEINFO_NA, float& v), (name, altName, v))
    SAVEINFO_FORWARD(bool, GetVector, (SAVEINFO_NA, float* xyz), (name, altName, xyz))
    SAVEINFO_FORWARD(bool, RemoveRecord, (SAVEINFO_NA), (name, altName))
    SAVEINFO_FORWARD(void, ClearFlag1, (SAVEINFO_NA), (name, altName))
    SAVEINFO_FORWARD(void, ClearFlag2, (SAVEINFO_NA), (name, altName))
    SAVEINFO_FORWARD(void, ClearFlag3, (SAVEINFO_NA), (name, altName))
    SAVEINFO_FORWARD(void, ClearFlag4, (SAVEINFO_NA), (name, altName))
    SAVEINFO_FORWARD(void, ClearFlag5, (SAVEINFO_NA), (name, altName))
    SAVEINFO_FORWARD(void, ClearNibble, (SAVEINFO_NA), (name, altName))
    SAVEINFO_FORWARD(void, ClearVector, (SAVEINFO_NA), (name, altName))
    SAVEINFO_FORWARD(void, ClearInt, (SAVEINFO_NA), (name, altName))
    SAVEINFO_FORWARD(void, ClearFloat, (SAVEINFO_NA), (name, altName))
#undef SAVEINFO_NA
#undef SAVEINFO_UNPAREN
#undef SAVEINFO_FORWARD
};

// Bytes of the smallest SBaseSaveInfo stream (an empty store).
constexpr size_t kMinBaseSaveInfoBytes = 4;
// An empty keyed stream is the empty unkeyed store's 4-byte count plus the 4-byte entry count.
constexpr size_t kMinBackSaveInfoBytes = 8;
