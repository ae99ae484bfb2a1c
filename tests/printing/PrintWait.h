#pragma once

#include "printing/PrinterManager.h"

#include <QTest>

#include <optional>

// The printer list arrives from the worker thread: waits (with the event loop turning)
// until the manager has it.
inline bool waitForPrinterList(const PrinterManager& manager, int timeoutMs = 20000)
{
    return QTest::qWaitFor([&manager] { return !manager.isUpdatingPrinterList(); }, timeoutMs);
}

// Prints the test page and waits for the outcome; nothing when none came in time.
inline std::optional<PrinterManager::PrintOutcome> printAndWait(PrinterManager& manager, int timeoutMs = 60000)
{
    std::optional<PrinterManager::PrintOutcome> outcome;
    manager.printTestPage([&outcome](const PrinterManager::PrintOutcome& result) { outcome = result; });
    (void)QTest::qWaitFor([&outcome] { return outcome.has_value(); }, timeoutMs);
    return outcome;
}
