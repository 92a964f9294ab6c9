// SPDX-License-Identifier: MIT
// The small information window with the program's credit line.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class Dialog : public QDialog
{
    Q_OBJECT
  public:
    /// A window of its own, with no owner and not kept above the main window, placed on the
    /// screen of `mainWindow`, which must outlive it.
    explicit Dialog(const QWidget& mainWindow);

  signals:
    /// OK hid the window.
    void dismissed();

  private:
    void OKButtonClick();

    QLabel* credit_ = nullptr;
    QPushButton* OKButton = nullptr;
};
