#include "platform/scene/game_object.h"

#include "platform/scene/world.h"

namespace platform {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::parentObject() const {
    return transform_ && transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

void GameObject::SetTag(std::string t) {
    if (t == tag_) return;
    World& w = World::Current();
    w.Untag(this);
    tag_ = std::move(t);
    w.Tag(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    if (!activeInHierarchy_) c->flags_ |= Component::kOffInactive;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    ForgetFound();
    if (!transform_ && (transform_ = dynamic_cast<Transform*>(raw)))
        for (auto& earlier : components_) earlier->transform_ = transform_;
    raw->transform_ = transform_;
    World::Current().RegisterComponent(raw);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    GameObject* p = parentObject();
    bool wasActive = activeInHierarchy_;
    RefreshActive(p ? p->activeInHierarchy_ : true);
    // Runs once, after the whole subtree has its new state, so routines owned by descendants are
    // covered as well.
    if (wasActive && !activeInHierarchy_) World::Current().scheduler().StopInactiveOwners();
}

inline void GameObject::MarkComponentsActive(bool now) {
    for (auto& c : components_)
        c->flags_ = now ? c->flags_ & ~Component::kOffInactive : c->flags_ | Component::kOffInactive;
}

inline bool GameObject::SwitchQuietLeaf(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return true;
    if (!transform_->children().empty()) return false;
    for (auto& c : components_)
        if (!c->QuietOnActivation() && !c->IsDestroying() && c->enabled()) return false;
    activeInHierarchy_ = now;
    MarkComponentsActive(now);
    return true;
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    MarkComponentsActive(now);
    World& w = World::Current();
    for (auto& c : components_) {
        // The transform, and a drawn part without callbacks, have nothing to wake or put to sleep.
        if (c->QuietOnActivation() || c->IsDestroying() || !c->enabled()) continue;
        if (now)
            w.OnActivated(c.get());
        else
            w.OnDeactivated(c.get());
    }
    // Children without children of their own and without callbacks switch
    // here, on the live list: nothing can change it while they do.
    const auto& kids = transform_->children();
    size_t first = 0;
    while (first < kids.size() && kids[first]->gameObject()->SwitchQuietLeaf(now)) ++first;
    if (first == kids.size()) return;
    // From the first child that may call out, children may be destroyed or
    // re-parented by the callbacks: walk a copy, kept on one list shared by
    // the whole walk so that no level allocates.
    thread_local std::vector<Transform*> walk;
    const size_t from = walk.size();
    walk.insert(walk.end(), kids.begin() + static_cast<long>(first), kids.end());
    const size_t to = walk.size();
    for (size_t i = from; i < to; ++i) walk[i]->gameObject()->RefreshActive(now);
    walk.resize(from);
}

}  // namespace platform
