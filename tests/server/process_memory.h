// The resident memory of a process, as /proc tells it: what a server holds
// now and at its peak, for the checks that a flood leaves it small.
#pragma once

#include <sys/types.h>

namespace server_test {

class ProcessMemory {
public:
    // Kilobytes resident now ("VmRSS"), or -1 when unknown.
    static long ResidentKb(pid_t pid);
    // Kilobytes at the peak since the start or the last ResetPeak ("VmHWM").
    static long PeakKb(pid_t pid);
    // Starts the peak again from what is resident now.
    static void ResetPeak(pid_t pid);
};

}  // namespace server_test
