/*
 * Reads a process's memory figures from its /proc status file and resets its recorded peak.
 */
#include "server/process_memory.h"

#include <fstream>
#include <string>

namespace server_test {

namespace {

// The colon stops a longer field name from matching; stol skips the padding and ends before the
// unit.
long StatusKb(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

}  // namespace

long ProcessMemory::ResidentKb(pid_t pid) { return StatusKb(pid, "VmRSS"); }

long ProcessMemory::PeakKb(pid_t pid) { return StatusKb(pid, "VmHWM"); }

void ProcessMemory::ResetPeak(pid_t pid) { std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5"; }

}  // namespace server_test
