// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an earlier test of the same program left in the game's globals: a core
// its test deleted, floating digits or message boxes still queued, the start-up
// curves released. ctest runs each test alone and never sees it; a program run
// whole does, and a fixture asserts at SetUp that nothing is left.
#include <string>

namespace rwtest {

// The names of what is left, one per line; empty when all is clear.
std::string LeftGlobals();

} // namespace rwtest
