// The desktop's online services: the account server over sockets on worker
// threads, its push channel as a long poll, and the password in the Secret
// Service (else a file of the user's own).
#include "apps/support/game_session.h"
#include "platform/services/credential_store.h"
#include "platform/services/http_backend_client.h"
#include "platform/services/http_push_channel.h"

namespace app {

void InstallOnlineServices(platform::World& world, const AppOptions& options, const std::string& dataDir) {
    auto& services = world.services();
    services.Set<platform::BackendClient>(
        std::make_shared<platform::HttpBackendClient>(options.server, world.mainThread()));
    services.Set<platform::PushMessaging>(std::make_shared<platform::HttpPushChannel>(options.server, world.mainThread()));
    services.Set<platform::CredentialStore>(platform::CredentialStore::ForDesktop(dataDir));
}

}  // namespace app
