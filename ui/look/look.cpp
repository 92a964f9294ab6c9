// SPDX-License-Identifier: MIT
// The window's fonts and colours, and the application-wide look.
#include "look.h"

#include "classic_style.h"
#include "picture.h"
#include "svg_picture.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QStyle>
#include <QWidget>
#include <cmath>

namespace look
{

namespace
{

// The installed families, listed once: the program adds no font while it runs, and Qt builds a
// new list of every installed family at each request, which on a desktop with a thousand fonts
// costs as much as a font face.
const QStringList& InstalledFamilies()
{
    static const QStringList installed = QFontDatabase::families();
    return installed;
}

// The family itself when installed, else its first installed stand-in, else the family as asked
// (fontconfig then picks a fallback). Naming an installed family spares Qt a fallback search.
QString InstalledFamily(const QString& family)
{
    const QStringList& installed = InstalledFamilies();
    QStringList candidates = QFont::substitutes(family);
    candidates.prepend(family);
    for (const QString& candidate : std::as_const(candidates))
        for (const QString& name : installed)
            if (name.compare(candidate, Qt::CaseInsensitive) == 0)
                return name;
    return family;
}

// The purse at the sizes desktops show, rather than drawn by Qt's SVG icon plug-in, which would
// load itself and draw four sizes up to 128 pixels at start.
QIcon PurseIcon()
{
    QIcon icon;
    for (const int size : art::WindowIconSizes)
        icon.addPixmap(PictureAt(art::WindowIcon, QSize(size, size), 1));
    return icon;
}

} // namespace

QFont DesignFont(const QString& family, qreal points, bool bold)
{
    QFont font(InstalledFamily(family));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont AmountFont(const QString& family, qreal points, bool bold)
{
    QFont font = DesignFont(family, points, bold);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

void FillBackground(QWidget& widget, const QColor& colour)
{
    SetColour(widget, widget.backgroundRole(), colour);
    widget.setAutoFillBackground(true);
}

void PrepareApplication(QApplication& app)
{
    // Classic controls, the same on every desktop whatever its theme: button faces in their own
    // colour, sunken text boxes, etched frames.
    QStyle* classic = new ClassicStyle;
    app.setStyle(classic);
    // The style's own palette, not the desktop's: the same bevels everywhere.
    QApplication::setPalette(classic->standardPalette());
    // Debian's stand-ins for the designed fonts; the classic dialog font has none in fontconfig.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // Controls start in the classic dialog font, which also spares the desktop's default a search.
    QApplication::setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25));
    app.setWindowIcon(PurseIcon());
    // Ties the windows to the menu entry, for desktops that group windows by program.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zevovod.Zevovod"));
}

} // namespace look
