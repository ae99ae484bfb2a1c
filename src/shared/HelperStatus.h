#pragma once

#include <QString>

// The status texts the helper answers a wake request with.
namespace HelperStatus {

QString parseFailed();
QString inThePast();
// code: 0 never; a negative errno or a mapped bus error.
QString scheduleFailed(int code);
QString scheduled();

} // namespace HelperStatus
