// A real slots-server started by a test: on loopback, on a free port, with a
// data folder of its own and the test's database. Stopped with SIGTERM.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace server_test {

struct CommandResult {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

class ServerProcess {
public:
    // Starts the server with the extra options and environment variables;
    // throws when it does not print its address within a few seconds.
    // Without testStorage only --port 0 is given: everything else is default.
    explicit ServerProcess(std::vector<std::string> extraOptions = {}, std::vector<std::string> environment = {},
                           bool testStorage = true);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& Host() const { return host_; }
    int Port() const { return port_; }
    const std::string& BaseUrl() const { return baseUrl_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    pid_t Pid() const { return pid_; }

    // SIGTERM, then waits (bounded) for the exit; returns the exit status,
    // or -1 when it had to be killed.
    int Stop();
    // What the server printed on standard output (complete after Stop).
    const std::string& Output() const { return output_; }

    // Runs an operator command (delete-account, push) on the same storage.
    CommandResult Command(const std::vector<std::string>& arguments) const;
    // The options that give a program this server's storage.
    std::vector<std::string> StorageOptions() const;

    // A fresh, empty folder under the system's temporary folder.
    static std::filesystem::path TempDir(const std::string& label);
    static CommandResult Run(const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment = {});

private:
    void ReadOutput(int timeoutMs);

    std::filesystem::path dataDir_;
    std::string host_ = "127.0.0.1";
    int port_ = 0;
    std::string baseUrl_;
    pid_t pid_ = -1;
    int stdout_ = -1;
    std::string output_;
};

}  // namespace server_test
