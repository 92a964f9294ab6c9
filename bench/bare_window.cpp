// SPDX-License-Identifier: MIT
// The start-up reference: an empty Qt Widgets window as large as the program's main window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(716, 598);
    window.show();
    return app.exec();
}
