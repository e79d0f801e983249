// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveInfo.h"

#include <cstring>

#include "qelcore/StringUtil.h"

namespace {

// True only for a non-null, non-empty string. An empty name can never create a record, though it
// can still match one whose name is empty.
bool NameSet(SaveName s) { return s && *s; }

// The nibble takes the top four bits (28 to 31) of bits. The five flags use bits 0 to 4, so the
// two never overlap.
constexpr uint32_t kNibbleShift = 28;
constexpr uint32_t kNibbleBits = 0xFu << kNibbleShift;

} // namespace

// The scan runs in insertion order, and the first record matching either name wins. Name and
// altName are tested on each record in turn, so a record matching altName early in the list beats
// a later one matching name. When creating, the new record takes name if it is set, otherwise
// altName. With neither set, it returns false and position is left as it was.
bool SBaseSaveInfo::Find(SaveName name, SaveName altName, size_t& position, bool create) {
    for (size_t i = 0; i < records.size(); ++i) {
        if ((name && records[i].name == name) || (altName && records[i].name == altName)) {
            position = i;
            return true;
        }
    }
    if (!create) return false;
    SaveRecord r;
    if (NameSet(name)) r.name = name;
    else if (NameSet(altName)) r.name = altName;
    else return false;
    records.push_back(r);
    position = records.size() - 1;
    return true;
}

// Passes create as false, so asking never adds a record.
bool SBaseSaveInfo::Exists(SaveName name, SaveName altName) {
    size_t at = 0;
    return Find(name, altName, at, false);
}

// Matches on the exact name only (altName plays no part) and replaces the whole record, setMask
// included. False means it was appended, not that it failed.
bool SBaseSaveInfo::SetRecord(const SaveRecord& record) {
    for (SaveRecord& r : records)
        if (r.name == record.name) {
            r = record;
            return true;
        }
    records.push_back(record);
    return false;
}

// Creates the record when missing. Any nonzero value sets the storage bit; zero clears it, but the
// presence bit is set either way.
bool SBaseSaveInfo::SetFlag(SaveName name, SaveName altName, uint32_t present, uint32_t bit, int value) {
    size_t at = 0;
    if (!Find(name, altName, at, true)) return false;
    SaveRecord& r = records[at];
    r.setMask |= present;
    if (value) r.bits |= bit;
    else r.bits &= ~bit;
    return true;
}

// The value is the masked storage bit, not 0 or 1: a set Flag3 yields 4. On false the value is
// left untouched.
bool SBaseSaveInfo::GetFlag(SaveName name, SaveName altName, uint32_t present, uint32_t bit, int& value) {
    size_t at = 0;
    if (!Find(name, altName, at, false) || !(records[at].setMask & present)) return false;
    value = static_cast<int>(records[at].bits & bit);
    return true;
}

// The presence bit and the storage bit differ. For example, Flag3 is present at 0x8 but stored at
// 4, and Flag4 is present at 0x80 but stored at 8.
bool SBaseSaveInfo::SetFlag1(SaveName n, SaveName a, int v) { return SetFlag(n, a, SAVE_FLAG1, 1, v); }
bool SBaseSaveInfo::SetFlag2(SaveName n, SaveName a, int v) { return SetFlag(n, a, SAVE_FLAG2, 2, v); }
bool SBaseSaveInfo::SetFlag3(SaveName n, SaveName a, int v) { return SetFlag(n, a, SAVE_FLAG3, 4, v); }
bool SBaseSaveInfo::SetFlag4(SaveName n, SaveName a, int v) { return SetFlag(n, a, SAVE_FLAG4, 8, v); }
bool SBaseSaveInfo::SetFlag5(SaveName n, SaveName a, int v) { return SetFlag(n, a, SAVE_FLAG5, 16, v); }
bool SBaseSaveInfo::GetFlag1(SaveName n, SaveName a, int& v) { return GetFlag(n, a, SAVE_FLAG1, 1, v); }
bool SBaseSaveInfo::GetFlag2(SaveName n, SaveName a, int& v) { return GetFlag(n, a, SAVE_FLAG2, 2, v); }
bool SBaseSaveInfo::GetFlag3(SaveName n, SaveName a, int& v) { return GetFlag(n, a, SAVE_FLAG3, 4, v); }
bool SBaseSaveInfo::GetFlag4(SaveName n, SaveName a, int& v) { return GetFlag(n, a, SAVE_FLAG4, 8, v); }
bool SBaseSaveInfo::GetFlag5(SaveName n, SaveName a, int& v) { return GetFlag(n, a, SAVE_FLAG5, 16, v); }

bool SBaseSaveInfo::SetNibble(SaveName name, SaveName altName, int value) {
    size_t at = 0;
    if (!Find(name, altName, at, true)) return false;
    SaveRecord& r = records[at];
    r.setMask |= SAVE_NIBBLE;
    // Only the low four bits of value survive the 32-bit shift. For example, 5 gives 0x50000000,
    // 17 keeps nibble 1, and -1 gives 15.
    r.bits = (r.bits & ~kNibbleBits) | (static_cast<uint32_t>(value) << kNibbleShift);
    return true;
}

bool SBaseSaveInfo::SetInt(SaveName name, SaveName altName, int value) {
    size_t at = 0;
    if (!Find(name, altName, at, true)) return false;
    records[at].setMask |= SAVE_INT;
    records[at].intValue = value;
    return true;
}

bool SBaseSaveInfo::SetFloat(SaveName name, SaveName altName, float value) {
    size_t at = 0;
    if (!Find(name, altName, at, true)) return false;
    records[at].setMask |= SAVE_FLOAT;
    records[at].floatValue = value;
    return true;
}

bool SBaseSaveInfo::SetVector(SaveName name, SaveName altName, float x, float y, float z) {
    size_t at = 0;
    if (!Find(name, altName, at, true)) return false;
    SaveRecord& r = records[at];
    r.setMask |= SAVE_VECTOR;
    r.vector[0] = x;
    r.vector[1] = y;
    r.vector[2] = z;
    return true;
}

// Looks up by record.name exactly and copies the whole stored record, presence mask included, over
// the caller's.
bool SBaseSaveInfo::GetRecord(SaveRecord& record) {
    for (const SaveRecord& r : records)
        if (r.name == record.name) {
            record = r;
            return true;
        }
    return false;
}

bool SBaseSaveInfo::GetNibble(SaveName name, SaveName altName, int& value) {
    size_t at = 0;
    if (!Find(name, altName, at, false) || !(records[at].setMask & SAVE_NIBBLE)) return false;
    // The unsigned shift leaves only the top four bits, so the result is always 0 to 15.
    value = static_cast<int>(records[at].bits >> kNibbleShift);
    return true;
}

bool SBaseSaveInfo::GetInt(SaveName name, SaveName altName, int& value) {
    size_t at = 0;
    if (!Find(name, altName, at, false) || !(records[at].setMask & SAVE_INT)) return false;
    value = records[at].intValue;
    return true;
}

bool SBaseSaveInfo::GetFloat(SaveName name, SaveName altName, float& value) {
    size_t at = 0;
    if (!Find(name, altName, at, false) || !(records[at].setMask & SAVE_FLOAT)) return false;
    value = records[at].floatValue;
    return true;
}

bool SBaseSaveInfo::GetVector(SaveName name, SaveName altName, float* xyz) {
    size_t at = 0;
    // A null xyz fails before any lookup.
    if (!xyz || !Find(name, altName, at, false) || !(records[at].setMask & SAVE_VECTOR)) return false;
    std::memcpy(xyz, records[at].vector, sizeof(records[at].vector));
    return true;
}

// Removes the record whatever its presence bits.
bool SBaseSaveInfo::RemoveRecord(SaveName name, SaveName altName) {
    size_t at = 0;
    if (!Find(name, altName, at, false)) return false;
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

// Drops the presence bit and zeroes that value's storage. Once no presence bit is left, the record
// is erased, so a record outlives its last cleared value only through SetRecord or Load.
void SBaseSaveInfo::Clear(SaveName name, SaveName altName, uint32_t present) {
    size_t at = 0;
    if (!Find(name, altName, at, false)) return;
    SaveRecord& r = records[at];
    r.setMask &= ~present;
    switch (present) {
    case SAVE_FLAG1: r.bits &= ~1u; break;
    case SAVE_FLAG2: r.bits &= ~2u; break;
    case SAVE_FLAG3: r.bits &= ~4u; break;
    case SAVE_FLAG4: r.bits &= ~8u; break;
    case SAVE_FLAG5: r.bits &= ~16u; break;
    case SAVE_NIBBLE: r.bits &= ~kNibbleBits; break;
    case SAVE_INT: r.intValue = 0; break;
    case SAVE_FLOAT: r.floatValue = 0.0f; break;
    case SAVE_VECTOR: r.vector[0] = r.vector[1] = r.vector[2] = 0.0f; break;
    // A mask of several bits clears those presence bits but leaves the stored values as they were.
    default: break;
    }
    if (r.setMask == 0) records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
}

void SBaseSaveInfo::ClearFlag1(SaveName n, SaveName a) { Clear(n, a, SAVE_FLAG1); }
void SBaseSaveInfo::ClearFlag2(SaveName n, SaveName a) { Clear(n, a, SAVE_FLAG2); }
void SBaseSaveInfo::ClearFlag3(SaveName n, SaveName a) { Clear(n, a, SAVE_FLAG3); }
void SBaseSaveInfo::ClearFlag4(SaveName n, SaveName a) { Clear(n, a, SAVE_FLAG4); }
void SBaseSaveInfo::ClearFlag5(SaveName n, SaveName a) { Clear(n, a, SAVE_FLAG5); }
void SBaseSaveInfo::ClearNibble(SaveName n, SaveName a) { Clear(n, a, SAVE_NIBBLE); }
void SBaseSaveInfo::ClearVector(SaveName n, SaveName a) { Clear(n, a, SAVE_VECTOR); }
void SBaseSaveInfo::ClearInt(SaveName n, SaveName a) { Clear(n, a, SAVE_INT); }
void SBaseSaveInfo::ClearFloat(SaveName n, SaveName a) { Clear(n, a, SAVE_FLOAT); }

// The layout is a 32-bit count followed by one 128-byte raw record per entry, in vector order. The
// first failed write returns false and leaves the earlier bytes in the stream.
bool SBaseSaveInfo::Save(CBinaryWriter& out) const {
    if (!out.U32(static_cast<uint32_t>(records.size()))) return false;
    for (const SaveRecord& r : records) {
        SSaveRecordRaw raw{};
        // The name goes into the fixed 50-unit UTF-16 field of the raw record.
        qelcore::WriteUtf16Field(r.name, raw.name, 50);
        raw.setMask = r.setMask;
        raw.bits = r.bits;
        raw.intValue = r.intValue;
        raw.floatValue = r.floatValue;
        std::memcpy(raw.vector, r.vector, sizeof(raw.vector));
        if (!out.Bytes(&raw, sizeof(raw))) return false;
    }
    return true;
}

bool SBaseSaveInfo::Load(CBinaryReader& in) {
    // Cleared first, so a failed load leaves only the records read before the failure.
    records.clear();
    uint32_t count = 0;
    // A count larger than the rest of the data could hold is corrupt.
    if (!in.Count(count, sizeof(SSaveRecordRaw))) return false;
    for (uint32_t i = 0; i < count; ++i) {
        SSaveRecordRaw raw{};
        if (!in.Bytes(&raw, sizeof(raw))) return false;
        SaveRecord r;
        r.name = qelcore::ReadUtf16Field(raw.name, 50);
        r.setMask = raw.setMask;
        r.bits = raw.bits;
        r.intValue = raw.intValue;
        r.floatValue = raw.floatValue;
        std::memcpy(r.vector, raw.vector, sizeof(r.vector));
        records.push_back(r);
    }
    return true;
}

// A null key fails. Otherwise operator[] inserts an empty store for an unknown key, which is why
// keyed getters and clears also add keys.
bool SBackSaveInfo::GetEntry(SaveName key, SBaseSaveInfo*& store) {
    if (!key) return false;
    store = &entries[key];
    return true;
}

// The layout is the unkeyed store, a 32-bit entry count, then each key in a 60-unit text field
// followed by its store, in sorted key order.
bool SBackSaveInfo::Save(CBinaryWriter& out) const {
    if (!own.Save(out) || !out.U32(static_cast<uint32_t>(entries.size()))) return false;
    for (const auto& [key, store] : entries)
        if (!out.Text(key, 60) || !store.Save(out)) return false;
    return true;
}

bool SBackSaveInfo::Load(CBinaryReader& in) {
    if (!own.Load(in)) return false;
    uint32_t count = 0;
    // The bound counts each entry as at least its 60-unit key field plus an empty store's 4 bytes.
    if (!in.Count(count, 60 + kMinBaseSaveInfoBytes)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        std::wstring key;
        SBaseSaveInfo store;
        if (!in.Text(key, 60) || !store.Load(in)) return false;
        // A key repeated in the stream keeps its last store.
        entries[key] = std::move(store);
    }
    return true;
}
