#pragma once

#include <functional>

class QDeadlineTimer;

// The main queue: work runs later, in order, on the main thread's event loop, so
// other main-thread work can run between the steps of a longer operation.
namespace MainQueue {

void async(std::function<void()> work);

// Work promised to the queue by another thread (a CUPS call under way whose result
// will be queued): counted from the promise until the result is queued.
void expect();
void fulfil();

// Runs what is queued, and what the steps and promised results queue in turn, until
// nothing is left or the deadline passes; for the end of the process, when the event
// loop no longer runs. True when nothing is left.
bool runPending(const QDeadlineTimer& deadline);

} // namespace MainQueue
