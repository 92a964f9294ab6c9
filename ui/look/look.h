// SPDX-License-Identifier: MIT
// The window's units, fonts and colours, and the application-wide look.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

class QApplication;
class QWidget;

namespace look
{

inline constexpr int TwipsPerPixel = 15;

/// A box given in twips (1/1440 inch), in logical pixels at 96 dots per inch.
constexpr QRect Twips(const QRect& twips)
{
    return {twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel, twips.width() / TwipsPerPixel,
            twips.height() / TwipsPerPixel};
}

constexpr QRect Twips(int left, int top, int width, int height)
{
    return Twips(QRect(left, top, width, height));
}

/// A size given in twips, in logical pixels at 96 dots per inch.
constexpr QSize TwipsSize(int width, int height)
{
    return Twips(0, 0, width, height).size();
}

inline const QColor Black{0x00, 0x00, 0x00};
inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor Yellow{0xFF, 0xFF, 0x00};
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Periwinkle{0x80, 0x80, 0xFF};
inline const QColor Lavender{0xC0, 0xC0, 0xFF};
inline const QColor PaleGreen{0x80, 0xFF, 0x80};
inline const QColor Green{0x00, 0xFF, 0x00};
inline const QColor LightGrey{0xE0, 0xE0, 0xE0};
inline const QColor Pink{0xFF, 0x80, 0xFF};

/// `family` at `points` (as designed at 96 dots per inch), so text keeps its size in pixels. For
/// the program's fixed texts: every character they use is in the family or its stand-in, so
/// no other font is ever looked for.
QFont DesignFont(const QString& family, qreal points, bool bold = false);

/// `DesignFont` for amounts, whose decimal separator comes from the regional settings: a
/// separator the family lacks (U+066B in Arabic settings) is drawn from another installed font.
QFont AmountFont(const QString& family, qreal points, bool bold = false);

/// Sets the colour of `role` in `widget`'s palette.
void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

/// Fills `widget`'s background with `colour`.
void FillBackground(QWidget& widget, const QColor& colour);

/// The style, font stand-ins and icon shared by every window of the program.
void PrepareApplication(QApplication& app);

} // namespace look
