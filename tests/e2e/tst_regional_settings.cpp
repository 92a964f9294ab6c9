// SPDX-License-Identifier: MIT
// The decimal separator taken from the regional settings, and the price the main window writes
// with it. CTest also runs `systemLocale` under several LANG / LC_ALL settings; there
// EXPECTED_DECIMAL_SEPARATOR, when set, names the separator those settings must give.
#include "fake_clock.h"
#include "fake_random.h"
#include "form1.h"
#include "regional_settings.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace
{

// The price caption of a fresh window writing amounts with `separator`.
QString PriceCaption(const QString& separator)
{
    FakeClock clock;
    FakeRandom random;
    const Form1 form(clock, random, separator);
    const auto* price = form.findChild<const QLabel*>(QStringLiteral("Label2"));
    return price ? price->text() : QString();
}

// A level-1 price: one digit, the separator, two digits, then the euro sign.
bool IsReadablePrice(const QString& caption, const QString& separator)
{
    const QRegularExpression pattern(
        QStringLiteral("^\\d%1\\d\\d €$").arg(QRegularExpression::escape(separator)));
    return pattern.match(caption).hasMatch();
}

} // namespace

class TestRegionalSettings : public QObject
{
    Q_OBJECT
  private slots:
    void separatorOfLocale_data();
    void separatorOfLocale();
    void systemLocale();
};

void TestRegionalSettings::separatorOfLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("unknown name xx_YY") << QLocale(QStringLiteral("xx_YY")) << QStringLiteral(".");
    QTest::newRow("C") << QLocale::c() << QStringLiteral(".");
    QTest::newRow("French") << QLocale(QLocale::French) << QStringLiteral(",");
    QTest::newRow("Arabic (Egypt), not ASCII")
        << QLocale(QLocale::Arabic, QLocale::Egypt) << QStringLiteral("\u066B");
}

void TestRegionalSettings::separatorOfLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QCOMPARE(DecimalSeparator(locale), separator);
    const QString caption = PriceCaption(DecimalSeparator(locale));
    QVERIFY2(IsReadablePrice(caption, separator), qPrintable(caption));
}

void TestRegionalSettings::systemLocale()
{
    const QString separator = DecimalSeparator();
    QVERIFY(!separator.isEmpty());
    const QString expected = qEnvironmentVariable("EXPECTED_DECIMAL_SEPARATOR");
    if (!expected.isEmpty())
        QCOMPARE(separator, expected);
    const QString caption = PriceCaption(separator);
    QVERIFY2(IsReadablePrice(caption, separator), qPrintable(caption));
}

QTEST_MAIN(TestRegionalSettings)
#include "tst_regional_settings.moc"
