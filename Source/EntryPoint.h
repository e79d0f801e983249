// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's entry sequence. Callable in-process (tests run it several
// times): it leaves no global state of the shell behind.
int RisewellMain(int argc, char** argv);
