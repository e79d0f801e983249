// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessTree.h"

#include <fstream>
#include <iterator>
#include <string>

namespace rwtest {

pid_t FirstChildOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    long child = 0;
    return in >> child ? static_cast<pid_t>(child) : 0;
}

bool Alive(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string skip;
    if (!(in >> skip)) return false;
    // The name in parentheses may hold blanks: the state follows the last ')'.
    std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = rest.rfind(')');
    if (close == std::string::npos || close + 2 >= rest.size()) return false;
    const char s = rest[close + 2];
    return s != 'Z' && s != 'X';
}

} // namespace rwtest
