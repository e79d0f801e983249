// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileState.h"

#include "StreamMaps.h"

namespace {

// kKey and kText are the fixed widths passed for every map key and every text field, on both save
// and load.
constexpr size_t kKey = 100;
constexpr size_t kText = 100;

bool SaveU32(CBinaryWriter& out, uint32_t v) { return out.U32(v); }
bool LoadU32(CBinaryReader& in, uint32_t& v) { return in.U32(v); }

bool SaveCount(CBinaryWriter& out, const SNamedCount& c) { return out.Text(c.text, kText) && out.U32(c.value); }
bool LoadCount(CBinaryReader& in, SNamedCount& c) { return in.Text(c.text, kText) && in.U32(c.value); }

bool SaveCountMap(CBinaryWriter& out, const SCountMap& m) { return SaveMap(out, m, kKey, SaveCount); }
// Each size figure given to LoadMap or LoadList equals one value's fixed fields plus 4 for each
// map or list inside it: a named count is kText + 4.
bool LoadCountMap(CBinaryReader& in, SCountMap& m) { return LoadMap(in, m, kKey, kText + 4, LoadCount); }

bool SaveGroup(CBinaryWriter& out, const SCountGroup& g) {
    return SaveCountMap(out, g.counts) && SaveMap(out, g.maps, kKey, SaveCountMap);
}
bool LoadGroup(CBinaryReader& in, SCountGroup& g) {
    // 4 here, because the value is a single map, and 8 for a group in SProfileState::Load, which
    // has two maps.
    return LoadCountMap(in, g.counts) && LoadMap(in, g.maps, kKey, 4, LoadCountMap);
}

bool SaveCounters(CBinaryWriter& out, const SStateCounters& c) {
    return out.U32(c.first) && out.U32(c.second) && SaveMap(out, c.mapA, kKey, SaveU32) &&
           SaveMap(out, c.mapB, kKey, SaveU32);
}
// 16 is the two U32s plus 4 for each of the two maps.
bool LoadCounters(CBinaryReader& in, SStateCounters& c) {
    return in.U32(c.first) && in.U32(c.second) && LoadMap(in, c.mapA, kKey, 4, LoadU32) &&
           LoadMap(in, c.mapB, kKey, 4, LoadU32);
}

bool SaveLink(CBinaryWriter& out, const SStateLink& l) {
    return out.Text(l.from, kText) && out.U32(l.value) && out.Text(l.to, kText);
}
bool LoadLink(CBinaryReader& in, SStateLink& l) {
    return in.Text(l.from, kText) && in.U32(l.value) && in.Text(l.to, kText);
}

bool SaveSeries(CBinaryWriter& out, const SStateSeries& s) {
    return out.Text(s.name, kText) && out.U32(s.a) && out.U32(s.b) && SaveList(out, s.values, SaveU32) &&
           out.Text(s.tail, kText);
}
bool LoadSeries(CBinaryReader& in, SStateSeries& s) {
    return in.Text(s.name, kText) && in.U32(s.a) && in.U32(s.b) && LoadList(in, s.values, 4, LoadU32) &&
           in.Text(s.tail, kText);
}

// A link has only fixed fields, 100 + 4 + 100 = 204 bytes. A series also counts 4 for its list,
// giving 212.
constexpr size_t kLinkBytes = kText + 4 + kText;
constexpr size_t kSeriesBytes = kText + 4 + 4 + 4 + kText;

} // namespace

// Load must read exactly these fields in this order. The chain of && stops at the first write that
// fails and returns false.
bool SProfileState::Save(CBinaryWriter& out) const {
    return out.Text(title, kText) && out.Text(subtitle, kText) && out.U32(stateValue) && out.F32(stateScale) &&
           out.U32(stateCount) && SaveMap(out, counters, kKey, SaveCounters) &&
           SaveMap(out, linkLists, kKey, [](CBinaryWriter& o, const std::vector<SStateLink>& l) {
               return SaveList(o, l, SaveLink);
           }) &&
           SaveMap(out, seriesLists, kKey, [](CBinaryWriter& o, const std::vector<SStateSeries>& l) {
               return SaveList(o, l, SaveSeries);
           }) &&
           SaveCountMap(out, sections.counts) && SaveMap(out, sections.groups, kKey, SaveGroup);
}

// Short-circuiting means the fields after a failed read are left as they were.
bool SProfileState::Load(CBinaryReader& in) {
    return in.Text(title, kText) && in.Text(subtitle, kText) && in.U32(stateValue) && in.F32(stateScale) &&
           in.U32(stateCount) && LoadMap(in, counters, kKey, 16, LoadCounters) &&
           LoadMap(in, linkLists, kKey, 4, [](CBinaryReader& i, std::vector<SStateLink>& l) {
               return LoadList(i, l, kLinkBytes, LoadLink);
           }) &&
           LoadMap(in, seriesLists, kKey, 4, [](CBinaryReader& i, std::vector<SStateSeries>& l) {
               return LoadList(i, l, kSeriesBytes, LoadSeries);
           }) &&
           LoadCountMap(in, sections.counts) && LoadMap(in, sections.groups, kKey, 8, LoadGroup);
}
