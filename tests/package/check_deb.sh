#!/usr/bin/env bash
# Builds the Debian package, checks it as Debian's lintian does, unpacks it
# into a scratch root and checks that the program, its icon and its desktop
# entry are where the entry says.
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

# No error and no warning, the pedantic ones included. Lintian ends with 1
# on an error tag, with more when it could not check at all.
status=0
findings=$(lintian --display-info --pedantic --tag-display-limit 0 "$deb" 2>&1) || status=$?
echo "$findings"
[ "$status" -le 1 ] || { echo "lintian did not run ($status)" >&2; exit 1; }
if grep -qE '^[EW]: ' <<<"$findings"; then
    echo "lintian finds errors or warnings in $(basename "$deb")" >&2
    exit 1
fi

dpkg -x "$deb" "$work/root"
source "$(dirname "$0")/desktop_tree_checks.sh"
check_desktop_tree "$work/root/usr" "/usr"
check_guide_tree "$work/root/usr"
echo "package OK: $(basename "$deb")"
