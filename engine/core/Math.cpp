/*
 * Implements the vector, quaternion, matrix and colour arithmetic as functions that keep no state
 * between calls; the velocity used in damping lives with the caller. Rotations build on AngleAxis
 * and the quaternion product, which Euler chains and eulerAngles undoes. In both quaternion and
 * matrix products the right-hand factor acts first. Degenerate input such as a zero axis or a
 * singular matrix takes an early return instead of a division by zero.
 */
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

// exp approximates e^-x with a polynomial. From 0 towards 10 with smoothTime 1, deltaTime 0.1 and
// no starting velocity, omega is 2 and exp about 0.819, which gives a result of about 0.17 and a
// velocity of about 3.28.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance caps the speed. target then moves to match, while original keeps the
    // real one for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((original - current > 0.0f) == (output > original)) {
        output = original;
        velocity = deltaTime > 0 ? (output - original) / deltaTime : 0.0f;
    }
    return output;
}

// Lands exactly on target once within maxDelta. The zero test matters for a negative maxDelta,
// where the first test fails and d / dist would divide by zero.
Vector2 Vector2::MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
    Vector2 d = target - cur;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return cur + d / dist * maxDelta;
}

float Vector2::Angle(Vector2 a, Vector2 b) {
    float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return std::acos(Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

// The sign comes from the 2D cross product: (1, 0) to (0, 1) gives +90, the reverse -90. Exactly
// opposite vectors have a cross of 0, which Sign counts as positive, so they give +180.
float Vector2::SignedAngle(Vector2 a, Vector2 b) {
    float s = Mathf::Sign(a.x * b.y - a.y * b.x);
    return Angle(a, b) * s;
}

Vector3 Vector3::MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
    Vector3 d = target - cur;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return cur + d / dist * maxDelta;
}

Vector3 Vector3::Project(Vector3 v, Vector3 n) {
    float sq = n.sqrMagnitude();
    if (sq < Mathf::Epsilon) return {};
    // Dividing by the squared length means n need not be a unit vector.
    return n * (Dot(v, n) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 n) { return v - Project(v, n); }
// Needs a unit n: d = (1, -1, 0) against n = (0, 1, 0) has a dot of -1 and gives (1, 1, 0).
Vector3 Vector3::Reflect(Vector3 d, Vector3 n) { return d - n * (2.0f * Dot(d, n)); }
Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float m = v.magnitude();
    return m > maxLength && m > 0 ? v * (maxLength / m) : v;
}

float Vector3::Angle(Vector3 a, Vector3 b) {
    float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vector3 r;
    // Each axis is damped on its own, so maxSpeed limits each component, not the length of the
    // velocity.
    for (int i = 0; i < 3; ++i) r[i] = Mathf::SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
    return r;
}

// ---- Quaternion ----

Quaternion operator*(Quaternion a, Quaternion b) {
    // The Hamilton product: a * b rotates by b first and then by a, so the order matters.
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v without building a matrix. The shortcut holds only for a unit q.
Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0) return identity();
    // A quaternion holds half the angle: 90 degrees about Z gives z and w of about 0.707.
    float h = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Applied Z, then X, then Y: q = qy * qx * qz.
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

// fmod keeps the sign, so -90 becomes 270. Values within 0.0001 of 360 turn to 0, so a rounding
// error just below zero does not read as almost a full turn.
static float Wrap360(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}

// Reads the angles off the rotation matrix and wraps each to [0, 360), so an X of -30 comes back
// as 330.
Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Rotation matrix elements for q = qy * qx * qz.
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Past this limit X is within about 0.26 degrees of 90 or -90, where the atan2 arguments of
    // the other branch shrink towards zero.
    if (std::fabs(sinX) > 0.99999f) {
        // Gimbal lock: put all the remaining rotation into Y.
        ex = std::copysign(90.0f, sinX);
        // With Z taken as 0, the matrix holds cos Y at (0, 0) and -sin Y at (2, 0).
        ey = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
        ez = 0.0f;
        if (sinX < 0) ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

// Builds perpendicular unit vectors r, u and f, the images of X, Y and Z, and converts them to a
// quaternion.
Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return identity();
    Vector3 r = Vector3::Cross(upwards, f).normalized();
    if (r.sqrMagnitude() == 0) {
        // forward parallel to up: pick any perpendicular right.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::right(), f).normalized();
    }
    Vector3 u = Vector3::Cross(f, r);
    // Matrix with columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times one component, chosen so that it is not close to zero.
    // Facing (0, 0, -1) with Y up has a trace of -1 and takes the m11 branch, where s = 4 and q =
    // (0, 1, 0, 0).
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // For opposite vectors the cross product and 1 + d both vanish, so a half turn about some
    // perpendicular axis is used: from X first, or from Y when a lies along X.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross has length sin and w is 1 + cos of the full angle; normalizing makes them the sine
    // and cosine of half of it. At 90 degrees both are 1 and become 0.707.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

// q and -q are the same rotation, hence fabs. Anything under about 0.16 degrees reads as exactly
// 0, which RotateTowards tests for before it divides.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // Negating b keeps its rotation but takes the shorter arc.
    if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    // sin(th) is close to zero here and the weights would lose precision. Lerp does not clamp t,
    // so extrapolation still works.
    if (d > 0.9995f) return Lerp(a, b, t);
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // 30 of 90 degrees is t = 1/3; fmin stops the turn at to.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

// ---- Matrix4x4 ----

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r = Matrix4x4::zero();
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            // k runs along a row of a and down a column of b, so (a * b) * v equals a * (b * v).
            for (int k = 0; k < 4; ++k) s += a.m[k][row] * b.m[c][k];
            r.m[c][row] = s;
        }
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) { Matrix4x4 r; r.m[3][0] = t.x; r.m[3][1] = t.y; r.m[3][2] = t.z; return r; }
Matrix4x4 Matrix4x4::Scale(Vector3 s) { Matrix4x4 r; r.m[0][0] = s.x; r.m[1][1] = s.y; r.m[2][2] = s.z; return r; }
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    Matrix4x4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z, xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r(0, 0) = 1 - 2 * (yy + zz); r(0, 1) = 2 * (xy - wz);     r(0, 2) = 2 * (xz + wy);
    r(1, 0) = 2 * (xy + wz);     r(1, 1) = 1 - 2 * (xx + zz); r(1, 2) = 2 * (yz - wx);
    r(2, 0) = 2 * (xz - wy);     r(2, 1) = 2 * (yz + wx);     r(2, 2) = 1 - 2 * (xx + yy);
    return r;
}
// Scale acts first and translation last: (1, 0, 0) scaled by 2, turned 90 degrees about Z and
// moved by (5, 0, 0) lands on (5, 2, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) { return Translate(t) * Rotate(q) * Scale(s); }

Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 o;
    o(0, 0) = 2 / (r - l); o(1, 1) = 2 / (t - b); o(2, 2) = -2 / (f - n);
    o(0, 3) = -(r + l) / (r - l); o(1, 3) = -(t + b) / (t - b); o(2, 3) = -(f + n) / (f - n);
    return o;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float n, float f) {
    Matrix4x4 p = zero();
    float c = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    p(0, 0) = c / aspect; p(1, 1) = c;
    p(2, 2) = -(f + n) / (f - n); p(2, 3) = -2 * f * n / (f - n);
    // Puts -z into w, so the divide in MultiplyPoint shrinks distant points; z = -n comes out at
    // depth -1 and z = -f at 1.
    p(3, 2) = -1;
    return p;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    Vector4 r;
    for (int row = 0; row < 4; ++row) r[row] = m[0][row] * v.x + m[1][row] * v.y + m[2][row] * v.z + m[3][row] * v.w;
    return r;
}
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = (*this) * Vector4(p, 1.0f);
    // A w of 0 has no finite point to divide down to, so the result stays undivided.
    float w = r.w != 0 ? 1.0f / r.w : 1.0f;
    return {r.x * w, r.y * w, r.z * w};
}
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const { Vector4 r = (*this) * Vector4(p, 1.0f); return {r.x, r.y, r.z}; }
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const { Vector4 r = (*this) * Vector4(v, 0.0f); return {r.x, r.y, r.z}; }

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) for (int row = 0; row < 4; ++row) r.m[c][row] = m[row][c];
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan on a row-major copy; a singular matrix gives zero.
    float a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) { a[r][c] = (*this)(r, c); a[r][c + 4] = r == c ? 1.0f : 0.0f; }
    for (int c = 0; c < 4; ++c) {
        int piv = c;
        // Taking the largest entry left in the column as pivot handles a zero on the diagonal and
        // keeps rounding errors small.
        for (int r = c + 1; r < 4; ++r) if (std::fabs(a[r][c]) > std::fabs(a[piv][c])) piv = r;
        if (std::fabs(a[piv][c]) < 1e-12f) return zero();
        if (piv != c) for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[piv][k]);
        float inv = 1.0f / a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            float f = a[r][c];
            if (f != 0) for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
        }
    }
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r) for (int c = 0; c < 4; ++c) out(r, c) = a[r][c + 4];
    return out;
}

// ---- Color ----

Color Color::LerpUnclamped(Color x, Color y, float t) { return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t}; }
Color Color::Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
float Color::maxColorComponent() const { return std::fmax(r, std::fmax(g, b)); }

// Tolerates rounding: colours less than about 0.00003 apart are equal, far below an 8-bit step of
// 1/255.
bool operator==(Color a, Color b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-9f;
}

// Hue is counted in sixths, 0 at red, 2 at green and 4 at blue, then divided by 6. With more blue
// than green next to red it would go negative, hence the + 6: magenta gives -1 + 6 = 5, or 0.833.
// Greys get hue 0.
void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float mx = std::fmax(c.r, std::fmax(c.g, c.b)), mn = std::fmin(c.r, std::fmin(c.g, c.b));
    v = mx;
    float d = mx - mn;
    s = mx > 0 ? d / mx : 0.0f;
    if (d <= 0) { h = 0; return; }
    if (mx == c.r) h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
    else if (mx == c.g) h = (c.b - c.r) / d + 2.0f;
    else h = (c.r - c.g) / d + 4.0f;
    h /= 6.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0) return {v, v, v, 1};
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can return its upper bound, so % 6 brings sector 6 back to 0. Hue 0.5 is sector 3
    // with f = 0, which at full s and v gives (0, 1, 1).
    int i = static_cast<int>(std::floor(h)) % 6;
    float f = h - std::floor(h);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

namespace {
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// The colour names the HTML notation knows besides hex, matched without regard to case.
struct NamedColor {
    const char* name;
    uint8_t r, g, b;
};
constexpr NamedColor ColorNames[] = {
    {"red", 255, 0, 0},        {"cyan", 0, 255, 255},    {"blue", 0, 0, 255},      {"darkblue", 0, 0, 160},
    {"lightblue", 173, 216, 230}, {"purple", 128, 0, 128}, {"yellow", 255, 255, 0}, {"lime", 0, 255, 0},
    {"fuchsia", 255, 0, 255},  {"white", 255, 255, 255}, {"silver", 192, 192, 192}, {"grey", 128, 128, 128},
    {"black", 0, 0, 0},        {"orange", 255, 165, 0},  {"brown", 165, 42, 42},   {"maroon", 128, 0, 0},
    {"green", 0, 128, 0},      {"olive", 128, 128, 0},   {"navy", 0, 0, 128},      {"teal", 0, 128, 128},
    {"aqua", 0, 255, 255},     {"magenta", 255, 0, 255}};

// b must be lower case, as only a is converted. The last test needs both strings to end together,
// so "redd" does not match "red".
bool SameName(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != *b) return false;
    return *a == *b;
}
}  // namespace

// Leaves out untouched on failure, as the digits gather in v first. "#F80" reads each digit twice
// for 255, 136 and 0, and alpha stays 255.
bool Color::TryParseHtmlString(const char* text, Color& out) {
    if (!text) return false;
    if (text[0] != '#') {
        for (const NamedColor& c : ColorNames)
            if (SameName(text, c.name)) {
                out = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
                return true;
            }
        return false;
    }
    const size_t n = std::strlen(text + 1);
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    // #RGB and #RGBA repeat each digit: F is FF.
    const size_t per = n <= 4 ? 1 : 2;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / per; ++i) {
        unsigned byte = 0;
        for (size_t k = 0; k < 2; ++k) {
            const int d = HexDigit(text[1 + i * per + (per == 2 ? k : 0)]);
            if (d < 0) return false;
            byte = byte * 16 + unsigned(d);
        }
        v[i] = byte;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

static uint8_t ToByte(float f) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(f) * 255.0f)); }
Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
Color32 Color32::Lerp(Color32 x, Color32 y, float t) {
    t = Mathf::Clamp01(t);
    // The cast cuts the fraction, so halfway from 0 to 255 is 127, while ToByte rounds 0.5 to 128.
    auto l = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(p + (q - p) * t); };
    return {l(x.r, y.r), l(x.g, y.g), l(x.b, y.b), l(x.a, y.a)};
}

}  // namespace engine
