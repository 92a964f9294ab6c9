// SPDX-License-Identifier: MIT
// Sharp on any screen: the main window grabbed at screen scales 1, 1.5 and 2 keeps its layout in
// proportion, draws its coins and its quit icon from their vectors, leaves room for every text its
// labels and boxes show, and draws classic controls at every scale: button faces in their own
// colour, sunken text boxes, an etched panel. The grabs stay beside this program as
// form1@<scale>x.png and info@<scale>x.png.
#include "display_text.h"
#include "window_rig.h"

#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextStream>
#include <QVersionNumber>
#include <QtMath>
#include <cmath>
#include <map>

namespace
{

constexpr std::array Scales{1.0, 1.5, 2.0};

// The grabbed windows, by the name of their files.
const QString MainWindow = QStringLiteral("form1");
const QString InfoWindowName = QStringLiteral("info");

QString GrabPath(const QString& window, qreal scale, const QString& suffix)
{
    return QStringLiteral("%1/%2@%3x.%4")
        .arg(QCoreApplication::applicationDirPath(), window, QString::number(scale), suffix);
}

// The border a text box, a panel or a label shows.
enum class Border { None, Sunken, Etched, BlackLine };

// Each shown control's box in the window, in device pixels.
using Layout = std::map<QString, QRectF>;

// The main window showing every control at once: level 2, the level panel open, the price
// number shown, and the longest price, total, score and message.
struct Showcase : WindowRig {
    Showcase()
    {
        Click(QStringLiteral("Label7"));
        Click(QStringLiteral("Option1(1)"));
        Click(QStringLiteral("Label7"));
        Click(QStringLiteral("Label10"));
        form.SetPriceCaption(zevovod::AmountText(7.5f, QStringLiteral(",")));
        form.SetTotalText(zevovod::AmountText(7.6f, QStringLiteral(",")));
        form.SetScoreText(zevovod::ScoreText(20));
        form.SetMessageCaption(zevovod::FinishedMessage.toString());
    }
};

// Grabs `window` to PNG and writes the layout of its named controls beside it.
bool Save(QWidget& window, const QString& name, qreal scale)
{
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    const QPixmap grab = window.grab();
    if (!grab.save(GrabPath(name, scale, QStringLiteral("png"))))
        return false;

    QFile file(GrabPath(name, scale, QStringLiteral("txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    const qreal ratio = grab.devicePixelRatio();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || !control->isVisibleTo(&window))
            continue;
        const QPointF origin = QPointF(control->mapTo(&window, QPoint())) * ratio;
        const QSizeF size = QSizeF(control->size()) * ratio;
        out << control->objectName() << ' ' << origin.x() << ' ' << origin.y() << ' '
            << size.width() << ' ' << size.height() << '\n';
    }
    return true;
}

// The program run by the test at one screen scale: grabs the showcase window and the info
// window.
int Snapshot(int argc, char* argv[])
{
    QApplication app(argc, argv);
    look::PrepareApplication(app);
    const qreal scale = QString::fromLatin1(argv[2]).toDouble();
    Showcase showcase;
    if (!Save(showcase.form, MainWindow, scale))
        return 1;
    showcase.Click(QStringLiteral("Label6"));
    return Save(*showcase.Control(QStringLiteral("Dialog")), InfoWindowName, scale) ? 0 : 1;
}

Layout ReadLayout(const QString& path)
{
    Layout layout;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return layout;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(u' ');
        if (fields.size() == 5)
            layout[fields[0]] = QRectF(fields[1].toDouble(), fields[2].toDouble(),
                                       fields[3].toDouble(), fields[4].toDouble());
    }
    return layout;
}

bool Near(const QRectF& a, const QRectF& b, qreal tolerance)
{
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance &&
           std::abs(a.bottom() - b.bottom()) <= tolerance;
}

QRectF Scaled(const QRectF& box, qreal factor)
{
    return {box.topLeft() * factor, box.size() * factor};
}

QString Describe(const QRectF& box)
{
    return QStringLiteral("(%1, %2) %3×%4")
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

// The bounding box of the pixels in `area` whose colour is `wanted`.
template <typename Wanted> QRectF BoxWhere(const QImage& image, const QRect& area, Wanted wanted)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (wanted(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool IsNavy(const QColor& colour)
{
    return colour == look::Navy;
}

// Clearly apart from navy: what is drawn on the play area.
bool IsInk(const QColor& colour)
{
    return std::abs(colour.red() - look::Navy.red()) +
               std::abs(colour.green() - look::Navy.green()) +
               std::abs(colour.blue() - look::Navy.blue()) >
           96;
}

// The share of pixels whose grey differs by more than a sixth of the range between two pictures
// of the same size.
qreal ShareDiffering(const QImage& a, const QImage& b)
{
    const QImage greyA = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage greyB = b.convertToFormat(QImage::Format_Grayscale8);
    int differing = 0;
    for (int y = 0; y < greyA.height(); ++y)
        for (int x = 0; x < greyA.width(); ++x)
            if (std::abs(greyA.pixelColor(x, y).red() - greyB.pixelColor(x, y).red()) > 42)
                ++differing;
    return static_cast<qreal>(differing) / (greyA.width() * greyA.height());
}

// The room a label or a text box gives its text, in logical pixels.
QSizeF Room(const QWidget& control)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
        // As QLineEdit lays out its text: the style's contents box less the box's margins.
        QStyleOptionFrame option;
        option.initFrom(box);
        option.rect = box->rect();
        option.lineWidth =
            box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box)
                            : 0;
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        constexpr int HorizontalMargin = 2, VerticalMargin = 1; // QLineEdit's own
        return QSizeF(contents.marginsRemoved(box->textMargins()).size()) -
               QSizeF(2 * HorizontalMargin, 2 * VerticalMargin);
    }
    return control.contentsRect().size();
}

// The size `text` takes in `control` at `scale`: measured with the font at the device's pixel
// size, as the screen draws it, and brought back to logical pixels.
QSizeF Needed(const QWidget& control, const QString& text, qreal scale)
{
    QFont font = control.font();
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    const QFontMetricsF metrics(font);
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label && label->wordWrap()) {
        const QRectF room(QPointF(), Room(control) * scale);
        return metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), text).size() /
               scale;
    }
    return QSizeF(metrics.horizontalAdvance(text), metrics.height()) / scale;
}

} // namespace

Q_DECLARE_METATYPE(Border)

class TestHiDpi : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void windowIsScaled_data();
    void windowIsScaled();
    void controlsKeepTheirPlace_data();
    void controlsKeepTheirPlace();
    void drawingsKeepTheirPlace_data();
    void drawingsKeepTheirPlace();
    void picturesAreDrawnFromVectors_data();
    void picturesAreDrawnFromVectors();
    void textsAreNotClipped_data();
    void textsAreNotClipped();
    void buttonFacesShowTheirColour_data();
    void buttonFacesShowTheirColour();
    void bordersAreClassic_data();
    void bordersAreClassic();

  private:
    std::map<qreal, QImage> grabs_;
    std::map<qreal, Layout> layouts_;
    std::map<qreal, QImage> infoGrabs_;
    std::map<qreal, Layout> infoLayouts_;
};

void TestHiDpi::initTestCase()
{
    for (const qreal scale : Scales) {
        QProcess snapshot;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        snapshot.setProcessEnvironment(environment);
        snapshot.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        snapshot.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--snapshot"), QString::number(scale)});
        QVERIFY(snapshot.waitForFinished(120'000));
        QCOMPARE(snapshot.exitStatus(), QProcess::NormalExit);
        QCOMPARE(snapshot.exitCode(), 0);
        const auto read = [scale](const QString& window) {
            return QImage(GrabPath(window, scale, QStringLiteral("png")))
                .convertToFormat(QImage::Format_RGB32);
        };
        grabs_[scale] = read(MainWindow);
        layouts_[scale] = ReadLayout(GrabPath(MainWindow, scale, QStringLiteral("txt")));
        infoGrabs_[scale] = read(InfoWindowName);
        infoLayouts_[scale] = ReadLayout(GrabPath(InfoWindowName, scale, QStringLiteral("txt")));
        QVERIFY(!grabs_[scale].isNull() && !infoGrabs_[scale].isNull());
        QVERIFY(layouts_[scale].count(QStringLiteral("Image1(9)")));
        QVERIFY(infoLayouts_[scale].count(QStringLiteral("OKButton")));
    }
}

void TestHiDpi::windowIsScaled_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1×") << 1.0 << QSize(716, 598);
    QTest::newRow("1.5×") << 1.5 << QSize(1074, 897);
    QTest::newRow("2×") << 2.0 << QSize(1432, 1196);
}

void TestHiDpi::windowIsScaled()
{
    QFETCH(qreal, scale);
    QFETCH(QSize, size);
    QCOMPARE(grabs_.at(scale).size(), size);
}

void TestHiDpi::controlsKeepTheirPlace_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1.5×") << 1.5;
    QTest::newRow("2×") << 2.0;
}

void TestHiDpi::controlsKeepTheirPlace()
{
    QFETCH(qreal, scale);
    const Layout& base = layouts_.at(1.0);
    const Layout& scaled = layouts_.at(scale);
    QCOMPARE(scaled.size(), base.size());
    for (const auto& [name, box] : base) {
        QVERIFY2(scaled.count(name), qPrintable(name));
        QVERIFY2(Near(scaled.at(name), Scaled(box, scale), 0.5),
                 qPrintable(QStringLiteral("%1: %2 at %3×, %4 at 1×")
                                .arg(name, Describe(scaled.at(name)))
                                .arg(scale)
                                .arg(Describe(box))));
    }
}

void TestHiDpi::drawingsKeepTheirPlace_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("control");
    for (const qreal scale : {1.5, 2.0}) {
        QTest::addRow("play area, %g×", scale) << scale << "Shape1";
        for (int i = 0; i < 10; ++i)
            QTest::addRow("coin %d, %g×", i, scale) << scale << QStringLiteral("Image1(%1)").arg(i);
    }
}

void TestHiDpi::drawingsKeepTheirPlace()
{
    QFETCH(qreal, scale);
    QFETCH(QString, control);
    // The play area is what is navy; a coin is what is not navy inside its box.
    const auto drawn = [&](qreal s) {
        const QRect box = layouts_.at(s).at(control).toAlignedRect();
        return control == u"Shape1" ? BoxWhere(grabs_.at(s), box, IsNavy)
                                    : BoxWhere(grabs_.at(s), box, IsInk);
    };
    const QRectF base = drawn(1.0);
    const QRectF scaled = drawn(scale);
    QVERIFY(!base.isEmpty());
    QVERIFY2(Near(scaled, Scaled(base, scale), scale + 0.5),
             qPrintable(QStringLiteral("drawn at %1 at %2×, at %3 at 1×")
                            .arg(Describe(scaled))
                            .arg(scale)
                            .arg(Describe(base))));
}

void TestHiDpi::picturesAreDrawnFromVectors_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRectF>("part"); // the part of the control to look at, in logical pixels
    // The least share of pixels that differ from the 1× picture enlarged. Coins drawn from their
    // vectors: 3 to 6 %; enlarged from a small bitmap: at most about 1 %. The quit icon on the
    // button's own face, whose colour sets its edges off less than the coins' navy: 2.0 to 2.3 %
    // drawn from its vectors, 0.0 to 0.9 % enlarged from a 32-pixel bitmap.
    QTest::addColumn<qreal>("least");
    QTest::newRow("2 € coin") << "Image1(0)" << QRectF(0, 0, 68, 68) << 0.02;
    QTest::newRow("10 c coin") << "Image1(4)" << QRectF(0, 0, 52, 52) << 0.02;
    // What the 32-pixel icon at the centre of the 61×45 button draws.
    QTest::newRow("quit icon") << "Command1" << QRectF(15, 7, 30, 29) << 0.015;
}

void TestHiDpi::picturesAreDrawnFromVectors()
{
    QFETCH(QString, control);
    QFETCH(QRectF, part);
    QFETCH(qreal, least);
    const auto crop = [&](qreal scale) {
        const QRectF box = layouts_.at(scale).at(control);
        return grabs_.at(scale).copy(
            QRectF(box.topLeft() + part.topLeft() * scale, part.size() * scale).toRect());
    };
    const QImage sharp = crop(2.0);
    const QImage small = crop(1.0);
    const qreal smooth = ShareDiffering(
        sharp, small.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const qreal blocky = ShareDiffering(sharp, small.scaled(sharp.size()));
    qInfo("pixels of the 2× grab that differ from the 1× grab enlarged smoothly: %.1f %%, "
          "pixel by pixel: %.1f %%",
          100 * smooth, 100 * blocky);
    QVERIFY2(
        smooth > least && blocky > least,
        qPrintable(QStringLiteral("%1 at 2× looks like its 1× picture enlarged").arg(control)));
}

void TestHiDpi::textsAreNotClipped_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<qreal>("scale");

    QStringList prices, totals, scores, numbers;
    for (int tenths = 1; tenths <= 76; ++tenths) {
        for (const QString& separator : {QStringLiteral(","), QStringLiteral(".")}) {
            const QString amount = zevovod::AmountText(tenths / 10.0f, separator);
            if (tenths <= 75)
                prices << amount;
            totals << amount;
        }
        numbers << zevovod::IndexText(tenths);
    }
    for (std::int16_t successes = 0; successes <= zevovod::ExerciseLength; ++successes)
        scores << zevovod::ScoreText(successes);
    const QStringList messages{zevovod::BravoMessage.toString(),
                               zevovod::FinishedMessage.toString(),
                               zevovod::TryAgainMessage.toString()};

    const std::map<QString, QStringList> changing{
        {QStringLiteral("Label2"), prices},
        {QStringLiteral("Text1"), totals},
        {QStringLiteral("Text2"), scores},
        {QStringLiteral("Text3"), numbers},
        {QStringLiteral("Label4"), messages},
        {QStringLiteral("Label8"), {QStringLiteral("1"), QStringLiteral("2")}}};
    const QStringList fixed{"Label1", "Label3", "Label5", "Label6", "Label7", "Label9", "Credit"};
    for (const qreal scale : {1.0, 2.0}) {
        for (const auto& [name, texts] : changing)
            QTest::addRow("%s, %g×", qPrintable(name), scale) << name << texts << scale;
        for (const QString& name : fixed)
            QTest::addRow("%s, %g×", qPrintable(name), scale) << name << QStringList() << scale;
    }
}

void TestHiDpi::textsAreNotClipped()
{
    QFETCH(QString, control);
    QFETCH(QStringList, texts);
    QFETCH(qreal, scale);

    Showcase showcase;
    showcase.Click(QStringLiteral("Label6")); // makes the info window, which holds the credit
    const QWidget* widget = showcase.Control(control);
    QVERIFY(widget);
    if (texts.isEmpty())
        texts << TextOf(widget);

    const QSizeF room = Room(*widget);
    for (const QString& text : texts) {
        const QSizeF needed = Needed(*widget, text, scale);
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("\"%1\" needs %2×%3, has %4×%5 (logical pixels)")
                                .arg(text)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
}

void TestHiDpi::buttonFacesShowTheirColour_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("inInfoWindow");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPointF>("point"); // on the face, clear of bevel, icon, text and focus frame
    QTest::addColumn<QColor>("colour");
    for (const qreal scale : Scales) {
        QTest::addRow("quit, %g×", scale)
            << scale << false << "Command1" << QPointF(7, 22) << look::Periwinkle;
        QTest::addRow("OK, %g×", scale)
            << scale << true << "OKButton" << QPointF(10, 12) << look::Pink;
    }
}

void TestHiDpi::buttonFacesShowTheirColour()
{
    QFETCH(qreal, scale);
    QFETCH(bool, inInfoWindow);
    QFETCH(QString, control);
    QFETCH(QPointF, point);
    QFETCH(QColor, colour);
    const QRectF box = (inInfoWindow ? infoLayouts_ : layouts_).at(scale).at(control);
    const QImage& grab = (inInfoWindow ? infoGrabs_ : grabs_).at(scale);
    const QColor face = grab.pixelColor((box.topLeft() + point * scale).toPoint());
    QVERIFY2(face == colour, qPrintable(face.name()));
}

void TestHiDpi::bordersAreClassic_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Border>("border");
    for (const qreal scale : Scales) {
        QTest::addRow("Text1, %g×", scale) << scale << "Text1" << Border::Sunken;
        QTest::addRow("Text3, %g×", scale) << scale << "Text3" << Border::Sunken;
        QTest::addRow("Text2, %g×", scale) << scale << "Text2" << Border::None;
        QTest::addRow("Frame2, %g×", scale) << scale << "Frame2" << Border::Etched;
        QTest::addRow("Label5, %g×", scale) << scale << "Label5" << Border::BlackLine;
    }
}

void TestHiDpi::bordersAreClassic()
{
    QFETCH(qreal, scale);
    QFETCH(QString, control);
    QFETCH(Border, border);
    const QRectF exact = layouts_.at(scale).at(control);
    QVERIFY2(exact.topLeft() == exact.topLeft().toPoint(), "the box starts between device pixels");
    const QRect box = exact.toAlignedRect();
    const QImage& grab = grabs_.at(scale);
    // The device pixels the border's last lines lie on, below and on the right. At 1.5× a box of
    // odd logical size ends in the middle of a device pixel; Qt's frame functions (qDrawWinShades,
    // qDrawShadeRect, qDrawPlainRect) scale the box's size to device pixels, which Qt 6.4 rounds:
    // the last lines lie on the pixel the box covers in part, the box's last. Qt 6.8 truncates:
    // they lie one device pixel further in, and that pixel shows what lies beneath the box.
    const auto scaledSize = [](qreal size) {
        return QLibraryInfo::version() >= QVersionNumber(6, 8) ? std::floor(size)
                                                               : std::round(size);
    };
    const int lastRow = box.top() + static_cast<int>(scaledSize(exact.height())) - 1;
    const int lastColumn = box.left() + static_cast<int>(scaledSize(exact.width())) - 1;
    // The lightness of the colours met from the middle of `side` inwards over the three logical
    // pixels a border may take (its lines are a device pixel or a logical one wide), then the
    // lightness of the box's own inside, a logical pixel further in.
    const auto lines = [&](Qt::Edge side) {
        const QPoint inwards = side == Qt::TopEdge      ? QPoint(0, 1)
                               : side == Qt::BottomEdge ? QPoint(0, -1)
                               : side == Qt::LeftEdge   ? QPoint(1, 0)
                                                        : QPoint(-1, 0);
        const QPoint edge = side == Qt::TopEdge      ? QPoint(box.center().x(), box.top())
                            : side == Qt::BottomEdge ? QPoint(box.center().x(), lastRow)
                            : side == Qt::LeftEdge   ? QPoint(box.left(), box.center().y())
                                                     : QPoint(lastColumn, box.center().y());
        const int reach = qCeil(3 * scale);
        QList<int> met;
        for (int step = 0; step < reach; ++step) {
            const int lightness = grab.pixelColor(edge + inwards * step).lightness();
            if (met.isEmpty() || lightness != met.constLast())
                met << lightness;
        }
        met << grab.pixelColor(edge + inwards * (reach + qCeil(scale))).lightness();
        return met;
    };
    const QList<int> top = lines(Qt::TopEdge), left = lines(Qt::LeftEdge);
    const QList<int> bottom = lines(Qt::BottomEdge), right = lines(Qt::RightEdge);
    const auto describe = [](const QList<int>& met) {
        QStringList numbers;
        for (const int lightness : met)
            numbers << QString::number(lightness);
        return numbers.join(u' ');
    };
    const QString seen =
        QStringLiteral("from the edge inwards, then inside: top %1, left %2, bottom %3, right %4")
            .arg(describe(top), describe(left), describe(bottom), describe(right));
    // Between the last lines and the box's edge (Qt 6.8 at 1.5×), what lies beneath the box, as
    // just outside it: no line of the box's own colour.
    const struct {
        QPoint pixel, outwards;
        bool beyondLastLine;
    } edges[] = {{QPoint(box.center().x(), box.bottom()), QPoint(0, 1), lastRow < box.bottom()},
                 {QPoint(box.right(), box.center().y()), QPoint(1, 0), lastColumn < box.right()}};
    for (const auto& [pixel, outwards, beyondLastLine] : edges) {
        const QColor colour = grab.pixelColor(pixel), outside = grab.pixelColor(pixel + outwards);
        QVERIFY2(
            !beyondLastLine || colour == outside,
            qPrintable(QStringLiteral("(%1, %2), beyond the border, is %3; outside the box, %4")
                           .arg(pixel.x())
                           .arg(pixel.y())
                           .arg(colour.name(), outside.name())));
    }
    // Two lines, then the inside with nothing between (above and below, where no text lies).
    const auto twoLines = [](const QList<int>& met) { return met.size() == 4 && met[2] == met[3]; };
    switch (border) {
    case Border::None: // the inside's colour up to the edge
        for (const QList<int>* side : {&top, &left, &bottom, &right})
            QVERIFY2(side->size() == 2 && side->at(0) == side->at(1), qPrintable(seen));
        break;
    case Border::Sunken: // darker above and on the left than below and on the right, line by line
        QVERIFY2(twoLines(top) && twoLines(bottom) && top[0] < bottom[0] && top[1] < bottom[1] &&
                     left.first(2) == top.first(2) && right.first(2) == bottom.first(2),
                 qPrintable(seen));
        break;
    case Border::BlackLine: // one black line, then the inside
        for (const QList<int>* side : {&top, &left, &bottom, &right})
            QVERIFY2(side->size() == 3 && side->at(0) == 0 && side->at(1) == side->at(2),
                     qPrintable(seen));
        break;
    case Border::Etched: // a groove: a dark line then a light one above and on the left
        QVERIFY2(twoLines(top) && twoLines(bottom) && top[0] < top[1] && bottom[0] > bottom[1] &&
                     left.first(2) == top.first(2) && right.first(2) == bottom.first(2),
                 qPrintable(seen));
        break;
    }
}

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--snapshot") == 0)
        return Snapshot(argc, argv);
    QApplication app(argc, argv);
    look::PrepareApplication(app);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
