// SPDX-License-Identifier: MIT
// The small information window with the program's credit line.
#include "info_dialog.h"

#include "look.h"
#include "screen_placement.h"
#include "version.h"
#include "window_hints.h"
#include "x11_destroyed_window.h"
#include "x11_withdrawn_window.h"

#include <QLabel>
#include <QPushButton>

using look::Twips;

// A plain window: Qt gives a tool or dialog window an owner that keeps it above the others.
Dialog::Dialog(const QWidget& mainWindow)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QStringLiteral("Info"));
    setAccessibleDescription(QStringLiteral("Informations sur le programme."));
    setFixedSize(look::TwipsSize(5475, 1545));
    look::FillBackground(*this, look::LightGrey);

    credit_ = new QLabel(QStringLiteral("Zevovod %1 : un exercice pour apprendre à payer un prix "
                                        "avec des pièces en euros.")
                             .arg(QLatin1String(zevovod::Version)),
                         this);
    credit_->setObjectName(QStringLiteral("Credit"));
    // Said as a person says it: the version as such, and no punctuation read out.
    credit_->setAccessibleName(QStringLiteral("Zevovod version %1, un exercice pour apprendre à "
                                              "payer un prix avec des pièces en euros.")
                                   .arg(QLatin1String(zevovod::Version)));
    credit_->setGeometry(Twips(120, 120, 5235, 690));
    credit_->setAlignment(Qt::AlignCenter);
    credit_->setWordWrap(true);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setAccessibleDescription(QStringLiteral("Ferme la fenêtre d'information."));
    OKButton->setGeometry(Twips(2100, 900, 1215, 375));
    look::SetColour(*OKButton, QPalette::Button, look::Pink);
    OKButton->setFont(look::DesignFont(QStringLiteral("Comic Sans MS"), 9.75));
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &Dialog::OKButtonClick);

    KeepPlaced(*this, mainWindow);
    KeepOutOfTaskbar(*this);
    HideWhenDestroyed(*this);
    ShowAgainWhenWithdrawn(*this);
    KeepUnmaximized(*this);
}

void Dialog::OKButtonClick()
{
    hide();
    emit dismissed();
}
