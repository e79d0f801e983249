// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "qelcore/Path.h"
#include "qelcore/Random.h"
#include "qelcore/RenderSetingsManager.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Types.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelcore/StringUtil.h"

namespace rwfuzz {

// Made on first use and removed when the process ends normally.
struct SScratch {
    // Full path of this process's scratch folder, set once in the constructor and never changed.
    std::string path;
    SScratch() {
        // The process id in the folder name keeps fuzzing processes that run side by side from
        // sharing or deleting each other's files. create_directories is called without an
        // error_code, so a folder that cannot be made throws.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        const std::filesystem::path dir = base / ("rw_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = dir.string();
    }
    // The error_code overload keeps a failed removal from throwing out of a destructor. The folder
    // is removed only when static objects are destroyed, so an abort leaves it in place.
    ~SScratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The function-local static is built on the first call only, so the folder is made once and lives
// until the process exits.
const std::string& ScratchFolder() {
    static const SScratch scratch;
    return scratch.path;
}

std::wstring WriteScratch(const std::string& relative, std::string_view bytes) {
    const std::filesystem::path file = std::filesystem::path(ScratchFolder()) / relative;
    // The relative path may hold subfolders, as in "Fx/SettingsParticleEffect.xml". trunc replaces
    // any earlier input written under the same name.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return qelcore::ToWide(file);
}

std::string SourcePath(const std::string& relative) { return std::string(RW_SOURCE_DIR) + "/" + relative; }

qelgame::CGameCore* HeadlessCore() {
    static qelgame::CGameCore* core = [] {
        // The clock is pinned to one fixed time, so replaying an input sees the same time on every
        // run.
        qel::SetClockForTests([] { return std::time_t{1234567}; });
        // The core is never deleted and lives for the whole process.
        auto* c = new qelgame::CGameCore(qelgame::EBackend::Headless);
        qelcore::SDevInitParams params;
        c->GetRender()->Init(nullptr, params);
        const std::wstring data = qelcore::Utf8ToWide(SourcePath("Data"));
        c->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(data + L"/Settings/BaseSetings.xml", 1);
        // These search paths let models, textures, animations and XML named by loaded data be
        // found under the shipped Data folder.
        c->GetFileSystem()->InsertPath(data + L"/Models", qelfile::PATH_MODELS | qelfile::PATH_TEXTURES);
        c->GetFileSystem()->InsertPath(data + L"/Velmo/Animations",
                                       qelfile::PATH_ANIMATIONS | qelfile::PATH_MODELS | qelfile::PATH_XML);
        return c;
    }();
    return core;
}

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    // abort skips static destructors, so the scratch folder survives for inspection, and libFuzzer
    // reports the abort as a crash.
    std::abort();
}

} // namespace rwfuzz
