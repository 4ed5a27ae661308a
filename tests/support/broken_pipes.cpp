// The tests write to sockets whose peers may close them at any moment (a local
// service standing in for a misbehaving one, a client cut off at a deadline):
// such a write fails like any other, it never ends the test run.
#include <csignal>

namespace {

const bool kBrokenPipesIgnored = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}();

}  // namespace
