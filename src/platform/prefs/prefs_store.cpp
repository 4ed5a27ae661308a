#include "platform/prefs/prefs_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <ctime>
#include <string_view>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace platform {

namespace {

// Row type codes; they equal the index of the value's alternative.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// Local time as 8 digits, a dash and 6 digits: 15 characters and the terminator, well within the
// buffer. The stamp has one-second resolution, so SetAside adds a counter when two names collide.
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
    // The fallback is the plain widening, which is the same value with a longer decimal text.
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace

PrefsStore::PrefsStore(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    // A failure here is not examined: without the folder the open below fails too, and that path
    // does the reporting.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::string problem;
    switch (Open(problem)) {
        case Opened::Sound:
            return;
        case Opened::Damaged:
            Rewrite("is damaged (" + problem + ")");
            return;
        case Opened::Unreadable:
            break;
    }
    // Loading may have stopped halfway, so rows read before the bad one are dropped; the session
    // starts empty rather than with part of a store.
    values_.clear();
    std::error_code exists;
    // Opening creates a missing file, so if there is still none, the location itself cannot be
    // used and there is nothing to move aside.
    if (!std::filesystem::exists(path_, exists)) {
        Log::Error("preference store " + path_ + " could not be created; preferences are not saved this session");
        return;
    }
    std::string error;
    std::string aside = SetAside(error);
    if (aside.empty()) {
        // The unreadable file stays where it is, untouched; this session
        // keeps its preferences in memory only.
        Log::Error("preference store " + path_ + " is corrupt or unreadable and could not be moved aside (" + error +
                   "); starting with an empty store that is not saved");
        return;
    }
    Log::Error("preference store " + path_ + " is corrupt or unreadable; moved it to " + aside +
               " and started with an empty store");
    OpenFresh();
}

PrefsStore::~PrefsStore() { Close(); }

template <class T>
const T* PrefsStore::Find(const std::string& key, const char* typeName) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    const T* v = std::get_if<T>(&it->second.value);
    if (!v && mistypedReported_.insert(key).second) {
        static constexpr const char* kHolds[] = {"a whole number", "a fraction", "a text"};
        Log::Warning("preference store " + (path_.empty() ? std::string("(in memory)") : path_) + ": '" + key +
                     "' holds " + kHolds[it->second.value.index()] + ", not " + typeName + "; it reads as the default");
    }
    return v;
}

int PrefsStore::GetInt(const std::string& key, int def) const {
    const int* v = Find<int>(key, "a whole number");
    return v ? *v : def;
}

float PrefsStore::GetFloat(const std::string& key, float def) const {
    const float* v = Find<float>(key, "a fraction");
    return v ? *v : def;
}

std::string PrefsStore::GetString(const std::string& key, std::string def) const {
    const std::string* v = Find<std::string>(key, "a text");
    return v ? *v : def;
}

void PrefsStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PrefsStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PrefsStore::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

void PrefsStore::Set(const std::string& key, Value value) {
    auto [it, inserted] = values_.try_emplace(key);
    if (!inserted && it->second.value == value) return;
    Assign(it->first, it->second, std::move(value));
}

void PrefsStore::Assign(const std::string& key, Entry& entry, Value value) {
    entry.value = std::move(value);
    if (!entry.unsaved) {
        entry.unsaved = true;
        ++unsavedEntries_;
    }
    Changed(key);
}

PrefsStore::Slot PrefsStore::SlotOf(const std::string& key) {
    Slot slot;
    auto it = values_.find(key);
    if (it == values_.end()) return slot;
    slot.store_ = this;
    slot.deletions_ = deletions_;
    slot.key_ = &it->first;
    slot.entry_ = &it->second;
    return slot;
}

void PrefsStore::SetInt(const Slot& slot, int value) {
    if (!slot.HeldIn(*this)) throw std::logic_error("preference slot used after its key could have gone");
    Entry& entry = *slot.entry_;
    if (const int* held = std::get_if<int>(&entry.value); held && *held == value) return;
    Assign(*slot.key_, entry, value);
}

bool PrefsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void PrefsStore::DeleteKey(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    if (it->second.unsaved) --unsavedEntries_;
    values_.erase(it);
    deleted_.insert(key);
    ++deletions_;
    Changed(key);
    deleteWakes_.WakeAll();
}

void PrefsStore::DeleteAll() {
    if (values_.empty() && !HasUnsavedChanges()) return;
    values_.clear();
    unsavedEntries_ = 0;
    deleted_.clear();
    clearAll_ = true;
    ++deletions_;
    ++changes_;
    for (auto& entry : keyWakes_) entry.second.WakeAll();
    deleteWakes_.WakeAll();
}

void PrefsStore::WakeOnChange(const std::string& key, Component* owner, std::function<void()> wake) {
    for (auto& entry : keyWakes_)
        if (entry.first == key) return entry.second.Add(owner, std::move(wake));
    keyWakes_.emplace_back(key, WakeList());
    keyWakes_.back().second.Add(owner, std::move(wake));
}

void PrefsStore::Changed(const std::string& key) {
    ++changes_;
    for (auto& entry : keyWakes_)
        if (entry.first == key) entry.second.WakeAll();
}

void PrefsStore::MarkSaved() {
    if (unsavedEntries_ > 0)
        for (auto& entry : values_) entry.second.unsaved = false;
    unsavedEntries_ = 0;
    deleted_.clear();
    clearAll_ = false;
}

void PrefsStore::Save() {
    if (!HasUnsavedChanges()) return;
    std::string error;
    int code = SQLITE_OK;
    if (db_ && !WriteChanges(error, code)) {
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
            Rewrite("was found corrupt while saving (" + error + ")");
            return;
        }
        Log::Error("preference store " + path_ + ": save failed (" + error +
                   "); the changes are kept and saving is retried");
        // Tick waits another second before it tries again.
        firstUnsavedTick_.reset();
        return;
    }
    MarkSaved();
    firstUnsavedTick_.reset();
}

void PrefsStore::TickNow(double nowSeconds) {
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
    for (const auto& [key, entry] : values_) {
        const Value& value = entry.value;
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

PrefsStore::Opened PrefsStore::Open(std::string& problem) {
    // A store and its connection belong to one world, on one thread: the
    // connection needs no lock of its own around every call.
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        Close();
        return Opened::Unreadable;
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
    ok = ok && SchemaIsOurs();
    problem = ok ? Problem() : std::string();
    ok = ok && Load(problem.empty(), problem);
    ok = ok && Prepare("INSERT OR REPLACE INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)",
                       &upsert_);
    ok = ok && Prepare("DELETE FROM prefs WHERE key = ?1", &delete_);
    ok = ok && Prepare("DELETE FROM prefs", &deleteAll_);
    if (!ok) {
        Close();
        return Opened::Unreadable;
    }
    return problem.empty() ? Opened::Sound : Opened::Damaged;
}

// CREATE TABLE IF NOT EXISTS accepts any existing table of that name, so names, declared types and
// order of the columns are compared here.
bool PrefsStore::SchemaIsOurs() {
    // A file from elsewhere may hold a table of another shape, on which every
    // save would fail: it is not a store.
    static const char* const kColumns[][2] = {
        {"key", "TEXT"}, {"type", "INTEGER"}, {"ivalue", "INTEGER"}, {"fvalue", "REAL"}, {"svalue", "TEXT"}};
    sqlite3_stmt* stmt = nullptr;
    bool ok = Prepare("SELECT name, type FROM pragma_table_info('prefs')", &stmt);
    size_t n = 0;
    while (ok && sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        // The bound is tested before the array is indexed, so a sixth column ends the loop as a
        // mismatch. Too few columns are caught by the count at the end.
        ok = n < std::size(kColumns) && name && type && std::string(name) == kColumns[n][0] &&
             std::string(type) == kColumns[n][1];
        ++n;
    }
    sqlite3_finalize(stmt);
    return ok && n == std::size(kColumns);
}

std::string PrefsStore::Problem() {
    // The quick check covers every page. What the full check adds, that the
    // key index holds exactly the table's keys, Load checks by reading the
    // index once in its order, which costs less than the full check's lookup
    // of every key. A damaged key index passes the quick check, and every
    // save through it would then fail or break the table.
    return CheckProblem("PRAGMA quick_check(1)");
}

std::string PrefsStore::FullCheckProblem() { return CheckProblem("PRAGMA integrity_check(1)"); }

std::string PrefsStore::CheckProblem(const char* pragma) {
    sqlite3_stmt* check = nullptr;
    std::string problem = "its check could not run";
    if (Prepare(pragma, &check) && sqlite3_step(check) == SQLITE_ROW && sqlite3_column_type(check, 0) == SQLITE_TEXT) {
        problem = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (problem == "ok") problem.clear();
    }
    sqlite3_finalize(check);
    return problem;
}

bool PrefsStore::Load(bool checkIndex, std::string& problem) {
    static_assert(std::is_same_v<std::variant_alternative_t<kTypeInt, Value>, int> &&
                  std::is_same_v<std::variant_alternative_t<kTypeFloat, Value>, float> &&
                  std::is_same_v<std::variant_alternative_t<kTypeString, Value>, std::string>);
    // The rows are read through the table itself, not through the key index,
    // so that a damaged index loses nothing; in row order, so that where a
    // damaged index let a key be stored twice, the later value wins.
    sqlite3_stmt* select = nullptr;
    if (!Prepare("SELECT rowid, key, type, ivalue, fvalue, svalue FROM prefs NOT INDEXED ORDER BY rowid", &select))
        return false;
    std::vector<Row> rows;
    bool ok = true;
    int rc = SQLITE_OK;
    while (ok && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (sqlite3_column_type(select, 1) != SQLITE_TEXT) {
            ok = false;
            break;
        }
        Row row{sqlite3_column_int64(select, 0),
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                            static_cast<size_t>(sqlite3_column_bytes(select, 1))),
                0};
        switch (sqlite3_column_int(select, 2)) {
            case kTypeInt: {
                sqlite3_int64 v = sqlite3_column_int64(select, 3);
                ok = sqlite3_column_type(select, 3) == SQLITE_INTEGER && v >= INT_MIN && v <= INT_MAX;
                row.value = static_cast<int>(v);
                break;
            }
            case kTypeFloat: {
                // SQLite keeps a NaN as NULL.
                int type = sqlite3_column_type(select, 4);
                ok = type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL;
                row.value = type == SQLITE_NULL ? NAN : static_cast<float>(sqlite3_column_double(select, 4));
                break;
            }
            case kTypeString:
                ok = sqlite3_column_type(select, 5) == SQLITE_TEXT;
                if (ok) {
                    row.value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 5)),
                                            static_cast<size_t>(sqlite3_column_bytes(select, 5)));
                }
                break;
            default:
                ok = false;
        }
        if (ok) rows.push_back(std::move(row));
    }
    ok = ok && rc == SQLITE_DONE;
    sqlite3_finalize(select);
    if (!ok) return false;
    std::vector<Row*> order;
    if (checkIndex) problem = IndexProblem(rows, order);
    if (checkIndex && problem.empty()) {
        // A sound index gives the keys in order: each goes in at the map's end.
        for (Row* row : order)
            values_.insert_or_assign(values_.end(), std::move(row->key), Entry{std::move(row->value)});
    } else {
        for (Row& row : rows) values_.insert_or_assign(std::move(row.key), Entry{std::move(row.value)});
    }
    return true;
}

std::string PrefsStore::IndexProblem(std::vector<Row>& rows, std::vector<Row*>& order) {
    // The key index of the table's primary key, read in its own order.
    sqlite3_stmt* scan = nullptr;
    if (!Prepare("SELECT key, rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key", &scan)) {
        // A table without the store's index: the full check judges it.
        sqlite3_finalize(scan);
        std::string problem = FullCheckProblem();
        for (Row& row : rows) order.push_back(&row);
        std::stable_sort(order.begin(), order.end(), [](const Row* a, const Row* b) { return a->key < b->key; });
        return problem;
    }
    // Each entry must name a row of its key that no other entry names, the
    // keys must rise strictly, and every row must be named.
    std::vector<bool> named(rows.size(), false);
    std::vector<int64_t> rowids;
    rowids.reserve(rows.size());
    for (const Row& row : rows) rowids.push_back(row.rowid);
    std::string problem;
    int rc;
    while (problem.empty() && (rc = sqlite3_step(scan)) == SQLITE_ROW) {
        // The type first: reading the text would turn a blob into text.
        const bool text = sqlite3_column_type(scan, 0) == SQLITE_TEXT;
        const int64_t rowid = sqlite3_column_int64(scan, 1);
        const size_t at = static_cast<size_t>(std::lower_bound(rowids.begin(), rowids.end(), rowid) - rowids.begin());
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(scan, 0));
        const std::string_view key(chars ? chars : "", static_cast<size_t>(sqlite3_column_bytes(scan, 0)));
        if (!text || at == rows.size() || rowids[at] != rowid || named[at] ||
            rows[at].key != key || (!order.empty() && !(order.back()->key < rows[at].key))) {
            problem = "its key index does not match its rows";
        } else {
            named[at] = true;
            order.push_back(&rows[at]);
        }
    }
    if (problem.empty() && rc != SQLITE_DONE) problem = "its key index could not be read";
    if (problem.empty() && order.size() != rows.size()) problem = "its key index misses rows";
    sqlite3_finalize(scan);
    return problem;
}

// Statements go before their connection. Finalizing or closing a null handle does nothing, so this
// may be called repeatedly and on a store that never opened.
void PrefsStore::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    upsert_ = delete_ = deleteAll_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

// The connection must be closed first, so that SQLite no longer uses the file being renamed.
std::string PrefsStore::SetAside(std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string base = path_ + ".corrupt-" + LocalStamp();
    std::string aside = base;
    // If the stamped name is taken, "-1", "-2" and so on are tried, so an earlier damaged copy is
    // not overwritten.
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    fs::rename(path_, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // A journal left by an interrupted save belongs to the old file: it goes
    // with it, and must not be played back into the new one.
    if (fs::exists(path_ + "-journal", ec)) fs::rename(path_ + "-journal", aside + "-journal", ec);
    return aside;
}

void PrefsStore::OpenFresh() {
    std::string problem;
    // Only a sound result will do for a new file. A damaged one leaves the connection open, hence
    // the Close.
    if (Open(problem) != Opened::Sound) {
        Close();
        Log::Error("preference store " + path_ + " could not be created; preferences are not saved this session");
    }
}

void PrefsStore::Rewrite(const std::string& why) {
    Close();
    std::string error;
    std::string aside = SetAside(error);
    if (aside.empty()) {
        // The damaged file stays, and saving is tried again on it; the values
        // held in memory are kept, not replaced by what the file holds.
        Log::Error("preference store " + path_ + " " + why + " and could not be moved aside (" + error +
                   "); the values are kept in memory");
        auto held = std::move(values_);
        std::string problem;
        if (Open(problem) == Opened::Unreadable) Close();
        values_ = std::move(held);
        return;
    }
    OpenFresh();
    Log::Error("preference store " + path_ + " " + why + "; moved it to " + aside + " and wrote its " +
               std::to_string(values_.size()) + " values to a new file");
    // Every value goes to the new file.
    for (auto& entry : values_) entry.second.unsaved = true;
    unsavedEntries_ = values_.size();
    deleted_.clear();
    clearAll_ = false;
    firstUnsavedTick_.reset();
    int code = SQLITE_OK;
    if (db_ && !WriteChanges(error, code)) {
        Log::Error("preference store " + path_ + ": writing the new file failed (" + error +
                   "); the values are kept and saving is retried");
        return;
    }
    MarkSaved();
}

bool PrefsStore::WriteChanges(std::string& error, int& code) {
    auto run = [](sqlite3_stmt* stmt) {
        bool done = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return done;
    };
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        code = sqlite3_errcode(db_) & 0xff;
        return false;
    }
    bool ok = !clearAll_ || run(deleteAll_);
    for (auto key = deleted_.begin(); ok && key != deleted_.end(); ++key) {
        if (values_.count(*key)) continue;  // set again since: written below
        sqlite3_bind_text(delete_, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        ok = run(delete_);
    }
    for (auto it = values_.begin(); ok && unsavedEntries_ > 0 && it != values_.end(); ++it) {
        if (!it->second.unsaved) continue;
        const std::string& key = it->first;
        const Value& value = it->second.value;
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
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
        code = sqlite3_errcode(db_) & 0xff;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        ++writes_;
    }
    return ok;
}

}  // namespace platform
