// SPDX-License-Identifier: MIT
// The click reference: the bare window with one line of text in its centre, which hides when
// clicked and comes back when the window around it is clicked.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace
{

// The window, showing its label again on a click.
class Window : public QWidget
{
  protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        for (QWidget* child : findChildren<QWidget*>())
            child->show();
    }
};

// The label, hiding on a click.
class Label : public QLabel
{
  public:
    Label(const QString& text, QWidget* parent) : QLabel(text, parent) {}

  protected:
    void mouseReleaseEvent(QMouseEvent*) override { hide(); }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.setFixedSize(716, 598);
    auto* label = new Label(QStringLiteral("Voici le contenu de ton porte-monnaie."), &window);
    label->adjustSize();
    label->move(window.rect().center() - label->rect().center());
    window.show();
    return app.exec();
}
