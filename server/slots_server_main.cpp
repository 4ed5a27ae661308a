// slots-server: the game's account, leaderboard and push-message service.
// With no option it serves on 127.0.0.1:8470 from a SQLite file in its data
// folder; delete-account and push are the operator's commands.
#include <curl/curl.h>
#include <httplib.h>
#include <pthread.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/api.h"
#include "server/api_error.h"
#include "server/input_rules.h"
#include "server/mailer.h"
#include "server/secret_token.h"
#include "server/sql_storage.h"

namespace {

// The command line is parsed straight into these fields, so the values here are the defaults.
// Serve later changes api.publicUrl.
struct Options {
    std::string dataDir;
    std::string db;
    std::string listen = "127.0.0.1";
    int port = 8470;
    std::size_t dbPool = 8;
    std::string tlsCert;
    std::string tlsKey;
    std::string smtpUrl;
    std::string smtpUser;
    server::Api::Settings api;
};

// A variable that is set but empty counts as unset. With neither of them, the folder is relative
// to the working directory.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "slots-server";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/slots-server";
    return "slots-server-data";
}

// An IPv6 address needs brackets to keep its colons apart from the port's: "::1" and 8470 give
// "[::1]:8470". The port is a parameter because options.port may be 0, while the link needs the
// port really bound.
std::string BaseUrl(const Options& options, int port) {
    std::string host = options.listen.find(':') != std::string::npos ? "[" + options.listen + "]" : options.listen;
    return std::string(options.tlsCert.empty() ? "http" : "https") + "://" + host + ":" + std::to_string(port);
}

std::unique_ptr<server::Storage> OpenStorage(const Options& options) {
    return server::SqlStorage::Open(options.db, options.dataDir, options.dbPool);
}

// Settings that end up in mails and links are checked before anything starts.
void CheckSettings(Options& options) {
    // Rejects blanks, angle brackets, quotes, commas and semicolons, which have a meaning of their
    // own in a mail header or would make a list of addresses.
    const auto& from = options.api.mailFrom;
    if (from.find('@') == std::string::npos || !server::InputRules::PrintableLength(from) ||
        from.find_first_of(" <>\",;") != std::string::npos)
        throw std::runtime_error("--mail-from must be a plain e-mail address");
    // A reference, so the trimming of trailing slashes below changes the stored setting.
    auto& url = options.api.publicUrl;
    while (!url.empty() && url.back() == '/') url.pop_back();
    bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    // An empty address passes, as Serve fills it in once the port is known.
    if (!url.empty() && (!web || !server::InputRules::PrintableLength(url) || url.find(' ') != std::string::npos))
        throw std::runtime_error("--public-url must be an http:// or https:// address");
    server::InputRules::MessageText(options.api.senderId, "sender id", 128);
}

// Runs the service until a signal or a failure ends it. The order matters: signals are blocked
// before threads start, the port is bound before the link address is made from it, and that
// address is set before Api receives the settings. Returns 0 after a regular stop and 1 when
// listening failed; problems during the start are thrown.
int Serve(Options& options) {
    CheckSettings(options);
    // SIGTERM and SIGINT are taken by one thread with sigwait, so that no
    // handler runs inside a request; SIGPIPE from a closed client is ignored.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // New threads inherit this mask, so it must be set before any is started. A thread without it
    // could receive SIGTERM with the default action, which ends the process on the spot.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    auto storage = OpenStorage(options);
    // The relay password comes from the environment because command-line arguments show up in
    // process lists. An unset variable gives an empty password.
    server::Mailer mailer({std::filesystem::path(options.dataDir) / "outbox", options.smtpUrl, options.smtpUser,
                           std::getenv("SLOTS_SMTP_PASSWORD") ? std::getenv("SLOTS_SMTP_PASSWORD") : ""});

    std::unique_ptr<httplib::Server> http;
    // One option alone is an error, so a forgotten key cannot quietly lead to plain HTTP.
    if (!options.tlsCert.empty() || !options.tlsKey.empty()) {
        if (options.tlsCert.empty() || options.tlsKey.empty())
            throw std::runtime_error("--tls-cert and --tls-key go together");
        auto tls = std::make_unique<httplib::SSLServer>(options.tlsCert.c_str(), options.tlsKey.c_str());
        // The constructor does not throw on a bad certificate or key; is_valid is where that
        // shows.
        if (!tls->is_valid()) throw std::runtime_error("cannot load the TLS certificate or key");
        http = std::move(tls);
    } else {
        http = std::make_unique<httplib::Server>();
    }
    // Port 0 lets the system choose and yields the number it chose. A failure of either call ends
    // up as a value below 1, which the next check catches.
    int port = options.port == 0 ? http->bind_to_any_port(options.listen)
                                 : (http->bind_to_port(options.listen, options.port) ? options.port : -1);
    if (port <= 0)
        throw std::runtime_error("cannot listen on " + options.listen + " port " + std::to_string(options.port));
    std::string base = BaseUrl(options, port);
    if (options.api.publicUrl.empty()) {
        options.api.publicUrl = base;
        // These addresses mean every interface and are no use as a destination in a mailed link,
        // hence the warning; the server starts all the same.
        if (options.listen == "0.0.0.0" || options.listen == "::")
            std::cerr << "slots-server: recovery links will point to " << base << "; set --public-url\n";
    }
    server::Api api(*storage, mailer, options.api);
    api.Bind(*http);

    std::atomic<bool> served{false};
    // Sleeps in sigwait until SIGTERM or SIGINT is there. The flag served tells a real request to
    // stop from the signal Serve sends itself below, after which nothing is left to stop.
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        if (served) return;
        std::cerr << "slots-server: stopping\n";
        api.Stop();
        http->stop();
    });
    std::cout << "slots-server listening on " << base << " (storage: " << storage->Kind() << ")" << std::endl;
    // Blocks here for the whole life of the service, until http->stop is called or listening
    // fails.
    bool ok = http->listen_after_bind();
    // Wakes the waiter when the server ended without a signal.
    served = true;
    // The signal is blocked in the waiter, so it stays pending even if the thread has not reached
    // sigwait yet. It has to come before join, which ends the validity of the handle. After a real
    // signal it changes nothing, as the waiter has already read served.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    storage.reset();
    std::cout << "slots-server stopped" << std::endl;
    return ok ? 0 : 1;
}

// Looks the account up under the form InputRules::Email returns, not as typed, and prints that
// form. An unknown account gives exit status 1.
int DeleteAccount(const Options& options, const std::string& email) {
    std::string normal = server::InputRules::Email(email);
    auto storage = OpenStorage(options);
    if (!storage->DeleteAccount(normal)) {
        std::cerr << "slots-server: no account has the e-mail " << normal << "\n";
        return 1;
    }
    std::cout << "deleted the account of " << normal << " with its sessions and its leaderboard entry\n";
    return 0;
}

// Queues one message in storage; this command does not contact the devices itself. The arguments
// are checked before storage is opened, so a bad one leaves the database alone.
int Push(const Options& options, const std::string& title, const std::string& body, const std::string& to,
         const std::string& data) {
    server::InputRules::MessageText(title, "title", 200);
    server::InputRules::MessageText(body, "body", 4000);
    // With exceptions switched off, bad JSON comes back as a discarded value, so it gets the same
    // message as valid JSON that is no object.
    auto parsed = nlohmann::json::parse(data, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || data.size() > 4000)
        throw server::ApiError(400, "invalid_data", "--data must be a JSON object of at most 4000 bytes");
    // Left empty, it means every device. A given token is hashed first, because storage knows
    // tokens only by their hash.
    std::optional<std::string> recipient;
    if (!to.empty()) {
        if (!server::SecretToken::WellFormed(to)) throw server::ApiError(400, "invalid_token", "--to is not a push token");
        recipient = server::SecretToken::Hash(to);
    }
    auto storage = OpenStorage(options);
    auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    // The parsed value is written out again, so storage gets compact JSON whatever the spacing: {
    // "a": 1 } becomes {"a":1}. The limit of 4000 bytes was applied to the text as typed.
    auto id = storage->AddPushMessage(recipient, title, body, parsed.dump(), now);
    if (!id) {
        std::cerr << "slots-server: no device has registered that push token\n";
        return 1;
    }
    std::cout << "queued message " << *id << (recipient ? " for one device" : " for every device") << "\n";
    return 0;
}

}  // namespace

// Parses the command line, then runs one of the two commands or, with neither, the server. The
// exit status is 2 for a wrong command line and 1 for a failure while running.
int main(int argc, char** argv) {
    Options options;
    CLI::App app{"slots-server: accounts, the coin leaderboard and push messages for the slots game"};
    // default_str only sets what the help shows; dataDir itself stays empty until it is filled in
    // after parsing.
    app.add_option("--data-dir", options.dataDir, "Folder of the SQLite file and the mail outbox")
        ->default_str(DefaultDataDir().string());
    app.add_option("--db", options.db, "Database: postgresql://... (default: SQLite in the data folder)");
    app.add_option("--db-pool", options.dbPool, "PostgreSQL connections per process (SQLite: read connections)")
        ->check(CLI::Range(1, 256))
        ->capture_default_str();
    app.add_option("--listen", options.listen, "Address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "Port (0: any free one)")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--threads", options.api.threads, "Request threads")->check(CLI::Range(1, 1024))->capture_default_str();
    app.add_option("--max-long-polls", options.api.maxLongPolls, "Push polls held open at once")
        ->check(CLI::Range(0, 4096))
        ->capture_default_str();
    app.add_option("--tls-cert", options.tlsCert, "PEM certificate: serve HTTPS");
    app.add_option("--tls-key", options.tlsKey, "PEM private key of the certificate");
    app.add_option("--public-url", options.api.publicUrl, "Address in recovery links (default: the listen address)");
    app.add_option("--sender-id", options.api.senderId, "Sender id of push messages")->capture_default_str();
    app.add_option("--mail-from", options.api.mailFrom, "Sender address of mails")->capture_default_str();
    app.add_option("--smtp-url", options.smtpUrl,
                   "Mail relay, smtp://host:port or smtps://host:port (default: files in the outbox folder)");
    app.add_option("--smtp-user", options.smtpUser, "Relay user; the password comes from SLOTS_SMTP_PASSWORD");
    app.add_option("--rate", options.api.requestsPerSecond, "Requests per second per client address (0: no limit)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--burst", options.api.burst, "Requests a client address may send at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--trusted-proxy", options.api.trustedProxy,
                   "Address of a reverse proxy whose X-Forwarded-For names the client");

    std::string email;
    auto* deleteAccount = app.add_subcommand("delete-account", "Delete an account and its leaderboard entry");
    deleteAccount->add_option("--email", email, "E-mail of the account")->required();
    std::string title, body, to, data = "{}";
    auto* push = app.add_subcommand("push", "Send a push message to every device or to one");
    push->add_option("--title", title, "Title")->required();
    push->add_option("--body", body, "Text")->required();
    push->add_option("--to", to, "Push token of one device (default: every device)");
    push->add_option("--data", data, "A JSON object delivered with the message")->capture_default_str();
    // At most one command; none is allowed and means serving.
    app.require_subcommand(0, 1);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "slots-server: " << error.what() << "\nRun with --help for more information.\n";
        return 2;
    }
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir().string();
    // Done here while the process still has a single thread, since global set-up is not
    // thread-safe in every libcurl build.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    int status = 0;
    try {
        if (deleteAccount->parsed()) {
            status = DeleteAccount(options, email);
        } else if (push->parsed()) {
            status = Push(options, title, body, to, data);
        } else {
            status = Serve(options);
        }
    } catch (const std::exception& error) {
        std::cerr << "slots-server: " << error.what() << "\n";
        status = 1;
    }
    curl_global_cleanup();
    return status;
}
