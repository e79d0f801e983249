// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the game writes goes through here: a temporary file beside the
// target, synced, renamed over the target, and the folder synced so that the
// rename itself survives a power loss.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StopSignal.h"
#include "qelcore/StringUtil.h"

namespace qelcore {
namespace {

std::mutex g_sweptMutex;
std::set<std::string> g_swept;   // folders already cleared of stale temporaries this run

std::mutex g_failuresMutex;
std::map<std::string, int> g_failures;   // folder -> errno of its last write, while that failed

std::string FolderKey(const std::filesystem::path& folder) {
    return (folder.empty() ? std::filesystem::path(".") : folder).lexically_normal().native();
}

void NoteOutcome(const std::string& folder, int error) {
    std::lock_guard<std::mutex> guard(g_failuresMutex);
    if (error) g_failures[FolderKey(folder)] = error;
    else g_failures.erase(FolderKey(folder));
}

std::string FolderOf(const std::filesystem::path& target) {
    const std::filesystem::path parent = target.parent_path();
    return parent.empty() ? std::string(".") : parent.native();
}

void Fail(const std::filesystem::path& target, const char* step, int error) {
    LogError(L"Cannot write " + ToWide(target) + L" (" + Utf8ToWide(step) + L"): " +
                 Utf8ToWide(std::strerror(error)));
}

// A process id still in use may be a writer at work: its file is left alone.
bool WriterAlive(long pid) {
    if (pid <= 0 || pid == static_cast<long>(::getpid())) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void SweepOnce(const std::string& folder) {
    {
        std::lock_guard<std::mutex> guard(g_sweptMutex);
        if (!g_swept.insert(folder).second) return;
    }
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (!IsStaleTemporary(name)) continue;
        const long pid = std::strtol(name.c_str() + name.rfind(".tmp") + 4, nullptr, 10);
        if (!WriterAlive(pid)) ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(d);
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

std::wstring LastWriteFailureIn(const std::filesystem::path& folder) {
    std::lock_guard<std::mutex> guard(g_failuresMutex);
    const auto it = g_failures.find(FolderKey(folder));
    return it == g_failures.end() ? std::wstring() : Utf8ToWide(std::strerror(it->second));
}

bool IsStaleTemporary(const std::string& fileName) {
    const size_t at = fileName.rfind(".tmp");
    if (at == std::string::npos || at == 0 || at + 4 == fileName.size() || fileName.size() - at > 4 + 10) return false;
    for (size_t i = at + 4; i < fileName.size(); ++i)
        if (fileName[i] < '0' || fileName[i] > '9') return false;
    return true;
}

bool WriteFileAtomic(const std::filesystem::path& target, const void* data, size_t size, EWriteSync sync) {
    if (target.empty() || (size > 0 && !data)) {
        LogError(L"Cannot write " + ToWide(target) + L": no file name or no data.");
        return false;
    }
    const std::string folder = FolderOf(target);
    SweepOnce(folder);
    const std::string temp = target.native() + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        NoteOutcome(folder, error);
        Fail(target, "create", error);
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    int error = 0;
    const char* step = "write";
    while (!error && done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        else if (n == 0) error = ENOSPC;
        else done += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename makes it the file.
    if (!error && sync == EWriteSync::Durable && ::fsync(fd) != 0) { error = errno; step = "sync"; }
    if (::close(fd) != 0 && !error) { error = errno; step = "close"; }
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0) { error = errno; step = "rename"; }
    NoteOutcome(folder, error);
    NoteStopProgress();   // a sync on a slow disk is no stuck quit
    if (error) {
        ::unlink(temp.c_str());
        Fail(target, step, error);
        return false;
    }
    if (sync == EWriteSync::Durable && !SyncFolder(folder)) {
        // The new file is in place; only its survival of a power loss is in doubt.
        LogWarning(L"Cannot sync the folder of " + ToWide(target) + L": " + Utf8ToWide(std::strerror(errno)));
    }
    return true;
}

} // namespace qelcore
