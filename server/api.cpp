/*
 * Turns HTTP requests into JSON answers (and recovery pages) for accounts, sessions, leaderboards
 * and push messages, backed by Storage. Bind must run first: it registers the routes, the rate
 * check, the error pages and the logger. Handlers refuse by throwing ApiError, which Guarded makes
 * into the answer; done is then called to release it. Login, statistics and push polls may call
 * done later, so their req and res must live until then. Tokens go to the client in plain form,
 * while storage is given only their hashes.
 */
#include "server/api.h"

#include <charconv>
#include <iostream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <algorithm>

#include "server/api_error.h"
#include "server/input_rules.h"
#include "server/log.h"
#include "server/recovery_page.h"
#include "server/secret_token.h"
#include "server/storage_error.h"

namespace server {

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// The one statistic the API knows; requests must name it exactly, and any other name is refused
// with 400.
constexpr const char* kStatistic = "CoinsRanking";
constexpr std::int64_t kMaxLeaderboardStart = 10000;
constexpr std::int64_t kMaxLeaderboardPage = 100;
// In seconds; a client may ask for more and is cut to this, so a wait of 3600 becomes 30.
constexpr int kMaxPushWait = 30;
constexpr std::int64_t kPushBatch = 100;
constexpr std::size_t kMaxStatisticsPerRequest = 10;

// One account from one address: slowed after three failures, locked after
// six. Only that address is locked out of that account.
const LoginThrottle::Policy kPairPolicy{3, std::chrono::milliseconds(250), std::chrono::milliseconds(2000), 6,
                                        std::chrono::seconds(300), std::chrono::seconds(900)};
// One address trying many accounts: slowed after ten, locked after thirty.
const LoginThrottle::Policy kAddressPolicy{10, std::chrono::milliseconds(250), std::chrono::milliseconds(2000), 30,
                                           std::chrono::seconds(300), std::chrono::seconds(900)};
// One account guessed from many addresses: its failures are answered a
// little later, but the account is never locked, so nobody can lock its
// owner out.
const LoginThrottle::Policy kAccountPolicy{10, std::chrono::milliseconds(100), std::chrono::milliseconds(1000), 0,
                                           std::chrono::seconds(0), std::chrono::seconds(900)};
// Applies to the recovery form only, 8192 bytes; JSON bodies are not measured against it.
constexpr std::size_t kMaxFormBytes = 8 * 1024;
// Odd on purpose of symmetry: (11 - 1) / 2 leaves five rows on each side of the player.
constexpr std::int64_t kDefaultAroundMe = 11;
// A shorter step delivers messages sooner but costs more queries: at 200 ms each open poll asks
// storage up to five times a second.
constexpr auto kPushPollStep = std::chrono::milliseconds(200);

// Wall-clock time, because these values are stored or compared with stored ones and must keep
// their meaning across restarts. Clock is steady and serves only waits and deadlines held in
// memory.
std::int64_t NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Brings lifetimes to the unit of NowMicros so that the two can be added: 900 s becomes 900000000.
std::int64_t Micros(std::chrono::seconds duration) {
    return std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
}

// Answers can carry tokens and personal data, so caches are told to keep nothing. Invalid UTF-8 in
// a string is replaced while dumping; with the default handler dump would throw instead.
void SendJson(HttpResponse& res, const json& body, int status = 200) {
    res.status = status;
    res.SetHeader("Cache-Control", "no-store");
    res.SetContent(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json; charset=utf-8");
}

// Retry-After is sent only for a positive wait, so ordinary refusals go out without the header.
void SendError(HttpResponse& res, const ApiError& error) {
    if (error.RetryAfter() > 0) res.SetHeader("Retry-After", std::to_string(error.RetryAfter()));
    SendJson(res, {{"error", {{"code", error.Code()}, {"message", error.what()}}}}, error.Status());
}

// The recovery page's address holds the token in its query. No-referrer keeps that address from
// being passed on by links, and no-store keeps the page out of caches.
void SendHtml(HttpResponse& res, const std::string& page, int status = 200) {
    res.status = status;
    res.SetHeader("Cache-Control", "no-store");
    res.SetHeader("Content-Security-Policy", RecoveryPage::SecurityPolicy());
    res.SetHeader("X-Frame-Options", "DENY");
    res.SetHeader("Referrer-Policy", "no-referrer");
    res.SetHeader("X-Content-Type-Options", "nosniff");
    res.SetContent(page, "text/html; charset=utf-8");
}

ApiError BadRequest(const std::string& message) { return ApiError(400, "bad_request", message); }

json ParseBody(const HttpRequest& req) {
    // A NUL byte is never part of JSON text; the parser would stop at it.
    if (req.body.find('\0') != std::string::npos)
        throw ApiError(400, "malformed_json", "The request is not valid JSON.");
    // With exceptions switched off a syntax error gives a discarded value, which the next line
    // turns into a 400; an exception from the parser would end up as a 500 in Guarded.
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded()) throw ApiError(400, "malformed_json", "The request is not valid JSON.");
    // Handlers look fields up by name right away, so arrays, numbers and a bare null are refused
    // here once for all of them.
    if (!body.is_object()) throw ApiError(400, "malformed_json", "The request must be a JSON object.");
    return body;
}

// The text field name of body; empty (and not required) or a string.
std::optional<std::string> Text(const json& body, const char* name, bool required) {
    auto found = body.find(name);
    // An explicit null counts as a missing field. With required set the result is therefore never
    // empty, which is why callers dereference it without a check.
    if (found == body.end() || found->is_null()) {
        if (required) throw BadRequest(std::string("The field \"") + name + "\" is missing.");
        return std::nullopt;
    }
    if (!found->is_string()) throw BadRequest(std::string("The field \"") + name + "\" must be a text.");
    return found->get<std::string>();
}

// An integer query parameter within [low, high], or fallback when absent.
std::int64_t QueryInteger(const HttpRequest& req, const char* name, std::int64_t fallback, std::int64_t low,
                          std::int64_t high) {
    // The fallback is for an absent parameter only; one that is present but empty is refused
    // below.
    if (!req.HasParam(name)) return fallback;
    std::string text = req.Param(name);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check is what refuses
    // "12x". It also takes no leading space or plus sign, and reports overflow through ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw BadRequest(std::string("The parameter \"") + name + "\" must be a whole number from " +
                         std::to_string(low) + " to " + std::to_string(high) + ".");
    return value;
}

// Unset values are written as null, so both keys are present in every profile; Entries leaves such
// keys out instead.
json Profile(const Account& account) {
    json profile = {{"displayName", account.displayName ? json(*account.displayName) : json(nullptr)},
                    {"country", account.country ? json(*account.country) : json(nullptr)}};
    return profile;
}

// Shared by Register and Login. The plain token has to be handed over here, since storage holds
// just its hash and can't give it back. The id goes out as text, because many JSON readers lose
// precision on integers above 2^53.
json SessionAnswer(const std::string& token, const Account& account) {
    return {{"sessionToken", token}, {"playerId", std::to_string(account.id)}, {"profile", Profile(account)}};
}

json Entries(const std::vector<LeaderboardEntry>& found) {
    json entries = json::array();
    for (const auto& entry : found) {
        json row = {{"position", entry.position}, {"playerId", std::to_string(entry.playerId)}, {"value", entry.value}};
        // An unset name or country leaves its key out of the row, so readers must allow for rows
        // without them.
        if (entry.displayName) row["displayName"] = *entry.displayName;
        if (entry.country) row["country"] = *entry.country;
        entries.push_back(std::move(row));
    }
    return entries;
}

// The values of a statistics update, all checked.
std::vector<std::int32_t> StatisticValues(const HttpRequest& req) {
    json body = ParseBody(req);
    auto list = body.find("statistics");
    // Short-circuiting matters here: list is dereferenced only after it is known to exist, and an
    // empty list is refused as well as one of 11 entries.
    if (list == body.end() || !list->is_array() || list->empty() || list->size() > kMaxStatisticsPerRequest)
        throw BadRequest("The field \"statistics\" must be a list of 1 to " +
                         std::to_string(kMaxStatisticsPerRequest) + " entries.");
    std::vector<std::int32_t> values;
    for (const auto& entry : *list) {
        if (!entry.is_object()) throw BadRequest("Each statistic must be an object with a name and a value.");
        auto name = Text(entry, "name", true);
        if (*name != kStatistic) throw ApiError(400, "unknown_statistic", "There is no statistic of that name.");
        auto value = entry.find("value");
        // Numbers written with a fraction or exponent, such as 5.0, are parsed as floating point
        // and refused, as are integers too large for 64 bits.
        if (value == entry.end() || !value->is_number_integer())
            throw BadRequest("The statistic's value must be a whole number.");
        // The parser keeps non-negative integers as unsigned, so each kind is compared in its own
        // type before narrowing. 3000000000 is refused instead of wrapping to a negative number,
        // while -2147483648 still fits.
        bool fits = value->is_number_unsigned()
                        ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                        : value->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                              value->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!fits) throw BadRequest("The statistic's value is out of range (a 32-bit whole number).");
        values.push_back(static_cast<std::int32_t>(value->get<std::int64_t>()));
    }
    return values;
}

ApiError Unauthorized() { return ApiError(401, "unauthorized", "Your session has ended. Please log in again."); }

// Used alike for malformed, unknown, expired and spent tokens, so the answer doesn't tell which it
// was. Recover also recognises this case by its status 410.
ApiError DeadLink() {
    return ApiError(410, "link_expired", "This recovery link has expired or was already used. Please ask for a new one.");
}

// The token of an "Authorization: Bearer <token>" header, or nothing.
std::string BearerToken(const HttpRequest& req) {
    // rfind from position 0 is a prefix test; the scheme is matched with its exact case and a
    // single space. A missing header gives an empty token, which callers must still check for
    // form.
    std::string header = req.Header("Authorization");
    constexpr std::string_view kBearer = "Bearer ";
    return header.rfind(kBearer, 0) == 0 ? header.substr(kBearer.size()) : "";
}

// Only the start is compared, so a charset parameter after the type is accepted.
bool FormPost(const HttpRequest& req) {
    return req.Header("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
}

// Runs fn; refusals and failures become the JSON error answer.
template <typename Fn>
void Guarded(HttpResponse& res, Fn fn) {
    // The specific catches stand before std::exception so that a refusal keeps its own status and
    // a storage failure becomes a 503. Details of unexpected failures go to the log, and the
    // client gets a general text.
    try {
        fn();
    } catch (const ApiError& error) {
        // Starts from an empty response, so headers or content set before the throw don't leak
        // into the error answer.
        res = HttpResponse();
        SendError(res, error);
    } catch (const StorageError& error) {
        Log::Error(std::string("storage failure: ") + error.what());
        res = HttpResponse();
        SendError(res, ApiError(503, "unavailable", "The service is unavailable. Please try again later."));
    } catch (const std::exception& error) {
        Log::Error(std::string("failure: ") + error.what());
        res = HttpResponse();
        SendError(res, ApiError(500, "internal", "Something went wrong on the server. Please try again later."));
    }
}

// Gives errors raised by the HTTP server itself the same JSON shape as those of the handlers. A
// status without its own case keeps its number but is reported with the code "bad_request".
HttpResponse ErrorPage(int status) {
    HttpResponse res;
    switch (status) {
        case 404: SendError(res, ApiError(404, "not_found", "There is no such operation.")); break;
        case 413: SendError(res, ApiError(413, "too_large", "The request is too large.")); break;
        case 431: SendError(res, ApiError(431, "too_large", "The request's headers are too large.")); break;
        case 503:
            SendError(res, ApiError(503, "unavailable", "The service is busy. Please try again in a moment.", 1));
            break;
        default: SendError(res, ApiError(status, "bad_request", "The request could not be understood.")); break;
    }
    return res;
}

}  // namespace

// Members are built in the order the class declares them, so settings_ must be declared before
// requests_, which reads it. The parameter settings has been moved from by then and must not be
// read.
Api::Api(Storage& storage, const Mailer& mailer, Settings settings)
    : storage_(storage),
      mailer_(mailer),
      settings_(std::move(settings)),
      requests_(settings_.requestsPerSecond, settings_.burst),
      recoveryMails_(1.0 / 60.0, 3),
      pairLogins_(storage, kPairPolicy),
      addressLogins_(storage, kAddressPolicy),
      accountLogins_(storage, kAccountPolicy) {}

// State of one push poll, shared by the timer callbacks between looks. It refers to the request
// and response without owning them, so both must outlive it up to the call of done.
struct Api::PushPoll {
    const HttpRequest& req;
    HttpResponse& res;
    HttpServer::Done done;
    // Holds the hash of the push token, ready for each lookup, so the plain token isn't kept while
    // the poll waits.
    std::string hash;
    std::int64_t after = 0;
    Clock::time_point deadline;
};

void Api::Bind(HttpServer& http) {
    // Needed by the delayed login answers, the push polls and the connection count, so it is set
    // before any route can run.
    http_ = &http;
    // Wraps a handler that finishes its answer before returning. done comes after Guarded, so it
    // is called exactly once, on success and on failure, and with the response complete.
    auto sync = [this, &http](const std::string& method, const std::string& path, Sync handler) {
        // The known paths bound the labels in the metrics, so a route registered directly with
        // http must be added to routes_ too.
        routes_.insert(path);
        http.Route(method, path, [this, handler](const HttpRequest& req, HttpResponse& res, HttpServer::Done done) {
            Guarded(res, [&] { (this->*handler)(req, res); });
            done();
        });
    };
    sync("GET", "/v1/health", &Api::Health);
    sync("GET", "/v1/ready", &Api::Ready);
    sync("GET", "/metrics", &Api::MetricsText);
    sync("POST", "/v1/register", &Api::Register);
    routes_.insert("/v1/login");
    http.Route("POST", "/v1/login", [this](const HttpRequest& req, HttpResponse& res, HttpServer::Done done) {
        // Lives outside Guarded because Login reports a wrong password by throwing; the delay it
        // set before the throw can still be read here.
        std::chrono::milliseconds holdBack{0};
        Guarded(res, [&] { Login(req, res, holdBack); });
        // A failure is answered late without holding a worker meanwhile.
        if (holdBack.count() > 0) {
            http_->After(holdBack, done);
        } else {
            done();
        }
    });
    sync("POST", "/v1/logout", &Api::Logout);
    sync("POST", "/v1/recovery", &Api::Recovery);
    sync("GET", "/v1/recover", &Api::RecoverForm);
    sync("POST", "/v1/recover", &Api::Recover);
    sync("POST", "/v1/profile/display-name", &Api::DisplayName);
    // Where the database queues its writes, an update waits for nothing on
    // the I/O thread: its check and its write both run on the database's
    // writer, and no worker needs to take it over.
    routes_.insert("/v1/statistics");
    http.Route(
        "POST", "/v1/statistics",
        [this](const HttpRequest& req, HttpResponse& res, HttpServer::Done done) {
            // Tells who has to call done. If Statistics throws, its callback was not handed over
            // and the route finishes the request itself; otherwise the callback does, possibly
            // after this lambda has returned.
            bool handedOver = false;
            Guarded(res, [&] {
                Statistics(req, res, done);
                handedOver = true;
            });
            if (!handedOver) done();
        },
        storage_.WritesInBackground() ? HttpServer::Runs::kInline : HttpServer::Runs::kOnWorker);
    sync("GET", "/v1/leaderboard", &Api::Leaderboard);
    sync("GET", "/v1/leaderboard/around-me", &Api::AroundMe);
    sync("GET", "/v1/me", &Api::Me);
    sync("POST", "/v1/push/register", &Api::PushRegister);
    routes_.insert("/v1/push/messages");
    http.Route("GET", "/v1/push/messages", [this](const HttpRequest& req, HttpResponse& res, HttpServer::Done done) {
        // A null poll means the refusal was written and done already called, so nothing more may
        // be done with the request.
        if (auto poll = StartPushPoll(req, res, done)) PollPush(poll);
    });
    // Every request counts against its client address once its header is in.
    http.SetAdmission([this](const HttpRequest& req, HttpResponse& res) {
        // Take gives the seconds to wait, and 0 admits the request. Otherwise the refusal is
        // written here with a Retry-After, and false keeps the request from its handler.
        int wait = requests_.Take(ClientAddress(req), Clock::now());
        if (wait == 0) return true;
        SendError(res, ApiError(429, "too_many_requests", "Too many requests. Please wait a moment and try again.", wait));
        return false;
    });
    http.SetErrorPage(ErrorPage);
    // One line per request: no query string (it may hold a token) and no body.
    http.SetLogger([this](const HttpRequest& req, const HttpResponse& res, std::chrono::microseconds took) {
        // Unknown paths are counted together as "other"; otherwise a client could create a new
        // metric series with every path it invents.
        metrics_.Request(routes_.count(req.path) ? req.path : "other", res.status, took);
        Log::Request(req.method, req.path, res.status, took, ClientAddress(req));
    });
}

// Gives the address that the rate limit, login throttling and log go by. The forwarded header is
// read only when the connection comes from the configured proxy, since other clients could write
// what they like into it.
std::string Api::ClientAddress(const HttpRequest& req) const {
    if (!settings_.trustedProxy.empty() && req.remoteAddr == settings_.trustedProxy &&
        req.HasHeader("X-Forwarded-For")) {
        std::string forwarded = req.Header("X-Forwarded-For");
        auto comma = forwarded.rfind(',');
        // The last entry is the one the nearest proxy appended; those before it may come from the
        // client. "a, b" gives "b" with the blanks trimmed, and a blank last entry falls back to
        // the connection's address.
        std::string last = comma == std::string::npos ? forwarded : forwarded.substr(comma + 1);
        auto first = last.find_first_not_of(' ');
        if (first != std::string::npos) return last.substr(first, last.find_last_not_of(' ') - first + 1);
    }
    return req.remoteAddr;
}

// Gives the account of a live session or throws a 401. A token of the wrong form is turned away
// without asking storage, and the answer is the same as for an unknown or expired one.
std::int64_t Api::Authenticate(const HttpRequest& req) {
    std::string token = BearerToken(req);
    if (!SecretToken::WellFormed(token)) throw Unauthorized();
    auto account = storage_.SessionAccount(SecretToken::Hash(token), NowMicros());
    if (!account) throw Unauthorized();
    return *account;
}

std::string Api::StartSession(std::int64_t accountId) {
    std::string token = SecretToken::Generate();
    // One reading serves both times, so the session lasts exactly its configured lifetime.
    std::int64_t now = NowMicros();
    storage_.CreateSession(SecretToken::Hash(token), accountId, now, now + Micros(settings_.sessionLifetime));
    return token;
}

// Answers without a Ping, so it shows that the process responds, whereas Ready also depends on the
// database.
void Api::Health(const HttpRequest&, HttpResponse& res) {
    SendJson(res, {{"status", "ok"}, {"storage", storage_.Kind()}});
}

void Api::Ready(const HttpRequest&, HttpResponse& res) {
    // Must come before the answer: a StorageError thrown here reaches Guarded and becomes a 503 in
    // place of "ready".
    storage_.Ping();
    SendJson(res, {{"status", "ready"}, {"storage", storage_.Kind()}});
}

void Api::MetricsText(const HttpRequest&, HttpResponse& res) {
    PoolUse pool = storage_.Pool();
    res.SetHeader("Cache-Control", "no-store");
    res.SetContent(metrics_.Text({http_ ? http_->OpenConnections() : 0, pool.inUse, pool.size}),
                   "text/plain; version=0.0.4; charset=utf-8");
}

// Every field is checked before the password is hashed and the account written, so a refused
// request leaves nothing behind. A successful one is logged in at once.
void Api::Register(const HttpRequest& req, HttpResponse& res) {
    json body = ParseBody(req);
    auto requireBoth = body.find("requireBoth");
    if (requireBoth != body.end() && !requireBoth->is_boolean())
        throw BadRequest("The field \"requireBoth\" must be true or false.");
    bool both = requireBoth != body.end() && requireBoth->get<bool>();
    NewAccount account;
    account.email = InputRules::Email(*Text(body, "email", true));
    std::string password = InputRules::Password(*Text(body, "password", true));
    // One name can stand in for the other. Without a username the display name becomes required,
    // so by the next lines at least one is set; a body with only the username "ann" uses it for
    // both.
    auto username = Text(body, "username", both);
    auto displayName = Text(body, "displayName", !username);
    account.displayName = InputRules::Name(displayName ? *displayName : *username, "display name");
    account.username = username ? InputRules::Name(*username, "user name") : account.displayName;
    if (auto country = Text(body, "country", false)) account.country = InputRules::Country(*country);
    account.passwordHash = hasher_.Hash(password);
    account.createdAt = NowMicros();
    // Storage decides whether the e-mail is taken, as part of the write. A lookup beforehand would
    // leave a gap in which two registrations could both pass.
    auto id = storage_.CreateAccount(account);
    if (!id) throw ApiError(409, "email_taken", "An account with this e-mail already exists. Please log in.");
    Account created{*id, account.email, account.username, account.displayName, account.country, ""};
    SendJson(res, SessionAnswer(StartSession(*id), created));
}

// The order is lock check, password check, then counting the result. Storage and hasher aren't
// asked about an account while a lock holds, and holdBack is set only for a wrong password.
void Api::Login(const HttpRequest& req, HttpResponse& res, std::chrono::milliseconds& holdBack) {
    json body = ParseBody(req);
    std::string email = InputRules::Email(*Text(body, "email", true));
    std::string password = *Text(body, "password", true);
    // Only the length is checked here, before any hashing, so that a huge password costs little;
    // the other password rules belong to choosing a new one.
    if (password.size() > InputRules::kMaxPasswordBytes) throw ApiError(400, "password_too_long", "The password is too long.");
    std::string address = ClientAddress(req);
    // The prefixes keep the three kinds of counters apart in the storage they share.
    std::string pairKey = "pair:" + email + " " + address;
    std::string addressKey = "address:" + address;
    std::string accountKey = "account:" + email;
    std::int64_t now = NowMicros();
    // The longer lock wins: 120 s for the pair and 40 s for the address tell the client to wait
    // 120. The account counter isn't asked, as its policy has no lock.
    int locked = std::max(pairLogins_.LockedFor(pairKey, now), addressLogins_.LockedFor(addressKey, now));
    if (locked > 0) {
        metrics_.ThrottledLogin();
        throw ApiError(429, "too_many_logins",
                       "too many attempts, try again in " + std::to_string(locked) + " s", locked);
    }
    auto account = storage_.AccountByEmail(email);
    bool good = false;
    // An unknown e-mail still sends the password through the hasher and ends in the same 401 as a
    // wrong password, so the answer doesn't reveal which e-mails have accounts.
    if (account) {
        good = hasher_.Verify(account->passwordHash, password);
    } else {
        hasher_.VerifyNothing(password);
    }
    // Read again because checking the password takes time, and the failure should count from when
    // it was found.
    now = NowMicros();
    if (!good) {
        // All three calls run before max compares them, which is needed since each also records
        // the failure. Results of 250, 0 and 100 ms hold the answer back for 250 ms. This must be
        // set before the throw below.
        holdBack = std::max({pairLogins_.Failed(pairKey, now), addressLogins_.Failed(addressKey, now),
                             accountLogins_.Failed(accountKey, now)});
        if (holdBack.count() > 0) metrics_.ThrottledLogin();
        throw ApiError(401, "invalid_credentials", "Wrong e-mail or password.");
    }
    // The owner is in: the failures on this account count no more. Those of
    // the address stay, so that one good account does not reset a guesser.
    pairLogins_.Succeeded(pairKey, now);
    accountLogins_.Succeeded(accountKey, now);
    SendJson(res, SessionAnswer(StartSession(account->id), *account));
}

void Api::Logout(const HttpRequest& req, HttpResponse& res) {
    // Called for its check alone: a dead or missing session gets a 401 here. Only the session of
    // the presented token is then deleted.
    Authenticate(req);
    storage_.DeleteSession(SecretToken::Hash(BearerToken(req)));
    SendJson(res, json::object());
}

void Api::Recovery(const HttpRequest& req, HttpResponse& res) {
    json body = ParseBody(req);
    std::string email = InputRules::Email(*Text(body, "email", true));
    InputRules::MessageText(*Text(body, "titleId", true), "title id", 64);
    // At most three mails for an e-mail at once and one a minute after,
    // counted whether the account exists or not, so that the answer tells
    // nothing about which e-mails have accounts.
    int wait = recoveryMails_.Take(email, Clock::now());
    if (wait > 0)
        throw ApiError(429, "too_many_mails", "A recovery e-mail was sent a moment ago. Please check your inbox.", wait);
    // An unknown e-mail skips the mail yet gets the same empty answer below.
    if (auto account = storage_.AccountByEmail(email)) SendRecoveryMail(*account);
    SendJson(res, json::object());
}

void Api::SendRecoveryMail(const Account& account) {
    std::string token = SecretToken::Generate();
    std::int64_t now = NowMicros();
    // Stored before the mail goes out, so the link already works when it arrives. If sending fails
    // the entry stays, though nobody has received its token.
    storage_.CreateRecovery(SecretToken::Hash(token), account.id, now + Micros(settings_.recoveryLifetime));
    std::string link = settings_.publicUrl + "/v1/recover?token=" + token;
    // Accounts without a display name are greeted by their user name.
    std::string name = account.displayName.value_or(account.username);
    MailMessage message(settings_.mailFrom, account.email, "Your password for Slots",
                        "Hello " + name + ",\n\n"
                        "someone (we hope you) asked to set a new password for your Slots account.\n"
                        "Open this link to choose one:\n\n" + link + "\n\n"
                        "The link works once and for " + std::to_string(settings_.recoveryLifetime.count() / 60) +
                        " minutes. If you did not ask for it, ignore this mail: your password stays as it is.\n");
    // The mailer's own error text goes to the log only; the client gets a 503 and may ask again.
    try {
        mailer_.Send(message);
    } catch (const std::exception& error) {
        Log::Error(std::string("mail failure: ") + error.what());
        throw ApiError(503, "mail_unavailable", "The e-mail could not be sent. Please try again later.");
    }
}

// Only looks the token up, so opening or reloading the page doesn't spend the link; that happens
// in Recover. The answers are pages because a browser follows the link from the mail.
void Api::RecoverForm(const HttpRequest& req, HttpResponse& res) {
    std::string token = req.Param("token");
    if (!SecretToken::WellFormed(token) || !storage_.RecoveryAccount(SecretToken::Hash(token), NowMicros())) {
        SendHtml(res, RecoveryPage::Notice("This link does not work any more", DeadLink().what()), 410);
        return;
    }
    SendHtml(res, RecoveryPage::Form(token, ""));
}

void Api::Recover(const HttpRequest& req, HttpResponse& res) {
    // The same route serves the browser form and JSON clients. The flag decides how the fields are
    // read and whether errors come back as a page or as JSON.
    bool form = FormPost(req);
    std::string token, password, confirm;
    if (form && req.body.size() > kMaxFormBytes) throw ApiError(413, "too_large", "The request is too large.");
    if (form) {
        token = req.Param("token");
        password = req.Param("password");
        confirm = req.Param("confirm");
    } else {
        json body = ParseBody(req);
        token = *Text(body, "token", true);
        password = *Text(body, "password", true);
        // JSON clients send no confirmation, so the comparison below is made to pass for them.
        confirm = password;
    }
    try {
        // Checked first so that a dead link is reported as such, and not after the user has been
        // sent back to correct the password.
        if (!SecretToken::WellFormed(token) || !storage_.RecoveryAccount(SecretToken::Hash(token), NowMicros()))
            throw DeadLink();
        InputRules::Password(password);
        if (confirm != password) throw BadRequest("The two passwords are not the same.");
        // Storage checks the token again with the write, as it may have expired or been used since
        // the lookup above, for instance by a second submit. A false result changes nothing and is
        // reported as a dead link.
        if (!storage_.ResetPassword(SecretToken::Hash(token), hasher_.Hash(password), NowMicros())) throw DeadLink();
    } catch (const ApiError& error) {
        // JSON callers get the error through Guarded. A form gets a page: a plain notice for a
        // dead link, where retrying is pointless, or else the form again with the same token and
        // the reason, such as two unequal passwords.
        if (!form) throw;
        if (error.Status() == 410) {
            SendHtml(res, RecoveryPage::Notice("This link does not work any more", error.what()), 410);
        } else {
            SendHtml(res, RecoveryPage::Form(token, error.what()), error.Status());
        }
        return;
    }
    if (form) {
        SendHtml(res, RecoveryPage::Notice("Your password is changed",
                                           "Log in to the game with your e-mail and the new password."));
    } else {
        SendJson(res, json::object());
    }
}

void Api::DisplayName(const HttpRequest& req, HttpResponse& res) {
    std::int64_t account = Authenticate(req);
    json body = ParseBody(req);
    std::string name = InputRules::Name(*Text(body, "displayName", true), "display name");
    storage_.SetDisplayName(account, name);
    // Returns the name as it came out of the rules and was stored, so the client can show that
    // one.
    SendJson(res, {{"displayName", name}});
}

// Returns before the answer is ready when storage writes in the background. A throw from here
// means done was not passed on, which the route in Bind relies on.
void Api::Statistics(const HttpRequest& req, HttpResponse& res, HttpServer::Done done) {
    std::string token = BearerToken(req);
    if (!SecretToken::WellFormed(token)) throw Unauthorized();
    // Everything is checked before anything is written; a refusal of the
    // body is given only to a live session, as for every other call.
    std::vector<std::int32_t> values;
    // Keeps the refusal until the session has been looked up. Storage then gets an empty list, so
    // no value of a refused body is passed on, not even those checked before the bad entry.
    std::optional<ApiError> refused;
    try {
        values = StatisticValues(req);
    } catch (const ApiError& error) {
        refused = error;
        values.clear();
    }
    // The answer leaves once the values are committed.
    storage_.SetSessionStatistics(SecretToken::Hash(token), NowMicros(), kStatistic, std::move(values),
                                  [&res, done, refused](bool live, std::exception_ptr failure) {
                                      // The callback may run after the route's own Guarded has
                                      // ended, so it needs one of its own; otherwise these throws
                                      // would escape into storage's thread.
                                      Guarded(res, [&] {
                                          // The order sets which answer wins: a storage failure,
                                          // then a dead session, then the refused body. A client
                                          // without a live session thus learns nothing about its
                                          // body.
                                          if (failure) std::rethrow_exception(failure);
                                          if (!live) throw Unauthorized();
                                          if (refused) throw *refused;
                                          SendJson(res, json::object());
                                      });
                                      // Last, since res is held by reference and must not be
                                      // touched once the request is finished.
                                      done();
                                  });
}

void Api::Leaderboard(const HttpRequest& req, HttpResponse& res) {
    // The result is dropped, as the list is the same for every player; the call only demands a
    // live session.
    Authenticate(req);
    if (req.Param("statistic") != kStatistic)
        throw ApiError(400, "unknown_statistic", "There is no statistic of that name.");
    std::int64_t start = QueryInteger(req, "start", 0, 0, kMaxLeaderboardStart);
    std::int64_t max = QueryInteger(req, "max", kMaxLeaderboardPage, 1, kMaxLeaderboardPage);
    SendJson(res, {{"entries", Entries(storage_.Leaderboard(kStatistic, start, max))}});
}

void Api::AroundMe(const HttpRequest& req, HttpResponse& res) {
    std::int64_t account = Authenticate(req);
    if (req.Param("statistic") != kStatistic)
        throw ApiError(400, "unknown_statistic", "There is no statistic of that name.");
    std::int64_t max = QueryInteger(req, "max", kDefaultAroundMe, 1, kMaxLeaderboardPage);
    auto position = storage_.Rank(account, kStatistic);
    // A player without a rank yet is no error: the answer is a null position and an empty list,
    // with status 200.
    if (!position) {
        SendJson(res, {{"position", nullptr}, {"entries", json::array()}});
        return;
    }
    // The player in the middle of the page, or as near it as the top allows.
    std::int64_t start = std::max<std::int64_t>(0, *position - (max - 1) / 2);
    // With the default max of 11, position 20 starts the page at 15, while position 2 would give
    // -3 and starts at 0.
    SendJson(res, {{"position", *position}, {"entries", Entries(storage_.Leaderboard(kStatistic, start, max))}});
}

void Api::Me(const HttpRequest& req, HttpResponse& res) {
    auto account = storage_.AccountById(Authenticate(req));
    // A session can name an account that storage no longer finds; the client is then told to log
    // in again.
    if (!account) throw Unauthorized();
    SendJson(res, {{"playerId", std::to_string(account->id)}, {"profile", Profile(*account)}});
}

void Api::PushRegister(const HttpRequest& req, HttpResponse& res) {
    std::optional<std::int64_t> account;
    // Logging in is optional here, but a header that is sent must be valid: a stale session gives
    // a 401 and not a token without an account.
    if (req.HasHeader("Authorization")) account = Authenticate(req);
    // The content isn't used; a body that is sent must still be a JSON object.
    if (!req.body.empty()) ParseBody(req);
    std::string token = SecretToken::Generate();
    storage_.CreatePushToken(SecretToken::Hash(token), account, NowMicros());
    SendJson(res, {{"pushToken", token}});
}

// Gives the poll's state, or null once a refusal has been written and done called. The caller
// passes a non-null poll to PollPush, which ends the count taken here.
std::shared_ptr<Api::PushPoll> Api::StartPushPoll(const HttpRequest& req, HttpResponse& res, HttpServer::Done done) {
    std::shared_ptr<PushPoll> poll;
    Guarded(res, [&] {
        std::string token = req.Param("pushToken");
        if (!SecretToken::WellFormed(token) || !storage_.PushTokenExists(SecretToken::Hash(token)))
            throw ApiError(401, "unknown_push_token", "This push token is not registered. Please register again.");
        // Both parameters are read before the poll is counted, so a refusal leaves longPolls_ as
        // it was.
        std::int64_t after = QueryInteger(req, "after", 0, 0, std::numeric_limits<std::int64_t>::max());
        std::int64_t wait = QueryInteger(req, "wait", 0, 0, std::numeric_limits<std::int32_t>::max());
        // Longer waits are cut to the longest one; past the number of polls the
        // server holds open, a poll is answered at once.
        wait = std::min<std::int64_t>(wait, kMaxPushWait);
        // fetch_add returns the count before this poll: with a limit of 100, the one that sees 100
        // is the 101st and doesn't wait. It is counted all the same, because PollPush subtracts
        // one for each poll it finishes.
        if (longPolls_.fetch_add(1) >= settings_.maxLongPolls) wait = 0;
        poll = std::make_shared<PushPoll>(
            PushPoll{req, res, done, SecretToken::Hash(token), after, Clock::now() + std::chrono::seconds(wait)});
    });
    if (!poll) done();
    return poll;
}

// Looks once for messages, then either answers or schedules itself again. Each poll is answered
// once, and only then is its count given back.
void Api::PollPush(const std::shared_ptr<PushPoll>& poll) {
    std::vector<PushMessage> messages;
    // Starts as true so that an exception, which Guarded has already made into an error answer,
    // ends the poll. Only the branch that goes on waiting clears it.
    bool answered = true;
    Guarded(poll->res, [&] {
        messages = storage_.PushMessages(poll->hash, poll->after, kPushBatch);
        // An empty list is sent once the deadline has passed or the server is stopping. With a
        // wait of 0 the deadline is already reached at the first look.
        if (messages.empty() && !stopping_ && Clock::now() < poll->deadline) {
            answered = false;
            return;
        }
        json list = json::array();
        for (const auto& message : messages) {
            json data = json::parse(message.data, nullptr, false);
            // Stored data that isn't a JSON object, or doesn't parse, is sent as {}, so one bad
            // message doesn't block the batch and clients can rely on an object.
            if (!data.is_object()) data = json::object();
            list.push_back({{"id", message.id}, {"from", settings_.senderId}, {"title", message.title},
                            {"body", message.body}, {"data", data}});
        }
        SendJson(poll->res, {{"messages", list}});
    });
    // The callback's copy of the pointer keeps the poll alive until the next look, and its count
    // stays taken meanwhile.
    if (!answered) {
        // Nothing yet: look again in a moment; no thread waits meanwhile.
        http_->After(kPushPollStep, [this, poll] { PollPush(poll); });
        return;
    }
    // Reached once per poll, on an answer or an error, to match the add in StartPushPoll. done
    // comes last, as the response may not be touched after it.
    longPolls_.fetch_sub(1);
    poll->done();
}

}  // namespace server
