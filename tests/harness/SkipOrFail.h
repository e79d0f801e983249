// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixture that cannot run on this machine (no display, no audio device, no
// second locale) is skipped; with CI set, where scripts/setup-deps and Xvfb
// provide all of them, it fails instead, so that a run without them is never
// green by skipping.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace rwtest {
inline bool InCi() {
    const char* ci = std::getenv("CI");
    return ci && *ci && std::string(ci) != "0" && std::string(ci) != "false";
}
} // namespace rwtest

#define RW_SKIP_OR_FAIL_IN_CI(...)                                               \
    do {                                                                         \
        if (rwtest::InCi()) {                                                    \
            GTEST_FAIL() << "CI provides this, so it must not skip: " << __VA_ARGS__; \
        } else {                                                                 \
            GTEST_SKIP() << __VA_ARGS__;                                         \
        }                                                                        \
    } while (0)
