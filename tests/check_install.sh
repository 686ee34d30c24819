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
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.example.vitkoved.metainfo.xml"
echo "install tree OK"
