// SPDX-License-Identifier: GPL-3.0-or-later
// Named-value records: presence bits, flag storage, lookups by name or
// alternative name, clearing, keyed stores, and the fixed-width streams.
#include <gtest/gtest.h>

#include <cstring>

#include "SaveInfo.h"

namespace {

// Serialises a record set and fails the calling test if Save returns false; the bytes are returned
// either way.
std::vector<uint8_t> Bytes(const SBaseSaveInfo& s) {
    CBinaryWriter out;
    EXPECT_TRUE(s.Save(out));
    return out.Data();
}

TEST(SaveInfo, EachValueHasItsPresenceBitAndStorage) {
    struct Case {
        const char* what;
        bool (SBaseSaveInfo::*set)(SaveName, SaveName, int);
        bool (SBaseSaveInfo::*get)(SaveName, SaveName, int&);
        uint32_t present, bits;
        int got;
    };
    // Each setter marks its own presence bit in setMask and stores its own bit in bits. A flag set
    // with 5 reads back as that bit (1, 2, 4, 8 or 16), while the nibble stores 17 as 1 in the top
    // nibble of bits (0x10000000) and reads back 1.
    const Case cases[] = {
        {"flag1", &SBaseSaveInfo::SetFlag1, &SBaseSaveInfo::GetFlag1, 0x1, 1, 1},
        {"flag2", &SBaseSaveInfo::SetFlag2, &SBaseSaveInfo::GetFlag2, 0x2, 2, 2},
        {"flag3", &SBaseSaveInfo::SetFlag3, &SBaseSaveInfo::GetFlag3, 0x8, 4, 4},
        {"flag4", &SBaseSaveInfo::SetFlag4, &SBaseSaveInfo::GetFlag4, 0x80, 8, 8},
        {"flag5", &SBaseSaveInfo::SetFlag5, &SBaseSaveInfo::GetFlag5, 0x100, 16, 16},
        {"nibble 17", &SBaseSaveInfo::SetNibble, &SBaseSaveInfo::GetNibble, 0x20, 0x10000000u, 1},
    };
    for (const Case& c : cases) {
        SBaseSaveInfo s;
        // Only the nibble case uses 17, a value wider than four bits; the flags use 5.
        const int value = std::string(c.what) == "nibble 17" ? 17 : 5;
        ASSERT_TRUE((s.*c.set)(L"rec", nullptr, value)) << c.what;
        ASSERT_EQ(s.records.size(), 1u);
        EXPECT_EQ(s.records[0].setMask, c.present) << c.what;
        EXPECT_EQ(s.records[0].bits, c.bits) << c.what;
        // got starts at -7, so a getter that wrote nothing would show up in the comparison.
        int got = -7;
        EXPECT_TRUE((s.*c.get)(L"rec", nullptr, got));
        EXPECT_EQ(got, c.got) << c.what;
    }
}

TEST(SaveInfo, AFlagSetToZeroStaysPresentAndReadsZero) {
    SBaseSaveInfo s;
    // Setting the flag to 0 after 1 clears its bit but keeps presence bit 0x2, so the getter
    // reports it present with the value 0.
    s.SetFlag2(L"a", nullptr, 1);
    s.SetFlag2(L"a", nullptr, 0);
    EXPECT_EQ(s.records[0].setMask, 0x2u);
    EXPECT_EQ(s.records[0].bits, 0u);
    int v = 9;
    EXPECT_TRUE(s.GetFlag2(L"a", nullptr, v));
    EXPECT_EQ(v, 0);
}

TEST(SaveInfo, GettersLeaveTheOutValueAloneWhenAbsent) {
    SBaseSaveInfo s;
    s.SetInt(L"a", nullptr, 4);
    int i = 33;
    float f = 2.5f;
    float vec[3] = {1, 2, 3};
    EXPECT_FALSE(s.GetInt(L"missing", nullptr, i));
    // Record a holds only an int, so the float and vector lookups find the record but not the
    // value, and return false without touching f or vec.
    EXPECT_FALSE(s.GetFloat(L"a", nullptr, f));        // record there, value not present
    EXPECT_FALSE(s.GetVector(L"a", nullptr, vec));
    EXPECT_EQ(i, 33);
    EXPECT_EQ(f, 2.5f);
    EXPECT_EQ(vec[2], 3.0f);
}

TEST(SaveInfo, AlternativeNameFindsAndKeepsTheRecordsName) {
    SBaseSaveInfo s;
    s.SetInt(L"old", nullptr, 1);
    // The lookup by "new" fails and the lookup by "old" succeeds; the record keeps the name old
    // and takes the value 2.
    EXPECT_TRUE(s.SetInt(L"new", L"old", 2));
    ASSERT_EQ(s.records.size(), 1u);
    EXPECT_EQ(s.records[0].name, L"old");
    EXPECT_EQ(s.records[0].intValue, 2);
    // A creating set with an empty name takes the alternative name; with both empty nothing.
    EXPECT_TRUE(s.SetFloat(L"", L"alt", 1.5f));
    EXPECT_EQ(s.records.back().name, L"alt");
    // A null name with an empty alternative name creates nothing and returns false.
    EXPECT_FALSE(s.SetFloat(nullptr, L"", 1.5f));
    EXPECT_EQ(s.records.size(), 2u);
}

TEST(SaveInfo, ClearingTheLastValueRemovesTheRecord) {
    SBaseSaveInfo s;
    s.SetInt(L"a", nullptr, 5);
    s.SetVector(L"a", nullptr, 1, 2, 3);
    // Clearing the vector zeroes its components, but the record stays because its int is still
    // present.
    s.ClearVector(L"a", nullptr);
    ASSERT_TRUE(s.Exists(L"a", nullptr));
    EXPECT_EQ(s.records[0].vector[1], 0.0f);
    s.ClearInt(L"a", nullptr);
    EXPECT_FALSE(s.Exists(L"a", nullptr));
    s.ClearInt(L"a", nullptr);   // absent: nothing happens
    EXPECT_TRUE(s.records.empty());
}

TEST(SaveInfo, SetRecordReplacesByExactNameOrAppends) {
    SBaseSaveInfo s;
    SaveRecord r;
    r.name = L"x";
    r.intValue = 4;
    // SetRecord returns false when it appends and true when it replaces a record with exactly the
    // same name.
    EXPECT_FALSE(s.SetRecord(r));
    r.intValue = 8;
    EXPECT_TRUE(s.SetRecord(r));
    r.name = L"X";   // case counts
    EXPECT_FALSE(s.SetRecord(r));
    ASSERT_EQ(s.records.size(), 2u);
    // GetRecord fills the struct from the record named by back.name.
    SaveRecord back;
    back.name = L"x";
    EXPECT_TRUE(s.GetRecord(back));
    EXPECT_EQ(back.intValue, 8);
}

TEST(SaveInfo, StreamsHaveTheirFixedSizesAndRoundTrip) {
    SBaseSaveInfo empty;
    // An empty base set is just its 4-byte count; an empty back set takes 8 bytes, the count of
    // its own store plus its key count.
    EXPECT_EQ(Bytes(empty).size(), 4u);
    SBackSaveInfo back;
    CBinaryWriter out;
    ASSERT_TRUE(back.Save(out));
    EXPECT_EQ(out.Data().size(), 8u);

    SBaseSaveInfo s;
    // The name is 60 characters long, more than the name field holds.
    s.SetVector(std::wstring(60, L'n').c_str(), nullptr, 1.5f, -2.0f, 3.25f);
    s.SetNibble(L"b", nullptr, 9);
    const auto bytes = Bytes(s);
    // The stream is the 4-byte count plus two 128-byte records.
    ASSERT_EQ(bytes.size(), 4u + 2 * 128u);
    uint32_t mask = 0;
    // A record begins with a 100-byte name field of 50 two-byte units, so the mask sits 100 bytes
    // into the record, after the stream's 4-byte count.
    std::memcpy(&mask, bytes.data() + 4 + 100, 4);
    EXPECT_EQ(mask, uint32_t{SAVE_VECTOR});
    EXPECT_EQ(bytes[4 + 98], 0);   // the 50th unit is the terminator: 49 characters kept

    SBaseSaveInfo loaded;
    CBinaryReader in(bytes);
    ASSERT_TRUE(loaded.Load(in));
    // Loading gives back 49 characters, and saving the loaded set yields the same bytes.
    EXPECT_EQ(loaded.records[0].name, std::wstring(49, L'n'));
    EXPECT_EQ(Bytes(loaded), bytes);
}

TEST(SaveInfo, KeyedOperationsAddTheirKeyEvenWhenOnlyReading) {
    SBackSaveInfo back;
    int v = 0;
    // A failed keyed read still creates an empty store for quest.
    EXPECT_FALSE(back.GetInt(L"quest", L"step", nullptr, v));
    ASSERT_EQ(back.entries.count(L"quest"), 1u);
    back.SetInt(L"own", nullptr, 3);                       // the unkeyed store
    back.SetFlag3(std::wstring(40, L'k').c_str(), L"f", nullptr, 1);
    CBinaryWriter out;
    ASSERT_TRUE(back.Save(out));
    // own (4 + 128) + count 4 + two keys of 60 bytes with stores of 4 + 128 and 4 bytes
    EXPECT_EQ(out.Data().size(), 132u + 4u + (60 + 132) + (60 + 4));

    SBackSaveInfo loaded;
    CBinaryReader in(out.Data());
    ASSERT_TRUE(loaded.Load(in));
    // A 60-byte key field holds 30 two-byte units: 29 characters plus the terminator.
    EXPECT_EQ(loaded.entries.count(std::wstring(29, L'k')), 1u);   // keys keep 29 characters
    int flag = 0;
    EXPECT_TRUE(loaded.GetFlag3(std::wstring(29, L'k').c_str(), L"f", nullptr, flag));
    // Flag3 set with 1 reads back as 4, its bit.
    EXPECT_EQ(flag, 4);
    EXPECT_TRUE(loaded.GetInt(L"own", nullptr, v));
    EXPECT_EQ(v, 3);
}

TEST(SaveInfo, CorruptCountsAndShortStreamsFailWithoutReadingOn) {
    SBaseSaveInfo s;
    s.SetInt(L"a", nullptr, 1);
    auto bytes = Bytes(s);
    // Every stream cut shorter than the full length must fail to load, including a cut at 0.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SBaseSaveInfo loaded;
        CBinaryReader in(bytes.data(), cut);
        EXPECT_FALSE(loaded.Load(in)) << cut;
    }
    const uint32_t huge = 0x7FFFFFFF;
    // A count of 0x7FFFFFFF at the front with only one record behind it fails the load, and no
    // partial records are kept.
    std::memcpy(bytes.data(), &huge, 4);
    SBaseSaveInfo loaded;
    CBinaryReader in(bytes);
    EXPECT_FALSE(loaded.Load(in));
    EXPECT_TRUE(loaded.records.empty());
}

} // namespace
