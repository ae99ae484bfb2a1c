#include "platform/ThreadPriority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

void ThreadPriority::lowerCurrentThread()
{
    // On Linux a nice value set for a thread id applies to that thread only.
    const auto threadId = static_cast<id_t>(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, threadId, 10);
}
