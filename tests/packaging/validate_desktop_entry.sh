#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Validates the installed desktop entry: no error, no warning, no hint, and one main category,
# Education, so that menus list the program once, among the educational programs.
# Usage: validate_desktop_entry.sh PREFIX_DIR
set -uo pipefail
desktop=$1/share/applications/org.zevovod.Zevovod.desktop
# The main categories that freedesktop.org's desktop menu standard lists.
main_categories=(AudioVideo Audio Video Development Education Game Graphics Network Office Science
    Settings System Utility)

[[ -f $desktop ]] || { echo "FAIL: no $desktop" >&2; exit 1; }
report=$(desktop-file-validate "$desktop" 2>&1)
status=$?
echo "$report"
if ((status != 0)) || [[ -n $report ]]; then
    echo "FAIL: desktop-file-validate reported the lines above" >&2
    exit 1
fi

categories=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Categories=//p' "$desktop")
main=()
IFS=';' read -ra listed <<<"$categories"
for category in "${listed[@]}"; do
    [[ " ${main_categories[*]} " == *" $category "* ]] && main+=("$category")
done
if [[ ${main[*]} != Education ]]; then
    echo "FAIL: main categories '${main[*]}' in Categories=$categories, expected Education alone" >&2
    exit 1
fi
echo "one main category: Education"
