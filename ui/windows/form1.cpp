// SPDX-License-Identifier: MIT
// The main window's handlers and the operations the exercise uses.
#include "form1.h"

#include "accessible_factory.h"
#include "bring_back.h"
#include "click_label.h"
#include "click_watch.h"
#include "coin_picture.h"
#include "display_text.h"
#include "info_dialog.h"
#include "label_accessible.h"
#include "look.h"
#include "screen_placement.h"
#include "visible_state.h"
#include "window_hints.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

Form1::Form1(zevovod::Clock& clock, zevovod::RandomSource& random, const QString& decimalSeparator,
             OwnVoice* ownVoice)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      announcements_(*this, ownVoice), exercise_(*this, clock, random, decimalSeparator)
{
    InstallAccessibleFactory();
    setFixedSize(look::TwipsSize(10740, 8970));
    BuildControls();
    NameControls();
    ReportVisibleState(*this);
    ConnectHandlers();
    if (ownVoice) {
        for (QLabel* label : {Label1, Label2})
            connect(new ClickWatch(*label), &ClickWatch::clicked, this, &Form1::InstructionClick);
    }
    KeepPlaced(*this, *this);
    ShowBlankTitle(*this);
    KeepUnmaximized(*this);
    Form1Load();
}

Form1::~Form1() = default;

void Form1::ConnectHandlers()
{
    for (int i = 0; i < zevovod::CoinCount; ++i) {
        CoinPicture* coin = Image1[static_cast<std::size_t>(i)];
        // Assistive technology can press a coin that has left the purse: it takes no click.
        connect(coin, &CoinPicture::clicked, this, [this, coin, i] {
            if (coin->isVisible())
                Image1Click(i);
        });
    }
    for (int i = 0; i < zevovod::LevelCount; ++i)
        connect(Option1[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Option1Click(i); });
    connect(Label6, &ClickLabel::clicked, this, &Form1::Label6Click);
    connect(Label7, &ClickLabel::clicked, this, &Form1::Label7Click);
    connect(Label9, &ClickLabel::clicked, this, &Form1::Label9Click);
    connect(Label10, &ClickLabel::clicked, this, &Form1::Label10Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1Click);
}

void Form1::Form1Load()
{
    exercise_.SetLevel(1);
    exercise_.StartExercise();
}

void Form1::Image1Click(int index)
{
    exercise_.AddCoin(static_cast<std::int16_t>(index));
}

void Form1::Label6Click()
{
    if (!dialog_) {
        dialog_ = std::make_unique<Dialog>(*this);
        connect(dialog_.get(), &Dialog::dismissed, this, [this] { repaint(); });
    }
    BringBack(*dialog_);
}

void Form1::Label7Click()
{
    const bool open = !Frame2->isVisible();
    if (!open)
        MoveFocusOutOfPanel(*Label7);
    ShowLevelPanel(open);
    // Opened from the keyboard, the panel takes the focus on the level in force.
    if (open && Label7->hasFocus()) {
        for (QRadioButton* option : Option1) {
            if (option->isChecked())
                option->setFocus(Qt::OtherFocusReason);
        }
    }
    announcements_.LevelPanelShown(open);
}

void Form1::Label9Click()
{
    MoveFocusOutOfPanel(*Label7);
    ShowLevelPanel(false);
    announcements_.LevelPanelShown(false);
}

void Form1::Label10Click()
{
    Text3->setVisible(!Text3->isVisible());
}

void Form1::Option1Click(int index)
{
    exercise_.SetLevel(static_cast<std::int16_t>(index + 1));
    const std::int16_t level = exercise_.State().Level;
    SetAnnouncedText(*Label8, zevovod::LevelText(level));
    Frame1->setVisible(level == 2);
    const bool fromKeyboard = LeavePanelForPurse();
    ShowLevelPanel(false);
    announcements_.LevelChosen(Option1.at(static_cast<std::size_t>(index))->text());
    Text2->setText(zevovod::ScoreText(0));
    exercise_.StartExercise();
    if (fromKeyboard)
        Image1[0]->setFocus(Qt::OtherFocusReason);
}

void Form1::ShowLevelPanel(bool shown)
{
    // A closed panel's options take neither the focus nor keys. An arrow key on an option chooses
    // the next one, whose choice closes the panel, and Qt then gives that hidden option the focus.
    // Tab enters an open panel on the checked level: as Qt does for the last option focused,
    // the other one takes the focus from a click only.
    Frame2->setVisible(shown);
    for (QRadioButton* option : Option1) {
        option->setEnabled(shown);
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
    // A coin the open panel covers cannot be clicked, nor reached with Tab.
    for (CoinPicture* coin : Image1) {
        const bool covered = shown && coin->parentWidget() == this &&
                             coin->geometry().intersects(Frame2->geometry());
        coin->setFocusPolicy(covered ? Qt::NoFocus : Qt::TabFocus);
    }
}

void Form1::Command1Click()
{
    if (exercise_.IsEnding())
        return;
    exercise_.End();
    if (dialog_)
        dialog_->hide();
    hide();
    emit quitRequested();
}

void Form1::InstructionClick()
{
    const zevovod::ExerciseState& state = exercise_.State();
    announcements_.InstructionAsked(state.Price, state.Successes == zevovod::ExerciseLength);
}

QString Form1::StatusText() const
{
    const zevovod::ExerciseState& state = exercise_.State();
    if (state.Successes == zevovod::ExerciseLength)
        return Label4->text();
    return Label2->text().isEmpty() ? QString() : PaymentStatusText(state.Price, state.Total);
}

void Form1::changeEvent(QEvent* event)
{
    // Coming to the window, a screen reader says its name and its focus; the window adds what
    // is to be done, or that the exercise is over. Its own voice said that as the window showed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && QAccessible::isActive()) {
        const zevovod::ExerciseState& state = exercise_.State();
        if (state.Successes == zevovod::ExerciseLength)
            announcements_.VerdictShown(Label4->text(), state.Successes);
        else if (!Label2->text().isEmpty())
            announcements_.PriceShown(state.Price);
    }
    QWidget::changeEvent(event);
}

void Form1::closeEvent(QCloseEvent* event)
{
    Command1Click();
    event->accept();
}

void Form1::SetCoinVisible(int index, bool visible)
{
    CoinPicture* coin = Image1.at(static_cast<std::size_t>(index));
    if (!visible && focusWidget() == coin)
        LeaveGivenCoin(index);
    coin->setVisible(visible);
    if (visible && coin == focusAwaitingCoin_)
        ReturnFocusToCoin();
}

void Form1::SetTotalText(const QString& text)
{
    Text1->setText(text);
    status_.Changed();
    if (!text.isEmpty())
        announcements_.TotalShown(exercise_.State().Total);
}

void Form1::SetScoreText(const QString& text)
{
    Text2->setText(text);
}

void Form1::SetIndexText(const QString& text)
{
    Text3->setText(text);
}

void Form1::SetPriceCaption(const QString& text)
{
    SetAnnouncedText(*Label2, text);
    status_.Changed();
    if (!text.isEmpty())
        announcements_.PriceShown(exercise_.State().Price);
}

void Form1::SetMessageCaption(const QString& text)
{
    SetAnnouncedText(*Label4, text);
    status_.Changed();
    if (!text.isEmpty())
        announcements_.VerdictShown(text, exercise_.State().Successes);
}

void Form1::ProcessEvents(int milliseconds)
{
    // Sleeps in the event loop until input arrives or the time is up: no busy waiting.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    connect(this, &Form1::quitRequested, &loop, &QEventLoop::quit);
    loop.exec();
}
