/*
 * Checks that MainQueue::async defers work to the main thread's event loop. Queued calls run later
 * and in the order they were queued, and a call queued from a worker thread still runs on the main
 * thread.
 */
#include "platform/MainQueue.h"

#include "support/TestEnvironment.h"

#include <QTest>
#include <QThread>

class TestMainQueue : public QObject {
    Q_OBJECT

private slots:
    void runsLaterInOrder()
    {
        QStringList order;
        for (int i = 1; i <= 5; ++i)
            MainQueue::async([&order, i] {
                order << QString::number(i);
                // Work queued while running goes behind what is already queued.
                if (i == 2)
                    MainQueue::async([&order] { order << QStringLiteral("nested"); });
            });
        QVERIFY(order.isEmpty());
        // QTRY_COMPARE spins the event loop until the lists match. "nested" comes last because it
        // was queued while item 2 ran, when items 3 to 5 were already waiting.
        QTRY_COMPARE(order, (QStringList { "1", "2", "3", "4", "5", "nested" }));
    }

    void fromAnotherThreadRunsOnMain()
    {
        QThread* ranOn = nullptr;
        std::unique_ptr<QThread> worker(
            QThread::create([&] { MainQueue::async([&] { ranOn = QThread::currentThread(); }); }));
        worker->start();
        QVERIFY(worker->wait(5000));
        QTRY_VERIFY(ranOn != nullptr);
        // The worker has finished by now, so the thread that ran the call can only be the
        // application's main thread.
        QCOMPARE(ranOn, QCoreApplication::instance()->thread());
    }
};

INKOVARA_TEST_MAIN(TestMainQueue)
#include "tst_MainQueue.moc"
