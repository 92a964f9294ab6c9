// SPDX-License-Identifier: MIT
// The bound on the toolkit's teardown: a teardown that never ends still ends the process with the
// event loop's status, soon; one that ends in time leaves the process to end on its own.
#include "teardown_deadline.h"

#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

class TeardownDeadlineTest : public QObject
{
    Q_OBJECT

  private slots:
    void teardown_data();
    void teardown();
};

void TeardownDeadlineTest::teardown_data()
{
    QTest::addColumn<bool>("hangs");
    QTest::addColumn<int>("expectedStatus");
    QTest::newRow("a teardown that never ends ends with the loop's status") << true << 3;
    QTest::newRow("a teardown in time keeps the process's own end") << false << 9;
}

void TeardownDeadlineTest::teardown()
{
    QFETCH(bool, hangs);
    QFETCH(int, expectedStatus);

    QElapsedTimer elapsed;
    elapsed.start();
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        {
            TeardownDeadline deadline;
            deadline.Start(3);
            if (hangs)
                std::this_thread::sleep_for(std::chrono::seconds(60));
        }
        // Past the deadline with the object gone: nothing may end the process but itself.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        _exit(9);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), expectedStatus);
    QVERIFY2(elapsed.elapsed() < 30'000, "the deadline did not end a teardown that never ends");
}

QTEST_GUILESS_MAIN(TeardownDeadlineTest)
#include "tst_teardown_deadline.moc"
