#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks what a desktop sees:
# the entry and the metainfo validate, and what the entry names is there.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
source "$(dirname "$0")/desktop_tree_checks.sh"
check_desktop_tree "$prefix" "$prefix"
check_guide_tree "$prefix"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.example.vitkoved.metainfo.xml"
# The manual page as man shows it, and nothing groff would complain of.
page="$prefix/share/man/man1/vitkoved.1.gz"
[ -f "$page" ] || { echo "no manual page at $page" >&2; exit 1; }
shown=$(MANWIDTH=80 MAN_KEEP_FORMATTING= man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$shown" ] || { echo "man: $shown" >&2; exit 1; }
MANWIDTH=80 man -E UTF-8 -l "$page" | grep -q '^NAME' || { echo "man -l shows no NAME" >&2; exit 1; }
[ -f "$prefix/share/doc/vitkoved/copyright" ] || { echo "no copyright" >&2; exit 1; }
echo "install tree OK"
