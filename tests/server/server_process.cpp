/*
 * Runs the server binary as a child process for tests. The constructor starts it on a free port
 * and waits for its first line of output, from which it takes scheme and port; the destructor
 * stops it and deletes its data folder. Command runs the same binary once on the same storage, and
 * Run starts a program, collects its output and returns its exit code. Waits have time limits,
 * after which the child is killed, so a hanging server can't hang the test run.
 */
#include "server/server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <thread>

#include "server/test_database.h"

namespace server_test {

namespace {

using Clock = std::chrono::steady_clock;

std::vector<char*> Argv(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, which must outlive the result. execv wants
    // char* but doesn't write through it, and it needs the null pointer at the end.
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Waits for the child up to timeout; kills it past that.
int WaitFor(pid_t pid, std::chrono::seconds timeout) {
    auto deadline = Clock::now() + timeout;
    int status = 0;
    while (Clock::now() < deadline) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        // A child ended by a signal gives 128 plus its number, as in a shell: SIGTERM, 15, becomes
        // 143.
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // SIGKILL can't be caught or ignored, so the blocking waitpid that follows returns and leaves
    // no zombie behind.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

}  // namespace

std::filesystem::path ServerProcess::TempDir(const std::string& label) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("slots-server-test-" + label + ".XXXXXX")).string();
    // mkdtemp replaces the six X in the string itself, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

ServerProcess::ServerProcess(std::vector<std::string> extraOptions, std::vector<std::string> environment,
                             bool testStorage)
    : dataDir_(TempDir("data")) {
    // Port 0 lets the system pick a free port, so servers can run side by side.
    std::vector<std::string> arguments = {SLOTS_SERVER_BINARY, "--port", "0"};
    if (testStorage) {
        arguments.insert(arguments.end(), {"--listen", host_});
        for (auto& option : StorageOptions()) arguments.push_back(option);
    }
    for (auto& option : extraOptions) arguments.push_back(std::move(option));
    int out[2];
    // O_CLOEXEC closes both ends in the child at execv, while the copies made by dup2 stay open. A
    // leftover write end in another child would keep the reader from seeing the end of the output.
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    std::string log = (dataDir_ / "server.log").string();
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        // Errors go to a file of their own, so they can't mix with the line that is parsed below.
        int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err >= 0) dup2(err, STDERR_FILENO);
        // putenv keeps the pointer and makes no copy; the strings live on until execv replaces the
        // process.
        for (const auto& variable : environment) putenv(const_cast<char*>(variable.c_str()));
        auto argv = Argv(arguments);
        execv(argv[0], argv.data());
        // Reached when execv fails. _exit skips the exit handlers and buffers copied from the
        // parent, which would otherwise run or be written twice.
        _exit(127);
    }
    // The parent must give up its write end, or reading would not reach the end after the server
    // exits and Stop would loop forever.
    close(out[1]);
    stdout_ = out[0];
    auto deadline = Clock::now() + std::chrono::seconds(20);
    while (output_.find('\n') == std::string::npos && Clock::now() < deadline) ReadOutput(100);
    auto at = output_.find("listening on ");
    auto hostAt = output_.find("://" + host_ + ":");
    if (at == std::string::npos || hostAt == std::string::npos) {
        // The destructor doesn't run when a constructor throws, so the child is stopped here. Stop
        // also reads the remaining output, which then appears in the message.
        Stop();
        throw std::runtime_error("slots-server did not start: " + output_);
    }
    port_ = std::atoi(output_.c_str() + hostAt + 4 + host_.size());
    baseUrl_ = output_.substr(at + 13, hostAt - at - 13) + "://" + host_ + ":" + std::to_string(port_);
}

ServerProcess::~ServerProcess() {
    // Harmless after an earlier Stop, which left pid_ at -1. The server must be gone before its
    // files are; the error code keeps remove_all from throwing in a destructor.
    Stop();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void ServerProcess::ReadOutput(int timeoutMs) {
    if (stdout_ < 0) return;
    pollfd fd{stdout_, POLLIN, 0};
    if (poll(&fd, 1, timeoutMs) <= 0) return;
    char buffer[4096];
    ssize_t n = read(stdout_, buffer, sizeof buffer);
    if (n > 0) {
        output_.append(buffer, static_cast<std::size_t>(n));
    } else {
        // Zero bytes mean that the write end is closed. Setting stdout_ to -1 ends the loop in
        // Stop and turns later calls into no-ops.
        close(stdout_);
        stdout_ = -1;
    }
}

int ServerProcess::Stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = WaitFor(pid_, std::chrono::seconds(20));
    // Forgets the id at once, since the system may give it to another process. The output is then
    // read to its end, so that the server's last lines are in output_.
    pid_ = -1;
    while (stdout_ >= 0) ReadOutput(1000);
    return status;
}

std::vector<std::string> ServerProcess::StorageOptions() const {
    // Shared by the constructor and Command, so that a command works on the database the server
    // uses.
    std::vector<std::string> options = {"--data-dir", dataDir_.string()};
    if (!TestDatabase::Url().empty()) {
        options.push_back("--db");
        options.push_back(TestDatabase::Url());
    }
    return options;
}

CommandResult ServerProcess::Command(const std::vector<std::string>& arguments) const {
    std::vector<std::string> all = {SLOTS_SERVER_BINARY};
    for (auto& option : StorageOptions()) all.push_back(option);
    all.insert(all.end(), arguments.begin(), arguments.end());
    return Run(all);
}

CommandResult ServerProcess::Run(const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environment) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        // Unlike the server's, both streams go into one pipe, so error messages can be checked in
        // the output.
        dup2(out[1], STDERR_FILENO);
        for (const auto& variable : environment) putenv(const_cast<char*>(variable.c_str()));
        auto argv = Argv(arguments);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    CommandResult result;
    auto deadline = Clock::now() + std::chrono::seconds(30);
    for (;;) {
        pollfd fd{out[0], POLLIN, 0};
        if (poll(&fd, 1, 100) > 0) {
            char buffer[4096];
            ssize_t n = read(out[0], buffer, sizeof buffer);
            // End of output: the child has exited or closed both streams.
            if (n <= 0) break;
            result.output.append(buffer, static_cast<std::size_t>(n));
        }
        if (Clock::now() > deadline) break;
    }
    // Closed before waiting, so a child that is still writing after the 30 seconds gets an error
    // or SIGPIPE and doesn't block on a full pipe. WaitFor then allows 5 more seconds before it
    // kills it.
    close(out[0]);
    result.exitCode = WaitFor(pid, std::chrono::seconds(5));
    return result;
}

}  // namespace server_test
