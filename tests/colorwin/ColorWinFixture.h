// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless core with input, a cursor, the tree's models and render settings,
// a temporary folder first on every search path, and the silent sound backend
// with the tree's sound list, for the cards, the scroller and the colour windows.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GameHarness.h"
#include "backend/headless/NullRenderDevice.h"
#include "backend/headless/SilentSoundBackend.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelfile/FileSystem.h"
#include "qelcore/Xml.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/ModelFile.h"
#include "qelgame/MouseCursor.h"

namespace cwtest {

namespace fs = std::filesystem;

// Built from a compile-time macro, so the data paths below do not depend on the working directory.
inline fs::path SourceDir() { return fs::path(RW_SOURCE_DIR); }

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary folder is inserted on the search paths before the tree's folders, so a
        // file made with Write is found ahead of a tree file with the same name.
        dir = rwtest::MakeTempFolder("colorwin");
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        qelcore::SDevInitParams params;
        // The render device must be set up before the interface factor is calculated and before
        // the file system is attached to it.
        ASSERT_EQ(core->GetRender()->Init(reinterpret_cast<qelcore::HWND>(1), params), 0);
        qelgame::CalculateInterfaceKoef(core.get());
        // The temporary folder and the models folder serve models, textures and XML. The source
        // root and the fonts folder serve XML only.
        const unsigned all = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML;
        auto* files = core->GetFileSystem();
        files->InsertPath(qelcore::ToWide(dir), all);
        files->InsertPath(qelcore::ToWide(SourceDir() / "Data" / "Models"), all);
        files->InsertPath(qelcore::ToWide(SourceDir()), qelfile::PATH_XML);
        files->InsertPath(qelcore::ToWide(SourceDir() / "Data" / "Fonts"), qelfile::PATH_XML);
        // The render is given the file system only after all search paths are in, so its lookups
        // see all of them.
        core->GetRender()->SetFileSystem(files);
        const fs::path fonts = SourceDir() / "Data" / "Fonts";
        // The font is registered first, then made the default through a parsed DefaultInit element
        // with height 18. That default is global state and is reset in TearDown.
        ASSERT_EQ(core->GetRender()->AddResourceFont(qelcore::ToWide(fonts / "DejaVuSans.ttf"),
                                                     qelcore::ToWide(fonts / "DejaVuSans.metrik.xml")),
                  0);
        qelxml::CXmlDocument doc;
        ASSERT_TRUE(doc.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\"/>"));
        qelgame::LoadDefaultInitFont(doc.Root());
        core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(
            qelcore::ToWide(SourceDir() / "Data" / "Settings" / "BaseSetings.xml"), 0);
        auto* input = core->GetInput();
        // Both Init and Acquire must return 0. The cursor is created afterwards on the ready
        // input.
        ASSERT_EQ(input->Init(reinterpret_cast<qelcore::HWND>(1)), 0);
        ASSERT_EQ(input->Acquire(), 0);
        cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
        core->GetSound()->Init(0);
        core->GetSound()->LoadSoundList(qelcore::ToWide(SourceDir() / "DataLoc" / "Sounds" / "Sounds.xml"));
        // Marks the log size at the end of set-up, so Logged counts only entries that the test
        // itself produced.
        entriesBefore = qelcore::GetLogEntries().size();
    }
    void TearDown() override {
        // The cursor is released before the core it was built on. The model cache and the default
        // font are cleared separately because they outlive the core. The folder removal takes an
        // error code so that a failed delete does not throw.
        cursor.reset();
        core.reset();
        qelgame::CModelFile::ClearCache();
        qelgame::ResetDefInitFont();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Creates any missing parent folders, then writes the text in binary mode so its bytes land
    // unchanged.
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::wstring Path(const std::string& name) const { return qelcore::ToWide(dir / name); }
    // Starts a new input frame: the input takes its events, the cursor its place.
    void NextInput(float dt = 0.02f) {
        core->GetInput()->Update();
        cursor->Update(dt);
    }
    // Moves the mouse to an interface point (x right, z up, origin at the centre).
    void MoveTo(float x, float z) {
        // The interface origin maps to pixel (512, 384), and z grows upward while the pixel row
        // grows downward. For example, (100, 50) maps to (612, 334), and the cast truncates
        // fractions toward zero.
        core->GetInput()->OnMouseMove(static_cast<int>(x + 512), static_cast<int>(384 - z));
    }
    void Button(bool down) { core->GetInput()->OnMouseButton(0, down); }
    qelgame::CSilentSoundBackend* Sound() {
        // The cast holds because the headless core runs the silent backend, which records calls by
        // name.
        return static_cast<qelgame::CSilentSoundBackend*>(core->GetSound()->GetBackend());
    }
    // Counts every PlaySample call the backend has recorded so far, so tests compare the count
    // before and after an action.
    size_t SamplesPlayed() { return Sound()->Count("PlaySample"); }
    int Logged(const std::wstring& text) const {
        int n = 0;
        const auto& e = qelcore::GetLogEntries();
        // Counts only whole-text matches among entries logged after set-up, so a longer message
        // that contains the text does not count.
        for (size_t i = entriesBefore; i < e.size(); ++i) n += e[i].text == text;
        return n;
    }

    fs::path dir;
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<qelgame::CMouseCursor> cursor;
    size_t entriesBefore = 0;
};

} // namespace cwtest
