#pragma once

#include "VornCore/ParamObj.h"
#include "VornUtil/Matrix.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"

// A camera: an eye position and a unit quaternion. The frame (Right,
// Direction, Up: orthonormal, Direction = Up x Right) is derived from the
// quaternion, so GetRotation and SetRotation round-trip exactly. Screen
// points are normalised, (0, 0) bottom-left to (1, 1) top-right. No call
// lets a non-finite value in: such input leaves the camera as it was.
class Camera : public ParamObj
{
public:
    static constexpr unsigned ID = 0x20007;
    // The field of view across the image's width.
    static constexpr double DefaultFieldOfView = 1.0471975511965976;
    // Far beyond any planet and anywhere navigation goes, and small enough
    // that the eye's squared distance stays a number.
    static constexpr double MaxEyeDistance = 1e15;

    Camera();
    ~Camera() override;

    unsigned ObjectID() const override;
    OTYPE ObjectType() const override;
    std::string TypeName() const override;
    // The parameter block, then eye, rotation, aspect, fields of view, clip
    // planes, image size and view-plane scales. Load refuses (0) non-finite
    // values, an eye beyond MaxEyeDistance, a zero rotation and sizes out of
    // range, keeping the camera.
    int Load(VornInputStream& in) override;
    int Save(VornOutputStream& out) override;

    void GetPosition(Vec3d& out, FunContext* ctx) const;
    Vec3d Position() const { return position; }
    void SetPosition(const Vec3d& p, FunContext* ctx);

    Vec3d GetRight() const;
    Vec3d GetDirection() const;
    Vec3d GetUp() const;
    // Rows Right, Direction, Up.
    Matrix GetOrientationMatrix() const;
    // The rotation by angle (radians, right-handed) about a world axis, for
    // row vectors; the identity for a zero or non-finite axis or angle.
    static Matrix RotationMatrix(const Vec3d& axis, double angle);

    // Up is kept (normalised); the direction is made perpendicular to it.
    // A zero or non-finite vector, or a direction along up, changes nothing.
    void SetOrientation(const Vec3d& direction, const Vec3d& up, FunContext* ctx);
    void SetDirection(const Vec3d& direction, const Vec3d& up);

    // Attitude over the planet, against the local frame at the eye (east,
    // north, up): pitch -1 .. 1 is -90 .. 90 degrees above the horizon,
    // heading a fraction of a turn from north towards east, roll -1 .. 1 is
    // -180 .. 180 degrees (positive lowers the right side). Looking straight
    // up or down, the heading is that of the camera's up vector (down) or of
    // its opposite (up).
    double GetPitch() const;
    double GetRoll() const;
    // Turns in [0, 1), clockwise from north seen from above; the navigation
    // editor shows h = 2 x turns wrapped into (-1, 1] (see core-api/README.md).
    double GetHeading() const;
    double GetCompassHeading() const { return GetHeading(); }
    // Pitch and roll stay. Non-finite values change nothing.
    void SetHeading(double heading);
    void SetCompassHeading(double heading) { SetHeading(heading); }
    // The ground point under the eye in radians, as
    // PlanetGeometry::LongLat counts it: longitude positive west, latitude
    // from the equator towards the z pole; both 0 at the centre.
    void GetLongLat(double& longitude, double& latitude) const;
    // Puts the eye over that ground point at the altitude it had over the
    // ground under it (the same distance from the centre without a core),
    // keeping pitch, heading and roll. Where an ocean covers the ground, the
    // altitude counts from the sea's surface. Non-finite values change
    // nothing.
    void MoveToLongLat(double longitude, double latitude);
    void SetLongLat(double longitude, double latitude) { MoveToLongLat(longitude, latitude); }
    // Level roll; the position stays. Non-finite values change nothing.
    void SetOrientation(double pitch, double heading);
    // The heading stays.
    void SetPitchRoll(double pitch, double roll);

    // (x, y, z, w), w last.
    Quaternion GetRotation() const { return rotation; }
    // A zero or non-finite quaternion changes nothing; others are stored as
    // given when already of unit length, else normalised.
    void SetRotation(const Quaternion& q);
    // Turns the camera by a world-space rotation: (sin(a/2) n, cos(a/2))
    // turns every frame vector by a about n, right-handed.
    void Rotate(const Quaternion& q);

    // Recomputes what follows the parameters and raises the changed flag.
    void Invalidate();

    // Width / height of the image; non-positive or non-finite values are
    // ignored (a view of zero height keeps the last aspect).
    void SetAspect(double aspect, FunContext* ctx);
    double GetAspect() const { return aspect; }
    double GetFieldOfView(FunContext* ctx) const;
    // Radians across the width, kept inside (0, pi).
    void SetFieldOfView(double radians, FunContext* ctx);
    double GetBaseFieldOfView(FunContext* ctx) const;

    // The ray from the eye through a normalised screen point (y up).
    void ScreenRay(const Vec2d& s, Vec3d& origin, Vec3d& direction) const;
    // The point on that ray at a distance from the eye.
    Vec3d ScreenPoint(const Vec2d& s, double depth) const;
    Vec3d ImagePointToWorld(double sx, double sy, double depth, FunContext* ctx) const;
    // False for a point at or behind the eye.
    bool ProjectToScreen(const Vec3d& p, Vec2d& s) const;

    // The clip planes for a navigation step (five times the eye's altitude
    // over ground at groundRadius from the centre): near a tenth of the
    // step, far the step's power rule, but never short of twice the
    // distance to the horizon, so that the planet stays in view from any
    // height; near at least 0.1, far at most 1e50 and beyond near.
    void SetClipPlanes(double step, double groundRadius);

    double nearClip = 1.0;
    double farClip = 100000.0;
    // Frustum extents per unit distance: the image's full width and height.
    double fx = 0.0;
    double fy = 0.0;
    // Raised by Invalidate; the 3-D view clears it after every frame.
    int changed = 1;
    int imageWidth = 640;
    int imageHeight = 480;
    double viewPlaneScale[2] = {1.0, 1.0};

private:
    Vec3d position{0.0, 0.0, 0.0};
    Quaternion rotation{0.0, 0.0, 0.0, 1.0};
    Matrix frame;
    double aspect = 4.0 / 3.0;
    double fieldOfView = DefaultFieldOfView;
    double baseFieldOfView = DefaultFieldOfView;
};
