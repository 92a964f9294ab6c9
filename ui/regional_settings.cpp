// SPDX-License-Identifier: MIT
// What the program takes from the user's regional settings.
#include "regional_settings.h"

#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>

namespace
{

// Whether the installed fonts draw every character of `text`: laid out with every font allowed
// to stand in, no glyph is the empty box of a missing character (glyph 0).
bool InstalledFontsDraw(const QString& text)
{
    QFont font;
    font.setStyleStrategy(QFont::PreferDefault);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::none_of(runs.begin(), runs.end(),
                        [](const QGlyphRun& run) { return run.glyphIndexes().contains(0); });
}

} // namespace

QString DecimalSeparator(const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    if (separator.isEmpty())
        return QStringLiteral(".");
    return InstalledFontsDraw(separator) ? separator : QStringLiteral(",");
}
