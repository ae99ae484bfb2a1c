/*
 * Creates a QtPositioning source on a thread of its own and relays its positions and errors to the
 * owner's thread. The constructor posts the creation, which may block, to a worker object on that
 * thread. The result comes back queued as sourceCreated, and from then on apply forwards the
 * wanted method and running state to the source on its thread. A mutex-guarded Shared block tells
 * the worker whether the owner still exists. The destructor waits briefly for the thread, and
 * otherwise leaves it to delete itself when it finishes.
 */
#include "humidity/PositionSourceThread.h"

#include <QGeoPositionInfo>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

// What the worker may still reach after the owner is gone: the owner, or nothing.
struct PositionSourceThread::Shared {
    QMutex mutex;
    PositionSourceThread* owner = nullptr;
    // Set once the creation call has returned, so the destructor knows whether the thread may
    // still be stuck inside it.
    bool created = false;
};

PositionSourceThread::PositionSourceThread(const QString& name, const QVariantMap& parameters, QObject* parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
    , m_thread(new QThread)
    , m_worker(new QObject)
{
    m_shared->owner = this;
    m_thread->setObjectName(QStringLiteral("Position source"));
    m_worker->moveToThread(m_thread);
    // The worker, and the source parented to it, is deleted on its own thread once that thread's
    // loop ends.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();

    // The task captures the Shared block rather than this, so it stays valid if the owner is
    // destroyed while creation blocks.
    QMetaObject::invokeMethod(m_worker, [shared = m_shared, worker = m_worker, name, parameters] {
        // This is the call that can block.
        QGeoPositionInfoSource* source = name.isEmpty()
            ? QGeoPositionInfoSource::createDefaultSource(parameters, worker)
            : QGeoPositionInfoSource::createSource(name, parameters, worker);
        QMutexLocker lock(&shared->mutex);
        shared->created = true;
        if (!shared->owner)
            return;
        // Posted events die with their receiver, so the owner may go before this runs.
        PositionSourceThread* owner = shared->owner;
        // The pointer may be null; sourceCreated reports that as creationFailed.
        QMetaObject::invokeMethod(owner, [owner, source] { owner->sourceCreated(source); }, Qt::QueuedConnection);
    });
}

PositionSourceThread::~PositionSourceThread()
{
    bool created = false;
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->owner = nullptr;
        created = m_shared->created;
    }
    // Invoked on the source's own thread rather than called from here.
    if (m_source)
        QMetaObject::invokeMethod(m_source, &QGeoPositionInfoSource::stopUpdates);
    m_thread->quit();
    // A source may also block while reading its device: wait a moment, not for ever.
    if (created && m_thread->wait(1000)) {
        delete m_thread;
        return;
    }
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
}

void PositionSourceThread::preferNonSatelliteMethods()
{
    m_nonSatellite = true;
    apply();
}

void PositionSourceThread::startUpdates()
{
    m_updating = true;
    apply();
}

void PositionSourceThread::stopUpdates()
{
    m_updating = false;
    apply();
}

void PositionSourceThread::sourceCreated(QGeoPositionInfoSource* source)
{
    if (!source) {
        Q_EMIT creationFailed();
        return;
    }
    m_source = source;
    connect(
        source, &QGeoPositionInfoSource::positionUpdated, this,
        [this](const QGeoPositionInfo& info) {
            if (info.coordinate().isValid())
                Q_EMIT positionUpdated(info.coordinate());
        },
        Qt::QueuedConnection);
    connect(source, &QGeoPositionInfoSource::errorOccurred, this, &PositionSourceThread::errorOccurred,
        Qt::QueuedConnection);
    // Settings asked for before the source existed are applied now. Earlier calls only set the two
    // flags, so nothing they asked for is lost.
    apply();
}

void PositionSourceThread::apply()
{
    if (!m_source)
        return;
    // The flags are copied by value, so the task on the source's thread never reads this object's
    // members.
    const bool nonSatellite = m_nonSatellite;
    const bool updating = m_updating;
    QMetaObject::invokeMethod(m_source, [source = m_source, nonSatellite, updating] {
        if (nonSatellite)
            source->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
        if (updating)
            source->startUpdates();
        else
            source->stopUpdates();
    });
}
