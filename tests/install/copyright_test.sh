#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The machine-readable copyright file (DEP-5): every licence a Files
# paragraph names has its own License paragraph, every Files pattern matches
# a file of the tree, and the licence texts it points to are there.
# Usage: copyright_test.sh <source tree>
set -euo pipefail
tree=$1
file=$tree/dist/copyright
fail() { echo "FAIL: $*" >&2; exit 1; }
head -1 "$file" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "no DEP-5 Format line"
[ -f "$tree/COPYING" ] && grep -q "GNU GENERAL PUBLIC LICENSE" "$tree/COPYING" || fail "COPYING is not the GPL"
grep -q "Attribution-ShareAlike 4.0 International Public License" "$tree/COPYING.data" || fail "COPYING.data is not CC-BY-SA-4.0"
# Paragraphs are separated by blank lines; a License line with a text below it stands alone.
used=$(awk '/^Files:/{f=1} /^$/{f=0} f && /^License:/{sub(/^License: */,""); print}' "$file" |
       sed 's/ and /\n/g; s/ or /\n/g' | sort -u)
given=$(awk 'BEGIN{RS=""; FS="\n"} $1 ~ /^License:/ {sub(/^License: */,"",$1); print $1}' "$file" | sort -u)
for l in $used; do
  grep -qx "$l" <<<"$given" || fail "no License paragraph for $l"
done
patterns=$(awk '/^Files:/{sub(/^Files: */,""); print}' "$file")
cd "$tree"
for p in $patterns; do
  # shellcheck disable=SC2086
  compgen -G "$p" >/dev/null || fail "the pattern $p matches no file"
done
echo "copyright: $(wc -w <<<"$used") licences, each with its text; every pattern matches"
