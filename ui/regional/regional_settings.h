// SPDX-License-Identifier: MIT
// What the program takes from the user's regional settings.
#pragma once

#include <QLocale>
#include <QString>

/// The decimal separator amounts are written with under `locale`: the locale's own when some
/// installed font can draw it, else a comma; a point when the locale gives none.
QString DecimalSeparator(const QLocale& locale = QLocale::system());
