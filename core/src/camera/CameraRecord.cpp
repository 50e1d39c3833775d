// The camera's record: its parameter block and the state that is not in
// parameters.
#include <cmath>

#include "VornCore/Camera.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
// Largest image width or height, 65536, that a record may carry.
constexpr int MaxImageSide = 1 << 16;

bool FiniteEye(const Vec3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
} // namespace

// Load reads these fields back in exactly this order, so a change here needs the same change
// there.
int Camera::Save(VornOutputStream& out)
{
    if (!ParamObj::Save(out))
        return 0;
    out << position << rotation;
    for (double v : {aspect, fieldOfView, baseFieldOfView, nearClip, farClip})
        out.WriteDouble(v);
    out.Write32(static_cast<unsigned>(imageWidth));
    out.Write32(static_cast<unsigned>(imageHeight));
    out.WriteDouble(viewPlaneScale[0]);
    out.WriteDouble(viewPlaneScale[1]);
    return out.good() ? 1 : 0;
}

// Reads the fields after the parameter block into locals and assigns them only once they have
// passed the checks. A failure there leaves the old eye, rotation and view in place, though the
// parameter block has already been loaded.
int Camera::Load(VornInputStream& in)
{
    if (!ParamObj::Load(in))
        return 0;
    Vec3d eye;
    Quaternion q;
    in >> eye >> q;
    // In Save's order: aspect, field of view, base field of view, near plane, far plane.
    double values[5];
    for (double& v : values)
        v = in.ReadDouble();
    // A stored size above the int range turns negative and is caught by the test for less than 1.
    const int width = static_cast<int>(in.Read32());
    const int height = static_cast<int>(in.Read32());
    const double scale0 = in.ReadDouble();
    const double scale1 = in.ReadDouble();
    // Tested before the values are judged, so a short record is reported as such and not as bad
    // numbers.
    if (!in.good())
    {
        loadError = "Camera record ends early";
        return 0;
    }
    // One length check covers the four components, since an infinite or not-a-number part makes
    // the length non-finite.
    const double length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    bool finite = FiniteEye(eye) && std::isfinite(length) && std::isfinite(scale0) && std::isfinite(scale1);
    for (double v : values)
        finite = finite && std::isfinite(v);
    if (!finite)
    {
        loadError = "Camera holds a value that is not a finite number";
        return 0;
    }
    if (!(eye.Length() <= MaxEyeDistance))
    {
        loadError = "Camera holds an eye position out of range";
        return 0;
    }
    const double a = values[0], fov = values[1], baseFov = values[2];
    // The field of view must stay below pi because Invalidate takes the tangent of its half, and
    // the aspect must be positive because it divides by it.
    if (!(length > 1e-12) || !(a > 0.0) || !(fov > 0.0 && fov < M_PI) || !(baseFov > 0.0 && baseFov < M_PI) ||
        !(values[3] > 0.0) || !(values[4] > 0.0) || width < 1 || width > MaxImageSide || height < 1 ||
        height > MaxImageSide)
    {
        loadError = "Camera holds a rotation, view or image size out of range";
        return 0;
    }
    position = eye;
    // A stored unit quaternion is kept bit for bit.
    rotation = std::fabs(length - 1.0) < 1e-9 ? q : Quaternion(q.x / length, q.y / length, q.z / length, q.w / length);
    aspect = a;
    fieldOfView = fov;
    baseFieldOfView = baseFov;
    nearClip = values[3];
    farClip = values[4];
    imageWidth = width;
    imageHeight = height;
    viewPlaneScale[0] = scale0;
    viewPlaneScale[1] = scale1;
    // The frame, fx and fy are not in the record, so they are rebuilt after the fields they derive
    // from are set.
    Invalidate();
    return 1;
}
