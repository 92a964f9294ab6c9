// SPDX-License-Identifier: MIT
// The coin pictures: drawn at the asked size and screen scale, transparent around the coin, and
// drawn once per size and scale however often the coins are painted.
#include "coin_art.h"

#include <QGuiApplication>
#include <QTest>

class TestCoinArt : public QObject
{
    Q_OBJECT

  private slots:
    void pictureFitsItsBoxAtAnyScale_data();
    void pictureFitsItsBoxAtAnyScale();
    void pictureIsKeptBetweenPaints_data();
    void pictureIsKeptBetweenPaints();
};

namespace
{

const std::array<QSize, CoinArt::KindCount> Boxes{QSize(68, 68), QSize(60, 60), QSize(60, 60),
                                                  QSize(60, 60), QSize(52, 52)};

// Both tests share these rows so each coin kind runs at whole and fractional screen scales; at 4/3
// a 68-pixel box is 90.67 device pixels.
void AddScales()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("4/3") << 4.0 / 3.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

} // namespace

void TestCoinArt::pictureFitsItsBoxAtAnyScale_data()
{
    AddScales();
}

void TestCoinArt::pictureFitsItsBoxAtAnyScale()
{
    QFETCH(qreal, ratio);
    CoinArt art;
    for (std::size_t kind = 0; kind < CoinArt::KindCount; ++kind) {
        const QImage image = art.Picture(kind, Boxes[kind], ratio).toImage();
        // The device size is the box times the ratio, rounded by toSize: 68 at 4/3 gives 91, and
        // 52 at 1.25 gives 65.
        QCOMPARE(image.size(), (QSizeF(Boxes[kind]) * ratio).toSize());
        QCOMPARE(image.devicePixelRatio(), ratio);
        // A transparent corner and an opaque centre show the coin fills the middle of its box and
        // leaves the surroundings clear.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }
}

void TestCoinArt::pictureIsKeptBetweenPaints_data()
{
    AddScales();
}

void TestCoinArt::pictureIsKeptBetweenPaints()
{
    QFETCH(qreal, ratio);
    CoinArt art;
    for (std::size_t kind = 0; kind < CoinArt::KindCount; ++kind) {
        // An unchanged cache key means the second call handed back the same pixmap rather than
        // drawing it again.
        const qint64 first = art.Picture(kind, Boxes[kind], ratio).cacheKey();
        QCOMPARE(art.Picture(kind, Boxes[kind], ratio).cacheKey(), first);
    }
}

QTEST_MAIN(TestCoinArt)
#include "tst_coin_art.moc"
