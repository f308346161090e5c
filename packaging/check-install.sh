#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what desktops will read from it.
# Usage: check-install.sh CMAKE BUILD_DIR APP_ID VERSION BINDIR DATADIR
set -euo pipefail
source "$(dirname "$0")/install-tree-checks.sh"

cmake=$1 build_dir=$2 app_id=$3 version=$4 bindir=$5 datadir=$6

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build_dir" --prefix "$prefix" >"$prefix/install.log" ||
    { cat "$prefix/install.log" >&2; fail "cmake --install into $prefix failed"; }
rm "$prefix/install.log"

check_install_tree "$prefix" "$app_id" "$version" "$bindir" "$datadir"
echo "install_desktop_files: all installed files in place and valid"
