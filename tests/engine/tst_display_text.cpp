// SPDX-License-Identifier: MIT
// The texts the exercise writes: amounts, score, level and its three messages; amounts and score
// as they are said.
#include "display_text.h"

#include <QTest>

using namespace zevovod;

// Checks the text builders of display_text.h against fixed strings; none of them needs a window,
// which is why the main at the bottom is the GUI-less one.
class DisplayTextTest : public QObject
{
    Q_OBJECT

  private slots:
    void amount_data()
    {
        QTest::addColumn<float>("amount");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.7 with a comma") << 0.7f << "," << QStringLiteral("0,70 €");
        QTest::newRow("2.5 with a comma") << 2.5f << "," << QStringLiteral("2,50 €");
        QTest::newRow("7.5 with a comma") << 7.5f << "," << QStringLiteral("7,50 €");
        QTest::newRow("0.1 with a comma") << 0.1f << "," << QStringLiteral("0,10 €");
        QTest::newRow("zero") << 0.0f << "," << QStringLiteral("0,00 €");
        // In binary float these sums are not exactly 0.3 and 2.3, so the rows check that the text
        // still comes out to the expected cent whichever side the error falls on.
        QTest::newRow("sum of 0.1 and 0.2") << 0.1f + 0.2f << "," << QStringLiteral("0,30 €");
        QTest::newRow("sum of 2, 0.2 and 0.1")
            << 2.0f + 0.2f + 0.1f << "," << QStringLiteral("2,30 €");
        QTest::newRow("3.8 with a point") << 3.8f << "." << QStringLiteral("3.80 €");
        // The separator is put between euros and cents exactly as given, whatever its length: 2.3
        // with " et " gives "2 et 30 €".
        QTest::newRow("2.3 with a long separator") << 2.3f << " et " << QStringLiteral("2 et 30 €");
    }
    void amount()
    {
        QFETCH(float, amount);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(AmountText(amount, separator), text);
    }

    void euroSignFollowsASpace()
    {
        const QString text = AmountText(1.0f, QStringLiteral(","));
        QCOMPARE(text.right(2), QStringLiteral(" €"));
        // Comparing the code unit with U+20AC pins the euro sign by number, so the check holds
        // whatever encoding the literals above were read with.
        QCOMPARE(text.back().unicode(), char16_t{0x20AC});
    }

    void spokenAmount_data()
    {
        QTest::addColumn<float>("amount");
        QTest::addColumn<QString>("spoken");
        // Spoken amounts say "euro" for 0 and 1 and "euros" from 2 up, and say "centimes" only
        // when there are no euros; after euros the cents are a bare number with no leading zero,
        // so 1.05 gives "1 euro 5".
        QTest::newRow("euros and cents") << 1.8f << "1 euro 80";
        QTest::newRow("euros and cents, plural") << 7.5f << "7 euros 50";
        QTest::newRow("whole euro") << 1.0f << "1 euro";
        QTest::newRow("whole euros") << 2.0f << "2 euros";
        QTest::newRow("cents alone") << 0.5f << "50 centimes";
        QTest::newRow("one cent") << 0.01f << "1 centime";
        QTest::newRow("cents under ten, after euros") << 1.05f << "1 euro 5";
        QTest::newRow("zero") << 0.0f << "0 euro";
        QTest::newRow("sum of 0.1 and 0.2") << 0.1f + 0.2f << "30 centimes";
        QTest::newRow("sum of 2, 0.2 and 0.1") << 2.0f + 0.2f + 0.1f << "2 euros 30";
        // 1.9999999f rounds to 200 cents and so gives "2 euros", which shows the rounding to cents
        // comes before euros and cents are split.
        QTest::newRow("a hair under 2") << 1.9999999f << "2 euros";
    }
    void spokenAmount()
    {
        QFETCH(float, amount);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenAmountText(amount), spoken);
    }

    void score_data()
    {
        QTest::addColumn<int>("successes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        // The written score keeps a leading space and spaces around the slash, while the spoken
        // one says "sur"; every row is out of 20.
        QTest::newRow("none") << 0 << " 0 / 20"
                              << "0 sur 20";
        QTest::newRow("one") << 1 << " 1 / 20"
                             << "1 sur 20";
        QTest::newRow("two digits") << 19 << " 19 / 20"
                                    << "19 sur 20";
        QTest::newRow("all") << 20 << " 20 / 20"
                             << "20 sur 20";
    }
    void score()
    {
        QFETCH(int, successes);
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QCOMPARE(ScoreText(static_cast<std::int16_t>(successes)), text);
        QCOMPARE(SpokenScoreText(static_cast<std::int16_t>(successes)), spoken);
    }

    void levelAndIndexHaveNoPadding()
    {
        QCOMPARE(LevelText(1), QStringLiteral("1"));
        QCOMPARE(LevelText(2), QStringLiteral("2"));
        QCOMPARE(IndexText(7), QStringLiteral("7"));
        QCOMPARE(IndexText(76), QStringLiteral("76"));
    }

    void messages()
    {
        // The messages are compared through toString() so that a QString is compared with a
        // QString.
        QCOMPARE(BravoMessage.toString(), QStringLiteral("Bravo !"));
        QCOMPARE(FinishedMessage.toString(),
                 QStringView(u"Bravo ! Tu as termin\u00E9 l'exercice.").toString());
        QCOMPARE(TryAgainMessage.toString(), QStringLiteral("Essaie autrement."));
    }
};

// No QApplication with widgets is needed because only strings are built.
QTEST_GUILESS_MAIN(DisplayTextTest)
#include "tst_display_text.moc"
