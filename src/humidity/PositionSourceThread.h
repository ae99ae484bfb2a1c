#pragma once

#include <QGeoCoordinate>
#include <QGeoPositionInfoSource>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

class QThread;

// A QtPositioning source made and run on a thread of its own. Plugins open their
// device while they are made, and a serial GPS or a named pipe without a writer can
// block there for ever: the app's thread never waits on that. Calls made before the
// source exists are applied once it does. Signals arrive on the owner's thread.
class PositionSourceThread : public QObject {
    Q_OBJECT
public:
    // An empty name asks for the platform's default source.
    PositionSourceThread(const QString& name, const QVariantMap& parameters, QObject* parent = nullptr);
    // Stops the source; a thread still stuck opening its device is left to the exit.
    ~PositionSourceThread() override;

    void preferNonSatelliteMethods();
    void startUpdates();
    void stopUpdates();

Q_SIGNALS:
    void positionUpdated(const QGeoCoordinate& coordinate);
    void errorOccurred(QGeoPositionInfoSource::Error error);
    // The plugin could not make a source with these parameters.
    void creationFailed();

private:
    struct Shared;

    void sourceCreated(QGeoPositionInfoSource* source);
    void apply();

    std::shared_ptr<Shared> m_shared;
    QThread* m_thread = nullptr;
    QObject* m_worker = nullptr; // lives on m_thread, parent of the source
    QGeoPositionInfoSource* m_source = nullptr; // lives on m_thread; reached only by queued calls
    bool m_nonSatellite = false;
    bool m_updating = false;
};
