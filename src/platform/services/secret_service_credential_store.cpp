/*
 * Stores, reads and clears credentials through libsecret's blocking calls, so each one holds up
 * its caller until the service replies. Items are found by the schema and their "key" attribute;
 * errors go through Failed, which logs and frees them.
 */
#include "platform/services/secret_service_credential_store.h"

#include <libsecret/secret.h>

#include <cstdlib>

#include "platform/log/log.h"

namespace platform {
namespace {

const SecretSchema* Schema() {
    // Static, so the pointer handed out stays valid; the entry with a null name ends the attribute
    // list.
    static const SecretSchema schema = {"org.slots.Account",
                                        SECRET_SCHEMA_NONE,
                                        {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    return &schema;
}

/// Logs and frees a libsecret error; true when there was one.
bool Failed(GError* error, const std::string& what) {
    if (!error) return false;
    Log::Error("Secret Service: " + what + ": " + error->message);
    g_error_free(error);
    return true;
}

}  // namespace

bool SecretServiceCredentialStore::Available() {
    // Without a session bus libsecret would try to start one; there is no keyring then anyway.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return false;
    GError* error = nullptr;
    // Only the error matters here: a lookup that finds no such item returns null without one, and
    // that still proves the service answers.
    gchar* value = secret_password_lookup_sync(Schema(), nullptr, &error, "key", "probe", nullptr);
    if (value) secret_password_free(value);
    if (error) {
        g_error_free(error);
        return false;
    }
    return true;
}

std::optional<std::string> SecretServiceCredentialStore::Load(const std::string& key) {
    GError* error = nullptr;
    gchar* value = secret_password_lookup_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
    if (Failed(error, "reading " + key)) return std::nullopt;
    // Null without an error means nothing is stored under this key, so it is not logged.
    if (!value) return std::nullopt;
    // Copied first, because the buffer belongs to libsecret and must go back through its own free
    // function.
    std::string out(value);
    secret_password_free(value);
    return out;
}

bool SecretServiceCredentialStore::Store(const std::string& key, const std::string& value) {
    GError* error = nullptr;
    const std::string label = "Slots account " + key;
    secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr, &error,
                               "key", key.c_str(), nullptr);
    return !Failed(error, "storing " + key);
}

void SecretServiceCredentialStore::Remove(const std::string& key) {
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
    // Called for its logging and freeing; Remove has no result to report a failure with.
    Failed(error, "removing " + key);
}

}  // namespace platform
