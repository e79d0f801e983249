// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserRecord.h"

#include "StreamMaps.h"

namespace {

// Adapters that give SaveMap and LoadMap a plain function for the uint32 values of nameValues.
bool SaveU32(CBinaryWriter& out, uint32_t v) { return out.U32(v); }
bool LoadU32(CBinaryReader& in, uint32_t& v) { return in.U32(v); }

} // namespace

// Assigning a default record resets every field, the containers included, to the struct's
// initializers.
void SUserRecord::Clear() { *this = SUserRecord(); }

bool SUserRecord::Save(CBinaryWriter& out) const {
    // A nameless record writes no bytes at all, not even the version; WriteUserFile turns such
    // names away before reaching here.
    if (name.empty()) return true;
    const uint32_t values[] = {optionA, optionB};
    const float volumes[] = {soundVolume, effectVolume, musicVolume};
    const uint32_t video[] = {width, height, modeNumber, wide, fullScreen};
    // The field order here is the file layout: version, the three texts, the two options, the
    // volumes as sound, effect, music, the five display values, then the state and the tables.
    // Load reads in exactly this order with the same text widths, so a change on one side must be
    // made on the other.
    if (!out.U32(kProfileVersion) || !out.Text(name, kUserNameBytes) || !out.Text(textA, 100) ||
        !out.Text(textB, 100))
        return false;
    for (uint32_t v : values)
        if (!out.U32(v)) return false;
    for (float v : volumes)
        if (!out.F32(v)) return false;
    for (uint32_t v : video)
        if (!out.U32(v)) return false;
    return SaveState(out) &&
           SaveMap(out, keyedStores, 60, [](CBinaryWriter& o, const SBackSaveInfo& s) { return s.Save(o); }) &&
           SaveList(out, weightedNames,
                    [](CBinaryWriter& o, const auto& w) { return o.Text(w.first, 80) && o.U32(w.second); }) &&
           SaveList(out, namesA, [](CBinaryWriter& o, const std::wstring& n) { return o.Text(n, 60); }) &&
           SaveList(out, namesB, [](CBinaryWriter& o, const std::wstring& n) { return o.Text(n, 60); }) &&
           out.U32(extraValue) && SaveMap(out, nameValues, 60, SaveU32);
}

bool SUserRecord::Load(CBinaryReader& in) {
    // Cleared first so nothing from an earlier record survives; on a false return the fields read
    // so far stay filled.
    Clear();
    uint32_t version = 1;
    if (!in.U32(version) || version != kProfileVersion) return false;
    if (!in.Text(name, kUserNameBytes) || !in.Text(textA, 100) || !in.Text(textB, 100)) return false;
    if (!in.U32(optionA) || !in.U32(optionB)) return false;
    if (!in.F32(soundVolume) || !in.F32(effectVolume) || !in.F32(musicVolume)) return false;
    for (uint32_t* v : {&width, &height, &modeNumber, &wide, &fullScreen})
        if (!in.U32(*v)) return false;
    return LoadState(in) &&
           LoadMap(in, keyedStores, 60, kMinBackSaveInfoBytes,
                   [](CBinaryReader& i, SBackSaveInfo& s) { return s.Load(i); }) &&
           LoadList(in, weightedNames, 84,
                    [](CBinaryReader& i, auto& w) { return i.Text(w.first, 80) && i.U32(w.second); }) &&
           LoadList(in, namesA, 60, [](CBinaryReader& i, std::wstring& n) { return i.Text(n, 60); }) &&
           LoadList(in, namesB, 60, [](CBinaryReader& i, std::wstring& n) { return i.Text(n, 60); }) &&
           in.U32(extraValue) && LoadMap(in, nameValues, 60, 4, LoadU32);
}
