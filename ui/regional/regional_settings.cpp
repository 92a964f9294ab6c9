// SPDX-License-Identifier: MIT
// What the program takes from the user's regional settings.
#include "regional_settings.h"

#include <fontconfig/fontconfig.h>

namespace
{

// Whether some installed font has every character of `text`, as fontconfig lists the fonts (the
// ones Qt draws from, a missing character included). Loads no font.
bool SomeInstalledFontHas(const QString& text)
{
    FcCharSet* characters = FcCharSetCreate();
    for (const char32_t character : text.toUcs4())
        FcCharSetAddChar(characters, character);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddCharSet(pattern, FC_CHARSET, characters);
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(characters);
    return found;
}

} // namespace

QString DecimalSeparator(const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    if (separator.isEmpty())
        return QStringLiteral(".");
    // The point and the comma are in every text font: only another separator is looked for, a
    // search through every installed font.
    if (separator == u'.' || separator == u',')
        return separator;
    return SomeInstalledFontHas(separator) ? separator : QStringLiteral(",");
}
