#pragma once

#include <QString>

// The names both programs agree on: the helper's bus name (also its file name and
// the prefix of its status texts and log lines), object path and interface.
namespace HelperIdentity {

inline const QString helperIdentifier = QStringLiteral("com.morvane.InkovaraHelper");
inline const QString objectPath = QStringLiteral("/com/morvane/InkovaraHelper");
inline const QString interfaceName = QStringLiteral("com.morvane.InkovaraHelper");
inline const QString applicationIdentifier = QStringLiteral("com.morvane.Inkovara");

} // namespace HelperIdentity
