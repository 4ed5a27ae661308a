/*
 * Keeps the values as one JSON object of strings in a file that is read afresh for every
 * operation. Store and Remove load the whole map, change one key and write everything back through
 * a temporary file, so a failed write leaves the previous file in place.
 */
#include "platform/services/file_credential_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log/log.h"

namespace platform {

FileCredentialStore::FileCredentialStore(std::string path) : path_(std::move(path)) {}

std::map<std::string, std::string> FileCredentialStore::ReadAll() {
    std::map<std::string, std::string> values;
    struct stat st {};
    // No file yet is the normal first run: an empty map and no log entry.
    if (::stat(path_.c_str(), &st) != 0) return values;
    // Tests the group and other bits: 0644 & 077 is 044, so the mode is reset to 0600.
    if ((st.st_mode & 077) != 0) {
        Log::Warning("the credentials file " + path_ + " could be read by others; it is now private to the user");
        ::chmod(path_.c_str(), S_IRUSR | S_IWUSR);
    }
    std::ifstream in(path_);
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions turned off, bad JSON comes back as a discarded value. It then counts as an
    // empty store, which the next Store replaces.
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("the credentials file " + path_ + " cannot be read; the saved login is ignored");
        return values;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it->is_string()) values[it.key()] = it->get<std::string>();
    return values;
}

bool FileCredentialStore::WriteAll(const std::map<std::string, std::string>& values) {
    // Lies beside the target so that rename stays within one file system and swaps the file in one
    // step. A leftover from an interrupted run is removed first, because O_EXCL refuses an
    // existing name.
    const std::string temp = path_ + ".tmp";
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        Log::Error("cannot write the credentials file " + temp + ": " + std::strerror(errno));
        return false;
    }
    const std::string text = nlohmann::json(values).dump();
    // A short write counts as failure, and fsync comes before the rename so the final name does
    // not point at data not yet on disk.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    // close stands first in the && so that the descriptor is released even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path_.c_str()) != 0) {
        Log::Error("cannot write the credentials file " + path_ + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> FileCredentialStore::Load(const std::string& key) {
    auto values = ReadAll();
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

bool FileCredentialStore::Store(const std::string& key, const std::string& value) {
    auto values = ReadAll();
    values[key] = value;
    return WriteAll(values);
}

void FileCredentialStore::Remove(const std::string& key) {
    auto values = ReadAll();
    // An absent key erases nothing, and the file is left untouched.
    if (values.erase(key)) WriteAll(values);
}

}  // namespace platform
