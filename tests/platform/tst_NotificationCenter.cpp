/*
 * Exercises NotificationCenter::defaultCenter(). Observers are registered by name with a context
 * object and receive posted notifications synchronously. They stop when their context is destroyed
 * or their token is removed, and delivery copes with observers that a callback adds, removes or
 * destroys while delivery is under way.
 */
#include "platform/NotificationCenter.h"

#include "support/TestEnvironment.h"

#include <QTest>

#include <memory>

class TestNotificationCenter : public QObject {
    Q_OBJECT

    NotificationCenter& center() { return NotificationCenter::defaultCenter(); }

private slots:
    void deliversSynchronouslyByName()
    {
        QObject context;
        QList<Notification> adjusted;
        int printed = 0;
        center().addObserver(
            NotificationName::scheduleAdjusted, &context, [&](const Notification& n) { adjusted << n; });
        center().addObserver(NotificationName::printResult, &context, [&](const Notification&) { ++printed; });

        center().post(NotificationName::scheduleAdjusted, {}, { { "message", "moved" } });
        QCOMPARE(adjusted.size(), 1); // no event loop needed
        QCOMPARE(adjusted[0].name, NotificationName::scheduleAdjusted);
        // post was given an empty object, so the delivered notification's object is an invalid
        // variant.
        QVERIFY(!adjusted[0].object.isValid());
        QCOMPARE(adjusted[0].userInfo.value("message").toString(), QStringLiteral("moved"));
        QCOMPARE(printed, 0);

        center().post(NotificationName::printResult, QStringLiteral("sender"));
        QCOMPARE(printed, 1);
        QCOMPARE(adjusted.size(), 1);
        // A name with no observers is posted, and nothing is expected to happen.
        center().post(QStringLiteral("nobodyListens"));
    }

    void removedWithContextOrToken()
    {
        int calls = 0;
        auto context = std::make_unique<QObject>();
        center().addObserver(NotificationName::languageChanged, context.get(), [&](const Notification&) { ++calls; });
        QObject other;
        const auto token = center().addObserver(
            NotificationName::languageChanged, &other, [&](const Notification&) { calls += 10; });

        center().post(NotificationName::languageChanged);
        // Both observers ran once: 1 + 10 = 11.
        QCOMPARE(calls, 11);
        context.reset();
        center().post(NotificationName::languageChanged);
        // Destroying the first context dropped its observer, so only the token's observer added
        // 10, giving 21.
        QCOMPARE(calls, 21);
        center().removeObserver(token);
        center().post(NotificationName::languageChanged);
        // Removing the token dropped the last observer, so the count stays at 21.
        QCOMPARE(calls, 21);
    }

    void observersChangingDuringDelivery()
    {
        QObject context;
        QStringList calls;
        NotificationCenter::Token self = 0;
        NotificationCenter::Token victim = 0;
        // The first removes itself and a later observer, and adds a new one.
        self = center().addObserver(NotificationName::etaCalculated, &context, [&](const Notification&) {
            calls << QStringLiteral("self");
            center().removeObserver(self);
            center().removeObserver(victim);
            center().addObserver(NotificationName::etaCalculated, &context,
                [&](const Notification&) { calls << QStringLiteral("added"); });
        });
        center().addObserver(
            NotificationName::etaCalculated, &context, [&](const Notification&) { calls << QStringLiteral("stays"); });
        victim = center().addObserver(
            NotificationName::etaCalculated, &context, [&](const Notification&) { calls << QStringLiteral("victim"); });

        center().post(NotificationName::etaCalculated);
        // In the first post, "victim" was removed before its turn, so it never ran. "added" was
        // registered during this delivery and is not called in the same round.
        QCOMPARE(calls, (QStringList { "self", "stays" }));
        calls.clear();
        center().post(NotificationName::etaCalculated);
        // In the second post, "self" is gone and "stays" runs, followed by the observer added
        // during the first post.
        QCOMPARE(calls, (QStringList { "stays", "added" }));
    }

    void contextDestroyedDuringDelivery()
    {
        int calls = 0;
        auto* context = new QObject;
        center().addObserver(NotificationName::pdfFileNotFound, context, [&](const Notification&) {
            ++calls;
            delete context;
        });
        center().post(NotificationName::pdfFileNotFound);
        center().post(NotificationName::pdfFileNotFound);
        // The context is deleted inside its own callback. The second post finds that observer
        // gone, so it ran only once.
        QCOMPARE(calls, 1);
    }
};

INKOVARA_TEST_MAIN(TestNotificationCenter)
#include "tst_NotificationCenter.moc"
