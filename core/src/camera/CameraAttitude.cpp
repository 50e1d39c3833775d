// The camera's pitch, heading and roll over the planet.
#include <algorithm>
#include <cmath>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetGeometry.h"

namespace
{
constexpr double Pi = 3.14159265358979323846;

// Angles are in radians here, whereas Camera's methods take and return fractions: pitch of a
// quarter turn, heading of a whole turn, roll of a half turn.
struct Attitude
{
    double pitch; // radians
    double heading;
    double roll;
};

// The view direction, unrolled up and right of an attitude in a local frame.
void AttitudeFrame(const Matrix& local, const Attitude& a, Vec3d& direction, Vec3d& up, Vec3d& right)
{
    // Heading 0 looks along the local direction and a quarter turn looks along the local right.
    const Vec3d level = local.Direction() * std::cos(a.heading) + local.Right() * std::sin(a.heading);
    direction = level * std::cos(a.pitch) + local.Up() * std::sin(a.pitch);
    const Vec3d up0 = level * -std::sin(a.pitch) + local.Up() * std::cos(a.pitch);
    const Vec3d right0 = direction ^ up0;
    // Roll turns up and right together within the plane across the view; a positive roll leans up
    // towards right.
    up = up0 * std::cos(a.roll) + right0 * std::sin(a.roll);
    right = right0 * std::cos(a.roll) - up0 * std::sin(a.roll);
}

// Inverse of AttitudeFrame: recovers pitch and heading from the direction, then roll from what is
// left.
Attitude Measure(const Matrix& local, const Vec3d& direction, const Vec3d& up, const Vec3d& right)
{
    Attitude a;
    // Rounding can push the product slightly past 1, for which asin would give not-a-number.
    const double rise = std::clamp(direction % local.Up(), -1.0, 1.0);
    a.pitch = std::asin(rise);
    Vec3d level = direction - local.Up() * rise;
    // Looking straight up or down leaves no level part to take a heading from. The up vector then
    // stands in: it points ahead when looking down and backwards when looking up, hence the sign.
    // Any roll is absorbed into the heading in this case.
    if (level.Length2() < 1e-18)
        level = up * (rise < 0.0 ? 1.0 : -1.0);
    a.heading = std::atan2(level % local.Right(), level % local.Direction());
    Vec3d d0, up0, right0;
    AttitudeFrame(local, Attitude{a.pitch, a.heading, 0.0}, d0, up0, right0);
    // Against the unrolled frame, right has the component cos(roll) along right0 and -sin(roll)
    // along up0, so negating the latter recovers the signed angle.
    a.roll = std::atan2(-(right % up0), right % right0);
    return a;
}

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Distance from the planet centre to what the camera stands over: the ground,
// or the sea's surface where an ocean covers the ground, as the navigation
// readouts count it.
double SurfaceUnder(const Core& core, const Vec3d& p)
{
    const double ground = core.PlanetHeight(p, 1.0);
    if (core.OceanObject() == nullptr)
        return ground;
    return std::max(ground, core.PlanetRadius() + core.SeaLevel());
}
} // namespace

double Camera::GetPitch() const
{
    // Level is 0, straight up is 1 and straight down is -1; 45 degrees up gives 0.5.
    return Measure(PlanetGeometry::LocalFrame(position), GetDirection(), GetUp(), GetRight()).pitch / (0.5 * Pi);
}

double Camera::GetRoll() const
{
    return Measure(PlanetGeometry::LocalFrame(position), GetDirection(), GetUp(), GetRight()).roll / Pi;
}

void Camera::GetLongLat(double& longitude, double& latitude) const
{
    PlanetGeometry::LongLat(position, longitude, latitude);
}

void Camera::MoveToLongLat(double longitude, double latitude)
{
    if (!Finite(longitude, latitude))
        return;
    // Measured before the move, because the local frame changes with the position and the attitude
    // has to be carried over to the new one.
    const Attitude now = Measure(PlanetGeometry::LocalFrame(position), GetDirection(), GetUp(), GetRight());
    const Vec3d ground = PlanetGeometry::GroundDirection(longitude, latitude);
    const double distance = position.Length();
    Vec3d eye = ground * distance;
    // Keeps the height above the surface: at distance 105 over a surface of 100, moving to a
    // surface of 102 gives 107. With no core, the distance from the centre is kept instead.
    if (globalCore != nullptr)
        eye = ground * (distance + SurfaceUnder(*globalCore, eye) - SurfaceUnder(*globalCore, position));
    // The position must be set before the next local frame is taken from it.
    SetPosition(eye, nullptr);
    Vec3d direction, up, right;
    AttitudeFrame(PlanetGeometry::LocalFrame(position), now, direction, up, right);
    SetOrientation(direction, up, nullptr);
}

void Camera::SetHeading(double heading)
{
    if (!std::isfinite(heading))
        return;
    const Matrix local = PlanetGeometry::LocalFrame(position);
    Attitude a = Measure(local, GetDirection(), GetUp(), GetRight());
    // The heading is in whole turns, so 0.25 is a quarter turn; measured pitch and roll are passed
    // on unchanged.
    a.heading = heading * 2.0 * Pi;
    Vec3d direction, up, right;
    AttitudeFrame(local, a, direction, up, right);
    SetOrientation(direction, up, nullptr);
}

double Camera::GetHeading() const
{
    // atan2 gives half a turn either way, so negative headings are moved up by one: -0.25 becomes
    // 0.75.
    const double turn =
        Measure(PlanetGeometry::LocalFrame(position), GetDirection(), GetUp(), GetRight()).heading / (2.0 * Pi);
    // A hair west of north must not round up to a whole turn.
    const double wrapped = turn < 0.0 ? turn + 1.0 : turn;
    // For a tiny negative turn the sum rounds to exactly 1.0, which is returned as 0 to keep the
    // result below 1.
    return wrapped < 1.0 ? wrapped : 0.0;
}

void Camera::SetOrientation(double pitch, double heading)
{
    if (!Finite(pitch, heading))
        return;
    const Matrix local = PlanetGeometry::LocalFrame(position);
    Vec3d direction, up, right;
    // Pitch is held within straight down and straight up, while heading may be any number of
    // turns. Roll is reset to 0.
    AttitudeFrame(local, Attitude{std::clamp(pitch, -1.0, 1.0) * 0.5 * Pi, heading * 2.0 * Pi, 0.0}, direction, up,
                  right);
    SetOrientation(direction, up, nullptr);
}

void Camera::SetPitchRoll(double pitch, double roll)
{
    if (!Finite(pitch, roll))
        return;
    const Matrix local = PlanetGeometry::LocalFrame(position);
    const Attitude now = Measure(local, GetDirection(), GetUp(), GetRight());
    Vec3d direction, up, right;
    // Keeps the measured heading. Roll is not clamped because it is periodic: 1.5 acts like -0.5.
    AttitudeFrame(local, Attitude{std::clamp(pitch, -1.0, 1.0) * 0.5 * Pi, now.heading, roll * Pi}, direction, up,
                  right);
    SetOrientation(direction, up, nullptr);
}
