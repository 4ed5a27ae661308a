#pragma once
// Scenes registered by name and build index, loaded singly or additively.
// A load requested during a frame happens after that frame.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class World;

enum class LoadSceneMode { Single, Additive };

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    int id = 0;  // 0: none
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    void Register(const std::string& name, int buildIndex, Builder builder);
    bool IsRegistered(const std::string& name) const;

    /// Requests a load at the end of this frame. An unregistered name is
    /// logged as an error and the current scene keeps running.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    SceneInfo GetActiveScene() const;
    const std::vector<SceneInfo>& loadedScenes() const { return loaded_; }
    /// The scene that objects created right now belong to.
    int buildingSceneId() const { return building_; }
    bool HasPendingLoad() const { return !pending_.empty(); }

    /// Runs the requested loads (called by the world at the end of a frame).
    void ApplyPendingLoads(World& world);

private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };
    struct Pending {
        size_t entry;
        LoadSceneMode mode;
    };
    const Entry* Find(const std::string& name) const;

    std::vector<Entry> entries_;
    std::vector<SceneInfo> loaded_;
    std::vector<Pending> pending_;
    int nextId_ = 1;
    int building_ = 0;
};

}  // namespace platform
