// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The script command registry: a layout button that names a command runs its
// handler when clicked.
#include <functional>
#include <map>
#include <string>

namespace qelgame {

class CScriptFunctions {
public:
    using Handler = std::function<void()>;
    void AddCommand(const std::wstring& name, Handler handler);
    // Runs the command; false when no handler is registered under the name.
    bool Run(const std::wstring& name);
private:
    std::map<std::wstring, Handler> m_commands;
};

} // namespace qelgame
