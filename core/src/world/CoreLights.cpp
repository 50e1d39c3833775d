/*
 * Defines the scene's lights and draws markers for those that have a place. Each light keeps its
 * colour in a parameter and reports its position in homogeneous form, where a w of 0 means no
 * place in the scene and 1 a real point. The spot light builds on the point light: it inherits the
 * position, colour and ball, and adds a cone whose axis follows the transform.
 */
#include "CoreLights.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "VornCore/Param.h"
#include "picking/PrimitiveShapes.h"

namespace
{
const Color White(1.0, 1.0, 1.0);

// The index differs between lights, so the one given here must match the one LightColor reads: 1
// for the distant light, 0 for the others.
void AddColour(ParamObj& light, int index, const Color& initial = White)
{
    auto* colour = new SParam<Color>(&light, initial);
    colour->SetName("Color");
    light.SetParam(index, colour);
}

// A missing parameter gives white, the same as a light's usual starting colour.
Color ColourAt(const ParamObj& light, int index, FunContext* ctx)
{
    const Param* p = light.GetParam(index);
    return p ? p->GetColor(ctx) : White;
}
} // namespace

DistantLight::DistantLight()
{
    SetNumParams(2);
    auto* direction = new SParam<Vec3d>(this, Vec3d(0.0, 0.0, 1.0));
    direction->SetName("Direction");
    SetParam(0, direction);
    AddColour(*this, 1);
    SetName(TypeName());
}

unsigned DistantLight::ObjectID() const { return ID; }

std::string DistantLight::TypeName() const { return "Distant Light"; }

Vec4d DistantLight::HomogeneousPosition() const
{
    const Param* p = GetParam(0);
    // "Direction" points towards the light; its light travels the other way.
    const Vec3d d = p ? p->GetVec3d(ReadContext()) : Vec3d(0.0, 0.0, 0.0);
    return Vec4d(-d.x, -d.y, -d.z, 0.0);
}

Color DistantLight::LightColor() const { return ColourAt(*this, 1, ReadContext()); }

AmbientLight::AmbientLight()
{
    SetNumParams(1);
    // A dim fill, so the lights at infinity still shade the ground.
    AddColour(*this, 0, Color(0.24, 0.25, 0.30));
    SetName(TypeName());
}

unsigned AmbientLight::ObjectID() const { return ID; }

std::string AmbientLight::TypeName() const { return "Ambient Light"; }

// All zeros: an ambient light has neither a place nor a direction.
Vec4d AmbientLight::HomogeneousPosition() const { return Vec4d(0.0, 0.0, 0.0, 0.0); }

Color AmbientLight::LightColor() const { return ColourAt(*this, 0, ReadContext()); }

PointLight::PointLight()
{
    SetNumParams(1);
    AddColour(*this, 0);
    SetName(TypeName());
}

unsigned PointLight::ObjectID() const { return ID; }

std::string PointLight::TypeName() const { return "Point Light"; }

// The w of 1 marks a real point, so the light moves with its centre.
Vec4d PointLight::HomogeneousPosition() const
{
    const Vec3d c = Centre();
    return Vec4d(c.x, c.y, c.z, 1.0);
}

Color PointLight::LightColor() const { return ColourAt(*this, 0, ReadContext()); }

bool PointLight::RayTest(const Vec3d& origin, const Vec3d& direction, Vec3d& hit) const
{
    return PrimitiveShapes::RayTest(*this, origin, direction, hit);
}

// A light's ball is small beside the objects it lights.
double PointLight::PlacementFraction() const { return 0.01; }

void PointLight::DrawMarker(const DrawRecord& record) const
{
    // A ball in the light's own colour, unlit, with a bright core: it glows
    // whatever lights the scene.
    const Vec3d centre = Centre() - (record.eyeRelative ? record.eye : Vec3d(0.0, 0.0, 0.0));
    const Color c = LightColor();
    // The length of the transform's first row is its scale along x, so the ball is sized by that
    // axis alone and stays round.
    const double radius = Vec3d(transform.m[0][0], transform.m[0][1], transform.m[0][2]).Length();
    // Saves every state changed below, including the polygon mode, so wireframe does not leak into
    // later drawing.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_POINT_BIT | GL_POLYGON_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    if (record.wireframe)
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    constexpr int rings = 8, segments = 16;
    constexpr double pi = 3.14159265358979323846;
    // Each ring is one strip between two polar angles. The segment loop runs to 16 inclusive,
    // repeating the first pair to close the seam, which makes 34 vertices a strip.
    for (int j = 0; j < rings; ++j)
    {
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i <= segments; ++i)
            for (int k = 1; k >= 0; --k)
            {
                const double polar = pi * (j + k) / rings;
                const double a = 2.0 * pi * i / segments;
                const Vec3d unit(std::sin(polar) * std::cos(a), std::sin(polar) * std::sin(a), std::cos(polar));
                // Brighter towards the middle of the ball as seen from anywhere.
                const double glow = 0.6 + 0.4 * std::fabs(std::cos(polar));
                // The added 0.3 keeps even a black light's ball visible as dark grey. Sums above 1
                // are capped: a full channel at a glow of 1 would reach 1.3.
                glColor3d(std::min(1.0, c.r * glow + 0.3), std::min(1.0, c.g * glow + 0.3), std::min(1.0, c.b * glow + 0.3));
                const Vec3d p = centre + unit * radius;
                glVertex3d(p.x, p.y, p.z);
            }
        glEnd();
    }
    glPopAttrib();
}

SpotLight::SpotLight()
{
    // The point light's constructor has already put the colour at index 0, so the cone angle takes
    // index 1.
    SetNumParams(2);
    auto* angle = new SParam<double>(this, 30.0, 1.0, 90.0);
    angle->SetName("Cone Angle");
    SetParam(1, angle);
    SetName(TypeName());
}

unsigned SpotLight::ObjectID() const { return ID; }

std::string SpotLight::TypeName() const { return "Spot Light"; }

// The cone points down the light's local z axis, turned by the transform. Returns false and leaves
// both outputs untouched when the transform gives that axis no usable length.
bool SpotLight::SpotCone(Vec3d& direction, double& halfAngle) const
{
    const Vec3d down = Vec3d(0.0, 0.0, -1.0).DirectionApply(transform);
    const double length = down.Length();
    // Written as a negated comparison so that NaN fails too, before the division below.
    if (!(length > 0.0) || !std::isfinite(length))
        return false;
    direction = down / length;
    const Param* p = GetParam(1);
    const double angle = p != nullptr ? p->GetDouble(ReadContext()) : 30.0;
    // The angle is held to 1 to 90 degrees here as well, whatever the parameter yields, and a
    // non-finite one becomes 30.
    halfAngle = std::isfinite(angle) ? std::clamp(angle, 1.0, 90.0) : 30.0;
    return true;
}

void SpotLight::DrawMarker(const DrawRecord& record) const
{
    PointLight::DrawMarker(record);
    Vec3d direction;
    double halfAngle = 0.0;
    // Leaves before glPushAttrib, so the attribute stack stays balanced; the ball is already
    // drawn.
    if (!SpotCone(direction, halfAngle))
        return;
    // The cone's edge as lines from the ball, four ball radii long.
    const Vec3d centre = Centre() - (record.eyeRelative ? record.eye : Vec3d(0.0, 0.0, 0.0));
    const double length = 4.0 * Vec3d(transform.m[0][0], transform.m[0][1], transform.m[0][2]).Length();
    // Two axes across the cone are built with cross products. The helper axis is z unless the
    // direction lies close to it, where the product would shrink towards zero. Straight down, (0,
    // 0, -1), uses x and gives (0, -1, 0).
    Vec3d a = std::fabs(direction.z) < 0.9 ? direction ^ Vec3d(0.0, 0.0, 1.0) : direction ^ Vec3d(1.0, 0.0, 0.0);
    a = a / a.Length();
    const Vec3d b = direction ^ a;
    // The tangent is the cone's radius per unit of length, about 0.577 at 30 degrees. It grows
    // without bound towards 90, so drawing stops at 89.
    const double spread = std::tan(std::min(halfAngle, 89.0) * 3.14159265358979323846 / 180.0);
    const Color c = LightColor();
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glColor3d(c.r, c.g, c.b);
    glBegin(GL_LINES);
    // Eight lines, 45 degrees apart around the axis, each from the centre to the cone's rim.
    for (int i = 0; i < 8; ++i)
    {
        const double angle = i * 3.14159265358979323846 / 4.0;
        const Vec3d edge = centre + (direction + (a * std::cos(angle) + b * std::sin(angle)) * spread) * length;
        glVertex3d(centre.x, centre.y, centre.z);
        glVertex3d(edge.x, edge.y, edge.z);
    }
    glEnd();
    glPopAttrib();
}
