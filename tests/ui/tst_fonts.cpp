// SPDX-License-Identifier: MIT
// The designed fonts: each is drawn with an installed family, a family that is not installed
// still gives readable French text and euro amounts, with the window's layout unchanged, and the
// amounts show the decimal separator of any regional settings with a real glyph.
#include "window_rig.h"

#include "display_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QStringList>
#include <QTextLayout>

class TestFonts : public QObject
{
    Q_OBJECT

  private slots:
    void designedFamilyIsDrawnWithAnInstalledFace_data();
    void designedFamilyIsDrawnWithAnInstalledFace();
    void missingFamilyFallsBackToReadableText();
    void layoutDoesNotDependOnTheFont();
    void amountsDrawEverySeparator_data();
    void amountsDrawEverySeparator();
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

void TestFonts::amountsDrawEverySeparator_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("separator");
    // The separators of Qt's locales: French, English, Arabic (Egypt, Saudi Arabia), Persian.
    for (const char* control : {"Label2", "Text1"}) {
        QTest::addRow("%s, comma", control) << control << ",";
        QTest::addRow("%s, point", control) << control << ".";
        QTest::addRow("%s, Arabic decimal separator", control) << control << "\u066B";
    }
}

void TestFonts::amountsDrawEverySeparator()
{
    QFETCH(QString, control);
    QFETCH(QString, separator);
    WindowRig rig;
    const QString amount = zevovod::AmountText(2.3f, separator);
    if (control == u"Label2")
        rig.form.SetPriceCaption(amount);
    else
        rig.form.SetTotalText(amount);
    QCOMPARE(rig.Text(control), amount);

    // Laid out as the control lays it out, every character has a glyph of its own in some font:
    // glyph 0 is the box or blank a font draws for a character it lacks.
    QTextLayout layout(amount, rig.Control(control)->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes())
            QVERIFY2(glyph != 0, qPrintable(QStringLiteral("a character of \"%1\" is missing in %2")
                                                .arg(amount, run.rawFont().familyName())));
        glyphs += run.glyphIndexes().size();
    }
    QCOMPARE(glyphs, amount.size());
}

ZEVOVOD_WINDOW_TEST_MAIN(TestFonts)
#include "tst_fonts.moc"
