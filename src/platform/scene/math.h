/*
 * Float arithmetic for placing, blending and hit-testing things in the scene, worked out one
 * component at a time and returned as new values.
 */
#pragma once
// Small value types shared by the engine: positions, colours and rectangles.
#include <cmath>

namespace platform {

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Multiplies axis by axis, unlike operator* with its single factor: (2, 3, 1) scaled by (4, 1,
    // 1) gives (8, 3, 1).
    constexpr Vector3 Scaled(const Vector3& o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr bool operator==(const Vector3& o) const = default;
    // t is not clamped: between 0 and 10 on one axis, t = 1.5 gives 15.
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color& o) const = default;
    static Color Lerp(const Color& p, const Color& q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

/// An axis-aligned rectangle in world units: centre and full size.
struct Rect2 {
    float cx = 0, cy = 0, w = 0, h = 0;
    bool Contains(float x, float y) const {
        // The edges count as inside: cx = 1 and w = 4 accept x from -1 to 3. A zero-sized
        // rectangle holds only its centre.
        return x >= cx - w / 2 && x <= cx + w / 2 && y >= cy - h / 2 && y <= cy + h / 2;
    }
};

}  // namespace platform
