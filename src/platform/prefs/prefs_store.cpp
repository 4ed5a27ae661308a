#include "platform/prefs/prefs_store.h"

#include <sqlite3.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace platform {

namespace {

// Row type codes; they equal the index of the value's alternative.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

std::string LocalStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The double whose shortest text is the float's shortest text, so that 0.1f
// is written as 0.1 rather than 0.10000000149011612.
double FloatForJson(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace

PrefsStore::PrefsStore(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (Open()) return;
    values_.clear();
    MoveAside();
}

PrefsStore::~PrefsStore() { Close(); }

int PrefsStore::GetInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float PrefsStore::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string PrefsStore::GetString(const std::string& key, std::string def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

void PrefsStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PrefsStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PrefsStore::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

void PrefsStore::Set(const std::string& key, Value value) {
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    MarkChanged(key);
}

bool PrefsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void PrefsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) != 0) {
        MarkChanged(key);
        ++deletions_;
    }
}

void PrefsStore::DeleteAll() {
    if (values_.empty() && !HasUnsavedChanges()) return;
    values_.clear();
    changed_.clear();
    clearAll_ = true;
    ++deletions_;
}

void PrefsStore::MarkChanged(const std::string& key) { changed_.insert(key); }

bool PrefsStore::HasUnsavedChanges() const { return clearAll_ || !changed_.empty(); }

void PrefsStore::Save() {
    if (!HasUnsavedChanges()) return;
    std::string error;
    if (db_ && !WriteChanges(error)) {
        Log::Error("preference store " + path_ + ": save failed (" + error +
                   "); the changes are kept and saving is retried");
        // Tick waits another second before it tries again.
        firstUnsavedTick_.reset();
        return;
    }
    changed_.clear();
    clearAll_ = false;
    firstUnsavedTick_.reset();
}

void PrefsStore::Tick(double nowSeconds) {
    if (!HasUnsavedChanges()) {
        firstUnsavedTick_.reset();
        return;
    }
    if (!firstUnsavedTick_) {
        firstUnsavedTick_ = nowSeconds;
        return;
    }
    if (nowSeconds - *firstUnsavedTick_ >= 1.0) Save();
}

std::string PrefsStore::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            out[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            out[key] = FloatForJson(*f);
        } else {
            out[key] = std::get<std::string>(value);
        }
    }
    // Keys and strings come from outside; text that is not UTF-8 is shown
    // with replacement characters rather than failing.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<std::string> PrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

bool PrefsStore::Prepare(const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr) == SQLITE_OK;
}

bool PrefsStore::Open() {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // A rollback journal with full syncs: a transaction that has committed is
    // on disk before Save() returns.
    bool ok = sqlite3_exec(db_,
                           "PRAGMA journal_mode=DELETE;"
                           "PRAGMA synchronous=FULL;"
                           "CREATE TABLE IF NOT EXISTS prefs("
                           "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                           " ivalue INTEGER, fvalue REAL, svalue TEXT);",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && Load();
    ok = ok && Prepare("INSERT OR REPLACE INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)",
                       &upsert_);
    ok = ok && Prepare("DELETE FROM prefs WHERE key = ?1", &delete_);
    ok = ok && Prepare("DELETE FROM prefs", &deleteAll_);
    if (!ok) Close();
    return ok;
}

bool PrefsStore::Load() {
    static_assert(std::is_same_v<std::variant_alternative_t<kTypeInt, Value>, int> &&
                  std::is_same_v<std::variant_alternative_t<kTypeFloat, Value>, float> &&
                  std::is_same_v<std::variant_alternative_t<kTypeString, Value>, std::string>);
    // A damaged page anywhere (an index too) would make later saves fail.
    sqlite3_stmt* check = nullptr;
    bool ok = Prepare("PRAGMA quick_check", &check) && sqlite3_step(check) == SQLITE_ROW &&
              sqlite3_column_type(check, 0) == SQLITE_TEXT &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok" &&
              sqlite3_step(check) == SQLITE_DONE;
    sqlite3_finalize(check);
    if (!ok) return false;

    sqlite3_stmt* select = nullptr;
    if (!Prepare("SELECT key, type, ivalue, fvalue, svalue FROM prefs", &select)) return false;
    int rc = SQLITE_OK;
    while (ok && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
            ok = false;
            break;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_int(select, 1)) {
            case kTypeInt: {
                sqlite3_int64 v = sqlite3_column_int64(select, 2);
                ok = sqlite3_column_type(select, 2) == SQLITE_INTEGER && v >= INT_MIN && v <= INT_MAX;
                if (ok) values_[key] = static_cast<int>(v);
                break;
            }
            case kTypeFloat: {
                // SQLite keeps a NaN as NULL.
                int type = sqlite3_column_type(select, 3);
                ok = type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL;
                if (ok) {
                    values_[key] = type == SQLITE_NULL ? NAN : static_cast<float>(sqlite3_column_double(select, 3));
                }
                break;
            }
            case kTypeString:
                ok = sqlite3_column_type(select, 4) == SQLITE_TEXT;
                if (ok) {
                    values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 4)),
                                               static_cast<size_t>(sqlite3_column_bytes(select, 4)));
                }
                break;
            default:
                ok = false;
        }
    }
    ok = ok && rc == SQLITE_DONE;
    sqlite3_finalize(select);
    return ok;
}

void PrefsStore::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    upsert_ = delete_ = deleteAll_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void PrefsStore::MoveAside() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(path_, ec)) {
        Log::Error("preference store " + path_ + " could not be created; preferences are not saved this session");
        return;
    }
    std::string base = path_ + ".corrupt-" + LocalStamp();
    std::string aside = base;
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    fs::rename(path_, aside, ec);
    if (ec) {
        // The unreadable file stays where it is, untouched; this session
        // keeps its preferences in memory only.
        Log::Error("preference store " + path_ + " is corrupt or unreadable and could not be moved aside to " +
                   aside + " (" + ec.message() + "); starting with an empty store that is not saved");
        return;
    }
    Log::Error("preference store " + path_ + " is corrupt or unreadable; moved it to " + aside +
               " and started with an empty store");
    if (!Open()) {
        Log::Error("preference store " + path_ + " could not be created; preferences are not saved this session");
    }
}

bool PrefsStore::WriteChanges(std::string& error) {
    auto run = [](sqlite3_stmt* stmt) {
        bool done = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return done;
    };
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    bool ok = !clearAll_ || run(deleteAll_);
    for (auto key = changed_.begin(); ok && key != changed_.end(); ++key) {
        auto it = values_.find(*key);
        if (it == values_.end()) {
            sqlite3_bind_text(delete_, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
            ok = run(delete_);
            continue;
        }
        const Value& value = it->second;
        sqlite3_bind_text(upsert_, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
        if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(upsert_, 3, *i);
        if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(upsert_, 4, *f);
        if (const std::string* s = std::get_if<std::string>(&value)) {
            sqlite3_bind_text(upsert_, 5, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
        }
        ok = run(upsert_);
    }
    ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        error = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return ok;
}

}  // namespace platform
