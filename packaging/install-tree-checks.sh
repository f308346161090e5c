# Sourced by the packaging tests: the checks on an install tree that desktops will read from,
# shared by the `cmake --install` tree and the Debian package's unpacked tree.
# Defines fail, need and check_install_tree.

fail() {
    echo "${0##*/}: FAIL: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2)"
}

# check_install_tree PREFIX APP_ID VERSION BINDIR DATADIR: every file in place, the .desktop and
# metainfo files valid and agreeing, the icons well formed.
check_install_tree() {
    local prefix=$1 app_id=$2 version=$3 bindir=$4 datadir=$5
    need desktop-file-validate desktop-file-utils
    need appstreamcli appstream
    need xmllint libxml2-utils
    need od coreutils

    local binary=$prefix/$bindir/lexorino
    local desktop=$prefix/$datadir/applications/$app_id.desktop
    local metainfo=$prefix/$datadir/metainfo/$app_id.metainfo.xml
    local svg=$prefix/$datadir/icons/hicolor/scalable/apps/$app_id.svg
    local png=$prefix/$datadir/icons/hicolor/256x256/apps/$app_id.png

    local file
    for file in "$desktop" "$metainfo" "$svg" "$png"; do
        [[ -f $file ]] || fail "not installed: ${file#"$prefix"/}"
    done
    [[ -x $binary ]] || fail "not installed as an executable: ${binary#"$prefix"/}"

    # desktop-file-validate exits 0 on warnings; only its hints are acceptable.
    local report
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects the .desktop file: $report"
    if grep -E ': (error|warning): ' <<<"$report"; then
        fail "desktop-file-validate warns about the .desktop file"
    fi
    echo "${report:-desktop-file-validate: no remarks}"

    # validate-tree checks the metainfo file as `validate` does and also finds its .desktop file in
    # the tree. It fails on errors and warnings; infos and pedantic remarks pass.
    appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed metainfo"

    local icon exec
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    exec=$(sed -n 's/^Exec=//p' "$desktop")
    [[ $icon == "$app_id" ]] || fail ".desktop Icon= is '$icon', not '$app_id'"
    [[ $exec == lexorino ]] || fail ".desktop Exec= is '$exec', not the installed lexorino"

    [[ $(metainfo_value "$metainfo" /component/id) == "$app_id" ]] || fail "metainfo id is not $app_id"
    [[ $(metainfo_value "$metainfo" /component/provides/binary) == lexorino ]] ||
        fail "metainfo does not provide the lexorino binary"
    local newest
    newest=$(metainfo_value "$metainfo" '/component/releases/release[1]/@version')
    [[ $newest == "$version" ]] || fail "metainfo's newest release is '$newest', but the project's version is $version"

    xmllint --noout "$svg" || fail "the scalable icon is not well-formed XML"
    local root
    root=$(xmllint --xpath 'concat(namespace-uri(/*), " ", local-name(/*))' "$svg")
    [[ $root == "http://www.w3.org/2000/svg svg" ]] || fail "the scalable icon's root element is '$root', not an SVG one"

    # A PNG opens with its 8-byte signature, then the IHDR chunk whose data starts with width and height.
    local png_header
    png_header=$(od -An -tx1 -N24 -v "$png" | tr -d ' \n')
    [[ ${png_header:0:16} == 89504e470d0a1a0a ]] || fail "the 256x256 icon is not a PNG file"
    [[ ${png_header:32:16} == 0000010000000100 ]] || fail "the 256x256 icon is not 256 by 256 pixels"
}

# metainfo_value FILE XPATH
metainfo_value() {
    xmllint --xpath "string($2)" "$1"
}
