#pragma once

#include <QFile>

// Whether the print module is mapped into this process: tests watch it come and go.
inline bool cupsModuleLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/cups.so");
}
