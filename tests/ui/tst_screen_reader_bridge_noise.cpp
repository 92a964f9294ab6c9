// SPDX-License-Identifier: MIT
// The warnings of Qt's AT-SPI bridge that a screen reader session causes stay off the
// standard error; every other message, the bridge's own included, still goes through.
#include "screen_reader_bridge_noise.h"

#include <QLoggingCategory>
#include <QTest>

namespace
{

// Holds the text of each message that reaches the recording handler.
QStringList passed;

// Keeps only the message text; the type and context are ignored.
void Record(QtMsgType, const QMessageLogContext&, const QString& message)
{
    passed.append(message);
}

} // namespace

class ScreenReaderBridgeNoiseTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // Record is installed before the noise filter is set up; passed then holds each message
        // that gets through to it.
        qInstallMessageHandler(Record);
        DropScreenReaderBridgeNoise();
    }

    // A message is dropped only when its category, type and text all match one of the bridge's
    // known warnings. The same text under another category, a critical message with the late-key
    // text, and other key errors all go through.
    void messages_data()
    {
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QtMsgType>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("dropped");
        const QString lateKey = QStringLiteral(
            "QSpiApplication::keyEventError \"org.freedesktop.DBus.Error.NoReply\" \"Did not "
            "receive a reply.\"");
        const QString unknown =
            QStringLiteral("Subscription string not handled: \"Window:Destroy:\"");
        QTest::newRow("a key the screen reader answered late")
            << QByteArray("default") << QtWarningMsg << lateKey << true;
        QTest::newRow("the screen reader's answer after the key went on")
            << QByteArray("default") << QtWarningMsg
            << QStringLiteral(
                   "QSpiApplication::notifyKeyboardListenerCallback with no queued key called")
            << true;
        QTest::newRow("an event kind Qt never sends")
            << QByteArray("qt.accessibility.atspi") << QtWarningMsg << unknown << true;
        QTest::newRow("another key error")
            << QByteArray("default") << QtWarningMsg
            << QStringLiteral("QSpiApplication::keyEventError \"org.freedesktop.DBus.Error."
                              "ServiceUnknown\"")
            << false;
        QTest::newRow("another warning of the bridge")
            << QByteArray("qt.accessibility.atspi") << QtWarningMsg
            << QStringLiteral("Could not find accessible on path") << false;
        QTest::newRow("the same words from elsewhere")
            << QByteArray("qt.qpa.xcb") << QtWarningMsg << unknown << false;
        QTest::newRow("a critical message")
            << QByteArray("default") << QtCriticalMsg << lateKey << false;
    }

    void messages()
    {
        QFETCH(QByteArray, category);
        QFETCH(QtMsgType, type);
        QFETCH(QString, message);
        QFETCH(bool, dropped);
        passed.clear();
        // The logger carries the row's category name, so the filter sees the category the bridge
        // would use.
        const QMessageLogger logger(nullptr, 0, nullptr, category.constData());
        // An enabled category with a QtDebugMsg threshold keeps warnings and criticals from being
        // filtered out before any handler sees them.
        const QLoggingCategory enabled(category.constData(), QtDebugMsg);
        if (type == QtWarningMsg)
            logger.warning(enabled, "%s", qPrintable(message));
        else
            logger.critical(enabled, "%s", qPrintable(message));
        // Dropped rows expect nothing recorded; every other row expects exactly its own message,
        // once.
        QCOMPARE(passed, dropped ? QStringList() : QStringList{message});
    }
};

QTEST_GUILESS_MAIN(ScreenReaderBridgeNoiseTest)
#include "tst_screen_reader_bridge_noise.moc"
