// SPDX-License-Identifier: MIT
// The info window that "Info" opens: a window of its own beside the exercise, hidden by OK and
// gone with the main window.
#include "window_rig.h"

#include <QDialog>

namespace
{

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
  public:
    // Counting starts when the filter is installed, so only paints after construction are counted.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count_;
        // Always passes the event on; the filter only counts and never blocks.
        return QObject::eventFilter(watched, event);
    }

  private:
    int count_ = 0;
};

} // namespace

class InfoDialogTest : public QObject
{
    Q_OBJECT

  private slots:
    // A null parent makes the info window a top-level window. With equal minimum and maximum sizes
    // it is fixed at 365 by 103, and once it is active the focus sits on OK.
    void infoOpensAWindowOfItsOwn()
    {
        WindowRig rig;
        QVERIFY(InfoWindows().isEmpty());

        rig.Click("Label6");

        const auto* info = qobject_cast<QDialog*>(InfoWindow());
        QVERIFY(info);
        QVERIFY(info->isVisible());
        QCOMPARE(info->parentWidget(), nullptr);
        QVERIFY(!info->isModal());
        QCOMPARE(info->windowModality(), Qt::NonModal);
        QCOMPARE(info->windowTitle(), "Info");
        QCOMPARE(info->size(), QSize(365, 103));
        QCOMPARE(info->minimumSize(), info->size());
        QCOMPARE(info->maximumSize(), info->size());
        auto* ok = info->findChild<QWidget*>("OKButton");
        QVERIFY(ok);
        QCOMPARE(ok->geometry(), QRect(140, 60, 81, 25));
        QVERIFY(QTest::qWaitForWindowActive(info->windowHandle()));
        QCOMPARE(QApplication::focusWidget(), ok);
    }

    void infoAgainShowsTheSameWindow()
    {
        WindowRig rig;
        rig.Click("Label6");
        QWidget* first = InfoWindow();
        QVERIFY(first);
        QTest::mouseClick(first->findChild<QWidget*>("OKButton"), Qt::LeftButton);
        QVERIFY(first->isHidden());

        // Two more Info clicks after OK must still leave exactly one info window, now shown again.
        rig.Click("Label6");
        rig.Click("Label6");

        QCOMPARE(InfoWindows(), QList<QWidget*>{first});
        QVERIFY(first->isVisible());
    }

    void exerciseGoesOnWhileInfoIsOpen()
    {
        WindowRig rig;
        rig.Click("Label6");
        const QWidget* info = InfoWindow();
        QVERIFY(info && info->isVisible());

        // The window is not modal, so coins still work: 2,00 € + 0,20 € + 0,10 € pays the 2,30 €
        // price and raises the score.
        rig.Click("Image1(0)");
        QCOMPARE(rig.Text("Text1"), "2,00 €");
        rig.Click("Image1(3)");
        rig.Click("Image1(4)");
        QCOMPARE(rig.Text("Text2"), " 1 / 20");
        QVERIFY(info->isVisible());
    }

    void okHidesItAndTheMainWindowRepaints()
    {
        WindowRig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
        rig.Click("Image1(4)");
        rig.Click("Label6");
        QWidget* info = InfoWindow();
        QVERIFY(info);
        // The counter is attached after the info window opens, so it counts only the paints that
        // follow OK.
        const PaintCounter paints(rig.form);

        QTest::mouseClick(info->findChild<QWidget*>("OKButton"), Qt::LeftButton);

        QVERIFY(info->isHidden());
        QVERIFY(paints.Count() > 0);
        QVERIFY(rig.form.isVisible());
        QCOMPARE(rig.Text("Text1"), "0,10 €");
        QCOMPARE(rig.Text("Label2"), "2,30 €");
        QVERIFY(!rig.Shown("Image1(4)"));
    }

    void noWindowOutlivesTheMainWindow()
    {
        {
            WindowRig rig;
            rig.Click("Label6");
            QVERIFY(InfoWindow());
        }
        // Destroying the rig may leave deleteLater calls pending; sending the deferred deletes
        // runs them before widgets are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QStringList left;
        for (const QWidget* widget : QApplication::allWidgets())
            left << widget->objectName();
        // On failure the object names of the widgets left over are printed.
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    }
};

ZEVOVOD_WINDOW_TEST_MAIN(InfoDialogTest)
#include "tst_info_dialog.moc"
