#pragma once
// GameObject: a named scene object with a tag, an active flag, a transform and
// components. Created through World; destroyed at the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

class World;

class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t);
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    int sceneId() const { return sceneId_; }
    bool isDestroying() const { return destroying_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->flags_ = Component::CallbackFlags<T>();
        Attach(std::move(owned));
        return raw;
    }
    /// The first live component that is a T. The answer is kept for the
    /// type until a component is added to or removed from the object, so a
    /// component looked up every frame costs a short search, not a cast per
    /// component.
    template <class T>
    T* GetComponent() const {
        const void* key = &kTypeKey<T>;
        for (const Found& f : found_)
            if (f.type == key) return static_cast<T*>(f.component);
        T* found = nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) {
                found = t;
                break;
            }
        found_.push_back({key, found});
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parentObject())
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    GameObject* parentObject() const;

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    /// RefreshActive for an object whose switch calls nothing (no children, no
    /// component that wakes or sleeps); false, with nothing changed, for any other.
    bool SwitchQuietLeaf(bool parentActive);
    /// Keeps each component's kOffInactive flag in step with activeInHierarchy.
    void MarkComponentsActive(bool now);
    /// The kept answers of GetComponent go when a component comes or goes.
    void ForgetFound() const { found_.clear(); }

    template <class T>
    static constexpr char kTypeKey = 0;  // its address names the type
    struct Found {
        const void* type;
        void* component;
    };
    mutable std::vector<Found> found_;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // The object's own switch, kept even while a parent is inactive, so reactivating the parent
    // restores the earlier state.
    bool activeSelf_ = true;
    // Cached result of the parent's effective state and activeSelf_, refreshed from the top down
    // by RefreshActive.
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    int sceneId_ = 0;
    size_t worldIndex_ = 0;
    // Points into components_, which owns it; null until a Transform is attached.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its whole branch, since nothing beneath it can be
    // active.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    // Depth first: one child's entire subtree is searched before the next child.
    for (Transform* child : transform_->children())
        if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    // Own matches come first, then each child's in turn, so the result lists parents before their
    // descendants.
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform_->children()) {
        auto sub = child->gameObject()->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

// Defined here rather than in component.h because the body needs the complete GameObject, which
// that header only forward-declares.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace platform
