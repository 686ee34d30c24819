#!/usr/bin/env bash
# check_translations.sh LUPDATE SOURCE_LIST CATALOGUE
# The English catalogue is complete: lupdate run over the program's sources
# on a copy of it finds nothing new, nothing unfinished and nothing gone.
set -euo pipefail
lupdate=$1 sources=$2 catalogue=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy="$work/$(basename "$catalogue")"
cp "$catalogue" "$copy"
"$lupdate" -silent -no-obsolete -locations none "@$sources" -ts "$copy"
if grep -q 'type="unfinished"' "$copy"; then
    echo "untranslated texts:" >&2
    grep -B2 'type="unfinished"' "$copy" | grep '<source>' >&2
    exit 1
fi
if ! cmp -s "$catalogue" "$copy"; then
    echo "the catalogue is not what lupdate makes of the sources:" >&2
    diff "$catalogue" "$copy" >&2 || true
    exit 1
fi
echo "catalogue complete: $(grep -c '<message>' "$copy") texts"
