#!/usr/bin/env bash
# check_manpage.sh PROGRAM PAGE: the options the manual page describes are
# the options PROGRAM --help prints, no more and no fewer.
set -euo pipefail
program=$1
page=$2

help=$(QT_QPA_PLATFORM=offscreen "$program" --help --lang en 2>/dev/null)
# "  -h, --help   Displays …", "  --lang <LANGUAGE>  The …": what stands
# before the two blanks of the description, without the options' values.
from_help=$(grep -E '^  -' <<<"$help" | sed -E 's/^  //; s/  .*$//; s/ <[^>]*>//g' \
    | tr ',' '\n' | tr -d ' ' | sort -u)
# The tags of the page's OPTIONS section: the line after each .TP.
from_page=$(sed -n '/^\.SH OPTIONS/,/^\.SH [^O]/p' "$page" | grep -A1 '^\.TP' \
    | grep -vE '^(\.TP|--)$' | sed -E 's/\\-/-/g' | grep -oE '(^|[ "])--?[a-z][a-z-]*' \
    | tr -d ' "' | sort -u)

[ -n "$from_help" ] || { echo "--help printed no options" >&2; exit 1; }
if ! diff <(echo "$from_help") <(echo "$from_page"); then
    echo "the options of $page differ from what --help prints (< help, > page)" >&2
    exit 1
fi
echo "the manual page names the options of --help:" $from_help
