#pragma once

#include <functional>

// The main queue: work runs later, in order, on the main thread's event loop, so
// other main-thread work can run between the steps of a longer operation.
namespace MainQueue {

void async(std::function<void()> work);

} // namespace MainQueue
