/*
 * Converts points, angles and scales between a transform's local space and world space by walking
 * the parent chain, and edits that chain. Parent and child links are kept in step on both sides: a
 * transform with a parent appears in that parent's children list, whose order is the sibling
 * order. Re-parenting also refreshes the active state, since that is inherited.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Counter-clockwise for positive angles with y up: (1, 0) turned by 90 degrees becomes (0, 1). z
// passes through.
Vector3 RotateZ(const Vector3& v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scaling by one changes nothing: the common unscaled transform skips it.
    Vector3 p = RotateZ(localScale_ == Vector3::one() ? local : local.Scaled(localScale_), localEuler_.z) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes TransformPoint in reverse: the outermost parent first, then this transform's move,
    // turn and scale.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = RotateZ(p - localPosition_, -localEuler_.z);
    if (localScale_ == Vector3::one()) return p;
    // An axis scaled to zero cannot be inverted, so it yields 0 instead of dividing by zero.
    auto safe = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {safe(p.x, localScale_.x), safe(p.y, localScale_.y), safe(p.z, localScale_.z)};
}

Vector3 Transform::eulerAngles() const {
    Vector3 e = localEuler_;
    // Angles are summed per axis: 30 under a parent at 45 reads as 75.
    for (Transform* p = parent_; p; p = p->parent_) e = e + p->localEuler_;
    return e;
}

void Transform::SetEulerAngles(const Vector3& world) {
    Vector3 parentAngles = parent_ ? parent_->eulerAngles() : Vector3{};
    localEuler_ = world - parentAngles;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = s.Scaled(p->localScale_);
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // World values must be read before parent_ changes, as they depend on the old chain. Scale is
    // not compensated.
    Vector3 world = position();
    Vector3 worldEuler = eulerAngles();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(world);
        SetEulerAngles(worldEuler);
    }
    bool wasActive = gameObject()->activeInHierarchy();
    gameObject()->RefreshActive(parent_ ? parent_->gameObject()->activeInHierarchy() : true);
    // Only a change from active to inactive can leave routines with an inactive owner.
    if (wasActive && !gameObject()->activeInHierarchy()) World::Current().scheduler().StopInactiveOwners();
}

Transform* Transform::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->name() == head) {
            if (slash == std::string::npos) return c;
            // If the rest of the path fails here, a later child of the same name is still tried.
            if (Transform* t = c->Find(path.substr(slash + 1))) return t;
        }
    }
    // A plain name is looked for among direct children first, then depth-first below them. For
    // "a/b", "a" must be a direct child.
    if (slash == std::string::npos)
        for (Transform* c : children_)
            if (Transform* t = c->Find(path)) return t;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.insert(s.begin(), this);
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

}  // namespace platform
