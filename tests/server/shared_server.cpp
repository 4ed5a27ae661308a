#include "server/shared_server.h"

#include <memory>

#include "server/test_database.h"

namespace server_test {

namespace {

struct Shared {
    // No rate limit: the tests send many requests from one address; the
    // limit has its own server in the lifecycle tests.
    ServerProcess process{{"--rate", "0", "--sender-id", SharedServer::kSenderId}};
    std::unique_ptr<server::Storage> storage = TestDatabase::Open(process.DataDir());
};

Shared& Instance() {
    static Shared shared;
    return shared;
}

}  // namespace

ServerProcess& SharedServer::Process() { return Instance().process; }

ApiClient SharedServer::Client() { return ApiClient(Process().Host(), Process().Port()); }

server::Storage& SharedServer::Storage() { return *Instance().storage; }

}  // namespace server_test
