// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the core services that run during start-up and every frame: filing a
// log row, formatting a wide message, resolving game paths (exact and with a
// case fold), and parsing a small XML document.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/Xml.h"

namespace {

namespace fs = std::filesystem;

// A temporary tree with 200 small XML files under Data/Velmo/XMLs, removed when the tree is
// destroyed.
struct BenchTree {
    BenchTree() {
        std::string pattern = (fs::temp_directory_path() / "qelbench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs the string's writable buffer.
        if (::mkdtemp(pattern.data())) root = pattern;
        fs::create_directories(root / "Data/Velmo/XMLs");
        for (int i = 0; i < 200; ++i) std::ofstream(root / "Data/Velmo/XMLs" / ("Item" + std::to_string(i) + ".xml")) << "<a/>";
        // An install tree is old: folders changed just now are listed again on a miss.
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
        // The times are set after the files are written, because writing a file changes its
        // folder's time. The empty name covers the root itself.
        for (const char* dir : {"Data/Velmo/XMLs", "Data/Velmo", "Data", ""}) fs::last_write_time(root / dir, old);
    }
    ~BenchTree() { std::error_code ec; fs::remove_all(root, ec); }
    fs::path root;
};

// A function-local static: it is built on first use, shared by every benchmark and removed at
// exit.
BenchTree& Tree() {
    static BenchTree tree;
    return tree;
}

// Each iteration formats an error, appends the file and line, and files the row into
// bench_log.html under the tree's root.
void BM_LogRowToFile(benchmark::State& state) {
    qelcore::InitDebugSystem(Tree().root.wstring(), L"bench_log.html");
    for (auto _ : state) {
        qelcore::InitError(L"%s don't loaded.", L"Data\\Models\\Vm_gp_01.QELM");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    }
    qelcore::ShutdownDebugSystems();
}
BENCHMARK(BM_LogRowToFile);

void BM_FormatWide(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(qelcore::FormatWide(L"%s %i x %i %.2f", L"Mode", 1024, 768, 0.5));
}
BENCHMARK(BM_FormatWide);

void BM_ResolveExact(benchmark::State& state) {
    const std::wstring path = Tree().root.wstring() + L"\\Data\\Velmo\\XMLs\\Item150.xml";
    for (auto _ : state) benchmark::DoNotOptimize(qelcore::ResolvePath(path));
}
BENCHMARK(BM_ResolveExact);

void BM_ResolveCaseFolded(benchmark::State& state) {
    // Every component differs in case from the files on disk, so each must be matched by folding.
    const std::wstring path = Tree().root.wstring() + L"\\data\\VELMO\\xmls\\item150.XML";
    for (auto _ : state) benchmark::DoNotOptimize(qelcore::ResolvePath(path));
}
BENCHMARK(BM_ResolveCaseFolded);

void BM_ResolveMissing(benchmark::State& state) {
    // Measures a miss in a folder whose time is old, so it is not listed again.
    const std::wstring path = Tree().root.wstring() + L"\\Data\\Velmo\\XMLs\\nothing.xml";
    for (auto _ : state) benchmark::DoNotOptimize(qelcore::ResolvePath(path));
}
BENCHMARK(BM_ResolveMissing);

void BM_ParseSmallXml(benchmark::State& state) {
    std::string text = "<Texts><Section Name=\"k\">";
    for (int i = 0; i < 100; ++i) text += "<Text Key=\"t" + std::to_string(i) + "\">Some text here</Text>";
    text += "</Section></Texts>";
    state.SetBytesProcessed(0);
    for (auto _ : state) {
        qelxml::CXmlDocument doc;
        benchmark::DoNotOptimize(doc.Parse(text));
    }
    // Throughput is the iterations times the text length, set after the loop once the iteration
    // count is known.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSmallXml);

} // namespace

BENCHMARK_MAIN();
