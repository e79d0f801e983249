// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"

namespace qelcore {
namespace {

constexpr char kRaise[] = "raise";
constexpr size_t kMaxPending = 8;

// The socket address for a folder. A path too long for sockaddr_un falls
// back to an abstract socket named after the folder (nothing on disk).
std::string SocketPathFor(const std::string& folder) {
    std::string path = folder + "/Risewell.sock";
    if (path.size() < sizeof(sockaddr_un::sun_path)) return path;
    return std::string(1, '\0') + "Risewell-" + std::to_string(std::hash<std::string>{}(folder));
}

bool MakeAddress(const std::string& path, sockaddr_un& addr, socklen_t& len) {
    if (path.size() >= sizeof(addr.sun_path)) return false;
    std::memset(&addr, 0, sizeof(addr));
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.data(), path.size());
    len = socklen_t(offsetof(sockaddr_un, sun_path) + path.size() + (path[0] == '\0' ? 0 : 1));
    return true;
}

// Tells the holder to come forward. The holder may still be between taking
// the lock and listening, so a refused connection is retried for a moment.
void SendRaise(const std::string& path) {
    sockaddr_un addr;
    socklen_t len = 0;
    if (!MakeAddress(path, addr, len)) return;
    for (int attempt = 0; attempt < 20; ++attempt) {
        int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0) {
            ssize_t sent = ::send(fd, kRaise, sizeof(kRaise) - 1, MSG_NOSIGNAL);
            (void)sent;
            ::close(fd);
            return;
        }
        ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The folder without trailing slashes: "." for none, "/" for the root. Built
// as a new string: assigning a literal to the converted one (g++ 12, -O2 and
// up) trips a false -Wrestrict in the inlined replace.
std::string LockFolder(const std::wstring& folder) {
    const std::string path = WideToUtf8(folder);
    if (path.empty()) return std::string(".");
    const size_t last = path.find_last_not_of('/');
    return last == std::string::npos ? std::string("/") : path.substr(0, last + 1);
}

} // namespace

CSingleInstance::~CSingleInstance() {
    Release();
}

bool CSingleInstance::Acquire(const std::wstring& folder) {
    Release();
    const std::string dir = LockFolder(folder);
    const std::string lockPath = dir + "/Risewell.lock";
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder we cannot write to must not stop the game.
        LogWarning(L"Single instance: cannot open " + Utf8ToWide(lockPath));
        return true;
    }
    m_sockPath = SocketPathFor(dir);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        SendRaise(m_sockPath);
        m_sockPath.clear();
        return false;
    }
    m_lockFd = fd;
    if (!Listen())
        LogWarning(L"Single instance: cannot listen for a second start");
    return true;
}

bool CSingleInstance::Listen() {
    sockaddr_un addr;
    socklen_t len = 0;
    if (!MakeAddress(m_sockPath, addr, len)) return false;
    // We hold the lock, so a socket file left here belongs to a dead instance.
    if (m_sockPath[0] != '\0') ::unlink(m_sockPath.c_str());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return false;
    }
    m_sockFd = fd;
    return true;
}

bool CSingleInstance::ConsumeRaiseRequest() {
    if (m_sockFd < 0) return false;
    for (int fd; (fd = ::accept4(m_sockFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        // Connections that never say anything must not pile up.
        if (m_pending.size() >= kMaxPending) {
            ::close(m_pending.front());
            m_pending.erase(m_pending.begin());
        }
        m_pending.push_back(fd);
    }
    bool raise = false;
    for (size_t i = 0; i < m_pending.size();) {
        char buffer[16];
        ssize_t n = ::recv(m_pending[i], buffer, sizeof(buffer), 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            ++i;  // the message has not arrived yet
            continue;
        }
        if (n >= ssize_t(sizeof(kRaise) - 1) && std::memcmp(buffer, kRaise, sizeof(kRaise) - 1) == 0) raise = true;
        ::close(m_pending[i]);
        m_pending.erase(m_pending.begin() + long(i));
    }
    return raise;
}

void CSingleInstance::Release() {
    for (int fd : m_pending) ::close(fd);
    m_pending.clear();
    if (m_sockFd >= 0) {
        ::close(m_sockFd);
        m_sockFd = -1;
        if (!m_sockPath.empty() && m_sockPath[0] != '\0') ::unlink(m_sockPath.c_str());
    }
    m_sockPath.clear();
    if (m_lockFd >= 0) {
        ::close(m_lockFd);  // drops the lock
        m_lockFd = -1;
    }
}

} // namespace qelcore
