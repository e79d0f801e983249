// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/ScriptFunctions.h"

namespace qelgame {

void CScriptFunctions::AddCommand(const std::wstring& name, Handler handler) {
    m_commands[name] = std::move(handler);
}
bool CScriptFunctions::Run(const std::wstring& name) {
    auto it = m_commands.find(name);
    if (it == m_commands.end() || !it->second) return false;
    // Copy: a handler may replace its own registration.
    Handler h = it->second;
    h();
    return true;
}

} // namespace qelgame
