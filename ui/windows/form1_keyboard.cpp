// SPDX-License-Identifier: MIT
// The main window from the keyboard: the order of its stops, Escape on the level panel, and where
// the focus goes when the control that has it leaves the screen.
#include "click_label.h"
#include "coin_picture.h"
#include "form1.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

void Form1::OrderKeyboardStops()
{
    // The quit button first, holding the focus when the window opens; then the coins, the first
    // row from left to right and the second; "Niveau" and "Info"; the total and the score; the
    // open level panel's choice and its "Fermer"; the price number the teacher may show. The
    // teacher's corner that shows it is no stop: nothing on the screen points to it.
    QList<QWidget*> stops{Command1};
    stops.append(QList<QWidget*>(Image1.begin(), Image1.end()));
    stops << Label7 << Label6 << Text1 << Text2 << Option1[0] << Option1[1] << Label9 << Text3;
    for (qsizetype i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
    Label10->setFocusPolicy(Qt::NoFocus);
    Command1->setFocus();
}

CoinPicture* Form1::CoinAfter(int index) const
{
    for (int step = 1; step < zevovod::CoinCount; ++step) {
        CoinPicture* coin = Image1[static_cast<std::size_t>((index + step) % zevovod::CoinCount)];
        if (coin->isVisible() && (coin->focusPolicy() & Qt::TabFocus))
            return coin;
    }
    return nullptr;
}

void Form1::LeaveGivenCoin(int index)
{
    // Screen readers say every move of the focus, and some cut short what they are saying to do
    // so: the focus leaves the coin without a move, and once the payment's outcome is known it
    // goes on to the next coin, or, after a verdict, waits until the coin comes back.
    CoinPicture* coin = Image1.at(static_cast<std::size_t>(index));
    coin->clearFocus();
    focusAwaitingCoin_ = coin;
    QMetaObject::invokeMethod(
        this, [this, index] { FollowGivenCoin(index); }, Qt::QueuedConnection);
}

void Form1::FollowGivenCoin(int index)
{
    if (focusWidget() || focusAwaitingCoin_ != Image1.at(static_cast<std::size_t>(index)) ||
        !Label4->text().isEmpty())
        return;
    if (CoinPicture* next = CoinAfter(index)) {
        focusAwaitingCoin_ = nullptr;
        next->setFocus(Qt::OtherFocusReason);
    }
}

void Form1::ReturnFocusToCoin()
{
    // A screen reader says nothing of a focus that comes back where it was: the verdict and the
    // new price go on being said.
    CoinPicture* coin = std::exchange(focusAwaitingCoin_, nullptr);
    if (!focusWidget())
        coin->setFocus(Qt::OtherFocusReason);
}

bool Form1::focusNextPrevChild(bool next)
{
    // While the focus waits for a coin given, Tab and Shift+Tab go on from that coin's place.
    if (focusWidget() || !focusAwaitingCoin_)
        return QWidget::focusNextPrevChild(next);
    QWidget* stop = focusAwaitingCoin_;
    do {
        stop = next ? stop->nextInFocusChain() : stop->previousInFocusChain();
    } while (stop != focusAwaitingCoin_ &&
             !(stop->isVisible() && stop->isEnabled() && (stop->focusPolicy() & Qt::TabFocus)));
    if (stop == focusAwaitingCoin_)
        return false;
    focusAwaitingCoin_ = nullptr;
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Form1::MoveFocusOutOfPanel(QWidget& next)
{
    if (Frame2->isAncestorOf(focusWidget()))
        next.setFocus(Qt::OtherFocusReason);
}

bool Form1::LeavePanelForPurse()
{
    // Qt marks the window once the focus has moved with Tab or the arrows: the keyboard is in use.
    QWidget* focus = focusWidget();
    if (!testAttribute(Qt::WA_KeyboardFocusChange) || !Frame2->isAncestorOf(focus))
        return false;
    focus->clearFocus();
    focusAwaitingCoin_ = nullptr;
    return true;
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && Frame2->isVisible()) {
        Label9Click();
        return;
    }
    QWidget::keyPressEvent(event);
}
