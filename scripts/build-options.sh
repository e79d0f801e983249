# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/build and scripts/fuzz, so that both configure alike:
# appends to the array build_options the CMake options that depend on the
# machine and on CI.
#   - ccache, where installed, keeps rebuilds of other checkouts of the tree short.
#   - CI compiles in batches (a unity build: about half the processor time); a
#     developer's build compiles file by file, so an edit recompiles one file.
#     RW_UNITY=1 or 0 chooses either way.
#   - CI keeps line tables only: sanitizer reports still name file and line, and
#     the compile of the tests takes about a third less.
if command -v ccache >/dev/null; then
  build_options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ "${RW_UNITY:-}" = 1 ] || { [ -n "${CI:-}" ] && [ "${RW_UNITY:-}" != 0 ]; }; then
  build_options+=(-DRW_UNITY=ON)
else
  build_options+=(-DRW_UNITY=OFF)
fi
if [ -n "${CI:-}" ]; then
  build_options+=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
fi
