#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each program's run path: present, and without an empty entry (an empty entry
# makes the loader look for every library in the working folder as well, so a
# library placed there would load).
# Usage: runpath_test.sh <program>...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
[ $# -gt 0 ] || fail "no program given"
for program in "$@"; do
  [ -f "$program" ] || fail "no program at $program"
  runpath=$(readelf -d "$program" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
  [ -n "$runpath" ] || fail "$program has no run path"
  case ":$runpath:" in
    *::*) fail "$program's run path '$runpath' has an empty entry" ;;
  esac
done
