#pragma once
// The game's key-value preference store: integers, floats and strings by key,
// held in memory and written to one SQLite file.
//
// Every row is loaded on construction. Changes stay in memory until Save()
// (or Tick(), which saves by itself about a second after the first unsaved
// change); Save() writes only the changed keys, in one transaction, and once
// it returns the values survive a killed process. A file that cannot be read
// as a store is moved aside to "<path>.corrupt-<yyyyMMdd-HHmmss>" (a counter is
// added if that name is taken), reported through Log::Error, and replaced by
// an empty one.
//
// Unsaved changes are dropped when the store is destroyed: its owner saves on
// pause and quit.
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class PrefsStore {
public:
    /// An empty path keeps the store in memory only; it never touches a file.
    explicit PrefsStore(std::string path);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// A key stored under another type reads as the default.
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, std::string def = "") const;

    /// Overwrites the key, whatever type it held.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Grows whenever a key is deleted, so that a holder of cached values
    /// knows when it must look at the store again.
    uint64_t deletions() const { return deletions_; }

    /// Writes every change since the last save in one transaction; does
    /// nothing when nothing changed. On a write failure the changes stay
    /// unsaved (and are retried by the next Save or Tick).
    void Save();
    /// Called every frame with a monotonic clock in seconds: saves once there
    /// are unsaved changes and at least 1 s has passed since the first of them
    /// was seen.
    void Tick(double nowSeconds);
    bool HasUnsavedChanges() const;

    /// The whole store as one JSON object with sorted keys.
    std::string ToJson() const;
    std::vector<std::string> Keys() const;
    const std::string& path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    uint64_t deletions_ = 0;

    void Set(const std::string& key, Value value);
    void MarkChanged(const std::string& key);
    /// Opens the file and loads every row; false if the file is not a
    /// readable store (the connection is then closed).
    bool Open();
    bool Load();
    bool Prepare(const char* sql, sqlite3_stmt** stmt);
    void Close();
    void MoveAside();
    /// One transaction with every change; on failure it is rolled back.
    bool WriteChanges(std::string& error);

    std::string path_;
    std::map<std::string, Value> values_;
    /// Keys set or deleted since the last save.
    std::unordered_set<std::string> changed_;
    /// DeleteAll() was called since the last save: every row goes first.
    bool clearAll_ = false;
    /// Tick time at which the current unsaved changes were first seen.
    std::optional<double> firstUnsavedTick_;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace platform
