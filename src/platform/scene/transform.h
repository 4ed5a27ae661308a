#pragma once
// Transform: position, rotation and scale of a scene object, relative to its
// parent. Rotation composes about the z axis only (the game is drawn flat);
// x and y angles are kept for the tween service and the renderer.
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(const Vector3& e) { localEuler_ = e; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }

    // A parent that is a root, unscaled and unturned (the reels of the
    // machine) is a plain offset: the conversions are one addition or
    // subtraction, with the same result as the general walk up the hierarchy.
    Vector3 position() const {
        if (!parent_) return localPosition_;
        if (parent_->PlainOffset()) return localPosition_ + parent_->localPosition_;
        return parent_->TransformPoint(localPosition_);
    }
    void SetPosition(const Vector3& world) { SetPosition(world, parent_ && parent_->PlainOffset()); }
    /// The same, for a caller that has already asked PlainOffset() of the
    /// parent (one answer serves every child of a reel it moves in a row).
    void SetPosition(const Vector3& world, bool plainParent) {
        if (!parent_)
            localPosition_ = world;
        else if (plainParent)
            localPosition_ = world - parent_->localPosition_;
        else
            localPosition_ = parent_->InverseTransformPoint(world);
    }
    /// A root, unscaled and unturned: its children's world positions are
    /// their local ones plus its position. The numbers are compared by their
    /// bits, which is the same test without a branch each: 1 has one pattern,
    /// 0 two (+0 and -0).
    bool PlainOffset() const {
        constexpr uint32_t kOne = 0x3F800000;  // the bits of 1.0f
        return !parent_ && ((std::bit_cast<uint32_t>(localScale_.x) ^ kOne) |
                            (std::bit_cast<uint32_t>(localScale_.y) ^ kOne) |
                            (std::bit_cast<uint32_t>(localScale_.z) ^ kOne) |
                            (std::bit_cast<uint32_t>(localEuler_.z) << 1)) == 0;
    }
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& world);
    /// Product of the scales up the hierarchy.
    Vector3 lossyScale() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    Transform* parent() const { return parent_; }
    /// Re-parents; by default the world position is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    /// The child (any depth, by a '/'-separated path) with the given name, active or not.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class GameObject;
    friend class World;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace platform
