#pragma once
// BrowserStorage: keeps one folder of the page's file system (the data
// folder with the preference store) in the browser's IndexedDB, so saved
// progress survives a reload. The folder is loaded once before the game
// starts; after that every Sync() copies it back. A copy that fails (a full
// quota, storage turned off) is shown on the page and tried again with the
// next Sync() or after a few seconds: what the game holds is never dropped.
#include <string>

namespace platform::web {

class BrowserStorage {
public:
    /// Mounts the browser's storage on `folder` and starts loading what it holds.
    explicit BrowserStorage(std::string folder);
    BrowserStorage(const BrowserStorage&) = delete;
    BrowserStorage& operator=(const BrowserStorage&) = delete;

    /// True once the folder's contents were loaded (or the loading failed and
    /// the game starts without them, which the page says).
    bool loaded() const;
    /// Asks for a copy of the folder to IndexedDB; a request made while one is
    /// on its way is carried out once that one ends.
    void Sync();
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

}  // namespace platform::web
