// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless game core with the null renderer, the tree's render settings and
// a temporary folder first on every search path, for the toolkit's objects.
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GameHarness.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelFile.h"

namespace tk2 {

namespace fs = std::filesystem;

// Matches the vertex layout the tests read back: three floats, a 32-bit colour and two floats make
// 24 bytes, which the assert below checks.
struct SVertex { float x, y, z; uint32_t color; float u, v; };
static_assert(sizeof(SVertex) == 24);

// Paths are built under RW_SOURCE_DIR, so this fixture never changes the working directory.
inline fs::path SourceDir() { return fs::path(RW_SOURCE_DIR); }

// Fixture whose temporary folder comes first on the models, textures, XML and animations paths.
// Log entries are counted only from the end of SetUp onward, because the log is shared by the
// whole process.
class Toolkit2Test : public ::testing::Test {
protected:
    void SetUp() override {
        dir = rwtest::MakeTempFolder("toolkit2");
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        qelcore::SDevInitParams params;
        ASSERT_EQ(core->GetRender()->Init(reinterpret_cast<qelcore::HWND>(1), params), 0);
        qelgame::CalculateInterfaceKoef(core.get());
        dev = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
        const unsigned all = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML |
                             qelfile::PATH_ANIMATIONS;
        auto* files = core->GetFileSystem();
        files->InsertPath(qelcore::ToWide(dir), all);
        files->InsertPath(qelcore::ToWide(SourceDir() / "Data" / "Models"), all);
        files->InsertPath(qelcore::ToWide(SourceDir() / "Data" / "Interface"), all);
        // The source root itself is searched only for XML and animations.
        files->InsertPath(qelcore::ToWide(SourceDir()), qelfile::PATH_XML | qelfile::PATH_ANIMATIONS);
        // The render system must get the file system before the settings are loaded through it.
        core->GetRender()->SetFileSystem(files);
        ASSERT_GT(core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(
                      qelcore::ToWide(SourceDir() / "Data" / "Settings" / "BaseSetings.xml"), 0), 0);
        // Taken after setup, so the setup's own log entries are never counted by Logged.
        entriesBefore = qelcore::GetLogEntries().size();
    }
    void TearDown() override {
        core.reset();
        // The core is reset first, then the static model cache is emptied so the next test loads
        // its models afresh.
        qelgame::CModelFile::ClearCache();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Write(const std::string& name, const std::string& bytes) {
        // Parent folders are created, so names such as "sub/a.xml" work.
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    std::wstring Path(const std::string& name) const { return qelcore::ToWide(dir / name); }
    // How many log entries of this test carry the text.
    int Logged(const std::wstring& text) const {
        int n = 0;
        const auto& e = qelcore::GetLogEntries();
        // An exact match adds 1 (bool to int), so duplicate entries are each counted.
        for (size_t i = entriesBefore; i < e.size(); ++i) n += e[i].text == text;
        return n;
    }
    // Returns the i-th vertex of a raw buffer, or a zeroed one if the buffer is too short. For
    // example, 48 bytes hold vertices 0 and 1, while i = 2 needs 72 and gives zeros.
    static SVertex VertexOf(const std::vector<uint8_t>& bytes, size_t i) {
        SVertex v{};
        if (bytes.size() >= (i + 1) * sizeof v) std::memcpy(&v, bytes.data() + i * sizeof v, sizeof v);
        return v;
    }
    size_t DrawCount() const { return dev->Draws().size(); }

    fs::path dir;
    std::unique_ptr<qelgame::CGameCore> core;
    qelcore::CNullRenderDevice* dev = nullptr;
    size_t entriesBefore = 0;
};

} // namespace tk2
