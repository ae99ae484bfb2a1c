#pragma once

#include "HumidityTestSupport.h"
#include "WeatherFixtures.h"
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UrlSession.h"
#include "platform/UserDefaults.h"
#include "support/LocalHttpServer.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

// The humidity service's world for a test: Berlin time, a local HTTP server answering as
// the geocoder and both weather services, a clock set to 2025-03-31 10:00, and a count of
// "etaCalculated" notices. Test classes call the three steps from their own slots.
class HumidityServerFixture {
protected:
    inline static const QTimeZone berlin { "Europe/Berlin" };
    inline static const QString forecastPath = QStringLiteral("/v1/forecast");
    inline static const QString archivePath = QStringLiteral("/v1/archive");
    inline static const QString reversePath = QStringLiteral("/reverse");

    QTemporaryDir m_dir;
    std::unique_ptr<LocalHttpServer> m_server;
    int m_etaPosts = 0;
    QObject m_observer;

    void setNow(const QDateTime& now)
    {
        Clock::setNowForTesting([now] { return now; });
    }

    void setUpCase()
    {
        HumidityTestSupport::allowRealPositionPlugins();
        Calendar::setCurrentZoneForTesting(berlin);
        NotificationCenter::defaultCenter().addObserver(
            NotificationName::etaCalculated, &m_observer, [this](const Notification&) { ++m_etaPosts; });
    }

    void setUpServer()
    {
        UserDefaults::standard().clear();
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(m_server->listen());
        WeatherFixtures::serveAll(*m_server);
        WeatherFixtures::useServer(*m_server);
        setNow(QDateTime(QDate(2025, 3, 31), QTime(10, 0), berlin));
    }

    void tearDownServer()
    {
        Clock::setNowForTesting({});
        UrlSession::setDeadlineForTesting(0);
        m_server.reset();
    }
};
