/*
 * Works out how strongly a flat, outlined area acts on a world point, and draws the outline.
 * AreaMask takes the point into object space, drops it if it lies beyond the planet's centre, gets
 * its depth inside the outline and sends that through the falloff curve. Depth is 1 in the middle,
 * 0 on the edge and negative outside. A subclass that changes the shape has to keep Outline,
 * BoundingBox and Depth in agreement, as drawing uses the first and the mask the last.
 */
#include "VornCore/HelperObject.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "VornCore/CurveHolder.h"
#include "VornCore/Param.h"

namespace
{
constexpr double Pi = 3.14159265358979323846;
constexpr int CircleSegments = 64;
const char* const FalloffName = "Scatterfall Falloff";
// Where the heavy falloff reaches full strength, as a depth.
constexpr double HeavyShoulder = 0.1;

// Whether an object-space point lies on the area's side of the plane through
// the planet's centre (the world origin) square to the area's axis. Straight
// down the axis, the outline also falls on the far side of the planet.
bool OnAreaSideOfPlanet(const Vec3d& local, const Matrix& worldToObject)
{
    const double centre = (Vec3d(0.0, 0.0, 0.0) * worldToObject).z;
    // With the centre at z = -6000000, a point at z = 0 gives a positive product and is kept,
    // while one at z = -12000000 gives a negative one and is dropped. A centre at 0 favours
    // neither side, so both pass.
    return centre == 0.0 || (local.z - centre) * -centre > 0.0;
}
} // namespace

HelperObject::HelperObject() : falloff(std::make_unique<CurveHolder>(1, FalloffName)) {}

HelperObject::~HelperObject() = default;

int HelperObject::NumCurves() const { return 1; }

CurveHolder* HelperObject::GetCurve(int i) const { return i == 0 ? falloff.get() : nullptr; }

CurveHolder HelperObject::MakeSFHeavyCurve()
{
    CurveHolder holder(1, FalloffName);
    Curve* curve = holder.GetCurve(1);
    // The end points make way for the new ones. Both handles get 0.05, half the shoulder's depth,
    // and the points at 0.1 and 1 both give full strength.
    curve->DeletePoint(0.0);
    curve->DeletePoint(1.0);
    // Flat handles at both ends of the fall make it an S without overshoot.
    auto* foot = new CurvePoint(0.0, 0.0);
    foot->outX = 0.5 * HeavyShoulder;
    auto* shoulder = new CurvePoint(HeavyShoulder, 1.0);
    shoulder->inX = 0.5 * HeavyShoulder;
    curve->AddPoint(foot);
    curve->AddPoint(shoulder);
    curve->AddPoint(Vec2d(1.0, 1.0));
    return holder;
}

OTYPE HelperObject::ObjectType() const { return OT_HELPER; }

bool HelperObject::IsCreatable() const { return true; }

// Areas are laid out over ground the user looks at, so they start larger
// than solid objects.
double HelperObject::PlacementFraction() const { return 0.2; }

BBox3d HelperObject::BoundingBox() const { return BBox3d(Vec3d(-1.0, -1.0, 0.0), Vec3d(1.0, 1.0, 0.0)); }

double HelperObject::WidthHeightRatio() const
{
    const BBox3d box = BoundingBox();
    const double h = box.max.y - box.min.y;
    // A river with half width 0.2 has a box of 2 by 0.4, so the ratio is 5; a box without height
    // counts as square.
    return h > 0.0 ? (box.max.x - box.min.x) / h : 1.0;
}

// Maps uv from -1..1 onto the box, so (0, 0) is its middle and (1, 1) its maximum corner.
Vec3d HelperObject::LocalToWorld(const Vec2d& uv) const
{
    const BBox3d box = BoundingBox();
    const double u = 0.5 * (uv.x + 1.0);
    const double v = 0.5 * (uv.y + 1.0);
    const Vec3d local(box.min.x + u * (box.max.x - box.min.x), box.min.y + v * (box.max.y - box.min.y), 0.0);
    return local * transform;
}

double HelperObject::Depth(const Vec2d& local) const
{
    const BBox3d box = BoundingBox();
    const double hx = 0.5 * (box.max.x - box.min.x);
    const double hy = 0.5 * (box.max.y - box.min.y);
    // A flat box, or one with NaN sides, has no inside; -1 makes AreaMask return 0 and avoids the
    // division.
    if (!(hx > 0.0) || !(hy > 0.0))
        return -1.0;
    const double dx = std::abs(local.x - 0.5 * (box.min.x + box.max.x)) / hx;
    const double dy = std::abs(local.y - 0.5 * (box.min.y + box.max.y)) / hy;
    // The nearer pair of sides decides: in a river of half width 0.2, the point (0.5, 0.1) gives
    // 0.5 on both axes and a depth of 0.5, while (0, 0.3) gives -0.5.
    return 1.0 - std::max(dx, dy);
}

double HelperObject::AreaMask(const Vec3d& world) const
{
    // inverse has to match transform, or the mask would no longer lie under the outline that Draw
    // shows.
    const Vec3d local = world * inverse;
    if (!OnAreaSideOfPlanet(local, inverse))
        return 0.0;
    const double depth = Depth(Vec2d(local.x, local.y));
    // Written as a negation so that a NaN depth counts as outside, like the edge itself.
    if (!(depth > 0.0))
        return 0.0;
    const double strength = falloff->EvalGrey(std::min(depth, 1.0));
    return std::isfinite(strength) ? std::clamp(strength, 0.0, 1.0) : 0.0;
}

void HelperObject::Draw(const DrawRecord& record)
{
    const Vec3d origin = record.eyeRelative ? record.eye : Vec3d(0.0, 0.0, 0.0);
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glLineWidth(2.0f);
    glColor3ub(240, 200, 60);
    glBegin(GL_LINE_LOOP);
    for (const Vec3d& p : Outline())
    {
        // The eye is subtracted in double precision, before GL gets the vertex, so small offsets
        // survive planet-sized coordinates.
        const Vec3d w = p * transform - origin;
        glVertex3d(w.x, w.y, w.z);
    }
    glEnd();
    glPopAttrib();
}

SquareScatterfall::SquareScatterfall() { SetName(TypeName()); }
unsigned SquareScatterfall::ObjectID() const { return ID; }
std::string SquareScatterfall::TypeName() const { return "Square Scatterfall"; }
std::vector<Vec3d> SquareScatterfall::Outline() const
{
    return {Vec3d(-1.0, -1.0, 0.0), Vec3d(1.0, -1.0, 0.0), Vec3d(1.0, 1.0, 0.0), Vec3d(-1.0, 1.0, 0.0)};
}

CircleScatterfall::CircleScatterfall() { SetName(TypeName()); }
unsigned CircleScatterfall::ObjectID() const { return ID; }
std::string CircleScatterfall::TypeName() const { return "Circle Scatterfall"; }
std::vector<Vec3d> CircleScatterfall::Outline() const
{
    std::vector<Vec3d> loop;
    for (int i = 0; i < CircleSegments; ++i)
    {
        const double a = 2.0 * Pi * i / CircleSegments;
        loop.emplace_back(std::cos(a), std::sin(a), 0.0);
    }
    // The first point is not repeated, since GL_LINE_LOOP closes the ring.
    return loop;
}

double CircleScatterfall::Depth(const Vec2d& local) const { return 1.0 - std::hypot(local.x, local.y); }

RiverScatterfall::RiverScatterfall()
{
    SetNumParams(1);
    auto* width = new SParam<double>(this, 0.2, 0.01, 1.0);
    width->SetName("Width");
    SetParam(0, width);
    SetName(TypeName());
}
unsigned RiverScatterfall::ObjectID() const { return ID; }
std::string RiverScatterfall::TypeName() const { return "River Scatterfall"; }
double RiverScatterfall::HalfWidth() const
{
    const Param* p = GetParam(0);
    const double w = p != nullptr ? p->GetDouble(ReadContext()) : 0.2;
    // Zero becomes 0.01 and NaN becomes 0.2, so the box keeps a height that Depth can divide by.
    return std::isfinite(w) ? std::clamp(w, 0.01, 1.0) : 0.2;
}
BBox3d RiverScatterfall::BoundingBox() const
{
    const double w = HalfWidth();
    return BBox3d(Vec3d(-1.0, -w, 0.0), Vec3d(1.0, w, 0.0));
}
std::vector<Vec3d> RiverScatterfall::Outline() const
{
    const double w = HalfWidth();
    return {Vec3d(-1.0, -w, 0.0), Vec3d(1.0, -w, 0.0), Vec3d(1.0, w, 0.0), Vec3d(-1.0, w, 0.0)};
}
