/*
 * Keeps key and value pairs in one JSON object on disk and reads the file afresh for each
 * operation, so nothing is cached between calls. Load, Store and Remove start from ReadAll, and
 * its two kinds of empty result steer them: an empty map means nothing usable is stored yet, while
 * no map means the path must be left alone. Changes are made on the map and handed whole to
 * WriteAll, which swaps in a complete new file.
 */
#include "platform/services/file_credential_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace platform {

FileCredentialStore::FileCredentialStore(std::string path) : path_(std::move(path)) {}

std::optional<std::map<std::string, std::string>> FileCredentialStore::ReadAll() {
    std::map<std::string, std::string> values;
    // Opened without following a link and without waiting for a writer, so
    // that a link or a pipe put in its place neither leads elsewhere nor hangs.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is the normal first run: the empty map lets Store go on and create it.
        if (errno == ENOENT) return values;
        const std::string why = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        Log::Warning("the credentials file " + path_ + " is not used (" + why + "); playing as a guest");
        return std::nullopt;
    }
    struct stat st {};
    // These checks use the open descriptor rather than the path, so the file judged here is the
    // very one read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        Log::Warning("the credentials file " + path_ + " is not a regular file of this user's; it is left as it is "
                     "and the game plays as a guest");
        return std::nullopt;
    }
    if ((st.st_mode & 077) != 0) {
        Log::Warning("the credentials file " + path_ + " could be read by others; it is now private to the user");
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    }
    std::string text;
    char piece[4096];
    ssize_t n;
    while ((n = ::read(fd, piece, sizeof piece)) > 0) text.append(piece, static_cast<size_t>(n));
    ::close(fd);
    auto j = nlohmann::json::parse(text, nullptr, false);
    // Returns an empty map, not nullopt, so the next Store replaces the damaged file instead of
    // refusing.
    if (n < 0 || j.is_discarded() || !j.is_object()) {
        Log::Error("the credentials file " + path_ + " cannot be read; the saved login is ignored");
        return values;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it->is_string()) values[it.key()] = it->get<std::string>();
    return values;
}

bool FileCredentialStore::WriteAll(const std::map<std::string, std::string>& values) {
    const std::string temp = path_ + ".tmp";
    ::unlink(temp.c_str());
    // With O_EXCL the file must be newly created, so it starts with mode 0600 and never reuses an
    // existing one.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        Log::Error("cannot write the credentials file " + temp + ": " + std::strerror(errno));
        return false;
    }
    const std::string text = nlohmann::json(values).dump();
    // A short write counts as a failure, and fsync comes before the rename so that the new name
    // does not point at unwritten data after a crash.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when the write failed.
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
    if (!values) return std::nullopt;
    auto it = values->find(key);
    if (it == values->end()) return std::nullopt;
    return it->second;
}

bool FileCredentialStore::Store(const std::string& key, const std::string& value) {
    auto values = ReadAll();
    if (!values) return false;
    (*values)[key] = value;
    return WriteAll(*values);
}

void FileCredentialStore::Remove(const std::string& key) {
    auto values = ReadAll();
    if (values && values->erase(key)) WriteAll(*values);
}

}  // namespace platform
