#include "VornCore/HelperObject.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "VornCore/Param.h"

namespace
{
constexpr double Pi = 3.14159265358979323846;
constexpr int CircleSegments = 64;
} // namespace

HelperObject::HelperObject() = default;

HelperObject::~HelperObject() = default;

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
    return h > 0.0 ? (box.max.x - box.min.x) / h : 1.0;
}

Vec3d HelperObject::LocalToWorld(const Vec2d& uv) const
{
    const BBox3d box = BoundingBox();
    const Vec3d local(box.min.x + uv.x * (box.max.x - box.min.x), box.min.y + uv.y * (box.max.y - box.min.y), 0.0);
    return local * transform;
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
    return loop;
}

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
