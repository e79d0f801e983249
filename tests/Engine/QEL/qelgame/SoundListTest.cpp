// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the sound list: names, channels, loop flags, volumes, bad entries.
#include "SoundTestUtil.h"

#include "qelgame/SoundList.h"

using namespace soundtest;
using qelcore::LogLevel;

namespace {
// Writes the XML as list.xml, reads it back and counts the progress callback; result and progress
// are filled only when asked for.
std::vector<qelgame::SSoundInfo> ReadList(const ScratchFolder& dir, const std::string& xml, int* result = nullptr,
                                          int* progress = nullptr) {
    WriteFile(dir.Path() / "list.xml", xml);
    std::vector<qelgame::SSoundInfo> out;
    int calls = 0;
    const int r = qelgame::ReadSoundList(dir.File("list.xml"), out, [&] { ++calls; });
    if (result) *result = r;
    if (progress) *progress = calls;
    return out;
}
} // namespace

TEST(SoundList, ReadsEveryFieldWithNamesOfAnyCase) {
    ScratchFolder dir;
    WriteFile(dir.Path() / "x.wav", MakeWav(8000, 1, 16, 0.1));
    int result = 0, progress = 0;
    // Element and attribute names match in any case; the Other element is skipped without a
    // progress call.
    auto list = ReadList(dir, R"(<SOUNDS>
        <sound NAME="Alpha" file="x.wav" CHANNEL="2" loop="1" volume="0.25"/>
        <Sound Name="beta" File="X.WAV"/>
        <Other Name="not_a_sound" File="x.wav"/>
      </SOUNDS>)", &result, &progress);
    ASSERT_EQ(result, 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(progress, 2) << "one progress call per Sound entry";
    EXPECT_EQ(list[0].name, L"Alpha");
    EXPECT_EQ(list[0].channel, 2);
    EXPECT_EQ(list[0].loop, 1);
    EXPECT_FLOAT_EQ(list[0].volume, 0.25f);
    EXPECT_EQ(list[0].path.filename(), "x.wav");
    // Defaults: channel 0, loop -1 and volume 1.
    EXPECT_EQ(list[1].channel, 0) << "channel defaults to sounds";
    EXPECT_EQ(list[1].loop, -1) << "no Loop attribute leaves it to the caller";
    EXPECT_FLOAT_EQ(list[1].volume, 1.0f);
    EXPECT_EQ(list[1].path.filename(), "x.wav") << "the file name resolves without regard to case";
}

TEST(SoundList, CorrectsOrSkipsBadEntriesWithAWarning) {
    ScratchFolder dir;
    WriteFile(dir.Path() / "x.wav", MakeWav(8000, 1, 16, 0.1));
    struct Case { const char* entry; bool kept; int channel; float volume; const wchar_t* warning; };
    const Case cases[] = {
        {R"(<Sound Name="c7" File="x.wav" Channel="7"/>)", true, 0, 1.0f, L"channel 7 is not 0..3"},
        {R"(<Sound Name="cneg" File="x.wav" Channel="-1"/>)", true, 0, 1.0f, L"channel -1 is not 0..3"},
        {R"(<Sound Name="vbig" File="x.wav" Volume="3"/>)", true, 0, 1.0f, L"vbig: volume outside"},
        {R"(<Sound Name="vneg" File="x.wav" Volume="-2"/>)", true, 0, 0.0f, L"vneg: volume outside"},
        {R"(<Sound File="x.wav"/>)", false, 0, 0, L"without Name or File"},
        {R"(<Sound Name="nofile"/>)", false, 0, 0, L"without Name or File"},
        {R"(<Sound Name="gone" File="gone.wav"/>)", true, 0, 1.0f, L"gone: file not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The warning count is taken before and after, so each case must add exactly one matching
        // warning.
        const int before = CountSoundLog(LogLevel::Warning, c.warning);
        int result = -5;
        auto list = ReadList(dir, std::string("<Sounds>") + c.entry + "</Sounds>", &result);
        EXPECT_EQ(CountSoundLog(LogLevel::Warning, c.warning) - before, 1);
        ASSERT_EQ(list.size(), c.kept ? 1u : 0u);
        // The result counts the entries kept.
        EXPECT_EQ(result, c.kept ? 1 : 0);
        if (!c.kept) continue;
        EXPECT_EQ(list[0].channel, c.channel);
        EXPECT_FLOAT_EQ(list[0].volume, c.volume);
    }
}

TEST(SoundList, FilesResolveBesideTheListFirstThenFromTheWorkingFolder) {
    ScratchFolder dir;
    std::filesystem::create_directories(dir.Path() / "sub");
    WriteFile(dir.Path() / "sub" / "near.wav", MakeWav(8000, 1, 16, 0.1));
    WriteFile(dir.Path() / "sub" / "list.xml",
              std::string(R"(<Sounds><Sound Name="n" File="near.wav"/><Sound Name="abs" File=")") +
                  (dir.Path() / "sub" / "near.wav").string() + R"("/></Sounds>)");
    std::vector<qelgame::SSoundInfo> out;
    ASSERT_EQ(qelgame::ReadSoundList((dir.Path() / "sub" / "list.xml").wstring(), out), 2);
    // The relative name resolves beside the list, not in the working folder.
    EXPECT_EQ(out[0].path, dir.Path() / "sub" / "near.wav");
    EXPECT_EQ(out[1].path, dir.Path() / "sub" / "near.wav");
}

TEST(SoundList, AMissingOrForeignFileIsAFailure) {
    ScratchFolder dir;
    int result = 0;
    std::vector<qelgame::SSoundInfo> out;
    // A missing file gives a negative result.
    EXPECT_LT(qelgame::ReadSoundList(dir.File("nope.xml"), out), 0);
    ReadList(dir, "<Texts><Sound Name=\"a\" File=\"x.wav\"/></Texts>", &result);
    EXPECT_LT(result, 0) << "a root other than Sounds is not a sound list";
    ReadList(dir, "<Sounds><Sound Name=\"a\"", &result);
    EXPECT_LT(result, 0) << "malformed XML";
    ReadList(dir, "<Sounds/>", &result);
    // An empty list returns 0, not a failure.
    EXPECT_EQ(result, 0) << "an empty list is a list";
}

TEST_F(SilentSoundTest, ListsMergeAndTheFirstDefinitionOfANameWins) {
    WriteFile(m_dir.Path() / "more.xml", std::string(R"(<Sounds>
        <Sound Name="CLICK" File="rain.wav" Channel="0"/>
        <Sound Name="Extra" File="rain.wav" Channel="2"/>
      </Sounds>)"));
    int progress = 0;
    // Returns 1 because only Extra is new; CLICK names a sound already loaded.
    EXPECT_EQ(m_sys->LoadSoundList(m_dir.File("more.xml"), [&] { ++progress; }), 1);
    EXPECT_EQ(progress, 2) << "the progress callback sees every entry, kept or not";
    EXPECT_EQ(m_sys->Count(), 8u);
    // Lookups ignore case, and the earlier definition of click keeps its channel 2 over the new 0.
    EXPECT_EQ(m_sys->GetChannel(L"click"), 2);
    EXPECT_EQ(m_sys->GetChannel(L"EXTRA"), 2);
    // An unknown name gives channel -1.
    EXPECT_EQ(m_sys->GetChannel(L"nothing"), -1);
    EXPECT_TRUE(m_sys->HasSound(L"mUSIC_a"));
}
