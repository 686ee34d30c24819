# check_desktop_tree TREE PREFIX: the installed tree TREE is meant to live at
# PREFIX; its desktop entry must validate and its Exec and Icon must resolve,
# and the design file type it opens must be one the tree declares.
check_desktop_tree() {
    local tree=$1 prefix=$2
    local entry="$tree/share/applications/org.example.vitkoved.desktop"
    [ -f "$entry" ] || { echo "missing $entry" >&2; return 1; }
    desktop-file-validate "$entry"

    local exec icon
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$tree/bin/$exec" ] || { echo "Exec=$exec is not $prefix/bin/$exec" >&2; return 1; }
    # A file opened from a file manager reaches the program as its argument.
    grep -q '^Exec=[^ ]* .*%[fFuU]' "$entry" \
        || { echo "Exec passes the program no file" >&2; return 1; }
    [ -f "$tree/share/icons/hicolor/32x32/apps/$icon.png" ] \
        || { echo "no 32x32 icon $icon" >&2; return 1; }
    [ -f "$tree/share/icons/hicolor/256x256/apps/$icon.png" ] \
        || [ -f "$tree/share/icons/hicolor/scalable/apps/$icon.svg" ] \
        || { echo "no large icon $icon" >&2; return 1; }
    [ -f "$tree/share/metainfo/org.example.vitkoved.metainfo.xml" ] \
        || { echo "no metainfo" >&2; return 1; }

    grep -qx 'application/x-vitkoved' <<<"$(sed -n 's/^MimeType=//p' "$entry" | tr ';' '\n')" \
        || { echo "the entry opens no application/x-vitkoved" >&2; return 1; }
    check_mime_package "$tree/share/mime/packages/org.example.vitkoved.xml"
}

# check_mime_package FILE: the shared-mime-info package is well-formed, a
# database built from it alone has no complaint, and there a .vitkoved file
# is application/x-vitkoved, with its comment in English and in Russian.
check_mime_package() {
    local package=$1
    [ -f "$package" ] || { echo "missing $package" >&2; return 1; }
    xmllint --noout "$package" || return 1
    (
        data=$(mktemp -d)
        trap 'rm -rf "$data"' EXIT
        # Only this folder is searched, never the system's database.
        export XDG_DATA_HOME="$data" XDG_DATA_DIRS="$data"
        mkdir -p "$data/mime/packages"
        cp "$package" "$data/mime/packages/"
        # update-mime-database reports a bad package and still ends with 0.
        complaints=$(update-mime-database "$data/mime" 2>&1)
        [ -z "$complaints" ] || { echo "update-mime-database: $complaints" >&2; exit 1; }
        echo '{}' >"$data/design.vitkoved"
        type=$(gio info -a standard::content-type "$data/design.vitkoved" \
            | sed -n 's/^ *standard::content-type: //p')
        [ "$type" = application/x-vitkoved ] \
            || { echo "a .vitkoved file is '$type', not application/x-vitkoved" >&2; exit 1; }
        declared="$data/mime/application/x-vitkoved.xml"
        grep -q '<comment>[^<]' "$declared" && grep -q '<comment xml:lang="ru">[^<]' "$declared" \
            || { echo "application/x-vitkoved lacks its English or Russian comment" >&2; exit 1; }
    )
}

# check_guide_tree TREE: the user's guide is installed in both languages,
# and every file its pages link to or show is there beside them.
check_guide_tree() {
    local guide=$1/share/doc/vitkoved/guide
    local language page target
    for language in ru en; do
        page=$guide/$language/index.html
        [ -f "$page" ] || { echo "no guide page $page" >&2; return 1; }
        for target in $(grep -oE '(href|src)="[^"#]+' "$page" | sed 's/^[a-z]*="//'); do
            [ -f "$guide/$language/$target" ] \
                || { echo "$page: $target is not installed" >&2; return 1; }
        done
    done
}
