#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program started in another folder (the tree's root, where a
# developer may well start it): it must pass there (its data is found by the
# configured paths, not the working folder) and add nothing there (what it
# keeps goes to the build folder or a temporary one).
# Usage: working_folder_test.sh <folder> <test program> <gtest filter>
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
[ $# -eq 3 ] || fail "usage: working_folder_test.sh <folder> <test program> <gtest filter>"
folder=$1 program=$2 filter=$3
marker=$(mktemp /tmp/rw_working_folder.XXXXXX)
trap 'rm -f "$marker"' EXIT
before=$(ls -A "$folder")
( cd "$folder" && "$program" --gtest_filter="$filter" --gtest_brief=1 ) ||
  fail "$(basename "$program") fails when started in $folder"
# New names, and files written again, in the folder itself.
added=$(comm -13 <(echo "$before") <(ls -A "$folder"))
written=$(find "$folder" -mindepth 1 -maxdepth 1 -type f -newer "$marker")
[ -z "$added$written" ] || fail "$(basename "$program") wrote into $folder: $added $written"
