// The browser's online services: the account server through the browser's
// fetch (from the page's own origin unless --server names another), its push
// channel as a long poll retried on the page's timers, and the password in
// the browser's local storage.
#include <emscripten.h>

#include "apps/support/game_session.h"
#include "platform/services/http_backend_client.h"
#include "platform/services/http_push_channel.h"
#include "platform/web/browser_credential_store.h"
#include "platform/web/fetch_transport.h"

namespace app {
namespace {

constexpr unsigned kCallTimeoutMs = 10000;

void RunLater(std::chrono::milliseconds delay, std::function<void()> next) {
    auto* call = new std::function<void()>(std::move(next));
    emscripten_async_call(
        [](void* arg) {
            std::unique_ptr<std::function<void()>> f(static_cast<std::function<void()>*>(arg));
            (*f)();
        },
        call, static_cast<int>(delay.count()));
}

}  // namespace

void InstallOnlineServices(platform::World& world, const AppOptions& options, const std::string&) {
    // The desktop's default server is a local port; a page talks to the server it came from.
    const std::string server = options.server == AppOptions{}.server ? std::string() : options.server;
    auto& services = world.services();
    services.Set<platform::BackendClient>(std::make_shared<platform::HttpBackendClient>(
        std::make_unique<platform::web::FetchTransport>(server, kCallTimeoutMs), world.mainThread()));
    platform::HttpPushChannel::Options push;
    const unsigned pollTimeoutMs = static_cast<unsigned>(push.waitSeconds + 10) * 1000;
    services.Set<platform::PushMessaging>(std::make_shared<platform::HttpPushChannel>(
        std::make_unique<platform::web::FetchTransport>(server, pollTimeoutMs), world.mainThread(), push, RunLater));
    services.Set<platform::CredentialStore>(std::make_shared<platform::web::BrowserCredentialStore>());
}

}  // namespace app
