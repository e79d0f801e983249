// SPDX-License-Identifier: GPL-3.0-or-later
// The libFuzzer entry of one harness; RW_FUZZ_ENTRY names its function.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return rwfuzz::RW_FUZZ_ENTRY(data, size); }
