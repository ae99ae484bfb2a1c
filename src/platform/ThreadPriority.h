#pragma once

// Background work (reading and writing a large print log) yields the processor to the
// GUI thread when both want it, so a busy machine does not make the popover stall.
namespace ThreadPriority {

// Lowers the calling thread's scheduling priority (a nice value of 10 for it alone).
void lowerCurrentThread();

} // namespace ThreadPriority
