#pragma once
// The game's key-value preference store: integers, floats and strings by key,
// held in memory and written to one SQLite file.
//
// Every row is loaded on construction. Changes stay in memory until Save()
// (or Tick(), which saves by itself about a second after the first unsaved
// change); Save() writes only the changed keys, in one transaction, and once
// it returns the values survive a killed process.
//
// The file is checked in full when it is opened. A damaged file is moved aside
// to "<path>.corrupt-<yyyyMMdd-HHmmss>" (a counter is added if that name is
// taken) and reported through Log::Error: when its rows can still be read
// (a damaged key index, say) they are kept and written to a new file; when
// they cannot, the store starts empty. A save that finds the file corrupt
// moves it aside the same way and writes every value held in memory to a new
// file, so nothing the session holds is lost.
//
// Unsaved changes are dropped when the store is destroyed: its owner saves on
// pause and quit.
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/scene/wake_list.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class PrefsStore {
    struct Entry;

public:
    /// An existing key held for repeated writes: a write through it skips
    /// the key's lookup. It holds until the store loses a key (deletions() moves).
    class Slot {
    public:
        bool HeldIn(const PrefsStore& store) const { return store_ == &store && deletions_ == store.deletions_; }

    private:
        friend class PrefsStore;
        const PrefsStore* store_ = nullptr;
        uint64_t deletions_ = 0;
        const std::string* key_ = nullptr;
        Entry* entry_ = nullptr;
    };

    /// An empty path keeps the store in memory only; it never touches a file.
    explicit PrefsStore(std::string path);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// A key stored under another type reads as the default (and is logged
    /// once per key as a warning, so that a damaged value is visible).
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, std::string def = "") const;

    /// Overwrites the key, whatever type it held.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    /// The slot of `key`; one that holds nothing when the key is missing.
    Slot SlotOf(const std::string& key);
    /// Sets a held key, as SetInt of its key would.
    void SetInt(const Slot& slot, int value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Grows whenever a key is deleted, so that a holder of cached values
    /// knows when it must look at the store again.
    uint64_t deletions() const { return deletions_; }
    /// Grows whenever a save reaches the file, so that a holder of a copy of
    /// the file (the browser's storage) knows when to take a new one.
    uint64_t writes() const { return writes_; }
    /// Grows whenever a value is set to something new or deleted, so that a
    /// component that keeps a value in step with the store looks at it only then.
    uint64_t changes() const { return changes_; }
    /// A component that keeps a value in step with `key` rests until it
    /// moves: `wake` runs whenever the key is set to something new or deleted
    /// (DeleteAll included).
    void WakeOnChange(const std::string& key, Component* owner, std::function<void()> wake);
    /// `wake` runs whenever a key is deleted (DeleteAll included).
    void WakeOnDelete(Component* owner, std::function<void()> wake) { deleteWakes_.Add(owner, std::move(wake)); }

    /// Writes every change since the last save in one transaction; does
    /// nothing when nothing changed. On a write failure the changes stay
    /// unsaved (and are retried by the next Save or Tick).
    void Save();
    /// Called every frame with a monotonic clock in seconds: saves once there
    /// are unsaved changes and at least 1 s has passed since the first of them
    /// was seen.
    void Tick(double nowSeconds) {
        // Most frames have nothing unsaved or fall within the second after the first unsaved change.
        if (firstUnsavedTick_ ? nowSeconds - *firstUnsavedTick_ < 1.0 : !HasUnsavedChanges()) return;
        TickNow(nowSeconds);
    }
    bool HasUnsavedChanges() const { return clearAll_ || unsavedEntries_ > 0 || !deleted_.empty(); }

    /// The whole store as one JSON object with sorted keys.
    std::string ToJson() const;
    std::vector<std::string> Keys() const;
    const std::string& path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    uint64_t deletions_ = 0;
    uint64_t writes_ = 0;
    uint64_t changes_ = 0;

    void Set(const std::string& key, Value value);
    void TickNow(double nowSeconds);
    /// A new value for an entry: marked unsaved and counted as a change of its key.
    void Assign(const std::string& key, Entry& entry, Value value);
    /// Counts a change of `key` and wakes whoever follows it.
    void Changed(const std::string& key);
    /// After a save: nothing is left to write.
    void MarkSaved();
    /// The stored value of a key when it holds a T; warns once about a key of another type.
    template <class T>
    const T* Find(const std::string& key, const char* typeName) const;

    enum class Opened { Sound, Damaged, Unreadable };
    /// Opens the file, checks it and loads every row it can. Damaged: the rows
    /// were read but the file fails the check; Unreadable: the connection is closed.
    Opened Open(std::string& problem);
    /// Whether the file's prefs table has the store's columns.
    bool SchemaIsOurs();
    /// The first problem the check of the file's pages finds; empty when they are sound.
    std::string Problem();
    /// The first problem SQLite's full check finds; empty when the file is sound.
    std::string FullCheckProblem();
    /// The first problem a check pragma reports; empty for "ok".
    std::string CheckProblem(const char* pragma);
    struct Row {
        int64_t rowid;
        std::string key;
        Value value;
    };
    /// Reads every row into the store. When `checkIndex`, first compares the
    /// key index with the rows and sets `problem` where they differ: with the
    /// page check, that is what SQLite's full check finds.
    bool Load(bool checkIndex, std::string& problem);
    /// Where the key index, read once in its order, differs from the rows (in
    /// rowid order); on a sound index, `order` lists the rows in key order.
    std::string IndexProblem(std::vector<Row>& rows, std::vector<Row*>& order);
    bool Prepare(const char* sql, sqlite3_stmt** stmt);
    void Close();
    /// Renames the file (and a journal beside it) to a new "corrupt" name; that
    /// name, or empty with `error` set when it cannot be moved.
    std::string SetAside(std::string& error);
    /// Sets the damaged file aside and writes every value in memory to a new file.
    void Rewrite(const std::string& why);
    /// Opens a new empty file after the old one was set aside.
    void OpenFresh();
    /// One transaction with every change; on failure it is rolled back and
    /// the SQLite result code returned in `code`.
    bool WriteChanges(std::string& error, int& code);

    std::string path_;
    struct Entry {
        Value value;
        bool unsaved = false;  // set since the last save
    };
    std::map<std::string, Entry> values_;
    /// The entries marked unsaved: a value set again before the next save costs no more bookkeeping.
    size_t unsavedEntries_ = 0;
    /// Keys deleted since the last save (one set again since is an unsaved entry as well).
    std::unordered_set<std::string> deleted_;
    /// DeleteAll() was called since the last save: every row goes first.
    bool clearAll_ = false;
    /// Tick time at which the current unsaved changes were first seen.
    std::optional<double> firstUnsavedTick_;
    std::vector<std::pair<std::string, WakeList>> keyWakes_;
    WakeList deleteWakes_;
    /// Keys already reported as holding another type than the one read.
    mutable std::unordered_set<std::string> mistypedReported_;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace platform
