// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless game core with an initialised null renderer, acquired input, a
// temporary folder on the model/texture/xml search paths, the tree's
// interface data and the DejaVuSans font as the default font.
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "GameHarness.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelFile.h"
#include "qelgame/MouseCursor.h"

namespace objtest {

namespace fs = std::filesystem;

// RW_SOURCE_DIR comes from the build and points at the source tree that holds Data and DataLoc.
inline fs::path SourceDir() { return fs::path(RW_SOURCE_DIR); }

// Matches the byte layout of drawn vertices; VertexOf and the animation tests step through vertex
// bytes by its size, which the static_assert pins at 24.
struct SVertex { float x, y, z; uint32_t color; float u, v; };
static_assert(sizeof(SVertex) == 24);

class ObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = rwtest::MakeTempFolder("objects");
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        qelcore::SDevInitParams params;
        // The headless backend takes a dummy window handle; the interface scale is worked out only
        // after the renderer is up.
        ASSERT_EQ(core->GetRender()->Init(reinterpret_cast<qelcore::HWND>(1), params), 0);
        qelgame::CalculateInterfaceKoef(core.get());
        // The cast is sound only because the core was built with the headless backend.
        dev = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
        auto* input = core->GetInput();
        ASSERT_EQ(input->Init(reinterpret_cast<qelcore::HWND>(1)), 0);
        ASSERT_EQ(input->Acquire(), 0);
        const unsigned all = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML | qelfile::PATH_ANIMATIONS;
        // The temporary folder, the interface data and the cursors all serve models, textures, XML
        // and animations.
        core->GetFileSystem()->InsertPath(qelcore::ToWide(dir), all);
        core->GetFileSystem()->InsertPath(qelcore::ToWide(SourceDir() / "Data" / "Interface"), all);
        core->GetFileSystem()->InsertPath(qelcore::ToWide(SourceDir() / "Data" / "Cursors"), all);
        // The font must be registered before LoadDefaultInitFont names it as the default.
        ASSERT_EQ(core->GetRender()->AddResourceFont(qelcore::ToWide(SourceDir() / "Data/Fonts/DejaVuSans.ttf"),
                                                     qelcore::ToWide(SourceDir() / "Data/Fonts/DejaVuSans.metrik.xml")), 0);
        qelxml::CXmlDocument doc;
        ASSERT_TRUE(doc.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\"/>"));
        qelgame::LoadDefaultInitFont(doc.Root());
        // The cursor is built last, on a fully set-up core.
        cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
    }

    void TearDown() override {
        // The cursor was built with the core, so it goes first.
        cursor.reset();
        core.reset();
        // Parsed model files and the default font outlive a core, so they are reset here or they
        // would leak into the next test.
        qelgame::CModelFile::ClearCache();
        qelgame::ResetDefInitFont();
        std::error_code ec;
        // The error_code form never throws, so a folder that cannot be removed does not fail the
        // teardown.
        fs::remove_all(dir, ec);
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::wstring Path(const std::string& name) const { return qelcore::ToWide(dir / name); }

    // One frame of input: events already sent, then the input, the cursor.
    void NextFrame(float dt = 0.02f) {
        // The input update comes first, so the cursor reads this frame's events.
        core->GetInput()->Update();
        cursor->Update(dt);
    }
    // Coordinates are truncated to whole pixels.
    void MoveTo(float px, float py) { core->GetInput()->OnMouseMove(static_cast<int>(px), static_cast<int>(py)); }
    void Button(bool down) { core->GetInput()->OnMouseButton(0, down); }

    static SVertex VertexOf(const qelcore::CNullRenderDevice::SDrawRecord& r, int i) {
        SVertex v{};
        // A record too short for vertex i yields a zeroed vertex instead of a read past the end.
        if (r.vertexBytes.size() >= static_cast<size_t>(i + 1) * sizeof(SVertex))
            std::memcpy(&v, r.vertexBytes.data() + static_cast<size_t>(i) * sizeof(SVertex), sizeof v);
        return v;
    }
    size_t DrawCount() const { return dev->Draws().size(); }

    fs::path dir;
    std::unique_ptr<qelgame::CGameCore> core;
    qelcore::CNullRenderDevice* dev = nullptr;
    std::unique_ptr<qelgame::CMouseCursor> cursor;
};

// A tiny uncompressed PNG (stored deflate blocks) of one colour, for texture fixtures.
std::string SolidPng(int w, int h, uint32_t rgba);

} // namespace objtest
