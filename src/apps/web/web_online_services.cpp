// The browser's online services: the account server through the browser's
// fetch (from the page's own origin unless --server names another), its push
// channel polled on a timer, and the password in the browser's local storage.
#include "apps/support/game_session.h"
#include "platform/services/http_backend_client.h"
#include "platform/web/browser_credential_store.h"
#include "platform/web/fetch_transport.h"

namespace app {

namespace {
constexpr unsigned kCallTimeoutMs = 10000;
}  // namespace

void InstallOnlineServices(platform::World& world, const AppOptions& options, const std::string&) {
    // The desktop's default server is a local port; a page talks to the server it came from.
    const std::string server = options.server == AppOptions{}.server ? std::string() : options.server;
    auto& services = world.services();
    services.Set<platform::BackendClient>(std::make_shared<platform::HttpBackendClient>(
        std::make_unique<platform::web::FetchTransport>(server, kCallTimeoutMs), world.mainThread()));
    services.Set<platform::CredentialStore>(std::make_shared<platform::web::BrowserCredentialStore>());
}

}  // namespace app
