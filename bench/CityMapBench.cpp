// The city map, headless, over the shipped data: one world frame (CVelmo::Update
// and CVelmo::Render) with the character walking between two far buildings, a
// shower falling, all the traffic and both UFOs in flight; by day (argument 0)
// and in fast time (argument 1: the night has begun). "allocs" counts heap
// allocations per frame (it must be 0); planning a new walk when the last one
// ended is not frame work and is left out. A second case sorts the map's draw
// list as the world update does each frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AppConfig.h"
#include "Blind.h"
#include "Game.h"
#include "GameApp.h"
#include "MainFrame.h"
#include "MoveOnCurveFrameAnimObj.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"

#include "AllocationCounter.h"

using rwbench::g_allocations;

namespace fs = std::filesystem;

namespace {

// The game module loaded in a temporary folder over the built game's data, on the map.
class CMapScene {
public:
    bool Start()
    {
        std::string pattern = (fs::temp_directory_path() / "rw_map_bench_XXXXXX").string();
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
        // The null device's log of draws serves tests; it is not the game's frame work.
        static_cast<qelcore::CNullRenderDevice*>(m_core->GetRender()->GetDevice())->SetRecording(false);
        config.InitRenderSettings(m_core->GetRender());
        config.LoadText(m_core->GetTextManager());
        m_core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1));
        m_core->GetSound()->Init(0);
        m_core->GetSound()->LoadSoundList(L"DataLoc\\Sounds\\Sounds.xml");
        m_cursor = std::make_unique<qelgame::CMouseCursor>(m_core.get());
        g_UserFolder = qelcore::ToWide(m_folder);
        CVelmo::ResetGlobals(nullptr);
        CVelmo::Init(m_core.get());
        if (!g_pWelcomeScreen || !g_pMainFrame) return false;
        MakeCharacter();
        if (!g_pPersonage) return false;
        g_GameState = g_NextState = GS_WORLD;
        g_pWelcomeScreen->SetVisible(0);
        g_pMainFrame->Show();
        g_pMainFrame->Load(2);
        CPersonageFields fields(g_pPersonage->Data());
        for (int type = 1; type <= kBuildingTypeCount; ++type) fields.PlaceShown(type) = 1;
        // A sound loads at its first play; the vehicles' first runs come at random times, so
        // their sounds are played once here rather than inside the measured frames.
        qelgame::CGameSoundSystem* sound = m_core->GetSound();
        for (int v = 0; v < CMapTraffic::kVehicleCount; ++v)
            if (CMoveOnCurveFrameAnimObj* vehicle = g_pMainFrame->m_traffic.Vehicle(static_cast<CMapTraffic::EVehicle>(v)))
                if (!vehicle->GetSoundName().empty()) {
                    sound->Play(vehicle->GetSoundName());
                    sound->Stop(vehicle->GetSoundName());
                }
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
    }
    // Keeps the day, the shower and the UFOs going; a walk that ended turns back (not counted).
    void Keep(bool fast)
    {
        SPersonageData& d = g_pPersonage->Data();
        d.dayTimeLeft = 20.0f;
        d.fatigue = 0.0f;
        d.satiety = 80.0f;
        d.nightProgress = fast ? 0.3f : 0.0f;
        g_pMainFrame->m_rainTimer = 0.5f;
        for (int i = 0; i < CMapUfos::kGroups; ++i) {
            d.mapEventsDone[i] = 1;
            if (!g_pMainFrame->m_ufos.Flying(i)) g_pMainFrame->m_ufos.StartFlight(i);
        }
        if (d.dayState != CPersonage::kDayIdle) return;
        const long before = g_allocations.load();
        m_towardsFar = !m_towardsFar;
        g_pPersonage->WalkToWayPoint(m_towardsFar ? kFarPoint : kNearPoint);
        m_uncounted += g_allocations.load() - before;
    }
    void Frame()
    {
        m_core->GetInput()->Update();
        m_cursor->Update(kDt);
        CVelmo::Update(kDt, m_cursor.get());
        qelcore::CRenderSystem* render = m_core->GetRender();
        render->Clear();
        render->Begin();
        CVelmo::Render();
        render->End();
    }
    long Uncounted() const { return m_uncounted; }
    ~CMapScene()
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
    // Two street crossings in opposite corners of the town (no door: the walk never enters a place).
    static constexpr int kNearPoint = 1, kFarPoint = 29;

private:
    fs::path m_folder, m_oldCwd;
    std::unique_ptr<qelgame::CGameCore> m_core;
    std::unique_ptr<qelgame::CMouseCursor> m_cursor;
    bool m_towardsFar = false;
    long m_uncounted = 0;
};

void BM_CityMapFrame(benchmark::State& state)
{
    const bool fast = state.range(0) != 0;
    CMapScene scene;
    if (!scene.Start()) {
        state.SkipWithError("the map did not load (build the game folder)");
        return;
    }
    // Ten seconds of play first: the shower at full strength, every vehicle's sounds loaded.
    for (int i = 0; i < 600; ++i) {
        scene.Keep(fast);
        scene.Frame();
    }
    const long before = g_allocations.load(), uncountedBefore = scene.Uncounted();
    for (auto _ : state) {
        scene.Keep(fast);
        scene.Frame();
        benchmark::ClobberMemory();
    }
    const long allocs = g_allocations.load() - before - (scene.Uncounted() - uncountedBefore);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    state.counters["walking"] = g_pPersonage && g_pPersonage->Data().dayState != CPersonage::kDayIdle;
}
BENCHMARK(BM_CityMapFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SortMapObjects(benchmark::State& state)
{
    CMapScene scene;
    if (!scene.Start()) {
        state.SkipWithError("the map did not load (build the game folder)");
        return;
    }
    scene.Keep(false);
    scene.Frame();
    const long before = g_allocations.load();
    for (auto _ : state) {
        CVelmo::SortMapObjects();
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = static_cast<double>(g_MapObjects.size());
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SortMapObjects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
