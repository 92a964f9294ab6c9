#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a build tree into a fresh directory, and checks that it carries
# the file name Debian gives it.
# Usage: build_debian_package.sh BUILD_DIR DEB_FILE
set -euo pipefail
build=$1 deb=$2
out=$(dirname "$deb")

rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -B "$out" >"$out/cpack.log" 2>&1) || {
    cat "$out/cpack.log"
    echo "FAIL: cpack could not build the package" >&2
    exit 1
}
[[ -f $deb ]] || {
    echo "FAIL: no $(basename "$deb") among: $(ls "$out")" >&2
    exit 1
}
