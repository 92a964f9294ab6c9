// SPDX-License-Identifier: MIT
// The price tables of both levels, the coin values and the draw ranges.
#include "exercise_state.h"
#include "purse.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <set>

using zevovod::PriceTable;

namespace
{

// The level-1 prices in draw order, as the decimals they stand for.
constexpr std::array<const char*, 31> LevelOnePrices{
    "0.1", "0.2", "0.5", "1",   "2",   "3",   "2.5", "2.2", "2.1", "1.5", "1.2",
    "1.1", "0.7", "0.6", "0.3", "3.5", "3.2", "3.1", "2.7", "2.6", "2.3", "1.7",
    "1.6", "1.3", "0.8", "1.8", "2.8", "3.3", "3.6", "3.7", "3.8"};

// Negative, so an entry still holding it after a fill is one that FillPriceTable did not write.
constexpr float Untouched = -1.0f;

PriceTable FilledWith(float value)
{
    PriceTable table;
    table.fill(value);
    return table;
}

// Pre-filled with Untouched so that the entries the level leaves alone stay recognisable.
PriceTable Filled(std::int16_t level)
{
    PriceTable table = FilledWith(Untouched);
    zevovod::FillPriceTable(level, table);
    return table;
}

// Floats are compared bit for bit, as QCOMPARE would accept a neighbouring float.
QByteArray Mismatch(std::size_t entry, float actual, float expected)
{
    // Nine significant digits are enough to tell any two floats apart, so the message shows values
    // that really differ even when they would look alike with fewer digits.
    return "entry " + QByteArray::number(static_cast<qulonglong>(entry)) + " holds " +
           QByteArray::number(static_cast<double>(actual), 'g', 9) + " instead of " +
           QByteArray::number(static_cast<double>(expected), 'g', 9);
}

} // namespace

class PriceTableTest : public QObject
{
    Q_OBJECT

  private slots:
    void levelOneEntry_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("price");
        for (int i = 1; i <= 31; ++i) {
            const char* decimal = LevelOnePrices[static_cast<std::size_t>(i - 1)];
            // The expected value is parsed from the same decimal text, so the entry must equal
            // exactly the float that toFloat gives for that decimal, for example for 0.1.
            QTest::addRow("entry %d is %s", i, decimal) << i << QByteArray(decimal).toFloat();
        }
    }
    void levelOneEntry()
    {
        QFETCH(int, index);
        QFETCH(float, price);
        const auto entry = static_cast<std::size_t>(index);
        const float actual = Filled(1)[entry];
        QVERIFY2(actual == price, Mismatch(entry, actual, price));
    }

    // One coin each of 2, 1, 0.5, 0.2 and 0.1 € gives 31 distinct non-zero sums, from 0.1 to 3.8.
    // The multiset keeps duplicates, so a price listed twice cannot collapse into a match.
    void levelOneHoldsEveryAmountOfOneCoinEach()
    {
        const PriceTable table = Filled(1);
        std::multiset<int> prices;
        for (std::size_t i = 1; i <= 31; ++i)
            prices.insert(purse::Tenths(table[i]));
        QCOMPARE(prices, purse::Amounts(1));
    }

    void levelTwoEntriesAreTheTenths()
    {
        const PriceTable table = Filled(2);
        for (std::size_t j = 1; j <= 75; ++j) {
            // Computed in double and then narrowed, so entry 38 must hold the float nearest 3.8.
            const auto expected = static_cast<float>(static_cast<double>(j) / 10.0);
            QVERIFY2(table[j] == expected, Mismatch(j, table[j], expected));
        }
    }

    // FillPriceTable writes only its own level's entries. Level 2 sets 1..75; level 1 written over
    // it resets 1..31 and leaves 32..75 from level 2; entries 0, 76 and 77 keep Untouched
    // throughout.
    void entriesALevelDoesNotWriteKeepTheirValue()
    {
        PriceTable table = Filled(2);
        const PriceTable levelTwo = table;
        for (const std::size_t j : {0, 76, 77})
            QVERIFY2(table[j] == Untouched, Mismatch(j, table[j], Untouched));

        zevovod::FillPriceTable(1, table);
        const PriceTable levelOne = Filled(1);
        for (std::size_t j = 1; j <= 31; ++j)
            QVERIFY2(table[j] == levelOne[j], Mismatch(j, table[j], levelOne[j]));
        for (std::size_t j = 32; j <= 75; ++j)
            QVERIFY2(table[j] == levelTwo[j], Mismatch(j, table[j], levelTwo[j]));
        for (const std::size_t j : {0, 76, 77})
            QVERIFY2(table[j] == Untouched, Mismatch(j, table[j], Untouched));
    }

    // The table is value-initialised, so entry 76, which the level-2 fill does not write, reads
    // zero.
    void entry76StaysEmptyInAFreshTable()
    {
        PriceTable table{};
        zevovod::FillPriceTable(2, table);
        QCOMPARE(table[76], 0.0f);
    }

    // The picture values repeat every five: picture i is worth row[i % 5], so pictures 0 and 5 are
    // both worth 2 €.
    void coinValue_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("euros");
        const std::array<double, 5> row{2, 1, 0.5, 0.2, 0.1};
        for (int i = 0; i < zevovod::CoinCount; ++i)
            QTest::addRow("picture %d", i) << i << row[static_cast<std::size_t>(i % 5)];
    }
    void coinValue()
    {
        QFETCH(int, index);
        QFETCH(double, euros);
        QCOMPARE(zevovod::CoinValue(index), euros);
    }

    // The number of indices a draw picks from, counting from 1 up to and including the range.
    void drawRange()
    {
        QCOMPARE(zevovod::DrawRange(1), 31);
        QCOMPARE(zevovod::DrawRange(2), 76);
    }
};

QTEST_GUILESS_MAIN(PriceTableTest)
#include "tst_price_table.moc"
