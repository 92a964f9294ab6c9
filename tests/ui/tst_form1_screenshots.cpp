// SPDX-License-Identifier: MIT
// Pictures of the main window at each level, written under the build folder for a person to look
// at.
#include "window_rig.h"

#include <QDir>
#include <QImage>
#include <QPixmap>

// Writes one picture of the main window per level and checks that the file written has the
// window's size.
class Form1ScreenshotsTest : public QObject
{
    Q_OBJECT

  private slots:
    void screenshot_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("form1-level1.png") << 1;
        QTest::newRow("form1-level2.png") << 2;
    }

    void screenshot()
    {
        QFETCH(int, level);
        // The row's data tag is the file name, so each level writes its own file under
        // ZEVOVOD_SCREENSHOT_DIR.
        const QString path = QStringLiteral(ZEVOVOD_SCREENSHOT_DIR "/") +
                             QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(QDir().mkpath(QStringLiteral(ZEVOVOD_SCREENSHOT_DIR)));
        // The old file is removed first, so a failed save cannot leave an earlier picture that
        // still passes the size check.
        QFile::remove(path);
        WindowRig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
        if (level == 2)
            rig.ChooseLevel(2);

        const QPixmap picture = rig.form.grab();
        QVERIFY(picture.save(path));

        const QImage written(path);
        // The grab is in device pixels: the 716 by 598 window gives 1432 by 1196 at a ratio of 2.
        QCOMPARE(written.size(), QSize(716, 598) * picture.devicePixelRatio());
    }
};

ZEVOVOD_WINDOW_TEST_MAIN(Form1ScreenshotsTest)
#include "tst_form1_screenshots.moc"
