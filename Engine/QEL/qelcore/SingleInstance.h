// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Single instance: an exclusive lock on "<folder>/Risewell.lock". The holder
// listens on the UNIX-domain socket "<folder>/Risewell.sock"; a second
// instance that fails to lock sends "raise" there and is refused.
#include <string>
#include <vector>

namespace qelcore {

class CSingleInstance {
public:
    CSingleInstance() = default;
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // True when this process holds the lock (or no lock file can be made in
    // the folder: the game still starts); false when another instance holds
    // it, after telling that one to come forward.
    bool Acquire(const std::wstring& folder);
    // The holder polls this once a frame; true when a later start asked for the front.
    bool ConsumeRaiseRequest();
    // Stops listening, removes the socket file and drops the lock.
    void Release();
    bool IsHolder() const { return m_lockFd >= 0; }

private:
    bool Listen();
    int m_lockFd = -1;
    int m_sockFd = -1;
    std::string m_sockPath;           // file path, or "\0name" for an abstract socket
    std::vector<int> m_pending;       // accepted connections whose message has not arrived yet
};

} // namespace qelcore
