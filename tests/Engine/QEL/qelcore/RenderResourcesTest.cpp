// SPDX-License-Identifier: GPL-3.0-or-later
// Textures from files through the file system's texture paths, and their sharing.
#include <fstream>
#include "RenderFixture.h"
#include "qelcore/TextureLoader.h"
#include "qelfile/FileSystem.h"

using namespace qelcore;
using rendertest::NullRenderTest;

namespace {
class TextureTest : public NullRenderTest {
protected:
    void SetUp() override {
        NullRenderTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("rw_tex_" + std::to_string(::getpid()) + "_" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "pics");
        fs.InsertPath(ToWide(dir / "pics"), qelfile::PATH_TEXTURES);
        render->SetFileSystem(&fs);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // 3 x 5, red top-left, blue bottom-right, the rest grey.
    void WriteTinyPng(const char* name) {
        std::vector<uint8_t> px(3 * 5 * 4, 128);
        const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
        std::memcpy(&px[0], red, 4);
        std::memcpy(&px[(4 * 3 + 2) * 4], blue, 4);
        ASSERT_TRUE(WritePng(dir / "pics" / name, 3, 5, px.data()));
    }

    std::filesystem::path dir;
    qelfile::CFileSystem fs;
};

// Uncompressed true-colour TGA, rows stored bottom first (the format's default).
void WriteTga(const std::filesystem::path& file) {
    const uint8_t header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 32, 8};
    // BGRA: bottom row green, green; top row white, red.
    const uint8_t pixels[16] = {0, 255, 0, 255, 0, 255, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255};
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(pixels), sizeof pixels);
}
} // namespace

TEST_F(TextureTest, BareNameLoadsWithItsRealSizeAndPixelsTopRowFirst) {
    WriteTinyPng("tiny.png");
    CTexture tex;
    ASSERT_EQ(render->LoadTextureReal(L"tiny.png", tex), 0);
    int w = 0, h = 0;
    render->GetTextureRealSize(tex, w, h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 5);
    EXPECT_EQ(tex.GetWidth(), 3);
    EXPECT_EQ(tex.GetHeight(), 5);
    const auto& rec = dev->Textures().at(tex.Handle());
    ASSERT_EQ(rec.rgba.size(), 3u * 5 * 4);
    EXPECT_EQ(rec.rgba[0], 255);
    EXPECT_EQ(rec.rgba[2], 0);
    EXPECT_EQ(rec.rgba[(4 * 3 + 2) * 4 + 2], 255);
}

TEST_F(TextureTest, TgaRowsAreTurnedTopFirstAndCaseOfTheNameDoesNotMatter) {
    WriteTga(dir / "pics" / "Corner.tga");
    CTexture tex;
    ASSERT_EQ(render->LoadTexture(L"corner.TGA", tex, 1, 0), 0);
    const auto& rgba = dev->Textures().at(tex.Handle()).rgba;
    ASSERT_EQ(rgba.size(), 16u);
    EXPECT_EQ((std::vector<uint8_t>(rgba.begin(), rgba.begin() + 8)),
              (std::vector<uint8_t>{255, 255, 255, 255, 255, 0, 0, 255}));
    EXPECT_EQ(rgba[9], 255);   // bottom-left green
}

TEST_F(TextureTest, MissingOrBrokenFilesFailAndLeaveTheTextureEmpty) {
    std::ofstream(dir / "pics" / "broken.png") << "not a picture";
    CTexture tex;
    EXPECT_LT(render->LoadTexture(L"nothere.png", tex, 1, 0), 0);
    EXPECT_LT(render->LoadTexture(L"broken.png", tex, 1, 0), 0);
    EXPECT_FALSE(tex.IsValid());
    EXPECT_LT(tex.Load(2), 0);
    EXPECT_EQ(dev->TextureCreateCount(), 0);
}

TEST_F(TextureTest, SameFileIsSharedAndFreedWithTheLastCopy) {
    WriteTinyPng("shared.png");
    CTexture a, b;
    ASSERT_EQ(render->LoadTexture(L"shared.png", a, 1, 0), 0);
    ASSERT_EQ(render->LoadTexture(L"SHARED.png", b, 1, 0), 0);
    EXPECT_EQ(a.Handle(), b.Handle());
    EXPECT_EQ(dev->TextureCreateCount(), 1);
    {
        CTexture c = a;
        EXPECT_EQ(a.ShareCount(), 3);
    }
    a.Release();
    EXPECT_EQ(dev->Textures().count(b.Handle()), 1u);
    uint32_t handle = b.Handle();
    b.Release();
    EXPECT_EQ(dev->Textures().count(handle), 0u);
    // Loading again after every copy went creates it anew.
    ASSERT_EQ(render->LoadTexture(L"shared.png", a, 1, 0), 0);
    EXPECT_EQ(dev->TextureCreateCount(), 2);
}

TEST_F(TextureTest, PointerFormAndTexturesOutlivingTheRenderSystem) {
    WriteTinyPng("p.png");
    CTexture* p = nullptr;
    ASSERT_EQ(render->LoadTexture(L"p.png", p, 1, 0), 0);
    ASSERT_NE(p, nullptr);
    render->BindTexture(0, p);
    CTexture survivor = *p;
    render->ReleaseTexture(p);
    EXPECT_EQ(p, nullptr);
    CVertexBuffer vb;
    ASSERT_EQ(render->CreateVertexBuffer(64, 16, 0, 0, 1, vb), 0);
    render.reset();         // the device goes first
    survivor.Release();     // must not reach the device
    EXPECT_EQ(vb.Lock(), vb.Data().data());
    vb.Unlock();
    vb.Release();
    EXPECT_EQ(vb.Lock(), nullptr);
}

// During a load a picture dropped by one object and loaded again by the next
// is decoded once; after the load, the last copy released frees it as before.
TEST_F(TextureTest, ALoadDecodesAPictureOnceEvenWhenEveryCopyWasDropped) {
    WriteTinyPng("icon.png");
    uint32_t handle = 0;
    {
        qelfile::CFileSystem::CLoadScope load(&fs);
        for (int object = 0; object < 5; ++object) {
            CTexture t;
            ASSERT_EQ(render->LoadTexture(L"icon.png", t, 1, 0), 0);
            handle = t.Handle();
        }   // each object lets go of it at once
        EXPECT_EQ(dev->TextureCreateCount(), 1);
        EXPECT_EQ(dev->Textures().count(handle), 1u) << "kept while the load runs";
    }
    EXPECT_EQ(dev->Textures().count(handle), 0u) << "freed when the load ends: nobody holds it";
    CTexture again;
    ASSERT_EQ(render->LoadTexture(L"icon.png", again, 1, 0), 0);
    EXPECT_EQ(dev->TextureCreateCount(), 2);
}

// A load only notes its pictures: nothing is decoded until the texture is
// loaded or bound, its size comes from the file's header, and one decode
// serves every copy.
TEST_F(TextureTest, ALoadNotesPicturesAndTheyAreDecodedWhenFirstNeeded) {
    WriteTinyPng("late.png");
    WriteTga(dir / "pics" / "late.tga");
    struct Case { const wchar_t* name; const char* file; int w, h; };
    const Case cases[] = {{L"late.png", "late.png", 3, 5}, {L"LATE.tga", "late.tga", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const int created = dev->TextureCreateCount();
        CTexture a, b;
        {
            qelfile::CFileSystem::CLoadScope load(&fs);
            ASSERT_EQ(render->LoadTexture(c.name, a, 1, 0), 0);
            ASSERT_EQ(render->LoadTexture(c.name, b, 1, 0), 0);
        }
        EXPECT_TRUE(a.IsValid());
        EXPECT_FALSE(a.IsOnDevice());
        EXPECT_EQ(a.ShareCount(), 2);
        EXPECT_EQ(a.GetWidth(), c.w);
        EXPECT_EQ(b.GetHeight(), c.h);
        EXPECT_EQ(dev->TextureCreateCount(), created) << "the size is read without a decode";
        ASSERT_EQ(a.Load(), 0);
        EXPECT_TRUE(b.IsOnDevice());
        EXPECT_EQ(a.Handle(), b.Handle());
        EXPECT_EQ(dev->TextureCreateCount(), created + 1);
        SImageRGBA direct;
        ASSERT_TRUE(LoadImageFile(dir / "pics" / c.file, direct));
        EXPECT_EQ(dev->Textures().at(b.Handle()).rgba, direct.pixels);
    }
    EXPECT_EQ(render->GetTexturesDeferred(), 2);
    EXPECT_EQ(render->GetTexturesDecodedLate(), 2);
}

// A picture nobody made ready is decoded by the draw that binds it, and the
// render system counts that frame; one loaded before the frame is not counted.
TEST_F(TextureTest, ADrawDecodesWhatWasNotMadeReadyAndTheFrameIsCounted) {
    WriteTinyPng("ready.png");
    WriteTinyPng("late.png");
    CTexture ready, late;
    {
        qelfile::CFileSystem::CLoadScope load(&fs);
        ASSERT_EQ(render->LoadTexture(L"ready.png", ready, 1, 0), 0);
        ASSERT_EQ(render->LoadTexture(L"late.png", late, 1, 0), 0);
    }
    ASSERT_EQ(ready.Load(), 0);
    ASSERT_EQ(render->Begin(), 0);
    render->BindTexture(0, ready);
    EXPECT_EQ(render->GetTexturesDecodedInFrame(), 0);
    render->BindTexture(0, late);
    EXPECT_TRUE(late.IsOnDevice());
    EXPECT_EQ(render->GetTexturesDecodedInFrame(), 1);
    EXPECT_EQ(render->End(), 0);
    EXPECT_EQ(render->GetTexturesDecodedLate(), 2);
}

// A file that is no picture passes the load (it is not read there) and fails
// when it is needed: the texture is then empty and a draw binds none.
TEST_F(TextureTest, ABrokenPictureNotedByALoadFailsWhenNeeded) {
    std::ofstream(dir / "pics" / "broken.png") << "not a picture";
    CTexture tex;
    {
        qelfile::CFileSystem::CLoadScope load(&fs);
        ASSERT_EQ(render->LoadTexture(L"broken.png", tex, 1, 0), 0);
    }
    EXPECT_TRUE(tex.IsValid());
    EXPECT_EQ(tex.GetWidth(), 0);
    EXPECT_LT(tex.Load(), 0);
    EXPECT_FALSE(tex.IsValid());
    EXPECT_EQ(tex.Handle(), 0u);
    EXPECT_EQ(dev->TextureCreateCount(), 0);
    // A later load looks at the file again rather than at the failure.
    std::filesystem::remove(dir / "pics" / "broken.png");
    WriteTinyPng("broken.png");
    CTexture again;
    ASSERT_EQ(render->LoadTexture(L"broken.png", again, 1, 0), 0);
    EXPECT_TRUE(again.IsOnDevice());
}

// Outside a load a texture comes decoded, also when a load noted the same picture before.
TEST_F(TextureTest, APictureALoadNotedComesDecodedToALaterLoadTexture) {
    WriteTinyPng("noted.png");
    CTexture noted, later;
    {
        qelfile::CFileSystem::CLoadScope load(&fs);
        ASSERT_EQ(render->LoadTexture(L"noted.png", noted, 1, 0), 0);
    }
    ASSERT_FALSE(noted.IsOnDevice());
    ASSERT_EQ(render->LoadTexture(L"noted.png", later, 1, 0), 0);
    EXPECT_TRUE(later.IsOnDevice());
    EXPECT_TRUE(noted.IsOnDevice()) << "one device texture for both";
    EXPECT_EQ(dev->TextureCreateCount(), 1);
}
