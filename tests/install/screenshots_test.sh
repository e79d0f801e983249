#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every picture the metadata lists is in dist/screenshots/ (scripts/screenshots --dist takes them), and
# scripts/screenshots copies exactly those.
# Usage: screenshots_test.sh <source tree>
set -euo pipefail
tree=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
listed=$(grep -o '@RW_PROJECT_URL@/screenshots/[a-z_]*\.png' "$tree/dist/org.risewell.risewell.metainfo.xml.in" |
         sed 's|.*/||' | sort)
[ -n "$listed" ] || fail "the metadata lists no screenshot"
for name in $listed; do
  [ "$(file -b --mime-type "$tree/dist/screenshots/$name")" = image/png ] || fail "dist/screenshots/$name is not a picture"
done
taken=$(sed -n 's/^metadata_shots=(\(.*\))$/\1/p' "$tree/scripts/screenshots" | tr ' ' '\n' | sed 's/:.*//; s/$/.png/' | sort)
[ "$listed" = "$taken" ] || fail "the metadata lists $(echo $listed), scripts/screenshots takes $(echo $taken)"
echo "screenshots: $(echo $listed)"
