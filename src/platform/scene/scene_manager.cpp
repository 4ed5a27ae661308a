/*
 * Keeps a list of scene builders and turns load requests into built scenes in two stages.
 * LoadScene only checks the request and queues it; ApplyPendingLoads later unloads and builds
 * through the World. A request that matches no entry leaves the loaded scenes alone.
 */
#include "platform/scene/scene_manager.h"

#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace platform {

void SceneManager::Register(const std::string& name, int buildIndex, Builder builder) {
    for (auto& e : entries_)
        if (e.name == name) {
            // Replaced in place, so entry positions already held in pending_ still point at the
            // same scene name.
            e.buildIndex = buildIndex;
            e.builder = std::move(builder);
            return;
        }
    entries_.push_back({name, buildIndex, std::move(builder)});
}

const SceneManager::Entry* SceneManager::Find(const std::string& name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool SceneManager::IsRegistered(const std::string& name) const { return Find(name) != nullptr; }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    const Entry* e = Find(name);
    if (!e) {
        Log::Error("scene '" + name + "' is not registered; staying in '" + GetActiveScene().name + "'");
        return;
    }
    // Stores the position, not the pointer: a later Register may reallocate entries_.
    pending_.push_back({static_cast<size_t>(e - entries_.data()), mode});
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].buildIndex == buildIndex) {
            pending_.push_back({i, mode});
            return;
        }
    Log::Error("no scene has build index " + std::to_string(buildIndex) + "; staying in '" + GetActiveScene().name + "'");
}

// The active scene is the oldest one still loaded, so additive loads do not change it; with none
// loaded the id is 0.
SceneInfo SceneManager::GetActiveScene() const { return loaded_.empty() ? SceneInfo{} : loaded_.front(); }

void SceneManager::ApplyPendingLoads(World& world) {
    // Loads requested while a scene is being built wait for the end of the next frame.
    auto pending = std::move(pending_);
    pending_.clear();
    for (const Pending& p : pending) {
        const Entry& e = entries_[p.entry];
        if (p.mode == LoadSceneMode::Single) {
            for (const SceneInfo& s : loaded_) world.UnloadSceneObjects(s.id);
            loaded_.clear();
        }
        // Loading the same scene again gives it a new id.
        SceneInfo info{e.name, e.buildIndex, nextId_++};
        loaded_.push_back(info);
        int previous = building_;
        // Objects created by the builder take this id as their scene.
        building_ = info.id;
        world.BuildScene(info.id, e.builder);
        building_ = previous;
    }
}

}  // namespace platform
