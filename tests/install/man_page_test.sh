#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page formats without a warning (groff and man), and names every
# option the program's --help lists.
# Usage: man_page_test.sh <risewell.6> <program>
set -euo pipefail
page=$1
program=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
warnings=$(groff -z -wall -man "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
help=$(QEL_BACKEND=headless "$program" --help)
options=$(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u)
[ -n "$options" ] || fail "no options in --help"
rendered=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
for option in $options; do
  grep -qF -- "$option" <<<"$rendered" || fail "the manual page does not name $option"
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS" COPYRIGHT; do
  grep -q "^$section" <<<"$rendered" || fail "no $section section"
done
echo "manual page: formats cleanly, names $(wc -w <<<"$options") options"
