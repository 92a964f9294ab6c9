// SPDX-License-Identifier: MIT
// The click reference: the least a coin click must do. The bare window with a picture where the
// program has its 10 cent coin and a sunken text box where it has the total, in the program's
// style and font; a click on the picture hides it and writes an amount into the box, a click
// beside them shows the picture again and empties the box.
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>

namespace
{

// The box's text after a click, and the places of the picture and the box in the program.
const QString Amount = QStringLiteral("0,10 €");
const QRect PictureBox(516, 136, 52, 52);
const QRect TextBox(356, 368, 97, 35);

// A picture that hides when clicked.
class Picture : public QWidget
{
  public:
    Picture(QLineEdit& box, QWidget* parent)
        : QWidget(parent), box_(box), pixmap_(PictureBox.size())
    {
        pixmap_.fill(Qt::transparent);
        QPainter painter(&pixmap_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0xC0, 0xA0, 0x40));
        painter.drawEllipse(pixmap_.rect().adjusted(1, 1, -1, -1));
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, pixmap_); }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        hide();
        box_.setText(Amount);
    }

  private:
    QLineEdit& box_;
    QPixmap pixmap_;
};

// The window, putting the picture back and emptying the box on a click.
class Window : public QWidget
{
  public:
    Window()
    {
        setFixedSize(716, 598);
        box_ = new QLineEdit(this);
        box_->setGeometry(TextBox);
        box_->setAlignment(Qt::AlignCenter);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(27);
        font.setBold(true);
        box_->setFont(font);
        box_->setFocusPolicy(Qt::NoFocus);
        picture_ = new Picture(*box_, this);
        picture_->setGeometry(PictureBox);
    }

  protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        picture_->show();
        box_->clear();
    }

  private:
    QLineEdit* box_;
    Picture* picture_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program's classic style, whose sunken border the text box draws.
    app.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    Window window;
    window.show();
    return app.exec();
}
