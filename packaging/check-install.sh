#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what desktops will read from it: every
# file in place, the .desktop and metainfo files valid and agreeing, the icons well formed.
# Usage: check-install.sh CMAKE BUILD_DIR APP_ID VERSION BINDIR DATADIR
set -euo pipefail

cmake=$1 build_dir=$2 app_id=$3 version=$4 bindir=$5 datadir=$6

fail() {
    echo "install_desktop_files: FAIL: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2)"
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need xmllint libxml2-utils
need od coreutils

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build_dir" --prefix "$prefix" >"$prefix/install.log" ||
    { cat "$prefix/install.log" >&2; fail "cmake --install into $prefix failed"; }

binary=$prefix/$bindir/lexorino
desktop=$prefix/$datadir/applications/$app_id.desktop
metainfo=$prefix/$datadir/metainfo/$app_id.metainfo.xml
svg=$prefix/$datadir/icons/hicolor/scalable/apps/$app_id.svg
png=$prefix/$datadir/icons/hicolor/256x256/apps/$app_id.png

for file in "$desktop" "$metainfo" "$svg" "$png"; do
    [[ -f $file ]] || fail "not installed: ${file#"$prefix"/}"
done
[[ -x $binary ]] || fail "not installed as an executable: ${binary#"$prefix"/}"

# desktop-file-validate exits 0 on warnings; only its hints are acceptable.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects the .desktop file: $report"
if grep -E ': (error|warning): ' <<<"$report"; then
    fail "desktop-file-validate warns about the .desktop file"
fi
echo "${report:-desktop-file-validate: no remarks}"

# validate-tree checks the metainfo file as `validate` does and also finds its .desktop file in
# the tree. It fails on errors and warnings; infos and pedantic remarks pass.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed metainfo"

desktop_key() {
    sed -n "s/^$1=//p" "$desktop"
}
[[ $(desktop_key Icon) == "$app_id" ]] || fail ".desktop Icon= is '$(desktop_key Icon)', not '$app_id'"
[[ $(desktop_key Exec) == lexorino ]] || fail ".desktop Exec= is '$(desktop_key Exec)', not the installed lexorino"

metainfo_value() {
    xmllint --xpath "string($1)" "$metainfo"
}
[[ $(metainfo_value /component/id) == "$app_id" ]] || fail "metainfo id is not $app_id"
[[ $(metainfo_value /component/provides/binary) == lexorino ]] || fail "metainfo does not provide the lexorino binary"
newest=$(metainfo_value '/component/releases/release[1]/@version')
[[ $newest == "$version" ]] || fail "metainfo's newest release is '$newest', but the project's version is $version"

xmllint --noout "$svg" || fail "the scalable icon is not well-formed XML"
root=$(xmllint --xpath 'concat(namespace-uri(/*), " ", local-name(/*))' "$svg")
[[ $root == "http://www.w3.org/2000/svg svg" ]] || fail "the scalable icon's root element is '$root', not an SVG one"

# A PNG opens with its 8-byte signature, then the IHDR chunk whose data starts with width and height.
png_header=$(od -An -tx1 -N24 -v "$png" | tr -d ' \n')
[[ ${png_header:0:16} == 89504e470d0a1a0a ]] || fail "the 256x256 icon is not a PNG file"
[[ ${png_header:32:16} == 0000010000000100 ]] || fail "the 256x256 icon is not 256 by 256 pixels"

echo "install_desktop_files: all installed files in place and valid"
