// SPDX-License-Identifier: GPL-3.0-or-later
// The front door played as a new player would, on the real program: the
// files, the profile and the save it leaves, field by field.
#include <gtest/gtest.h>

#include <cstring>

#include "FrontDoorScript.h"
#include "PlayRun.h"

namespace {

// Copies sizeof(T) bytes starting at offset into a zeroed T, which reads a field at any alignment;
// the caller keeps offset plus sizeof(T) within the bytes.
template <class T> T At(const std::string& bytes, size_t offset) {
    T v{};
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

TEST(FrontDoor, ANewPlayerMakesAnnPlaysDeletesBobAndQuits) {
    rwtest::CPlayRun run;
    ASSERT_EQ(run.Run(rwtest::FrontDoorScript(false)), 0) << run.Describe();

    ASSERT_TRUE(run.Exists("VelmoSaves/Ann.vlm")) << run.Describe();
    const std::string ann = run.ReadFile("VelmoSaves/Ann.vlm");
    // The count at 0x690 sizes the save: a fixed 104140 bytes plus four per counted entry, so a
    // count of 3 gives 104152 bytes.
    const int32_t n = At<int32_t>(ann, 0x690);
    ASSERT_GE(n, 0);
    EXPECT_EQ(ann.size(), 104140u + 4u * static_cast<size_t>(n));
    EXPECT_EQ(At<uint32_t>(ann, 0), 0x77DE6275u);
    EXPECT_EQ(ann.substr(0x284, 8), std::string("A\0n\0n\0\0\0", 8)) << "the name in UTF-16LE with its terminator";
    EXPECT_EQ(At<int32_t>(ann, 0x4), 1) << "the news seen at Play";
    EXPECT_EQ(At<int32_t>(ann, 0x214), 0) << "a woman";
    const int32_t look = At<int32_t>(ann, 0x218);
    EXPECT_GE(look, 1);
    EXPECT_LE(look, 6);
    const int32_t head = At<int32_t>(ann, 0x220);
    EXPECT_GE(head, 1);
    EXPECT_LE(head, 20);
    // The three fields after the head at 0x220 all hold that same head number; streaming the
    // offset names whichever one differs.
    for (size_t at : {0x224u, 0x228u, 0x22Cu}) EXPECT_EQ(At<int32_t>(ann, at), head) << at;

    EXPECT_TRUE(run.Exists("Users/Ann.dat"));
    // Bob's creation is logged below, yet neither his save nor his profile remains, so the
    // script's delete removed both files.
    EXPECT_FALSE(run.Exists("VelmoSaves/Bob.vlm"));
    EXPECT_FALSE(run.Exists("Users/Bob.dat"));
    EXPECT_NE(run.ReadFile("game.ini").find("PlayerName=Ann"), std::string::npos) << run.ReadFile("game.ini");
    EXPECT_TRUE(run.HasRow("Ann user was created!"));
    EXPECT_TRUE(run.HasRow("Bob user was created!"));
    EXPECT_TRUE(run.HasRow("Game state 8 -> 9."));
    EXPECT_NE(run.ReadFile("log.html").find("8 -&gt; 9"), std::string::npos) << "the row's > is escaped in the file";
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
}

} // namespace
