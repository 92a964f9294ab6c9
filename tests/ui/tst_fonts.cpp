// The designed fonts: each is drawn with an installed family, and a family that is not installed
// still gives readable French text and euro amounts, with the window's layout unchanged.
#include "window_rig.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

class TestFonts : public QObject
{
    Q_OBJECT

  private slots:
    void designedFamilyIsDrawnWithAnInstalledFace_data();
    void designedFamilyIsDrawnWithAnInstalledFace();
    void missingFamilyFallsBackToReadableText();
    void layoutDoesNotDependOnTheFont();
};

void TestFonts::designedFamilyIsDrawnWithAnInstalledFace_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("standIn");
    QTest::newRow("comic") << "Comic Sans MS"
                           << "Comic Neue";
    QTest::newRow("times") << "Times New Roman"
                           << "Liberation Serif";
    QTest::newRow("arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("dialog font") << "MS Sans Serif"
                                 << "Liberation Sans";
}

void TestFonts::designedFamilyIsDrawnWithAnInstalledFace()
{
    QFETCH(QString, family);
    QFETCH(QString, standIn);
    const QString drawnWith = QFontInfo(look::DesignFont(family, 12)).family();
    QVERIFY2(drawnWith == family || drawnWith == standIn, qPrintable(drawnWith));
}

void TestFonts::missingFamilyFallsBackToReadableText()
{
    const QFont font = look::DesignFont(QStringLiteral("Police Absente Zevovod"), 20.25, true);
    QVERIFY(QFontDatabase::families().contains(QFontInfo(font).family()));
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral("Bravo ! Tu as terminé l'exercice. Essaie autrement. "
                                        "Voici les pièces qu'il te faut 0,70 € 7.50 €");
    for (const QChar c : text)
        QVERIFY2(c.isSpace() || metrics.inFont(c),
                 qPrintable(QStringLiteral("no glyph for %1").arg(c)));
    QCOMPARE(metrics.height() > 0, true);
}

void TestFonts::layoutDoesNotDependOnTheFont()
{
    WindowRig designed;
    QHash<QString, QRect> boxes;
    for (const QWidget* control : designed.form.findChildren<QWidget*>())
        if (!control->objectName().isEmpty())
            boxes.insert(control->objectName(), control->geometry());
    QVERIFY(boxes.contains(QStringLiteral("Label1")) &&
            boxes.contains(QStringLiteral("Image1(9)")));

    const QStringList families{QStringLiteral("Comic Sans MS"), QStringLiteral("Times New Roman"),
                               QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")};
    for (const QString& family : families)
        QFont::removeSubstitutions(family);
    // Without the stand-ins, fontconfig alone chooses a face for each designed family.
    WindowRig fallback;
    for (const QWidget* control : fallback.form.findChildren<QWidget*>())
        if (!control->objectName().isEmpty())
            QCOMPARE(control->geometry(), boxes.value(control->objectName()));
}

ZEVOVOD_WINDOW_TEST_MAIN(TestFonts)
#include "tst_fonts.moc"
