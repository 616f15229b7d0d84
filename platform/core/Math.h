/*
 * Small value types for points, colours and 2D transforms, passed by value and free of shared
 * state. Vector and colour arithmetic works component by component, and the affine map builds on
 * Vec2 to move points, chain transforms and undo them.
 */
#pragma once
#include <cmath>
#include <limits>

namespace eng {

// A number read from a file that a float holds without becoming infinity (NaN never does).
inline bool fitsFloat(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
    Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float distance(Vec3 to) const { return (to - *this).length(); }
};

// Channels 0..1.
struct Color {
    // The default is opaque white, which leaves the other colour unchanged when two are
    // multiplied.
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
    friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

// t is not clamped: lerp(0, 10, 1.5) gives 15, so a caller that must stay between a and b limits t
// itself.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}

// Multiply degrees by it for radians; divide radians by it for degrees, as angle() does.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// 2D affine map: p' = (a c; b d) p + (tx, ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, for directions and offsets rather than positions.
    Vec2 applyLinear(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The right-hand map applies first. A shift by 10 times a scale of 2 takes x = 1 to 12; the
    // other way round it gives 22.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // A map that flattens the plane has no inverse and yields the identity. For scale 2 and tx 10,
    // det is 4, ia 0.5 and the new tx -5, so 12 goes back to 1.
    Affine2 inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Rotation angle of the x axis, degrees.
    float angle() const { return std::atan2(b, a) / kDegToRad; }
    // Lengths of the mapped x and y axes, so never negative: a mirrored map does not show here.
    Vec2 scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

} // namespace eng
