// One frame of the main menu (update and draw), headless, with a loaded
// character on its pedestal and ten lines in the news feed, after 100 frames
// of warm-up. The "allocs" counter is the number of heap allocations per
// frame (it should be 0).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "AppConfig.h"
#include "Game.h"
#include "GameApp.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Types.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"

// Counting replacements of the global allocation functions; gcc cannot see
// that new and delete below are a matching pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace fs = std::filesystem;

namespace {

// The game module loaded in a temporary folder over the built game's data.
class CMenuScene {
public:
    bool Start()
    {
        std::string pattern = (fs::temp_directory_path() / "rw_menu_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) return false;
        m_folder = pattern;
        const fs::path game(RW_GAME_DIR);
        fs::create_directory_symlink(fs::canonical(game / "Data"), m_folder / "Data");
        fs::create_directory_symlink(fs::canonical(game / "DataLoc"), m_folder / "DataLoc");
        m_oldCwd = fs::current_path();
        fs::current_path(m_folder);
        m_core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        qelcore::SDevInitParams params;
        CAppConfig config;
        if (m_core->GetRender()->Init(nullptr, params) < 0 || !config.Load(L"DataLoc\\config.xml") ||
            !config.InsertPaths(m_core->GetFileSystem()))
            return false;
        m_core->GetRender()->SetFileSystem(m_core->GetFileSystem());
        config.InitRenderSettings(m_core->GetRender());
        config.LoadText(m_core->GetTextManager());
        m_core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1));
        m_core->GetSound()->Init(0);
        m_core->GetSound()->LoadSoundList(L"DataLoc\\Sounds\\Sounds.xml");
        m_cursor = std::make_unique<qelgame::CMouseCursor>(m_core.get());
        g_UserFolder = qelcore::ToWide(m_folder);
        CVelmo::ResetGlobals(nullptr);
        CVelmo::Init(m_core.get());
        if (!g_pWelcomeScreen) return false;
        MakeCharacter();
        for (int i = 0; i < CMessList::kMaxRecords; ++i)
            g_pWelcomeScreen->GetMessList().AddMessage(
                L"Ann bought a sofa at the furniture store and feels at home now. Line " + std::to_wstring(i + 1),
                nullptr, 0, L"", 0);
        return true;
    }
    // Ann with a look, saved and loaded as the menu loads a player.
    void MakeCharacter()
    {
        g_CurrentUser.name = L"Ann";
        {
            CPersonage ann(nullptr, nullptr);
            qelcore::WriteUtf16Field(L"Ann", ann.Data().name, 512);
            ann.Data().gender = 0;
            ann.Data().lookId = 3;
            ann.SaveToFile(CPersonage::SaveFilePath(L"Ann"));
        }
        g_pWelcomeScreen->LoadPersonage();
        g_pWelcomeScreen->ShowUserName();
    }
    void Frame()
    {
        m_core->GetInput()->Update();
        m_cursor->Update(kDt);
        g_pWelcomeScreen->Update(kDt, m_cursor.get());
        g_pWelcomeScreen->Render();
    }
    ~CMenuScene()
    {
        CVelmo::DeleteGameObjects();
        g_pGameCore = nullptr;
        m_cursor.reset();
        m_core.reset();
        if (!m_oldCwd.empty()) fs::current_path(m_oldCwd);
        std::error_code ec;
        if (!m_folder.empty()) fs::remove_all(m_folder, ec);
    }

    static constexpr float kDt = 0.016f;

private:
    fs::path m_folder, m_oldCwd;
    std::unique_ptr<qelgame::CGameCore> m_core;
    std::unique_ptr<qelgame::CMouseCursor> m_cursor;
};

void BM_MainMenuFrame(benchmark::State& state)
{
    CMenuScene scene;
    if (!scene.Start()) {
        state.SkipWithError("the menu did not load (build the game folder)");
        return;
    }
    for (int i = 0; i < 100; ++i) scene.Frame();
    const long before = g_allocations.load();
    for (auto _ : state) {
        scene.Frame();
        benchmark::ClobberMemory();
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
