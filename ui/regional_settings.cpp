// SPDX-License-Identifier: MIT
// What the program takes from the user's regional settings.
#include "regional_settings.h"

QString DecimalSeparator(const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    return separator.isEmpty() ? QStringLiteral(".") : separator;
}
