// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless game core working in the source tree (so the game's data paths
// resolve), with the models folders and the test's temporary folder on the
// search paths and a default font.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GameHarness.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/InputSystem.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelFile.h"
#include "qelgame/MouseCursor.h"

namespace tktest {

namespace fs = std::filesystem;

// Fixture that gives each test a fresh headless core, input, fonts, a mouse cursor and an empty
// temporary folder. TearDown undoes SetUp in reverse and puts the working directory back, because
// the model cache, the default font and the working directory outlive any one test.
class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the switch, so that TearDown can restore it. The relative "Data/..." paths
        // below resolve only from the source tree.
        oldCwd = fs::current_path();
        fs::current_path(RW_SOURCE_DIR);
        dir = rwtest::MakeTempFolder("toolkit");
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        qelcore::SDevInitParams params;
        ASSERT_EQ(core->GetRender()->Init(reinterpret_cast<qelcore::HWND>(1), params), 0);
        qelgame::CalculateInterfaceKoef(core.get());
        // Non-owning pointer. The headless backend's device is cast to the null device so tests
        // can inspect it, and the pointer dangles once `core` is reset.
        dev = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
        // Input must be initialised and acquired before NextFrame, MoveTo and Button feed it
        // events.
        ASSERT_EQ(core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1)), 0);
        ASSERT_EQ(core->GetInput()->Acquire(), 0);
        const unsigned all = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML;
        auto* files = core->GetFileSystem();
        // The test's own folder is put on the models, textures and XML paths, so files made by
        // Write can be found by name.
        files->InsertPath(Wide(dir), all);
        files->InsertPath(L"Data/Models", all);
        files->InsertPath(L"Data/Interface", all);
        // The fonts folder is added for XML only, where the metric files live.
        files->InsertPath(L"Data/Fonts", qelfile::PATH_XML);
        ASSERT_EQ(core->GetRender()->AddResourceFont(L"Data/Fonts/DejaVuSans.ttf", L"Data/Fonts/DejaVuSans.metrik.xml"),
                  0);
        ASSERT_EQ(core->GetRender()->AddResourceFont(L"Font_Interface3", L"Data/Fonts/DejaVuSans-Bold.ttf",
                                                     L"Data/Fonts/DejaVuSansBold.metrik.xml"),
                  0);
        qelxml::CXmlDocument doc;
        // The default font description is parsed from an inline string rather than a file. It is
        // process-wide, so TearDown must call ResetDefInitFont.
        ASSERT_TRUE(doc.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\"/>"));
        qelgame::LoadDefaultInitFont(doc.Root());
        // Created last because it takes the core.
        cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
    }

    void TearDown() override
    {
        // The cursor goes before the core it was built with.
        cursor.reset();
        core.reset();
        // The model cache is static, so it is emptied to keep later tests from reusing models
        // loaded through a core that no longer exists.
        qelgame::CModelFile::ClearCache();
        qelgame::ResetDefInitFont();
        std::error_code ec;
        // The error_code overload keeps a failed delete from throwing inside TearDown.
        fs::remove_all(dir, ec);
        fs::current_path(oldCwd);
    }

    static std::wstring Wide(const fs::path& p) { return qelcore::Utf8ToWide(p.string()); }
    // Writes the bytes verbatim, with no newline translation, and returns the wide path. The
    // parent folder is not created, so `name` must lie directly in `dir`. The temporary stream
    // flushes and closes at the end of the statement.
    std::wstring Write(const std::string& name, const std::string& text)
    {
        std::ofstream(dir / name, std::ios::binary) << text;
        return Wide(dir / name);
    }
    void NextFrame(float dt = 0.02f)
    {
        // Input is updated first so the cursor reads this frame's mouse state.
        core->GetInput()->Update();
        cursor->Update(dt);
    }
    // Fractions are truncated toward zero: 10.9 becomes 10.
    void MoveTo(float px, float py) { core->GetInput()->OnMouseMove(static_cast<int>(px), static_cast<int>(py)); }
    void Button(bool down) { core->GetInput()->OnMouseButton(0, down); }

    fs::path oldCwd;
    fs::path dir;
    std::unique_ptr<qelgame::CGameCore> core;
    qelcore::CNullRenderDevice* dev = nullptr;
    std::unique_ptr<qelgame::CMouseCursor> cursor;
};

} // namespace tktest
