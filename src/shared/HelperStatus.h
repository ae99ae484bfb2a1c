#pragma once

#include <QDateTime>
#include <QString>

// The status texts the helper answers a wake request with.
namespace HelperStatus {

QString parseFailed();
QString inThePast();
// code: 0 never; a negative errno or a mapped bus error.
QString scheduleFailed(int code);
QString scheduled();
// The alarm was set for `armed`, before the time asked for: the machine has one
// alarm and an earlier wake comes first (the later one is kept for afterwards).
QString scheduledEarlier(const QDateTime& armed);

} // namespace HelperStatus
