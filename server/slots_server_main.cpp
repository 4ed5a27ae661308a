// slots-server: the game's account, leaderboard and push-message service.
// With no option it serves on 127.0.0.1:8470 from a SQLite file in its data
// folder; delete-account and push are the operator's commands.
#include <curl/curl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <boost/asio/ip/address.hpp>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/api.h"
#include "server/api_error.h"
#include "server/http_server.h"
#include "server/input_rules.h"
#include "server/log.h"
#include "server/mailer.h"
#include "server/secret_token.h"
#include "server/sql_storage.h"

namespace {

// Where the command line ends up. The initializers here double as the defaults that --help shows,
// because main binds each option to its field. An empty db means the SQLite file in the data
// folder, and dataDir stays empty until main has parsed the options and filled in the default.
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
    server::HttpServer::Limits limits;
};

// An option value of the wrong form: reported like a command-line mistake (exit 2).
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Takes literal IPv4 and IPv6 addresses and looks no names up, so "localhost" is refused. The
// error_code overload is used because the other one throws on bad text.
bool IpAddress(const std::string& text) {
    boost::system::error_code ec;
    boost::asio::ip::make_address(text, ec);
    return !ec;
}

// A variable that is set but empty counts as unset; without that test an empty HOME would give a
// path under the root folder. With neither variable the folder is relative to the working
// directory, so the place of the data then depends on where the server is started.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "slots-server";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/slots-server";
    return "slots-server-data";
}

std::string BaseUrl(const Options& options, int port) {
    std::string host = options.listen.find(':') != std::string::npos ? "[" + options.listen + "]" : options.listen;
    return std::string(options.tlsCert.empty() ? "http" : "https") + "://" + host + ":" + std::to_string(port);
}

// Opening also brings the schema up to date, so delete-account and push migrate an older database
// just as serving does.
std::unique_ptr<server::Storage> OpenStorage(const Options& options) {
    return server::SqlStorage::Open(options.db, options.dataDir, options.dbPool);
}

// Option values are checked before anything starts: the addresses, the
// relay's scheme, and what ends up in mails and links.
void CheckSettings(Options& options) {
    if (!IpAddress(options.listen)) throw UsageError("--listen must be an IP address, e.g. 127.0.0.1 or ::");
    if (!options.api.trustedProxy.empty() && !IpAddress(options.api.trustedProxy))
        throw UsageError("--trusted-proxy must be an IP address");
    const auto& smtp = options.smtpUrl;
    if (!smtp.empty() && !((smtp.rfind("smtp://", 0) == 0 || smtp.rfind("smtps://", 0) == 0) &&
                           smtp.find_first_of(" \t\r\n") == std::string::npos && smtp.size() > 8))
        throw UsageError("--smtp-url must be smtp://host:port or smtps://host:port");
    const auto& from = options.api.mailFrom;
    // Blanks, angle brackets, quotes, commas and semicolons carry meaning in a mail's address
    // header. Refusing them keeps the value one bare address, without a display name or a second
    // recipient.
    if (from.find('@') == std::string::npos || !server::InputRules::PrintableLength(from) ||
        from.find_first_of(" <>\",;") != std::string::npos)
        throw UsageError("--mail-from must be a plain e-mail address");
    auto& url = options.api.publicUrl;
    while (!url.empty() && url.back() == '/') url.pop_back();
    bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!url.empty() && (!web || !server::InputRules::PrintableLength(url) || url.find(' ') != std::string::npos))
        throw UsageError("--public-url must be an http:// or https:// address");
    try {
        server::InputRules::MessageText(options.api.senderId, "sender id", 128);
    } catch (const std::exception& error) {
        // Thrown again as a UsageError, so that main ends with status 2 and the message names the
        // option.
        throw UsageError(std::string("--sender-id: ") + error.what());
    }
}

// Runs the server until a signal arrives or Run returns by itself. The order matters: signals are
// blocked first, storage is opened before the port, and publicUrl is settled before the Api is
// built from the settings. A UsageError or any other exception is turned into an exit status by
// main.
int Serve(Options& options) {
    // SIGTERM and SIGINT are taken by one thread with sigwait, so that no
    // handler runs inside a request; SIGPIPE from a closed client is ignored.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // New threads inherit the signal mask, so this has to come before anything below can start
    // one. A thread with SIGTERM unblocked could receive it, and the default action would end the
    // process without the orderly stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    auto storage = OpenStorage(options);
    // getenv returns null for an unset variable, and a std::string must not be built from null,
    // hence the test. The password is read from the environment because a command line shows up in
    // process listings.
    server::Mailer mailer({std::filesystem::path(options.dataDir) / "outbox", options.smtpUrl, options.smtpUser,
                           std::getenv("SLOTS_SMTP_PASSWORD") ? std::getenv("SLOTS_SMTP_PASSWORD") : ""});

    // Clients behind the proxy all connect from its one address, so the limit per address would
    // soon shut them out together.
    options.limits.unlimitedAddress = options.api.trustedProxy;
    // One I/O thread for four hardware threads, kept between 1 and 4: 8 give 2, and 32 give 4
    // instead of 8. hardware_concurrency may return 0 when the number is unknown, which the clamp
    // raises to 1.
    std::size_t ioThreads = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 4, 1, 4);
    server::HttpServer http(options.limits, options.api.threads, ioThreads);
    // Entered when either file is named, so that one without the other is an error. Testing for
    // both here would let a forgotten key start the server on plain HTTP.
    if (!options.tlsCert.empty() || !options.tlsKey.empty()) {
        if (options.tlsCert.empty() || options.tlsKey.empty()) throw UsageError("--tls-cert and --tls-key go together");
        http.UseTls(options.tlsCert, options.tlsKey);
    }
    int port = http.Listen(options.listen, options.port);
    std::string base = BaseUrl(options, port);
    // A wildcard address is fine to listen on but is no address a player's device can reach, so
    // the log tells the operator that the links need --public-url.
    if (options.api.publicUrl.empty()) {
        options.api.publicUrl = base;
        if (options.listen == "0.0.0.0" || options.listen == "::")
            server::Log::Info("recovery links will point to " + base + "; set --public-url");
    }
    server::Api api(*storage, mailer, options.api);
    api.Bind(http);

    // Tells the waiter why sigwait returned: false means a real stop request, true means that Run
    // has already ended and the signal is the wake-up sent below.
    std::atomic<bool> served{false};
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        if (served) return;
        server::Log::Info("stopping");
        api.Stop();
        http.Stop();
    });
    // std::endl flushes, so a script reading the output through a pipe sees the line, with the
    // port really bound, as soon as it is written.
    std::cout << "slots-server listening on " << base << " (storage: " << storage->Kind() << ")" << std::endl;
    http.Run();
    // Wakes the waiter when the server ended without a signal.
    served = true;
    // served has to be true before this signal is sent, or the waiter would take it for a stop
    // request. SIGTERM is blocked in that thread too, so it makes sigwait return and does not kill
    // the process. The join must follow, as the waiter uses locals of this function by reference.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    storage.reset();
    std::cout << "slots-server stopped" << std::endl;
    return 0;
}

// Works on the database directly, with no server needed. The address goes through
// InputRules::Email first, and the normalized form is what is looked up and printed. Returns 1
// when no account matches.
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

// All arguments are checked before the storage is opened, so a bad message neither creates nor
// migrates a database. Storing the message is all that happens here; devices get it when they ask
// for messages.
int Push(const Options& options, const std::string& title, const std::string& body, const std::string& to,
         const std::string& data) {
    server::InputRules::MessageText(title, "title", 200);
    server::InputRules::MessageText(body, "body", 4000);
    // With exceptions switched off, a syntax error gives a discarded value, so bad JSON and JSON
    // that is no object share one message. The size limit applies to the text as typed, while the
    // compact form from dump is stored.
    auto parsed = nlohmann::json::parse(data, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || data.size() > 4000)
        throw server::ApiError(400, "invalid_data", "--data must be a JSON object of at most 4000 bytes");
    // An empty recipient addresses every device. A given token is hashed, because storage knows
    // tokens by their hash alone.
    std::optional<std::string> recipient;
    if (!to.empty()) {
        if (!server::SecretToken::WellFormed(to)) throw server::ApiError(400, "invalid_token", "--to is not a push token");
        recipient = server::SecretToken::Hash(to);
    }
    auto storage = OpenStorage(options);
    auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    auto id = storage->AddPushMessage(recipient, title, body, parsed.dump(), now);
    // AddPushMessage returns no id only for an unknown recipient, so this cannot happen to a
    // message for every device.
    if (!id) {
        std::cerr << "slots-server: no device has registered that push token\n";
        return 1;
    }
    std::cout << "queued message " << *id << (recipient ? " for one device" : " for every device") << "\n";
    return 0;
}

}  // namespace

// Ends with 0 on success, 1 when a command failed and 2 for a mistake on the command line.
int main(int argc, char** argv) {
    Options options;
    // A CLI11 validator returns an empty string to accept and an error text to refuse. stod reads
    // "inf" and "nan" as numbers, and nan is neither below nor above a bound, so the range checks
    // alone are not enough.
    const CLI::Validator Finite(
        [](std::string& text) {
            double value = 0;
            try {
                value = std::stod(text);
            } catch (const std::exception&) {
                return std::string("not a number: ") + text;
            }
            return std::isfinite(value) ? std::string() : "must be a finite number: " + text;
        },
        "FINITE");
    CLI::App app{"slots-server: accounts, the coin leaderboard and push messages for the slots game"};
    // default_str sets only the text shown in the help; dataDir itself stays empty until after
    // parsing.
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
        ->check(Finite)
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--burst", options.api.burst, "Requests a client address may send at once")
        ->check(Finite)
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // Adds an option given in seconds, fractions allowed, and kept in milliseconds: 2.5 is stored
    // as 2500. The callback writes through the reference, so field must outlive the parse; it runs
    // only for an option that was given. The lower bound of 0.1 keeps the cast from ever giving 0.
    auto seconds = [&](const char* name, std::chrono::milliseconds& field, const char* what) {
        app.add_option_function<double>(
               name, [&field](double value) { field = std::chrono::milliseconds(static_cast<long long>(value * 1000)); },
               what)
            ->check(Finite)
            ->check(CLI::Range(0.1, 3600.0))
            ->default_str(std::to_string(field.count() / 1000));
    };
    seconds("--header-timeout", options.limits.headerTimeout, "Seconds a client has to send a request's headers");
    seconds("--body-timeout", options.limits.bodyTimeout, "Seconds a client has to send a request's body");
    seconds("--idle-timeout", options.limits.idleTimeout, "Seconds a kept-alive connection may wait for its next request");
    app.add_option("--max-connections", options.limits.maxConnections, "Client connections open at once")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--max-connections-per-address", options.limits.maxConnectionsPerAddress,
                   "Client connections open at once from one address (not the trusted proxy)")
        ->check(CLI::Range(1, 1'000'000))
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
    // No subcommand means serving; two at once are refused.
    app.require_subcommand(0, 1);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp is itself a ParseError, so it has to be caught first, or asking for help
        // would be reported as a mistake.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "slots-server: " << error.what() << "\nRun with --help for more information.\n";
        return 2;
    }
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir().string();
    // The data folder, the database with its journal and the outbox hold
    // players' data and live links: for the server's user alone.
    umask(077);
    // Done while there is still one thread, because curl's global setup is not thread-safe in
    // every build.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    int status = 0;
    // An empty value would look like an option not given: --db with an unset shell variable would
    // quietly open the SQLite file. Options with type size 0 are flags and carry no value to test.
    for (const CLI::Option* option : app.get_options()) {
        if (option->count() > 0 && option->get_type_size() != 0 && !option->results().empty() &&
            option->results().front().empty()) {
            std::cerr << "slots-server: " << option->get_name() << " must not be empty\n";
            return 2;
        }
    }
    try {
        // The operator's commands use none of these settings, so a wrong --listen does not stop
        // them.
        if (!deleteAccount->parsed() && !push->parsed()) CheckSettings(options);
    } catch (const UsageError& error) {
        std::cerr << "slots-server: " << error.what() << "\n";
        return 2;
    }
    try {
        if (deleteAccount->parsed()) {
            status = DeleteAccount(options, email);
        } else if (push->parsed()) {
            status = Push(options, title, body, to, data);
        } else {
            status = Serve(options);
        }
    } catch (const UsageError& error) {
        // Caught ahead of std::exception, its base class, to keep status 2; Serve throws it when
        // only one of the TLS options is given.
        std::cerr << "slots-server: " << error.what() << "\n";
        status = 2;
    } catch (const std::exception& error) {
        std::cerr << "slots-server: " << error.what() << "\n";
        status = 1;
    }
    curl_global_cleanup();
    return status;
}
