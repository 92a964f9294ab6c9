#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Validates the installed desktop entry: no error, no warning, and no hint except the one below.
# Usage: validate_desktop_entry.sh PREFIX_DIR
set -uo pipefail
desktop=$1/share/applications/org.zevovod.Zevovod.desktop

[[ -f $desktop ]] || { echo "FAIL: no $desktop" >&2; exit 1; }
report=$(desktop-file-validate "$desktop" 2>&1)
status=$?
echo "$report"
# Accepted: Education and Game are both main categories, so the entry shows in both menus;
# that is meant, the program being a school exercise played as a children's game.
unexplained=$(grep -v 'hint: value "Education;KidsGame;Game;" for key "Categories" in group "Desktop Entry" contains more than one main category' <<<"$report" | grep .)
if ((status != 0)) || [[ -n $unexplained ]]; then
    echo "FAIL: desktop-file-validate reported the lines above" >&2
    exit 1
fi
