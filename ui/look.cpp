// The window's fonts and colours, and the application-wide look.
#include "look.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <QWidget>
#include <cmath>

namespace look
{

QFont DesignFont(const QString& family, qreal points, bool bold)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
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
    // The same look on every desktop, whatever its Qt theme.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The classic dialog font has no alias in fontconfig; name its stand-ins here.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    app.setWindowIcon(QIcon(QStringLiteral(":/zevovod/purse.svg")));
}

} // namespace look
