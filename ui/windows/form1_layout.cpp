// SPDX-License-Identifier: MIT
// The main window's controls: places, sizes, contents, colours and fonts.
#include "bordered_label.h"
#include "click_label.h"
#include "coin_picture.h"
#include "display_text.h"
#include "form1.h"
#include "look.h"
#include "outlined_rectangle.h"
#include "picture.h"
#include "svg_picture.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using look::Twips;

namespace
{

template <typename Control> Control* Place(Control* control, const QString& name, const QRect& box)
{
    control->setObjectName(name);
    control->setGeometry(box);
    return control;
}

// A transparent label whose text starts at the top left of its box.
template <typename Label = QLabel>
Label* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& box)
{
    auto* label = Place(new Label(text, parent), name, box);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void Style(QWidget& widget, const QColor& text, const QFont& font)
{
    look::SetColour(widget, QPalette::WindowText, text);
    widget.setFont(font);
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QRect& box)
{
    auto* textBox = Place(new QLineEdit(parent), name, box);
    // The sunken border's inner lit line takes the box's window colour, which would be the black
    // of the main window: it is the colour of the controls' faces.
    look::SetColour(*textBox, QPalette::Window, QApplication::palette().color(QPalette::Button));
    return textBox;
}

QFrame* MakePanel(QWidget* parent, const QString& name, const QRect& box)
{
    auto* panel = Place(new QFrame(parent), name, box);
    look::FillBackground(*panel, look::Navy);
    panel->hide();
    return panel;
}

} // namespace

CoinPicture* Form1::MakeCoin(QWidget* row, int index)
{
    const zevovod::CoinKind& kind = zevovod::KindOf(index);
    const QRect& box = zevovod::RowOf(index) == 0 ? kind.FirstRowBox : kind.SecondRowBox;
    auto* coin = Place(new CoinPicture(coinArt_, zevovod::KindIndex(index), row),
                       QStringLiteral("Image1(%1)").arg(index), Twips(box));
    // What lies behind it, which its keyboard focus stands out from.
    look::SetColour(*coin, QPalette::Window, look::Navy);
    return coin;
}

void Form1::BuildControls()
{
    setObjectName(QStringLiteral("Form1"));
    look::FillBackground(*this, look::Black);
    setFont(look::DesignFont(QStringLiteral("MS Sans Serif"), 8.25));

    // Drawn controls, from back to front.
    Shape1 = Place(new OutlinedRectangle(look::Navy, look::White, this), QStringLiteral("Shape1"),
                   Twips(1980, 1080, 7215, 6195));

    for (int i = 0; i < zevovod::CoinsPerRow; ++i)
        Image1[static_cast<std::size_t>(i)] = MakeCoin(this, i);

    const QFont times = look::DesignFont(QStringLiteral("Times New Roman"), 18);
    Label1 = MakeLabel(this, QStringLiteral("Label1"),
                       QStringLiteral("Voici le contenu de ton porte-monnaie. ") +
                           PayInstruction.toString(),
                       Twips(2220, 4320, 6795, 855));
    Label1->setWordWrap(true);
    Style(*Label1, look::White, times);

    Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("0 €"),
                       Twips(7620, 4680, 1215, 615));
    Style(*Label2, look::Yellow, look::AmountFont(QStringLiteral("Times New Roman"), 20.25, true));

    Label3 =
        MakeLabel(this, QStringLiteral("Label3"), YouHave.toString(), Twips(4020, 5520, 1095, 495));
    Style(*Label3, look::Lavender, look::DesignFont(QStringLiteral("Arial"), 20.25));

    Label4 = MakeLabel(this, QStringLiteral("Label4"), QString(), Twips(2220, 6480, 5655, 675));
    Style(*Label4, look::PaleGreen, look::DesignFont(QStringLiteral("Times New Roman"), 18, true));

    // The title band: opaque, with a thin black line around yellow text.
    Label5 =
        Place(new BorderedLabel(QStringLiteral(" Zevovod"), look::Black, look::Periwinkle, this),
              QStringLiteral("Label5"), Twips(2040, 1140, 7095, 555));
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Style(*Label5, look::Yellow, look::DesignFont(QStringLiteral("Comic Sans MS"), 18, true));

    const QFont comic = look::DesignFont(QStringLiteral("Comic Sans MS"), 14.25);
    Label6 = MakeLabel<ClickLabel>(this, QStringLiteral("Label6"), QStringLiteral("Info"),
                                   Twips(8340, 1200, 735, 435));
    Style(*Label6, look::Yellow, comic);
    // The title band lies behind, which their keyboard focus stands out from.
    look::SetColour(*Label6, QPalette::Window, look::Periwinkle);
    Label7 = MakeLabel<ClickLabel>(this, QStringLiteral("Label7"), QStringLiteral("Niveau"),
                                   Twips(6420, 1200, 1275, 375));
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Style(*Label7, look::White, comic);
    look::SetColour(*Label7, QPalette::Window, look::Periwinkle);
    Label8 =
        MakeLabel(this, QStringLiteral("Label8"), QStringLiteral("1"), Twips(7800, 1200, 315, 375));
    Style(*Label8, look::White, comic);
    // A click area with black text on the black window: nothing shows.
    Label10 = MakeLabel<ClickLabel>(this, QStringLiteral("Label10"), QStringLiteral("Label10"),
                                    Twips(60, 0, 1215, 1155));
    look::SetColour(*Label10, QPalette::WindowText, look::Black);

    // Text boxes, panels and the button lie above every drawn control.
    Text1 = MakeTextBox(this, QStringLiteral("Text1"), Twips(5340, 5520, 1455, 525));
    look::SetColour(*Text1, QPalette::Base, look::Lavender);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFont(look::AmountFont(QStringLiteral("Arial"), 20.25, true));
    // The sunken border leaves the bold total one pixel less than its line's height: the text
    // may use the box's inner margin, which its letters never reach.
    Text1->setTextMargins(0, -1, 0, -1);

    Text2 = MakeTextBox(this, QStringLiteral("Text2"), Twips(7800, 5760, 1215, 495));
    Text2->setFrame(false);
    look::SetColour(*Text2, QPalette::Base, look::Navy);
    look::SetColour(*Text2, QPalette::Text, look::Green);
    Text2->setFont(look::DesignFont(QStringLiteral("MS Sans Serif"), 13.5));

    Text3 = MakeTextBox(this, QStringLiteral("Text3"), Twips(420, 1680, 675, 375));
    Text3->setText(QStringLiteral("Text3"));
    Text3->hide();

    Frame2 = MakePanel(this, QStringLiteral("Frame2"), Twips(6360, 1680, 1335, 1155));
    Frame2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    for (int i = 0; i < zevovod::LevelCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const QString level = zevovod::LevelText(static_cast<std::int16_t>(i + 1));
        Option1[k] =
            Place(new QRadioButton(QStringLiteral("Niveau ") + level, Frame2),
                  QStringLiteral("Option1(%1)").arg(i), Twips(120, 180 + 300 * i, 1095, 315));
        look::FillBackground(*Option1[k], look::Navy);
        look::SetColour(*Option1[k], QPalette::WindowText, look::Yellow);
    }
    Option1[0]->setChecked(true);
    Label9 = MakeLabel<ClickLabel>(Frame2, QStringLiteral("Label9"), QStringLiteral("Fermer"),
                                   Twips(420, 840, 555, 255));
    look::SetColour(*Label9, QPalette::WindowText, look::Yellow);

    Frame1 = MakePanel(this, QStringLiteral("Frame1"), Twips(2220, 3000, 6615, 1215));
    for (int i = zevovod::CoinsPerRow; i < zevovod::CoinCount; ++i)
        Image1[static_cast<std::size_t>(i)] = MakeCoin(Frame1, i);

    Command1 =
        Place(new QPushButton(this), QStringLiteral("Command1"), Twips(8100, 6420, 915, 675));
    const QSize exitIcon(art::ExitIconSize, art::ExitIconSize);
    Command1->setIcon(QIcon(PictureAt(art::ExitIcon, exitIcon, devicePixelRatioF())));
    Command1->setIconSize(exitIcon);
    look::SetColour(*Command1, QPalette::Button, look::Periwinkle);
    Command1->setFont(look::DesignFont(QStringLiteral("Arial"), 12, true));

    ShowLevelPanel(false);
    OrderKeyboardStops();
}
