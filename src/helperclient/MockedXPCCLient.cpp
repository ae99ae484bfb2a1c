/*
 * Empty bodies: wake requests are dropped and their reply callbacks never run.
 */
#include "helperclient/MockedXPCCLient.h"

void MockedXPCCLient::HelperSetWakeupTime(const QString&, std::function<void(const QString&)>) { }

void MockedXPCCLient::close() { }
