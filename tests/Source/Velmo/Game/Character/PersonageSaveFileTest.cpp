// SPDX-License-Identifier: GPL-3.0-or-later
// The save file: length, round trip, and which broken files are refused.
#include "SaveFixture.h"
#include "ScrambledCharacter.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/Random.h"

// Three path words are appended after the 104140-byte record: 3 x 4 = 12 bytes, giving 104152. The
// record's count at 0x690 reads 3, and the third word, at 104140 + 8, is 61. CheckSaveFile also
// reports the count through its out pointer.
TEST_F(SaveFolderTest, SaveDuringAWalkCarriesThePathAndLoadsItBack) {
    CPersonage walker(nullptr, nullptr);
    walker.Path() = {12, 40, 61};
    ASSERT_EQ(walker.SaveToFile(SavePath(L"Bo")), 1);
    const std::string bytes = ReadAll(File("VelmoSaves/Bo.vlm"));
    ASSERT_EQ(bytes.size(), 104152u);
    EXPECT_EQ(At<int32_t>(bytes, 0x690), 3);
    EXPECT_EQ(At<uint32_t>(bytes, 104140 + 8), 61u);

    int32_t count = -1;
    EXPECT_EQ(CPersonage::CheckSaveFile(SavePath(L"Bo"), &count), ESaveCheck::Valid);
    EXPECT_EQ(count, 3);
    CPersonage loaded(nullptr, nullptr);
    ASSERT_EQ(loaded.LoadFromFile(SavePath(L"Bo"), 62), 1);
    EXPECT_EQ(loaded.Path(), (std::vector<uint32_t>{12, 40, 61}));
}

// Seeding with 77 makes ScrambleCharacter's values repeatable. A load followed by a save must
// reproduce every byte, including the 12 bytes of path.
TEST_F(SaveFolderTest, LoadThenSaveIsByteIdentical) {
    qel::SRand(77);
    CPersonage original(nullptr, nullptr);
    rwtest::ScrambleCharacter(original);
    ASSERT_EQ(original.SaveToFile(SavePath(L"Cy")), 1);
    const std::string first = ReadAll(File("VelmoSaves/Cy.vlm"));

    CPersonage loaded(nullptr, nullptr);
    ASSERT_EQ(loaded.LoadFromFile(SavePath(L"Cy"), 62), 1);
    ASSERT_EQ(loaded.SaveToFile(SavePath(L"Cy2")), 1);
    const std::string second = ReadAll(File("VelmoSaves/Cy2.vlm"));
    ASSERT_EQ(first.size(), 104140u + 12u);
    EXPECT_TRUE(first == second) << "the reloaded character saved different bytes";
}

// The second save has no path, so it replaces the 104148-byte file with a 104140-byte one and
// writes count 0 and money 999. Exactly one regular file in the folder afterwards means no side
// file is left behind.
TEST_F(SaveFolderTest, SavingCreatesTheMissingFolderAndReplacesTheOldFile) {
    CPersonage p(nullptr, nullptr);
    p.Path() = {1, 2};
    ASSERT_EQ(p.SaveToFile(SavePath(L"Di")), 1);
    p.Path().clear();
    p.Data().money = 999;
    ASSERT_EQ(p.SaveToFile(SavePath(L"Di")), 1);
    const std::string bytes = ReadAll(File("VelmoSaves/Di.vlm"));
    EXPECT_EQ(bytes.size(), 104140u);
    EXPECT_EQ(At<int32_t>(bytes, 0x698), 999);
    EXPECT_EQ(At<int32_t>(bytes, 0x690), 0);
    // No temporary file is left beside the save.
    size_t files = 0;
    // is_regular_file yields a bool, which adds as 0 or 1.
    for (const auto& e : std::filesystem::directory_iterator(File("VelmoSaves"))) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
}

namespace {

// One corruption case: forge mutates a copy of a good save in place, and expected is what
// CheckSaveFile must answer for the result.
struct SBrokenFile {
    const char* what;
    void (*forge)(std::string& bytes);
    ESaveCheck expected;
};

// Overwrites the path count at 0x690, the same field the record defaults place there.
void PutCount(std::string& b, int32_t n) { std::memcpy(b.data() + 0x690, &n, 4); }

// The good file has two path words, so 104148 bytes. The signature is checked first, so a file
// both mis-signed and short, or empty, reports BadSignature. "Path word missing" claims 3 words
// for a file that holds 2. A count of -1 on a 104136-byte file matches 104140 + 4 x -1 if the sign
// is not checked.
const SBrokenFile kBroken[] = {
    {"other signature", [](std::string& b) { b[0] ^= 1; }, ESaveCheck::BadSignature},
    {"signature checked before length", [](std::string& b) { b[3] = 0; b.pop_back(); }, ESaveCheck::BadSignature},
    {"empty file", [](std::string& b) { b.clear(); }, ESaveCheck::BadSignature},
    {"one byte short", [](std::string& b) { b.pop_back(); }, ESaveCheck::BadSize},
    {"one byte long", [](std::string& b) { b.push_back('x'); }, ESaveCheck::BadSize},
    {"path word missing", [](std::string& b) { PutCount(b, 3); }, ESaveCheck::BadSize},
    {"cut inside the record", [](std::string& b) { b.resize(0x600); }, ESaveCheck::BadSize},
    // A negative count could match a file shorter than the record.
    {"negative count on a short file", [](std::string& b) { PutCount(b, -1); b.resize(104136); }, ESaveCheck::BadSize},
    // 4 x 0x40000000 wraps to 0 in 32 bits.
    {"count that wraps to zero", [](std::string& b) { PutCount(b, 0x40000000); }, ESaveCheck::BadSize},
    {"count that wraps to one word", [](std::string& b) { PutCount(b, 0x40000001); b.append(4, '\0'); }, ESaveCheck::BadSize},
};

} // namespace

// Each forged file is refused both by CheckSaveFile and by LoadFromFile. After a refused load,
// money must still be 1234 and the path still empty, so nothing may be written into the character
// before the file passes.
TEST_F(SaveFolderTest, BrokenFilesAreRefusedAndLeaveTheCharacterAlone) {
    CPersonage saved(nullptr, nullptr);
    saved.Path() = {5, 6};
    ASSERT_EQ(saved.SaveToFile(SavePath(L"Good")), 1);
    const std::string good = ReadAll(File("VelmoSaves/Good.vlm"));
    for (const SBrokenFile& c : kBroken) {
        std::string bytes = good;
        c.forge(bytes);
        WriteAll(File("VelmoSaves/Bad.vlm"), bytes);
        EXPECT_EQ(CPersonage::CheckSaveFile(SavePath(L"Bad")), c.expected) << c.what;
        CPersonage target(nullptr, nullptr);
        target.Data().money = 1234;
        EXPECT_EQ(target.LoadFromFile(SavePath(L"Bad"), 62), 0) << c.what;
        EXPECT_EQ(target.Data().money, 1234) << c.what;
        EXPECT_TRUE(target.Path().empty()) << c.what;
    }
}

// A missing file and a folder named like a save both answer Unopenable rather than a bad-file
// verdict. The load logs its failure text and keeps the default money of 15.
TEST_F(SaveFolderTest, FilesThatCannotBeReadAreNotCalledBad) {
    EXPECT_EQ(CPersonage::CheckSaveFile(SavePath(L"Nobody")), ESaveCheck::Unopenable);
    std::filesystem::create_directories(File("VelmoSaves/Folder.vlm"));
    EXPECT_EQ(CPersonage::CheckSaveFile(SavePath(L"Folder")), ESaveCheck::Unopenable);
    CPersonage p(nullptr, nullptr);
    EXPECT_EQ(p.LoadFromFile(SavePath(L"Folder"), 62), 0);
    EXPECT_TRUE(qelcore::LogHasText(L"Personage Data don't loaded."));
    EXPECT_EQ(p.Data().money, 15);
}

// Both the folder and the file are renamed to another letter case, and the path cache is
// invalidated so no stale lookup is reused. The load must still find the file and read money 77.
TEST_F(SaveFolderTest, SaveFindsItsFileWhateverTheLetterCase) {
    CPersonage p(nullptr, nullptr);
    p.Data().money = 77;
    ASSERT_EQ(p.SaveToFile(SavePath(L"Eve")), 1);
    std::filesystem::rename(File("VelmoSaves"), File("velmosaves"));
    std::filesystem::rename(File("velmosaves/Eve.vlm"), File("velmosaves/EVE.VLM"));
    qelcore::InvalidatePathCache();
    CPersonage loaded(nullptr, nullptr);
    ASSERT_EQ(loaded.LoadFromFile(SavePath(L"Eve"), 62), 1);
    EXPECT_EQ(loaded.Data().money, 77);
}
