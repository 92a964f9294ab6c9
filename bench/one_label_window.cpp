// SPDX-License-Identifier: MIT
// The second start-up reference: the bare window showing one line of the program's text, which
// tells what drawing any text at all costs on this machine.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Voici le contenu de ton porte-monnaie."));
    window.setFixedSize(716, 598);
    window.show();
    return app.exec();
}
