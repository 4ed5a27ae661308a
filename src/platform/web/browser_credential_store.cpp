/*
 * Keeps credentials as local storage entries under a prefixed key, with small JavaScript functions
 * doing the access and the class converting strings and results. Exceptions are caught on the
 * JavaScript side, so a refusal reaches C++ as a plain 0.
 */
#include "platform/web/browser_credential_store.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/log/log.h"

// Each answers 0 when the browser refuses local storage.
EM_JS(char*, slots_credential_load, (const char* keyPtr), {
    try {
        const value = window.localStorage.getItem("slots.credential." + UTF8ToString(keyPtr));
        // A missing entry gives 0, but a stored empty string gives a pointer to an empty C string,
        // so Load can tell them apart. The text is allocated on the heap and the caller must free
        // it.
        return value === null ? 0 : stringToNewUTF8(value);
    } catch (error) {
        return 0;
    }
});

EM_JS(int, slots_credential_store, (const char* keyPtr, const char* valuePtr), {
    try {
        window.localStorage.setItem("slots.credential." + UTF8ToString(keyPtr), UTF8ToString(valuePtr));
        return 1;
    } catch (error) {
        return 0;
    }
});

EM_JS(void, slots_credential_remove, (const char* keyPtr), {
    try {
        window.localStorage.removeItem("slots.credential." + UTF8ToString(keyPtr));
    } catch (error) {
    }
});

namespace platform::web {

std::optional<std::string> BrowserCredentialStore::Load(const std::string& key) {
    char* value = slots_credential_load(key.c_str());
    if (!value) return std::nullopt;
    std::string out(value);
    std::free(value);
    return out;
}

bool BrowserCredentialStore::Store(const std::string& key, const std::string& value) {
    if (slots_credential_store(key.c_str(), value.c_str())) return true;
    // Names the key only; the value must stay out of the log.
    Log::Error("the browser refused to keep the account's credential '" + key + "' (local storage is off or full)");
    return false;
}

void BrowserCredentialStore::Remove(const std::string& key) { slots_credential_remove(key.c_str()); }

}  // namespace platform::web
