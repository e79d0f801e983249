#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The addresses a build names are the ones it was given, and none when it was
# given none: configured twice from the tree (without and with RW_PROJECT_URL
# and RW_BUG_URL), the metadata validates and carries a homepage, screenshots
# and a bug tracker only with them; the manual page has a BUGS section only
# with RW_BUG_URL, and its FILES and COPYRIGHT name the configured prefix.
# Usage: addresses_test.sh <source tree>
set -euo pipefail
tree=$1
root=$(mktemp -d /tmp/rw_addresses.XXXXXX)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.risewell.risewell

configure() {   # configure <folder> [cmake arguments...]
  local dir=$1; shift
  cmake -S "$tree" -B "$dir" -G Ninja -DRW_BUILD_TESTS=OFF -DRW_BUILD_BENCH=OFF "$@" >"$dir.log" 2>&1 ||
    { cat "$dir.log" >&2; fail "the configure with $* failed"; }
}

configure "$root/plain" -DCMAKE_INSTALL_PREFIX=/opt/rw
meta=$root/plain/dist/$id.metainfo.xml
page=$root/plain/dist/risewell.6
appstreamcli validate --pedantic --no-net "$meta" >/dev/null || fail "without addresses: $(appstreamcli validate --pedantic --no-net "$meta")"
grep -qE '<url|<screenshot|example\.org|@RW_' "$meta" && fail "without addresses the metadata names one: $(grep -E '<url|<screenshot|@RW_' "$meta")"
grep -q ' if RW_\| end RW_' "$meta" "$page" && fail "a marker line was left in"
rendered=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
grep -q '^BUGS' <<<"$rendered" && fail "without a bug address the manual page has a BUGS section"
grep -qF '/opt/rw/share/games/risewell' <<<"$rendered" || fail "FILES does not name the configured data folder"
grep -qF '/opt/rw/share/doc/risewell/copyright' <<<"$rendered" || fail "COPYRIGHT does not name the configured doc folder"
grep -q '/usr/share' <<<"$rendered" && fail "the manual page names /usr/share under another prefix"

configure "$root/named" -DRW_PROJECT_URL=https://risewell.example -DRW_BUG_URL=https://risewell.example/faults
meta=$root/named/dist/$id.metainfo.xml
page=$root/named/dist/risewell.6
appstreamcli validate --pedantic --no-net "$meta" >/dev/null || fail "with addresses: $(appstreamcli validate --pedantic --no-net "$meta")"
grep -qF '<url type="homepage">https://risewell.example</url>' "$meta" || fail "no homepage"
grep -qF '<url type="bugtracker">https://risewell.example/faults</url>' "$meta" || fail "no bug tracker"
[ "$(grep -c '<image>https://risewell.example/screenshots/[a-z_]*\.png</image>' "$meta")" -eq 3 ] || fail "the screenshots are not under the address"
rendered=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
grep -q '^BUGS' <<<"$rendered" || fail "no BUGS section with a bug address"
grep -qF 'https://risewell.example/faults' <<<"$rendered" || fail "BUGS does not name the address"
warnings=$(groff -z -wall -man "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"
echo "addresses: none named without them; homepage, screenshots, bug tracker and BUGS with them"
