// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry; the shell's sequence lives in EntryPoint.cpp.
#include "EntryPoint.h"

int main(int argc, char** argv) { return RisewellMain(argc, argv); }
