#pragma once
// Runs one of the built programs through the shell and collects what it
// printed (standard output and error together) and its exit status.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace testing_support {

struct ProgramRun {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::string output;
};

/// The path of a program of this build (empty when it was not built).
inline std::filesystem::path BuiltProgram(const std::string& name) {
    const auto path = std::filesystem::path(SLOTS_BINARY_DIR) / name;
    return std::filesystem::exists(path) ? path : std::filesystem::path();
}

/// Runs `command` with `sh -c`; `command` is written by the test itself.
inline ProgramRun RunProgram(const std::string& command) {
    ProgramRun run;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return run;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) run.output += buf;
    const int status = pclose(p);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

}  // namespace testing_support
