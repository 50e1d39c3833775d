/*
 * Keeps the camera's eye, orientation and projection, and converts between screen and world
 * positions. The unit quaternion rotation is the master orientation and frame is its matrix, with
 * right, direction and up as rows; the orientation setters all end in SetRotation, which updates
 * both. Invalidate derives fx and fy from field of view and aspect, so it must follow any change
 * to these. Setters ignore unusable input and keep the previous state.
 */
#include "VornCore/Camera.h"

#include <algorithm>
#include <cmath>

namespace
{
bool Finite(const Vec3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Finite(const Quaternion& q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

// v / |v|, or false for a zero or non-finite vector.
bool Unit(const Vec3d& v, Vec3d& out)
{
    const double l = v.Length();
    // Written as a negated comparison so that not-a-number fails too. A finite vector can still
    // have an infinite length by overflow, hence the last test.
    if (!Finite(v) || !(l > 1e-300) || !std::isfinite(l))
        return false;
    out = v / l;
    return true;
}
} // namespace

Camera::Camera()
{
    SetName("Camera");
    Invalidate();
}

Camera::~Camera() = default;

unsigned Camera::ObjectID() const { return ID; }

OTYPE Camera::ObjectType() const { return OT_HIDDEN; }

std::string Camera::TypeName() const { return "Camera"; }

void Camera::GetPosition(Vec3d& out, FunContext*) const { out = position; }

void Camera::SetPosition(const Vec3d& p, FunContext*)
{
    if (Finite(p))
        position = p;
}

Vec3d Camera::GetRight() const { return frame.Right(); }

Vec3d Camera::GetDirection() const { return frame.Direction(); }

Vec3d Camera::GetUp() const { return frame.Up(); }

Matrix Camera::GetOrientationMatrix() const { return frame; }

Matrix Camera::RotationMatrix(const Vec3d& axis, double angle)
{
    Matrix r;
    r.SetIdentity();
    const double length = axis.Length();
    // A zero axis or a non-finite input leaves the identity, so the caller gets no turn at all.
    if (std::isfinite(length) && length > 0.0 && std::isfinite(angle))
        r.SetAxisAngle(angle, axis / length);
    return r;
}

void Camera::SetOrientation(const Vec3d& direction, const Vec3d& up, FunContext*)
{
    Vec3d u, d;
    if (!Unit(up, u) || !Unit(direction, d))
        return;
    Vec3d r;
    // Direction and up must not be parallel, or right is undefined. The cosine limit rejects
    // angles below about 1.4e-6 radians, where right would be mostly rounding noise.
    if (!Unit(d ^ u, r) || std::fabs(d % u) > 1.0 - 1e-12)
        return;
    // Up is kept exactly and the direction gives way: with up (0,0,1), a direction of (0,0.8,0.6)
    // becomes (0,1,0).
    const Vec3d forward = u ^ r;
    Matrix m;
    m.SetIdentity();
    for (int k = 0; k < 3; ++k)
    {
        m.m[0][k] = r[k];
        m.m[1][k] = forward[k];
        m.m[2][k] = u[k];
    }
    Quaternion q = m.ToQuaternion();
    q.Normalize();
    SetRotation(q);
}

void Camera::SetDirection(const Vec3d& direction, const Vec3d& up) { SetOrientation(direction, up, nullptr); }

void Camera::SetRotation(const Quaternion& q)
{
    const double l = q.Length();
    if (!Finite(q) || !(l > 1e-300))
        return;
    // A quaternion that is already unit length is not divided, so setting the same rotation
    // repeatedly does not drift.
    rotation = std::fabs(l - 1.0) < 1e-15 ? q : q / l;
    frame = rotation.ToMatrix();
}

void Camera::Rotate(const Quaternion& q)
{
    // The unit quaternion (sin(a/2) n, cos(a/2)) turns by a about n, right-
    // handed; every frame vector turns in world space.
    const Vec3d v(q.x, q.y, q.z);
    const double s = v.Length();
    if (!Finite(q) || !Finite(v) || !(s > 1e-300) || !std::isfinite(s))
        return;
    Matrix turn;
    // Only the ratio of s to w counts, so q need not be normalised: (0,0,1,1) gives 2 * atan2(1,
    // 1), a quarter turn.
    turn.SetAxisAngle(2.0 * std::atan2(s, q.w), v);
    Matrix m;
    m.SetIdentity();
    const Vec3d rows[3] = {frame.Right() * turn, frame.Direction() * turn, frame.Up() * turn};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            m.m[r][k] = rows[r][k];
    Quaternion turned = m.ToQuaternion();
    turned.Normalize();
    SetRotation(turned);
}

void Camera::Invalidate()
{
    frame = rotation.ToMatrix();
    // The image plane's width at unit distance: a 90 degree field of view gives 2, and with aspect
    // 2 the height fy is 1. The field of view is thus the horizontal one.
    fx = 2.0 * std::tan(0.5 * fieldOfView);
    fy = fx / aspect;
    changed = 1;
}

void Camera::SetAspect(double a, FunContext*)
{
    if (!std::isfinite(a) || !(a > 0.0))
        return;
    aspect = a;
    Invalidate();
}

double Camera::GetFieldOfView(FunContext*) const { return fieldOfView; }

void Camera::SetFieldOfView(double radians, FunContext*)
{
    if (!std::isfinite(radians))
        return;
    // The limit lies just below pi, where the tangent in Invalidate is still finite and positive;
    // the lower bound keeps fx above zero, as ProjectToScreen divides by it.
    constexpr double limit = 3.14159265;
    fieldOfView = radians < 1e-6 ? 1e-6 : (radians > limit ? limit : radians);
    Invalidate();
}

double Camera::GetBaseFieldOfView(FunContext*) const { return baseFieldOfView; }

void Camera::SetClipPlanes(double step, double groundRadius)
{
    double nearPlane = step * 0.1;
    // A negative step counts as 0, since a negative base with a fractional exponent gives
    // not-a-number.
    double farPlane = std::pow(std::max(step, 0.0), 0.42713) * 13987.388;
    // The rule grows slower than the eye's distance: high up it would cut
    // the planet away. Ground up to the eye's height that shows over the
    // horizon lies within twice the horizon's distance.
    const double eye = position.Length();
    // The factored form of eye² - ground² loses less precision when both are large and close. Eye
    // 5 over ground 4 has its horizon at 3, so the far plane is at least 6.
    if (eye > groundRadius)
        farPlane = std::max(farPlane, 2.0 * std::sqrt((eye - groundRadius) * (eye + groundRadius)));
    if (!(nearPlane > 0.1))
        nearPlane = 0.1;
    if (!(farPlane < 1e50))
        farPlane = 1e50;
    // Keeps the far plane beyond the near one: step 0 with the eye on the ground gives far 0 and
    // near 0.1, so far becomes 100000.1.
    if (!(farPlane - nearPlane > 0.0))
        farPlane = nearPlane + 100000.0;
    nearClip = nearPlane;
    farClip = farPlane;
}

void Camera::ScreenRay(const Vec2d& s, Vec3d& origin, Vec3d& direction) const
{
    origin = position;
    // Screen coordinates run from 0 to 1 with (0.5, 0.5) on the view direction; s.x = 1 shifts the
    // ray right by half of fx.
    const Vec3d d = frame.Direction() + frame.Right() * ((s.x - 0.5) * fx) + frame.Up() * ((s.y - 0.5) * fy);
    direction = d / d.Length();
}

Vec3d Camera::ScreenPoint(const Vec2d& s, double depth) const
{
    Vec3d origin, direction;
    ScreenRay(s, origin, direction);
    // The depth is measured along the ray, not along the view direction, so equal depths lie on a
    // sphere around the eye.
    return origin + direction * depth;
}

Vec3d Camera::ImagePointToWorld(double sx, double sy, double depth, FunContext*) const
{
    return ScreenPoint(Vec2d(sx, sy), depth);
}

bool Camera::ProjectToScreen(const Vec3d& p, Vec2d& s) const
{
    const Vec3d v = p - position;
    const double z = v % frame.Direction();
    // Points level with or behind the eye have no image, and s is then left untouched. Points
    // outside the picture still succeed, with coordinates outside 0 to 1.
    if (!(z > 0.0))
        return false;
    s = Vec2d(0.5 + (v % frame.Right()) / (z * fx), 0.5 + (v % frame.Up()) / (z * fy));
    return true;
}
