#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks that the
# program, its icon and its desktop entry are where the entry says.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
deb=$(find "$work/out" -maxdepth 1 -name 'vitkoved_*.deb')
[ -n "$deb" ] || { echo "no .deb built" >&2; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || { echo "Qt Widgets missing from the computed dependencies" >&2; exit 1; }
grep -q 'libc6' <<<"$depends" || { echo "libc6 missing from the computed dependencies" >&2; exit 1; }

dpkg -x "$deb" "$work/root"
source "$(dirname "$0")/desktop_tree_checks.sh"
check_desktop_tree "$work/root/usr" "/usr"
echo "package OK: $(basename "$deb")"
