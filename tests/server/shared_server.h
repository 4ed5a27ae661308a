// One slots-server for the tests that need no special options, started on
// first use and stopped when the test program ends.
#pragma once

#include "server/api_client.h"
#include "server/server_process.h"
#include "server/storage.h"

namespace server_test {

class SharedServer {
public:
    static constexpr const char* kSenderId = "test-sender";

    static ServerProcess& Process();
    static ApiClient Client();
    // The storage the shared server runs on.
    static server::Storage& Storage();
};

}  // namespace server_test
