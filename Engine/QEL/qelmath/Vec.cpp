// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelmath/Vec.h"

namespace qelmath {

Mat4 Mat4::Translation(float x, float y, float z) {
    Mat4 r; r.m[3][0] = x; r.m[3][1] = y; r.m[3][2] = z; return r;
}
Mat4 Mat4::Scaling(float x, float y, float z) {
    Mat4 r; r.m[0][0] = x; r.m[1][1] = y; r.m[2][2] = z; return r;
}
Mat4 Mat4::RotationX(float a) {
    // With row vectors, RotationX(pi/2) sends (0,1,0) to (0,cos,sin) = (0,0,1), turning y onto z.
    Mat4 r; float c = std::cos(a), s = std::sin(a);
    r.m[1][1] = c; r.m[1][2] = s; r.m[2][1] = -s; r.m[2][2] = c; return r;
}
Mat4 Mat4::RotationY(float a) {
    Mat4 r; float c = std::cos(a), s = std::sin(a);
    r.m[0][0] = c; r.m[0][2] = -s; r.m[2][0] = s; r.m[2][2] = c; return r;
}
Mat4 Mat4::RotationZ(float a) {
    Mat4 r; float c = std::cos(a), s = std::sin(a);
    r.m[0][0] = c; r.m[0][1] = s; r.m[1][0] = -s; r.m[1][1] = c; return r;
}
Mat4 Mat4::OrthoLH(float w, float h, float zn, float zf) {
    Mat4 r;
    // Maps x in [-w/2, w/2] to [-1, 1] and z in [zn, zf] to [0, 1]. At z=zn the depth is
    // zn/(zf-zn) + zn/(zn-zf) = 0.
    r.m[0][0] = 2.0f / w; r.m[1][1] = 2.0f / h; r.m[2][2] = 1.0f / (zf - zn);
    r.m[3][2] = zn / (zn - zf);
    return r;
}
Mat4 Mat4::PerspectiveFovLH(float fovY, float aspect, float zn, float zf) {
    // ys is cot(fovY/2), so a fovY of pi/2 gives 1. m[2][3]=1 copies view z into w, and after the
    // divide the depth zf(z-zn)/((zf-zn)z) is 0 at zn and 1 at zf.
    Mat4 r; float ys = 1.0f / std::tan(fovY * 0.5f);
    r.m[0][0] = ys / aspect; r.m[1][1] = ys; r.m[2][2] = zf / (zf - zn); r.m[2][3] = 1;
    r.m[3][2] = -zn * zf / (zf - zn); r.m[3][3] = 0;
    return r;
}
Mat4 Mat4::LookAtLH(const Vec3& eye, const Vec3& at, const Vec3& up) {
    Vec3 z = at - eye; z *= 1.0f / z.Length();
    // x stays the zero vector, and is not normalized, when up is parallel to the view direction. y
    // needs no normalizing because z and x are unit length and perpendicular.
    Vec3 x = up.Cross(z); float lx = x.Length(); if (lx != 0) x *= 1.0f / lx;
    Vec3 y = z.Cross(x);
    Mat4 r;
    r.m[0][0] = x.x; r.m[0][1] = y.x; r.m[0][2] = z.x;
    r.m[1][0] = x.y; r.m[1][1] = y.y; r.m[1][2] = z.y;
    r.m[2][0] = x.z; r.m[2][1] = y.z; r.m[2][2] = z.z;
    // The translation row holds the negated dot products, so eye maps to the origin.
    r.m[3][0] = -x.Dot(eye); r.m[3][1] = -y.Dot(eye); r.m[3][2] = -z.Dot(eye);
    return r;
}
// r = this * o. With row vectors, v*(A*B) applies A first, so Translation * RotationY moves first
// and then rotates.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}
// Exact float comparison with no tolerance.
bool Mat4::operator==(const Mat4& o) const {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (m[i][j] != o.m[i][j]) return false;
    return true;
}
Vec3 Mat4::TransformPoint(const Vec3& v) const {
    // Uses only the first three columns, with no divide by w, so a projection matrix does not give
    // projected coordinates here.
    return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0] + m[3][0],
            v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1] + m[3][1],
            v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2] + m[3][2]};
}
Vec3 Mat4::TransformNormal(const Vec3& v) const {
    return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0],
            v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1],
            v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2]};
}

} // namespace qelmath
