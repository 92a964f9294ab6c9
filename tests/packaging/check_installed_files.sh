#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks an installed tree: the program, its menu entry, software-centre data and changelog naming
# each other and the version consistently, and the icon in every size, PNGs of the pixel size
# their folder says.
# Usage: check_installed_files.sh PREFIX_DIR PROJECT_VERSION
set -euo pipefail
prefix=$1 version=$2
id=org.zevovod.Zevovod
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Value of KEY in the [Desktop Entry] group (untranslated key only).
desktop_value() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1"
}

# Width and height of a PNG file, from its header; nothing when it is not a PNG.
png_size() {
    local bytes
    read -ra bytes < <(od -An -v -tu1 -w24 -N24 "$1")
    local signature="${bytes[*]:0:8}"
    [[ $signature == "137 80 78 71 13 10 26 10" ]] || return 0
    echo "$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))x$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))"
}

[[ -x $prefix/bin/zevovod ]] || fail "no executable bin/zevovod"

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -f $desktop ]] || fail "no desktop entry $desktop"
[[ -f $metainfo ]] || fail "no metainfo $metainfo"
((failures == 0)) || exit 1

exec_line=$(desktop_value "$desktop" Exec)
[[ -x $prefix/bin/${exec_line%% *} ]] || fail "Exec=$exec_line names no installed program"
icon=$(desktop_value "$desktop" Icon)
[[ $icon == "$id" ]] || fail "Icon=$icon, expected $id"

grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"
binary=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
[[ -n $binary && -x $prefix/bin/$binary ]] || fail "metainfo provides binary '$binary', not installed"
newest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[[ $newest == "$version" ]] || fail "newest release in the metainfo is '$newest', project is $version"
logged=$(zcat "$prefix/share/doc/zevovod/changelog.gz" | sed -n '1s/^zevovod (\([^)]*\)).*/\1/p')
[[ $logged == "$version" ]] || fail "newest entry of the Debian changelog is '$logged', project is $version"

icons=$prefix/share/icons/hicolor
grep -q "<svg" "$icons/scalable/apps/$id.svg" 2>/dev/null || fail "no scalable icon $id.svg"
for size in 16 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/$id.png
    if [[ ! -f $png ]]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    actual=$(png_size "$png")
    [[ $actual == "${size}x${size}" ]] || fail "${size}x${size} icon is '${actual:-not a PNG}'"
done

((failures == 0)) && echo "installed tree complete under $prefix"
exit $((failures > 0))
