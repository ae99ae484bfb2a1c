#pragma once

#include <QString>
#include <QVariantMap>

// Usage analytics: each event becomes one JSON line (time, name, parameters) in
// $XDG_DATA_HOME/Inkovara/analytics.jsonl. Nothing leaves the machine.
namespace Analytics {

void configure();
void logEvent(const QString& name, const QVariantMap& parameters = {});
QString filePath();

} // namespace Analytics
