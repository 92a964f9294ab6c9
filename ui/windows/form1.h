// SPDX-License-Identifier: MIT
// The main window: the purse, the price, the total, the score and the level choice.
#pragma once

#include "announcements.h"
#include "coin_art.h"
#include "exercise.h"
#include "exercise_view.h"
#include "spoken_status.h"

#include <QWidget>
#include <array>
#include <memory>

class ClickLabel;
class CoinPicture;
class Dialog;
class OutlinedRectangle;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zevovod
{
class Clock;
class RandomSource;
} // namespace zevovod

class Form1 : public QWidget, public zevovod::ExerciseView
{
    Q_OBJECT
  public:
    /// Builds the window and starts a level-1 exercise. `clock` and `random` must outlive it;
    /// amounts are written with `decimalSeparator`. With `ownVoice`, which must outlive it too,
    /// the window speaks while no assistive technology does, and a click on the instruction or
    /// the price says again what to do.
    Form1(zevovod::Clock& clock, zevovod::RandomSource& random, const QString& decimalSeparator,
          OwnVoice* ownVoice = nullptr);
    ~Form1() override;

    const zevovod::Exercise& Exercise() const { return exercise_; }

    void SetCoinVisible(int index, bool visible) override;
    void SetTotalText(const QString& text) override;
    void SetScoreText(const QString& text) override;
    void SetIndexText(const QString& text) override;
    void SetPriceCaption(const QString& text) override;
    void SetMessageCaption(const QString& text) override;
    void ProcessEvents(int milliseconds) override;

  signals:
    /// The user asked to end the program; the exercise has stopped and the windows are hidden.
    void quitRequested();

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    /// The picture of coin `index` of the purse, placed in `row` (the window or the second row).
    CoinPicture* MakeCoin(QWidget* row, int index);
    void BuildControls();
    void NameControls();
    void ConnectHandlers();
    void ShowLevelPanel(bool shown);
    /// What the window's status says: the price and the total, or the end of the exercise.
    QString StatusText() const;

    // The keyboard: the order of the stops, and where the focus goes when the control that has it
    // leaves the screen.
    void OrderKeyboardStops();
    /// The coin still in the purse, and not under the level panel, that follows coin `index` in
    /// the purse's order, wrapping; null when none is left.
    CoinPicture* CoinAfter(int index) const;
    /// Call as coin `index`, which has the focus, leaves the purse.
    void LeaveGivenCoin(int index);
    void FollowGivenCoin(int index);
    void ReturnFocusToCoin();
    /// Call before the level panel hides: a focus inside it goes to `next`.
    void MoveFocusOutOfPanel(QWidget& next);
    /// Call as a level is chosen, before the panel hides. When the choice came from the keyboard,
    /// the focus leaves the panel without a move and true is returned: it is to go to the new
    /// purse, whose coins may not be shown yet.
    bool LeavePanelForPurse();

    void Form1Load();
    void Image1Click(int index);
    void Label6Click();
    void Label7Click();
    void Label9Click();
    void Label10Click();
    void Option1Click(int index);
    void Command1Click();
    void InstructionClick();

    CoinArt coinArt_;
    OutlinedRectangle* Shape1 = nullptr;
    std::array<CoinPicture*, zevovod::CoinCount> Image1{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    ClickLabel* Label6 = nullptr;
    ClickLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    ClickLabel* Label9 = nullptr;
    ClickLabel* Label10 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    std::array<QRadioButton*, zevovod::LevelCount> Option1{};
    QPushButton* Command1 = nullptr;

    // The coin given with the focus, whose payment brought a verdict: the focus comes back to it
    // as the purse fills again.
    CoinPicture* focusAwaitingCoin_ = nullptr;

    Announcements announcements_;
    SpokenStatus status_{*this, [this] { return StatusText(); }};
    zevovod::Exercise exercise_;
    std::unique_ptr<Dialog> dialog_;
};
