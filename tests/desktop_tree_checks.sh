# check_desktop_tree TREE PREFIX: the installed tree TREE is meant to live at
# PREFIX; its desktop entry must validate and its Exec and Icon must resolve.
check_desktop_tree() {
    local tree=$1 prefix=$2
    local entry="$tree/share/applications/org.example.vitkoved.desktop"
    [ -f "$entry" ] || { echo "missing $entry" >&2; return 1; }
    desktop-file-validate "$entry"

    local exec icon
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$tree/bin/$exec" ] || { echo "Exec=$exec is not $prefix/bin/$exec" >&2; return 1; }
    [ -f "$tree/share/icons/hicolor/32x32/apps/$icon.png" ] \
        || { echo "no 32x32 icon $icon" >&2; return 1; }
    [ -f "$tree/share/icons/hicolor/256x256/apps/$icon.png" ] \
        || [ -f "$tree/share/icons/hicolor/scalable/apps/$icon.svg" ] \
        || { echo "no large icon $icon" >&2; return 1; }
    [ -f "$tree/share/metainfo/org.example.vitkoved.metainfo.xml" ] \
        || { echo "no metainfo" >&2; return 1; }
}
