// SPDX-License-Identifier: GPL-3.0-or-later
// A new character's save: its length and the reset defaults at their file offsets.
#include <variant>

#include "SaveFixture.h"

namespace {

// One expected field of the save: its byte offset from the start of the file, its value as either
// an int32 or a float, and a name for the failure message.
struct SDefault {
    size_t offset;
    std::variant<int32_t, float> value;
    const char* what;
};

// Offsets written as base + stride x index address entries inside arrays. For example, 0x0BA5C +
// 40 x 7 is home record 7 of 40-byte records. 0x11914 + 8 x (29 x 50 - 1) + 4 is the id half of
// the last of 29 x 50 owned-item pairs, each pair being a float value followed by an int32 id. The
// job-name entry packs two 16-bit characters into one int32.
const SDefault kDefaults[] = {
    {0x00000, int32_t(0x77DE6275), "signature"},
    {0x00004, int32_t(0), "game started"},
    {0x00078 + 4, int32_t(1), "highlight switch of place type 1"},
    {0x00078 + 8, int32_t(0), "highlight switch of place type 2"},
    {0x000F0 + 4, int32_t(1), "open switch of place type 1"},
    {0x00168 + 4, int32_t(1), "tutorial switch of place type 1"},
    {0x00168 + 4 * 28, int32_t(0), "tutorial switch of place type 28"},
    {0x001F8, int32_t(1), "switch"},
    {0x0020C, int32_t(-1), "tutorial step"},
    {0x00214, int32_t(1), "gender"},
    {0x00218, int32_t(-1), "look id"},
    {0x00220 + 4 * 8, int32_t(-1), "last look part"},
    {0x00244, 0.0f, "body colours zeroed"},
    {0x006BC, 0.0f, "morning timer zeroed"},
    {0x0068C, int32_t(61), "current way point"},
    {0x00690, int32_t(0), "path count"},
    {0x00698, int32_t(15), "money"},
    {0x0069C, int32_t(-1), "reserved"},
    {0x006A4, 800.0f, "home walk speed"},
    {0x006C0, 25.0f, "day time left"},
    {0x006C4, 100.0f, "happiness"},
    {0x006C8, 0.0f, "fatigue"},
    {0x006CC, 45.0f, "satiety"},
    {0x00878, int32_t(1), "first car owned"},
    {0x00878 + 52, int32_t(0), "second car not owned"},
    {0x00878 + 52 + 4 + 4 * 11, 1.0f, "second car's last colour"},
    {0x01CC8, int32_t(1), "first yacht owned"},
    {0x03118, int32_t(1), "first aircraft owned"},
    {0x0456C, 35.0f, "walking speed"},
    {0x04570, 5.0f, "satiety per second of walking"},
    {0x04C80, int32_t(-1), "home type"},
    {0x04C84, 5.0f, "job loss of time"},
    {0x04C88, 2.0f, "job happiness"},
    {0x04C8C, int32_t(-1), "current job"},
    {0x04C90 + 16, int32_t(-1), "last job slot"},
    {0x04CA4, int32_t(557), "first flag"},
    {0x04CA4 + 4, int32_t(-1), "second flag free"},
    {0x04CA4 + 4 * 999, int32_t(-1), "last flag free"},
    {0x05C44, int32_t(-1), "job requirement"},
    {0x05C48, int32_t(0), "wage"},
    {0x05C88 + 4, int32_t(-1), "career chapter"},
    {0x05DD0, int32_t('D' | ('e' << 16)), "job name starts with De"},
    {0x061E4, 60.0f, "day length"},
    {0x061E8, int32_t(-1), "first look colour set"},
    {0x061E8 + 56, int32_t(21000), "second look colour set"},
    {0x061E8 + 112, int32_t(22000), "third look colour set"},
    {0x061E8 + 168, int32_t(23000), "fourth look colour set"},
    {0x061E8 + 168 + 8, 1.0f, "fourth look colour"},
    {0x061E8 + 56 + 8, 0.31f, "starting top's red"},
    {0x061E8 + 112 + 8 + 8, 0.42f, "starting trousers' blue"},
    {0x061E8 + 112 + 8 + 12, 1.0f, "starting trousers' alpha"},
    {0x062DC + 56 * 399, int32_t(-1), "last clothes slot"},
    {0x0BA5C + 40 * 6, int32_t(1001), "home record 6"},
    {0x0BA5C + 40 * 7, int32_t(1002), "home record 7"},
    {0x0BA5C + 40 * 7 + 4, 0.46f, "home record 7 red"},
    {0x0BA5C + 40 * 7 + 16, 1.0f, "home record 7 second colour"},
    {0x0BA5C + 40 * 9, int32_t(3000), "home record 9"},
    {0x0BA5C + 40 * 16, int32_t(9000), "home record 16"},
    {0x0BA5C + 40 * 23, int32_t(7000), "home record 23"},
    {0x0BA5C + 40 * 24, int32_t(-1), "home record 24"},
    {0x0BA5C + 40 * 24 + 36, 0.0f, "home record value"},
    {0x1087C + 40 * 40, int32_t(1001), "kitchen record 40"},
    {0x1087C + 40 * 41, int32_t(2001), "kitchen record 41"},
    {0x10F5C, int32_t(-1), "fridge model"},
    {0x1183C, int32_t(-1), "first pending id"},
    {0x1183C + 8 * 4, int32_t(-1), "last pending id"},
    {0x118B8, int32_t(9), "days allowed level 0"},
    {0x118B8 + 4 * 3, int32_t(33), "days allowed level 3"},
    {0x118B8 + 4 * 11, int32_t(42), "days allowed level 11"},
    {0x118B8 + 4 * 20, int32_t(21), "days allowed level 20"},
    {0x11914, 0.0f, "first owned value"},
    {0x11914 + 4, int32_t(-1), "first owned id"},
    {0x11914 + 8 * (29 * 50 - 1) + 4, int32_t(-1), "last owned id"},
    {0x14670 + 2052, int32_t(64), "first feed icon"},
    {0x14670 + 2056 * 9 + 2052, int32_t(64), "last feed icon"},
    {0x196C0 + 8, int32_t(0), "last pet value"},
};

} // namespace

// A fresh character with no path saves exactly the 104140-byte record, with nothing after it.
// Every table entry is then read back at its offset.
TEST_F(SaveFolderTest, NewCharacterSaveHoldsTheDefaultsAtTheirOffsets) {
    CPersonage personage(nullptr, nullptr);
    const std::wstring path = SavePath(L"Ann");
    ASSERT_EQ(personage.SaveToFile(path), 1);
    const std::string bytes = ReadAll(File("VelmoSaves/Ann.vlm"));
    ASSERT_EQ(bytes.size(), 104140u);
    for (const SDefault& d : kDefaults) {
        // get_if selects the int branch and compares it exactly. Floats go through
        // EXPECT_FLOAT_EQ, so values such as 0.31f match within a few ULPs.
        if (const int32_t* i = std::get_if<int32_t>(&d.value))
            EXPECT_EQ(At<int32_t>(bytes, d.offset), *i) << d.what;
        else
            EXPECT_FLOAT_EQ(At<float>(bytes, d.offset), std::get<float>(d.value)) << d.what;
    }
}

// Construction draws the two map-event timers at random. Fifty fresh characters sample them
// against [360, 720] and [3600, 5100].
TEST(PersonageReset, MapEventTimersFallInTheirRanges) {
    for (int i = 0; i < 50; ++i) {
        CPersonage personage(nullptr, nullptr);
        const SPersonageData& d = personage.Data();
        EXPECT_GE(d.mapEventTimer[0], 360.0f);
        EXPECT_LE(d.mapEventTimer[0], 720.0f);
        EXPECT_GE(d.mapEventTimer[1], 3600.0f);
        EXPECT_LE(d.mapEventTimer[1], 5100.0f);
    }
}

// Filling every byte with 0x5A, including body colours and padding, means ResetData must rewrite
// the whole record for memcmp to match a fresh one.
TEST(PersonageReset, ResetUndoesEveryChangeIncludingBodyColours) {
    CPersonage fresh(nullptr, nullptr);
    CPersonage used(nullptr, nullptr);
    std::memset(static_cast<void*>(&used.Data()), 0x5A, sizeof(SPersonageData));
    used.ResetData();
    // The two timers are random; everything else must match byte for byte.
    used.Data().mapEventTimer[0] = fresh.Data().mapEventTimer[0];
    used.Data().mapEventTimer[1] = fresh.Data().mapEventTimer[1];
    EXPECT_EQ(std::memcmp(&used.Data(), &fresh.Data(), sizeof(SPersonageData)), 0);
}
