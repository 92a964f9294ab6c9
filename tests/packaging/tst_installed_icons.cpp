// SPDX-License-Identifier: MIT
// The program's icons as installed for desktops, at every size and as the SVG: the purse on a
// transparent background, so that no launcher shows a tile behind it. ZEVOVOD_ICON_THEME names
// the installed hicolor folder.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>

namespace
{

const QString IconName = QStringLiteral("org.zevovod.Zevovod");
// The size the SVG is drawn at.
constexpr int ScalableSize = 256;

QDir Theme()
{
    return QDir(qEnvironmentVariable("ZEVOVOD_ICON_THEME"));
}

QImage Drawn(const QString& svg, int size)
{
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(svg).render(&painter);
    return picture;
}

// The first pixel within `margin` of the edges of `icon` that is not fully transparent, as text;
// empty when there is none.
QString OpaqueInMargin(const QImage& icon, int margin)
{
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const bool inMargin =
                std::min({x, y, icon.width() - 1 - x, icon.height() - 1 - y}) < margin;
            if (inMargin && qAlpha(icon.pixel(x, y)) != 0)
                return QStringLiteral("(%1, %2) has alpha %3")
                    .arg(x)
                    .arg(y)
                    .arg(qAlpha(icon.pixel(x, y)));
        }
    }
    return {};
}

} // namespace

class InstalledIconsTest : public QObject
{
    Q_OBJECT

  private slots:
    void transparentAroundThePurse_data()
    {
        QTest::addColumn<QImage>("icon");
        QTest::addColumn<int>("size");
        const QDir theme = Theme();
        QVERIFY2(theme.exists(), qPrintable(theme.path()));
        const QString svg = theme.filePath(QStringLiteral("scalable/apps/%1.svg").arg(IconName));
        QTest::newRow("scalable") << Drawn(svg, ScalableSize) << ScalableSize;
        for (const QString& folder : theme.entryList({QStringLiteral("*x*")}, QDir::Dirs)) {
            const QString png =
                theme.filePath(folder + QStringLiteral("/apps/%1.png").arg(IconName));
            QTest::newRow(qPrintable(folder)) << QImage(png).convertToFormat(QImage::Format_ARGB32)
                                              << folder.section(u'x', 0, 0).toInt();
        }
    }
    void transparentAroundThePurse()
    {
        QFETCH(QImage, icon);
        QFETCH(int, size);
        QCOMPARE(icon.size(), QSize(size, size));
        // The purse leaves a sixteenth of the side free on every edge, and fills the middle.
        const QString opaque = OpaqueInMargin(icon, std::max(1, size / 16));
        QVERIFY2(opaque.isEmpty(), qPrintable(opaque));
        QCOMPARE(qAlpha(icon.pixel(size / 2, size * 3 / 4)), 255);
    }
};

QTEST_MAIN(InstalledIconsTest)
#include "tst_installed_icons.moc"
