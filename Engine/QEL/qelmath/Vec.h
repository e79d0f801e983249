// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Float vectors and the 4x4 matrix that cross every engine interface.
#include <cmath>
#include <utility>

namespace qelmath {

// The defaulted == compares the members exactly.
struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    bool operator==(const Vec3&) const = default;
    // A zero vector gives 0; LookAtLH divides by this length.
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    float Dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    // For example, (1,0,0) crossed with (0,1,0) gives (0,0,1).
    Vec3 Cross(const Vec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
};

// Storage only: unlike Vec2 and Vec3 it has no arithmetic.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    Vec4() = default;
    Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(const Vec4&) const = default;
};

// Row-major, row vectors (v * M), as Direct3D: translation in m[3][0..2].
struct Mat4 {
    // Starts as the identity, so Mat4{} is the identity and each static builder sets only the
    // entries it needs.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    // Same as a default-constructed matrix.
    static Mat4 Identity() { return {}; }
    static Mat4 Translation(float x, float y, float z);
    static Mat4 Scaling(float x, float y, float z);
    static Mat4 RotationX(float rad);
    static Mat4 RotationY(float rad);
    static Mat4 RotationZ(float rad);
    // Orthographic projection of a w x h view looking along +z of view space.
    static Mat4 OrthoLH(float w, float h, float zn, float zf);
    static Mat4 PerspectiveFovLH(float fovY, float aspect, float zn, float zf);
    static Mat4 LookAtLH(const Vec3& eye, const Vec3& at, const Vec3& up);

    Mat4 operator*(const Mat4& o) const;
    bool operator==(const Mat4& o) const;
    // Uses exact comparison, so a product that is only nearly the identity after rounding reports
    // false.
    bool IsIdentity() const { return *this == Mat4{}; }
    // Row vector times matrix; the fourth column is not used.
    Vec3 TransformPoint(const Vec3& v) const;   // w = 1
    Vec3 TransformNormal(const Vec3& v) const;  // w = 0
};

} // namespace qelmath
