/*
 * Mirrors one in-memory folder to IndexedDB through Emscripten's IDBFS. The constructor mounts the
 * folder and starts a load that ends later, so the caller polls loaded() before it reads the
 * files. Sync() has to wait for that as well, because a copy made earlier would put a folder not
 * yet filled over the stored one. The state is a single object on the page, so a second mount
 * replaces the first one's.
 */
#include "platform/web/browser_storage.h"

#include <emscripten.h>

// The state lives on the page (Module.slotsStorage), because IndexedDB answers
// through callbacks that run between frames.
EM_JS(void, slots_storage_mount, (const char* folderPtr), {
    const folder = UTF8ToString(folderPtr);
    const state = Module.slotsStorage = {loaded : false, busy : false, again : false};
    const show = (message) => {
        if (Module.slotsShowStorageError) Module.slotsShowStorageError(message);
    };
    state.done = (error, what) => {
        if (error) {
            const reason = (error && (error.message || error.name || error.code)) || String(error);
            console.error("storage: " + what + " failed: " + reason);
            show(reason);
            state.failed = true;
        } else if (state.failed && what === "saving") {
            // Only a save that worked takes the message away; after a failed load it stays up
            // until then.
            state.failed = false;
            if (Module.slotsHideStorageError) Module.slotsHideStorageError();
        }
    };
    // A refused copy is tried again after kRetryMs, and at the next save.
    const kRetryMs = 5000;
    state.save = () => {
        if (state.busy) {
            // However many requests come during one copy, a single further copy follows and takes
            // the folder as it is by then.
            state.again = true;
            return;
        }
        state.busy = true;
        clearTimeout(state.retry);
        FS.syncfs(false, (error) => {
            state.busy = false;
            state.done(error, "saving");
            if (state.again) {
                state.again = false;
                state.save();
            } else if (error) {
                state.retry = setTimeout(state.save, kRetryMs);
            }
        });
    };
    try {
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
    } catch (error) {
        state.done(error, "opening the saved progress");
        // Counts as loaded even so, or a caller waiting for loaded() would wait for ever.
        state.loaded = true;
        return;
    }
    FS.syncfs(true, (error) => {
        state.done(error, "loading the saved progress");
        state.loaded = true;
    });
});

EM_JS(int, slots_storage_loaded, (), { return Module.slotsStorage && Module.slotsStorage.loaded ? 1 : 0; });

EM_JS(void, slots_storage_save, (), {
    if (Module.slotsStorage) Module.slotsStorage.save();
});

namespace platform::web {

BrowserStorage::BrowserStorage(std::string folder) : folder_(std::move(folder)) {
    slots_storage_mount(folder_.c_str());
}

bool BrowserStorage::loaded() const { return slots_storage_loaded() != 0; }

void BrowserStorage::Sync() { slots_storage_save(); }

}  // namespace platform::web
