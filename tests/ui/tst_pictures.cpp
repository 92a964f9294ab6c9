// SPDX-License-Identifier: MIT
// The pictures drawn at build time are the ones the program would draw from their vectors.
#include "picture.h"
#include "svg_picture.h"

#include <QTest>

class TestPictures : public QObject
{
    Q_OBJECT

  private slots:
    void drawnAtBuildAsFromVectors_data();
    void drawnAtBuildAsFromVectors();
};

void TestPictures::drawnAtBuildAsFromVectors_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < art::DrawnAtBuild.size(); ++i) {
        const art::Drawing& drawing = art::DrawnAtBuild[i];
        QTest::addRow("%s at %d", drawing.Svg, drawing.Pixels) << static_cast<int>(i);
    }
}

void TestPictures::drawnAtBuildAsFromVectors()
{
    QFETCH(int, index);
    const art::Drawing& drawing = art::DrawnAtBuild.at(static_cast<std::size_t>(index));
    const QSize size(drawing.Pixels, drawing.Pixels);
    // Opaque pictures come back without their alpha channel, with the same pixels.
    QCOMPARE(PictureAt(drawing.Svg, size, 1)
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32_Premultiplied),
             art::DrawSvg(drawing.Svg, size));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
