#pragma once

#include <QString>

// A D-Bus error name as a negative errno, the way sd-bus maps the standard ones;
// -EIO for any other.
namespace BusErrorCode {

int fromName(const QString& errorName);

} // namespace BusErrorCode
