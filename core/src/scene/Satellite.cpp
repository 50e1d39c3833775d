#include "VornCore/Satellite.h"

#include <cmath>

#include <GL/gl.h>

#include "VornCore/Param.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

Satellite::Satellite() = default;

Satellite::~Satellite() = default;

OTYPE Satellite::ObjectType() const { return OT_SATELLITE; }

void Satellite::SetDistance(double d)
{
    if (std::isfinite(d) && d > 0.0)
        distance = d;
}

void Satellite::SetPosition(const Vec3d& p)
{
    if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
        SetTranslation(p);
}

Sun::Sun()
{
    SetNumParams(6);
    auto add = [this](int index, Param* p, const char* name) {
        p->SetName(name);
        SetParam(index, p);
    };
    add(0, new SParam<double>(this, 1.0), "Brightness");
    add(1, new SParam<Color>(this, Color(1.0, 0.96, 0.86)), "Colour");
    add(2, new SParam<Vec3d>(this, Vec3d(0.0, 0.0, 0.0)), "Offset");
    add(DirectionIndex, new SParam<Vec3d>(this, Vec3d(0.0, 0.0, 1.0)), "Direction");
    add(4, new SParam<double>(this, 0.0093), "Angular Size");
    add(5, new SParam<double>(this, 0.0), "Time Offset");
    SetNumSubPlugs(2);
    SetSubPlugName(0, "Body");
    SetSubPlugName(1, "Light Source");
    SetName(TypeName());
}

Sun::~Sun() = default;

unsigned Sun::ObjectID() const { return ID; }

std::string Sun::TypeName() const { return "Sun"; }

int Sun::SubPlugCreate(int) const { return 0; }

Vec3d Sun::Direction() const
{
    const Param* p = GetParam(DirectionIndex);
    Vec3d d = p != nullptr ? p->GetVec3d(ReadContext()) : Vec3d(0.0, 0.0, 1.0);
    const double l = d.Length();
    return l > 0.0 && std::isfinite(l) ? d / l : Vec3d(0.0, 0.0, 1.0);
}

void Sun::Draw(const DrawRecord& record)
{
    // A disc far along the sun's direction, in the far pass's frustum.
    constexpr double distance = 1.0e7;
    const Vec3d d = Direction();
    const Vec3d centre = (record.eyeRelative ? Vec3d(0.0, 0.0, 0.0) : record.eye) + d * distance;
    const Param* sizeParam = GetParam(4);
    const double size = (sizeParam != nullptr ? sizeParam->GetDouble(ReadContext()) : 0.0093) * distance;
    const Param* colourParam = GetParam(1);
    const Color c = colourParam != nullptr ? colourParam->GetColor(ReadContext()) : Color(1.0, 1.0, 1.0);
    Vec3d a = std::fabs(d.z) < 0.9 ? d ^ Vec3d(0.0, 0.0, 1.0) : d ^ Vec3d(1.0, 0.0, 0.0);
    a = a / a.Length();
    const Vec3d b = a ^ d;
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    if (record.wireframe)
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor3d(c.r, c.g, c.b);
    glBegin(GL_TRIANGLE_FAN);
    glVertex3d(centre.x, centre.y, centre.z);
    for (int k = 0; k <= 32; ++k)
    {
        const double angle = k * 6.283185307179586 / 32.0;
        const Vec3d p = centre + (a * std::cos(angle) + b * std::sin(angle)) * size;
        glVertex3d(p.x, p.y, p.z);
    }
    glEnd();
    glPopAttrib();
}

int Satellite::Save(VornOutputStream& out)
{
    if (!RenderObject::Save(out))
        return 0;
    out.WriteDouble(distance);
    return out.good() ? 1 : 0;
}

int Satellite::Load(VornInputStream& in)
{
    if (!RenderObject::Load(in))
        return 0;
    const double d = in.ReadDouble();
    if (!in.good())
    {
        loadError = "Satellite record ends early";
        return 0;
    }
    if (!std::isfinite(d) || !(d > 0.0))
    {
        loadError = "Satellite distance is not a positive finite number";
        return 0;
    }
    distance = d;
    return 1;
}
