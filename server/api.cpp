/*
 * Serves the game's accounts, sessions, password recovery, statistics, leaderboard and push
 * messages as JSON over HTTP. Bind connects the routes: a request first passes the rate limit,
 * then Guard calls the handler, which checks its input, works on the storage and answers through
 * SendJson or, for recovery pages, SendHtml. Handlers refuse a request by throwing ApiError, which
 * Guard turns into the error answer. Requests run on several threads and share the storage, the
 * limiters, the count of open long polls and the stop flag. Session, recovery and push tokens
 * reach the storage only as hashes.
 */
#include "server/api.h"

#include <httplib.h>

#include <charconv>
#include <iostream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/api_error.h"
#include "server/input_rules.h"
#include "server/recovery_page.h"
#include "server/secret_token.h"
#include "server/storage_error.h"

namespace server {

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// The one statistic that clients can write or rank by; Statistics and Leaderboard refuse other
// names.
constexpr const char* kStatistic = "CoinsRanking";
constexpr std::size_t kMaxBodyBytes = 16 * 1024;
constexpr std::int64_t kMaxLeaderboardStart = 10000;
constexpr std::int64_t kMaxLeaderboardPage = 100;
// In seconds. PushMessages cuts a longer wait down to this instead of refusing it.
constexpr int kMaxPushWait = 30;
constexpr std::int64_t kPushBatch = 100;
constexpr std::size_t kMaxStatisticsPerRequest = 10;

// Both policies use the same times and differ only in their counts: 3 and 6 for an account, 10 and
// 30 for an address, behind which several players may sit.
const LoginThrottle::Policy kAccountPolicy{3, std::chrono::milliseconds(250), std::chrono::milliseconds(2000), 6,
                                           std::chrono::seconds(300), std::chrono::seconds(900)};
const LoginThrottle::Policy kAddressPolicy{10, std::chrono::milliseconds(250), std::chrono::milliseconds(2000), 30,
                                           std::chrono::seconds(300), std::chrono::seconds(900)};

// Wall-clock time for what is stored and compared later, such as session expiry. Limits and
// deadlines inside the process use the steady Clock instead, so a change of the system time does
// not disturb them.
std::int64_t NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Converts lifetimes to the unit of the stored times: 60 s become 60,000,000.
std::int64_t Micros(std::chrono::seconds duration) {
    return std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
}

// Handlers log from several worker threads; the lock keeps their lines from mixing.
std::mutex logMutex;

// One line of the log, whatever the text holds (database messages come
// with line breaks and tabs).
void LogLine(std::string line) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative, count as below
    // 0x20 and turn the UTF-8 letters of a message into spaces.
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    while (!line.empty() && line.back() == ' ') line.pop_back();
    std::lock_guard lock(logMutex);
    std::cerr << line << std::endl;
}

void SendJson(httplib::Response& res, const json& body, int status = 200) {
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    // With the replace handler, text that is not valid UTF-8 gets replacement characters; the
    // default handler would throw here, while the answer is being written.
    res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json; charset=utf-8");
}

// Retry-After goes out only when the error carries a wait above zero, as the limit and login
// refusals do.
void SendError(httplib::Response& res, const ApiError& error) {
    if (error.RetryAfter() > 0) res.set_header("Retry-After", std::to_string(error.RetryAfter()));
    SendJson(res, {{"error", {{"code", error.Code()}, {"message", error.what()}}}}, error.Status());
}

// Recovery pages are opened by a link with the token in its query: no-referrer keeps that address
// out of the requests the page leads to, and no-store asks browsers and proxies to keep no copy.
void SendHtml(httplib::Response& res, const std::string& page, int status = 200) {
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_header("Content-Security-Policy", RecoveryPage::SecurityPolicy());
    res.set_header("X-Frame-Options", "DENY");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_content(page, "text/html; charset=utf-8");
}

ApiError BadRequest(const std::string& message) { return ApiError(400, "bad_request", message); }

json ParseBody(const httplib::Request& req) {
    // A NUL byte is never part of JSON text; the parser would stop at it.
    if (req.body.find('\0') != std::string::npos)
        throw ApiError(400, "malformed_json", "The request is not valid JSON.");
    // With exceptions turned off, the parser returns a discarded value for bad text, an empty body
    // included, so such a request gets a 400 instead of ending as a 500.
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded()) throw ApiError(400, "malformed_json", "The request is not valid JSON.");
    if (!body.is_object()) throw ApiError(400, "malformed_json", "The request must be a JSON object.");
    return body;
}

// The text field name of body; empty (and not required) or a string.
std::optional<std::string> Text(const json& body, const char* name, bool required) {
    // An explicit null counts as absent. An empty string counts as present and is left to the
    // caller's rules.
    auto found = body.find(name);
    if (found == body.end() || found->is_null()) {
        if (required) throw BadRequest(std::string("The field \"") + name + "\" is missing.");
        return std::nullopt;
    }
    if (!found->is_string()) throw BadRequest(std::string("The field \"") + name + "\" must be a text.");
    return found->get<std::string>();
}

// An integer query parameter within [low, high], or fallback when absent.
std::int64_t QueryInteger(const httplib::Request& req, const char* name, std::int64_t fallback, std::int64_t low,
                          std::int64_t high) {
    if (!req.has_param(name)) return fallback;
    std::string text = req.get_param_value(name);
    std::int64_t value = 0;
    // from_chars skips no spaces and reports overflow through ec. The end check refuses trailing
    // text: "10x" stops at the x and is turned down, not read as 10.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw BadRequest(std::string("The parameter \"") + name + "\" must be a whole number from " +
                         std::to_string(low) + " to " + std::to_string(high) + ".");
    return value;
}

// Absent values are sent as null, so both keys are present; Leaderboard rows leave such keys out.
json Profile(const Account& account) {
    json profile = {{"displayName", account.displayName ? json(*account.displayName) : json(nullptr)},
                    {"country", account.country ? json(*account.country) : json(nullptr)}};
    return profile;
}

// The id is sent as text, because clients that read JSON numbers as doubles would lose digits
// above 2^53.
json SessionAnswer(const std::string& token, const Account& account) {
    return {{"sessionToken", token}, {"playerId", std::to_string(account.id)}, {"profile", Profile(account)}};
}

// One answer for a missing, malformed, unknown or ended session, so the client cannot tell these
// cases apart.
ApiError Unauthorized() { return ApiError(401, "unauthorized", "Your session has ended. Please log in again."); }

ApiError DeadLink() {
    return ApiError(410, "link_expired", "This recovery link has expired or was already used. Please ask for a new one.");
}

// The token of an "Authorization: Bearer <token>" header, or nothing.
std::string BearerToken(const httplib::Request& req) {
    std::string header = req.get_header_value("Authorization");
    constexpr std::string_view kBearer = "Bearer ";
    // rfind with position 0 tests only the start of the text, so this is a prefix check. Another
    // scheme gives an empty token.
    return header.rfind(kBearer, 0) == 0 ? header.substr(kBearer.size()) : "";
}

// Compares only the beginning, so a header that goes on with "; charset=utf-8" counts as a form
// too.
bool FormPost(const httplib::Request& req) {
    return req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
}

// Wraps a handler: refusals and failures become the JSON error answer.
template <typename Fn>
httplib::Server::Handler Guard(Fn fn) {
    // The general catch has to stay last, or it would take exceptions that the handlers above it
    // are meant for. Details of storage and other failures go to the log; the client gets only a
    // general message.
    return [fn](const httplib::Request& req, httplib::Response& res) {
        try {
            fn(req, res);
        } catch (const ApiError& error) {
            SendError(res, error);
        } catch (const StorageError& error) {
            LogLine(std::string("storage failure: ") + error.what());
            SendError(res, ApiError(503, "unavailable", "The service is unavailable. Please try again later."));
        } catch (const std::exception& error) {
            LogLine(std::string("failure: ") + error.what());
            SendError(res, ApiError(500, "internal", "Something went wrong on the server. Please try again later."));
        }
    };
}

}  // namespace

// Keeps references to the storage and the mailer, so both must outlive the Api. The request
// limiter reads settings_, not the parameter, which has been moved from by then; settings_ must
// therefore be declared before requests_ in the class.
Api::Api(Storage& storage, const Mailer& mailer, Settings settings)
    : storage_(storage),
      mailer_(mailer),
      settings_(std::move(settings)),
      requests_(settings_.requestsPerSecond, settings_.burst),
      recoveryMails_(1.0 / 60.0, 3),
      accountLogins_(kAccountPolicy),
      addressLogins_(kAddressPolicy) {}

// Call before the server starts to listen. The handlers hold `this`, so the Api must live until
// the server has stopped.
void Api::Bind(httplib::Server& http) {
    // A long poll blocks its worker for the whole wait, so the polls get workers on top of the
    // normal ones: 8 threads and 100 polls make 108. The max stops a negative setting from
    // becoming a huge unsigned number.
    std::size_t workers = settings_.threads + static_cast<std::size_t>(std::max(0, settings_.maxLongPolls));
    http.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    http.set_payload_max_length(kMaxBodyBytes);
    http.set_read_timeout(10);
    http.set_write_timeout(10);
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(1000);
    // Turns a member function into a guarded handler, so each route registered below gets the same
    // error answers.
    auto route = [this](void (Api::*handler)(const httplib::Request&, httplib::Response&)) {
        return Guard([this, handler](const httplib::Request& req, httplib::Response& res) { (this->*handler)(req, res); });
    };
    // Runs before routing, so unknown paths count against the limit too. A wait of 0 lets the
    // request go on; otherwise it ends here with the wait in Retry-After.
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        int wait = requests_.Take(ClientAddress(req), Clock::now());
        if (wait == 0) return httplib::Server::HandlerResponse::Unhandled;
        SendError(res, ApiError(429, "too_many_requests", "Too many requests. Please wait a moment and try again.", wait));
        return httplib::Server::HandlerResponse::Handled;
    });
    http.Get("/v1/health", route(&Api::Health));
    http.Post("/v1/register", route(&Api::Register));
    http.Post("/v1/login", route(&Api::Login));
    http.Post("/v1/logout", route(&Api::Logout));
    http.Post("/v1/recovery", route(&Api::Recovery));
    http.Get("/v1/recover", route(&Api::RecoverForm));
    http.Post("/v1/recover", route(&Api::Recover));
    http.Post("/v1/profile/display-name", route(&Api::DisplayName));
    http.Post("/v1/statistics", route(&Api::Statistics));
    http.Get("/v1/leaderboard", route(&Api::Leaderboard));
    http.Get("/v1/me", route(&Api::Me));
    http.Post("/v1/push/register", route(&Api::PushRegister));
    http.Get("/v1/push/messages", route(&Api::PushMessages));
    // Answers that no handler filled (unknown path, a body over the limit)
    // still come as the JSON error.
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Refusals written by SendError also pass here because of their status; their body is
        // already set and must not be replaced.
        if (!res.body.empty()) return;
        if (res.status == 404) {
            SendError(res, ApiError(404, "not_found", "There is no such operation."));
        } else if (res.status == 413) {
            SendError(res, ApiError(413, "too_large", "The request is too large."));
        } else {
            SendError(res, ApiError(res.status, "bad_request", "The request could not be understood."));
        }
    });
    // Catches what gets past Guard, such as a thrown object that is not a std::exception.
    http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        SendError(res, ApiError(500, "internal", "Something went wrong on the server. Please try again later."));
    });
    // One line per request: no query string (it may hold a token) and no body.
    http.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        LogLine(req.method + " " + req.path.substr(0, 200) + " " + std::to_string(res.status));
    });
}

// The address that the request limit and the login throttle count by. The forwarded header is read
// only when the peer is the configured proxy, since any other client could write what it likes
// there.
std::string Api::ClientAddress(const httplib::Request& req) const {
    if (!settings_.trustedProxy.empty() && req.remote_addr == settings_.trustedProxy &&
        req.has_header("X-Forwarded-For")) {
        std::string forwarded = req.get_header_value("X-Forwarded-For");
        // A proxy appends the address it saw, so only the last entry comes from it, and earlier
        // ones may come from the client: "a, b" gives "b". If the last entry is blank, the peer's
        // own address is used.
        auto comma = forwarded.rfind(',');
        std::string last = comma == std::string::npos ? forwarded : forwarded.substr(comma + 1);
        auto first = last.find_first_not_of(' ');
        if (first != std::string::npos) return last.substr(first, last.find_last_not_of(' ') - first + 1);
    }
    return req.remote_addr;
}

// Returns the account id or throws the 401. Text that cannot be a token is refused before the
// storage is asked, and the current time goes along so that ended sessions can be told from live
// ones.
std::int64_t Api::Authenticate(const httplib::Request& req) {
    std::string token = BearerToken(req);
    if (!SecretToken::WellFormed(token)) throw Unauthorized();
    auto account = storage_.SessionAccount(SecretToken::Hash(token), NowMicros());
    if (!account) throw Unauthorized();
    return *account;
}

// The caller gets the only copy of the token; the storage receives its hash and the expiry time,
// so a lost token cannot be looked up again.
std::string Api::StartSession(std::int64_t accountId) {
    std::string token = SecretToken::Generate();
    std::int64_t now = NowMicros();
    storage_.CreateSession(SecretToken::Hash(token), accountId, now, now + Micros(settings_.sessionLifetime));
    return token;
}

void Api::Health(const httplib::Request&, httplib::Response& res) {
    SendJson(res, {{"status", "ok"}, {"storage", storage_.Kind()}});
}

void Api::Register(const httplib::Request& req, httplib::Response& res) {
    json body = ParseBody(req);
    auto requireBoth = body.find("requireBoth");
    if (requireBoth != body.end() && !requireBoth->is_boolean())
        throw BadRequest("The field \"requireBoth\" must be true or false.");
    // The e-mail is needed in any case, so this flag only makes the user name required as well.
    bool both = requireBoth != body.end() && requireBoth->get<bool>();
    NewAccount account;
    account.email = InputRules::Email(*Text(body, "email", true));
    std::string password = InputRules::Password(*Text(body, "password", true));
    auto username = Text(body, "username", both);
    // Without a user name the display name becomes required, so at least one of the two exists
    // below. Each stands in for the other: a request with only the user name "spin7" gets "spin7"
    // for both.
    auto displayName = Text(body, "displayName", !username);
    account.displayName = InputRules::Name(displayName ? *displayName : *username, "display name");
    account.username = username ? InputRules::Name(*username, "user name") : account.displayName;
    if (auto country = Text(body, "country", false)) account.country = InputRules::Country(*country);
    // Hashing comes after all the checks, so a request that breaks a rule does not cost a hash.
    account.passwordHash = hasher_.Hash(password);
    account.createdAt = NowMicros();
    // The storage itself reports a taken e-mail through an empty result. There is no separate
    // look-up before it, so two registrations at once cannot both pass one.
    auto id = storage_.CreateAccount(account);
    if (!id) throw ApiError(409, "email_taken", "An account with this e-mail already exists. Please log in.");
    // The password hash is left empty in this copy, as the answer uses only the id and the
    // profile.
    Account created{*id, account.email, account.username, account.displayName, account.country, ""};
    SendJson(res, SessionAnswer(StartSession(*id), created));
}

void Api::Login(const httplib::Request& req, httplib::Response& res) {
    json body = ParseBody(req);
    std::string email = InputRules::Email(*Text(body, "email", true));
    std::string password = *Text(body, "password", true);
    // Only the length is checked here, before any hashing; the other password rules belong to
    // setting a password.
    if (password.size() > InputRules::kMaxPasswordBytes) throw ApiError(400, "password_too_long", "The password is too long.");
    std::string accountKey = "account:" + email;
    std::string addressKey = "address:" + ClientAddress(req);
    auto now = Clock::now();
    // Either key can lock the login, and the longer lock counts: 0 s for the account and 40 s for
    // the address give 40. This comes before the password check, so a locked login costs no hash.
    int locked = std::max(accountLogins_.LockedFor(accountKey, now), addressLogins_.LockedFor(addressKey, now));
    if (locked > 0)
        throw ApiError(429, "too_many_logins",
                       "Too many failed logins. Please wait " + std::to_string(locked) + " seconds and try again.",
                       locked);
    auto account = storage_.AccountByEmail(email);
    bool good = false;
    if (account) {
        good = hasher_.Verify(account->passwordHash, password);
    } else {
        // An unknown e-mail also goes through the hasher, and gets the same answer as a wrong
        // password below.
        hasher_.VerifyNothing(password);
    }
    if (!good) {
        // The time is read again because the password check itself takes a while.
        now = Clock::now();
        // Both calls are made, so one failure counts for the account and for the address; the
        // longer delay then holds this worker thread before the answer.
        auto delay = std::max(accountLogins_.Failed(accountKey, now), addressLogins_.Failed(addressKey, now));
        std::this_thread::sleep_for(delay);
        throw ApiError(401, "invalid_credentials", "Wrong e-mail or password.");
    }
    // Clears only the account's count. Failures from the address stay, so logging in to one
    // account does not wipe out failed tries on others.
    accountLogins_.Succeeded(accountKey, Clock::now());
    SendJson(res, SessionAnswer(StartSession(account->id), *account));
}

// The session must still be live, otherwise the answer is 401. Only the session of this token is
// deleted.
void Api::Logout(const httplib::Request& req, httplib::Response& res) {
    Authenticate(req);
    storage_.DeleteSession(SecretToken::Hash(BearerToken(req)));
    SendJson(res, json::object());
}

void Api::Recovery(const httplib::Request& req, httplib::Response& res) {
    json body = ParseBody(req);
    std::string email = InputRules::Email(*Text(body, "email", true));
    // The title id is required and checked with a limit of 64, but its value is not used further.
    InputRules::MessageText(*Text(body, "titleId", true), "title id", 64);
    // At most three mails for an e-mail at once and one a minute after,
    // counted whether the account exists or not, so that the answer tells
    // nothing about which e-mails have accounts.
    int wait = recoveryMails_.Take(email, Clock::now());
    if (wait > 0)
        throw ApiError(429, "too_many_mails", "A recovery e-mail was sent a moment ago. Please check your inbox.", wait);
    if (auto account = storage_.AccountByEmail(email)) SendRecoveryMail(*account);
    SendJson(res, json::object());
}

void Api::SendRecoveryMail(const Account& account) {
    std::string token = SecretToken::Generate();
    std::int64_t now = NowMicros();
    // Stored before the mail goes out, so the link already works when the mail arrives.
    storage_.CreateRecovery(SecretToken::Hash(token), account.id, now + Micros(settings_.recoveryLifetime));
    std::string link = settings_.publicUrl + "/v1/recover?token=" + token;
    std::string name = account.displayName.value_or(account.username);
    MailMessage message(settings_.mailFrom, account.email, "Your password for Slots",
                        "Hello " + name + ",\n\n"
                        "someone (we hope you) asked to set a new password for your Slots account.\n"
                        "Open this link to choose one:\n\n" + link + "\n\n"
                        "The link works once and for " + std::to_string(settings_.recoveryLifetime.count() / 60) +
                        " minutes. If you did not ask for it, ignore this mail: your password stays as it is.\n");
    try {
        mailer_.Send(message);
    } catch (const std::exception& error) {
        // The cause goes to the log and the client gets a 503. The recovery entry stored above is
        // not taken back; it runs out with its lifetime.
        LogLine(std::string("mail failure: ") + error.what());
        throw ApiError(503, "mail_unavailable", "The e-mail could not be sent. Please try again later.");
    }
}

void Api::RecoverForm(const httplib::Request& req, httplib::Response& res) {
    std::string token = req.get_param_value("token");
    // Only checks the token and does not call ResetPassword, so opening or reloading the page does
    // not use up the link.
    if (!SecretToken::WellFormed(token) || !storage_.RecoveryAccount(SecretToken::Hash(token), NowMicros())) {
        SendHtml(res, RecoveryPage::Notice("This link does not work any more", DeadLink().what()), 410);
        return;
    }
    SendHtml(res, RecoveryPage::Form(token, ""));
}

// Serves the HTML form and JSON clients with the same checks; only the shape of the answers
// differs.
void Api::Recover(const httplib::Request& req, httplib::Response& res) {
    bool form = FormPost(req);
    std::string token, password, confirm;
    if (form) {
        token = req.get_param_value("token");
        password = req.get_param_value("password");
        confirm = req.get_param_value("confirm");
    } else {
        json body = ParseBody(req);
        token = *Text(body, "token", true);
        password = *Text(body, "password", true);
        // JSON clients send the password once, so the comparison below passes for them.
        confirm = password;
    }
    try {
        // Tested before the password rules, so a dead link is reported as such and the user is not
        // asked to correct a password in vain.
        if (!SecretToken::WellFormed(token) || !storage_.RecoveryAccount(SecretToken::Hash(token), NowMicros()))
            throw DeadLink();
        InputRules::Password(password);
        if (confirm != password) throw BadRequest("The two passwords are not the same.");
        // The link can be used or run out between the check above and this call, for instance
        // while the password is hashed, so the result is tested again.
        if (!storage_.ResetPassword(SecretToken::Hash(token), hasher_.Hash(password), NowMicros())) throw DeadLink();
    } catch (const ApiError& error) {
        // JSON callers get their error from Guard. For the form, a dead link ends in a notice,
        // while other refusals show the form again with the same token and the reason.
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

void Api::DisplayName(const httplib::Request& req, httplib::Response& res) {
    std::int64_t account = Authenticate(req);
    json body = ParseBody(req);
    // The answer carries the name as InputRules returned it, the same value that was stored.
    std::string name = InputRules::Name(*Text(body, "displayName", true), "display name");
    storage_.SetDisplayName(account, name);
    SendJson(res, {{"displayName", name}});
}

void Api::Statistics(const httplib::Request& req, httplib::Response& res) {
    std::int64_t account = Authenticate(req);
    json body = ParseBody(req);
    auto list = body.find("statistics");
    if (list == body.end() || !list->is_array() || list->empty() || list->size() > kMaxStatisticsPerRequest)
        throw BadRequest("The field \"statistics\" must be a list of 1 to " +
                         std::to_string(kMaxStatisticsPerRequest) + " entries.");
    // Everything is checked before anything is written.
    std::vector<std::int32_t> values;
    for (const auto& entry : *list) {
        if (!entry.is_object()) throw BadRequest("Each statistic must be an object with a name and a value.");
        auto name = Text(entry, "name", true);
        if (*name != kStatistic) throw ApiError(400, "unknown_statistic", "There is no statistic of that name.");
        auto value = entry.find("value");
        if (value == entry.end() || !value->is_number_integer())
            throw BadRequest("The statistic's value must be a whole number.");
        // The parser keeps non-negative numbers as unsigned, so these are compared as unsigned:
        // 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range
        // check.
        bool fits = value->is_number_unsigned()
                        ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                        : value->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                              value->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!fits) throw BadRequest("The statistic's value is out of range (a 32-bit whole number).");
        values.push_back(static_cast<std::int32_t>(value->get<std::int64_t>()));
    }
    // All entries of one request get the same time and are written in their order.
    std::int64_t now = NowMicros();
    for (std::int32_t value : values) storage_.SetStatistic(account, kStatistic, value, now);
    SendJson(res, json::object());
}

void Api::Leaderboard(const httplib::Request& req, httplib::Response& res) {
    // Any live session may read the board; the account id is not needed.
    Authenticate(req);
    if (req.get_param_value("statistic") != kStatistic)
        throw ApiError(400, "unknown_statistic", "There is no statistic of that name.");
    std::int64_t start = QueryInteger(req, "start", 0, 0, kMaxLeaderboardStart);
    // Without the parameter a full page of 100 is returned; 0 or 101 is refused, not adjusted.
    std::int64_t max = QueryInteger(req, "max", kMaxLeaderboardPage, 1, kMaxLeaderboardPage);
    json entries = json::array();
    for (const auto& entry : storage_.Leaderboard(kStatistic, start, max)) {
        json row = {{"position", entry.position}, {"playerId", std::to_string(entry.playerId)}, {"value", entry.value}};
        if (entry.displayName) row["displayName"] = *entry.displayName;
        if (entry.country) row["country"] = *entry.country;
        entries.push_back(std::move(row));
    }
    SendJson(res, {{"entries", entries}});
}

void Api::Me(const httplib::Request& req, httplib::Response& res) {
    auto account = storage_.AccountById(Authenticate(req));
    // A session whose account is not found gets the same answer as an ended one.
    if (!account) throw Unauthorized();
    SendJson(res, {{"playerId", std::to_string(account->id)}, {"profile", Profile(*account)}});
}

void Api::PushRegister(const httplib::Request& req, httplib::Response& res) {
    std::optional<std::int64_t> account;
    // A device can register without a login. If the header is sent, though, it must hold a live
    // session: a bad one is refused and not treated as absent.
    if (req.has_header("Authorization")) account = Authenticate(req);
    // The body is optional and its content unused, but if there is one it must be a JSON object.
    if (!req.body.empty()) ParseBody(req);
    std::string token = SecretToken::Generate();
    storage_.CreatePushToken(SecretToken::Hash(token), account, NowMicros());
    SendJson(res, {{"pushToken", token}});
}

void Api::PushMessages(const httplib::Request& req, httplib::Response& res) {
    std::string token = req.get_param_value("pushToken");
    if (!SecretToken::WellFormed(token) || !storage_.PushTokenExists(SecretToken::Hash(token)))
        throw ApiError(401, "unknown_push_token", "This push token is not registered. Please register again.");
    std::int64_t after = QueryInteger(req, "after", 0, 0, std::numeric_limits<std::int64_t>::max());
    std::int64_t wait = QueryInteger(req, "wait", 0, 0, std::numeric_limits<std::int32_t>::max());
    // Longer waits are cut to the longest one; past the number of polls the
    // server holds open, a poll is answered at once.
    wait = std::min<std::int64_t>(wait, kMaxPushWait);
    // fetch_add returns the count before this poll: with a limit of 2, the third poll sees 2 and
    // is not held. It is counted even then, so each way out below has to subtract one.
    bool held = longPolls_.fetch_add(1) < settings_.maxLongPolls;
    if (!held) wait = 0;
    auto deadline = Clock::now() + std::chrono::seconds(wait);
    std::string hash = SecretToken::Hash(token);
    std::vector<PushMessage> messages;
    try {
        for (;;) {
            // The storage is read before the time is checked, so a poll with no wait still gets
            // what is there. Stopping ends a waiting poll at its next round, after a pause of
            // about 200 ms.
            messages = storage_.PushMessages(hash, after, kPushBatch);
            if (!messages.empty() || stopping_ || Clock::now() >= deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    } catch (...) {
        // Without this, each storage failure would leave the count one too high, until no poll was
        // held any more.
        longPolls_.fetch_sub(1);
        throw;
    }
    longPolls_.fetch_sub(1);
    json list = json::array();
    for (const auto& message : messages) {
        // Stored data that does not parse, or is not an object, is sent as an empty object, so one
        // bad message does not fail the whole batch.
        json data = json::parse(message.data, nullptr, false);
        if (!data.is_object()) data = json::object();
        list.push_back({{"id", message.id}, {"from", settings_.senderId}, {"title", message.title},
                        {"body", message.body}, {"data", data}});
    }
    SendJson(res, {{"messages", list}});
}

}  // namespace server
