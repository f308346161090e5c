#!/usr/bin/env bash
# Makes the Debian package from a build tree, unpacks it into a temporary root and checks its
# files, its control fields, and what lintian says of it when lintian is installed.
# Usage: check-package.sh CPACK BUILD_DIR APP_ID VERSION
set -euo pipefail
source "$(dirname "$0")/install-tree-checks.sh"

cpack=$1 build_dir=$2 app_id=$3 version=$4
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need file file
need readelf binutils

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
deb=$work/out/lexorino_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "cpack made no $(basename "$deb"): $(ls "$work/out")"

root=$work/root
dpkg -x "$deb" "$root"
prefix=$root/usr
check_install_tree "$prefix" "$app_id" "$version" games share

field() {
    dpkg-deb -f "$deb" "$1"
}
[[ $(field Package) == lexorino ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', not $version"
[[ $(field Section) == games ]] || fail "Section is '$(field Section)', not games"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
homepage=$(metainfo_value "$prefix/share/metainfo/$app_id.metainfo.xml" '/component/url[@type="homepage"]')
[[ $(field Homepage) == "$homepage" ]] || fail "Homepage is '$(field Homepage)', the metainfo's is '$homepage'"
(($(field Description | wc -l) > 2)) || fail "the Description has no long text: $(field Description)"

# dpkg-shlibdeps names, among others, the package of each Qt library the binary was linked with.
binary=$prefix/games/lexorino
depends=$(field Depends)
qt_libraries=$(readelf -d "$binary" | sed -n 's/.*Shared library: \[\(libQt6[A-Za-z]*\)\.so\.6\]/\1/p')
[[ -n $qt_libraries ]] || fail "readelf finds no Qt library in the binary"
for library in $qt_libraries; do
    package=${library,,}6
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package for $library: $depends"
done

recommends=$(field Recommends)
for package in fonts-liberation qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng; do
    grep -Eq "(^|, )$package(,|$)" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done

[[ $(file -b "$binary") == *", stripped"* ]] || fail "the binary is not stripped: $(file -b "$binary")"

doc=$prefix/share/doc/lexorino
license=$(metainfo_value "$prefix/share/metainfo/$app_id.metainfo.xml" /component/project_license)
grep -qx "Files: \*" "$doc/copyright" || fail "the copyright file does not cover every file"
grep -qx "License: $license" "$doc/copyright" || fail "the copyright file's licence is not the metainfo's $license"
newest=$(gzip -dc "$doc/changelog.gz" | head -n1)
[[ $newest == "lexorino ($version) "* ]] || fail "the changelog's newest entry is '$newest', not version $version"
[[ -f $prefix/share/man/man6/lexorino.6.gz ]] || fail "no manual page"

if command -v lintian >/dev/null; then
    lintian --fail-on error,warning --display-info --show-overrides "$deb" ||
        fail "lintian finds errors or warnings"
else
    echo "lintian is not installed: the package's policy checks are skipped"
fi
echo "debian_package: $(basename "$deb") made, unpacked and valid"
