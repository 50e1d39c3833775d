// The create panel's primitive kinds: names, parameters, boxes and meshes.
#include <algorithm>
#include <cmath>

#include "VornCore/Param.h"
#include "VornCore/Primitive.h"
#include "scene/PrimitiveMeshes.h"

namespace
{
using PrimitiveMeshes::Mesh;

// Box reaching h to either side of the origin on each axis, so Cube(1.0) is 2 units wide.
BBox3d Cube(double h) { return BBox3d(Vec3d(-h, -h, -h), Vec3d(h, h, h)); }
// Box of no thickness, for shapes lying in the z = 0 plane.
BBox3d Flat() { return BBox3d(Vec3d(-1.0, -1.0, 0.0), Vec3d(1.0, 1.0, 0.0)); }

// The caller must first make room for the index with SetNumParams. The low and high limits go to
// the parameter, but TubeRadius shows that readers may still need a check of their own.
void AddDouble(ParamObj& object, int index, const char* name, double value, double low, double high)
{
    auto* p = new SParam<double>(&object, value, low, high);
    p->SetName(name);
    object.SetParam(index, p);
}
} // namespace

// This shape adds no parameters, so it has just the colour that Primitive's constructor put in
// slot 0.
SpherePrimitive::SpherePrimitive() { SetName(TypeName()); }
SpherePrimitive::~SpherePrimitive() = default;
unsigned SpherePrimitive::ObjectID() const { return ID; }
std::string SpherePrimitive::TypeName() const { return "Sphere"; }
BBox3d SpherePrimitive::BoundingBox() const { return Cube(1.0); }
// Fills the caller's vectors and returns true; Primitive::Draw gives up on a false result.
bool SpherePrimitive::ObjectTriangles(std::vector<Vec3d>& v, std::vector<unsigned>& i) const
{
    PrimitiveMeshes::Sphere(Mesh{v, i});
    return true;
}

BoxPrimitive::BoxPrimitive() { SetName(TypeName()); }
unsigned BoxPrimitive::ObjectID() const { return ID; }
std::string BoxPrimitive::TypeName() const { return "Box"; }
// The box is fixed in the shape's own coordinates and must be kept in step with the mesh built
// below; the object's transform gives the real size.
BBox3d BoxPrimitive::BoundingBox() const { return Cube(1.0); }
bool BoxPrimitive::ObjectTriangles(std::vector<Vec3d>& v, std::vector<unsigned>& i) const
{
    PrimitiveMeshes::Box(Mesh{v, i});
    return true;
}

CylinderPrimitive::CylinderPrimitive() { SetName(TypeName()); }
unsigned CylinderPrimitive::ObjectID() const { return ID; }
std::string CylinderPrimitive::TypeName() const { return "Cylinder"; }
BBox3d CylinderPrimitive::BoundingBox() const { return Cube(1.0); }
bool CylinderPrimitive::ObjectTriangles(std::vector<Vec3d>& v, std::vector<unsigned>& i) const
{
    PrimitiveMeshes::Cylinder(Mesh{v, i});
    return true;
}

ConePrimitive::ConePrimitive() { SetName(TypeName()); }
unsigned ConePrimitive::ObjectID() const { return ID; }
std::string ConePrimitive::TypeName() const { return "Cone"; }
BBox3d ConePrimitive::BoundingBox() const { return Cube(1.0); }
bool ConePrimitive::ObjectTriangles(std::vector<Vec3d>& v, std::vector<unsigned>& i) const
{
    // The numbers agree with the bounding box: -1 and 1 are its ends in z, and the last 1 its half
    // width.
    PrimitiveMeshes::Cone(Mesh{v, i}, -1.0, 1.0, 1.0);
    return true;
}

TorusPrimitive::TorusPrimitive()
{
    // Primitive's constructor has already run and uses slot 0 for the colour, so the tube radius
    // goes into slot 1.
    SetNumParams(2);
    AddDouble(*this, 1, "Tube Radius", 0.3, 0.01, 0.99);
    SetName(TypeName());
}
unsigned TorusPrimitive::ObjectID() const { return ID; }
std::string TorusPrimitive::TypeName() const { return "Torus"; }
// The box and the mesh both read the radius here, so they agree on its value.
double TorusPrimitive::TubeRadius() const
{
    const Param* p = GetParam(1);
    const double r = p != nullptr ? p->GetDouble(ReadContext()) : 0.3;
    // Values from files or links are not range-checked on the way in.
    return std::isfinite(r) ? std::clamp(r, 0.01, 0.99) : 0.3;
}
BBox3d TorusPrimitive::BoundingBox() const
{
    const double r = TubeRadius();
    // The ring has radius 1 and the tube adds r around it: with 0.3 the box reaches 1.3 in x and
    // y, but only 0.3 in z.
    return BBox3d(Vec3d(-1.0 - r, -1.0 - r, -r), Vec3d(1.0 + r, 1.0 + r, r));
}
bool TorusPrimitive::ObjectTriangles(std::vector<Vec3d>& v, std::vector<unsigned>& i) const
{
    PrimitiveMeshes::Torus(Mesh{v, i}, TubeRadius());
    return true;
}

RectanglePrimitive::RectanglePrimitive() { SetName(TypeName()); }
unsigned RectanglePrimitive::ObjectID() const { return ID; }
std::string RectanglePrimitive::TypeName() const { return "Rectangle"; }
BBox3d RectanglePrimitive::BoundingBox() const { return Flat(); }
bool RectanglePrimitive::ObjectTriangles(std::vector<Vec3d>& v, std::vector<unsigned>& i) const
{
    // The same grid builder serves the height map, which passes GridSize instead of 1.
    PrimitiveMeshes::Grid(Mesh{v, i}, 1);
    return true;
}

PyramidPrimitive::PyramidPrimitive() { SetName(TypeName()); }
unsigned PyramidPrimitive::ObjectID() const { return ID; }
std::string PyramidPrimitive::TypeName() const { return "Pyramid"; }
BBox3d PyramidPrimitive::BoundingBox() const { return Cube(1.0); }
bool PyramidPrimitive::ObjectTriangles(std::vector<Vec3d>& v, std::vector<unsigned>& i) const
{
    PrimitiveMeshes::Pyramid(Mesh{v, i});
    return true;
}

CirclePrimitive::CirclePrimitive() { SetName(TypeName()); }
unsigned CirclePrimitive::ObjectID() const { return ID; }
std::string CirclePrimitive::TypeName() const { return "Circle"; }
// The disc lies flat, so it shares the rectangle's box.
BBox3d CirclePrimitive::BoundingBox() const { return Flat(); }
bool CirclePrimitive::ObjectTriangles(std::vector<Vec3d>& v, std::vector<unsigned>& i) const
{
    PrimitiveMeshes::Disc(Mesh{v, i});
    return true;
}

MarkerPrimitive::MarkerPrimitive() { SetName(TypeName()); }
// Reports its own object type, so code that asks for the type can tell markers from other
// primitives.
OTYPE MarkerPrimitive::ObjectType() const { return OT_MARKER; }
unsigned MarkerPrimitive::ObjectID() const { return ID; }
std::string MarkerPrimitive::TypeName() const { return "Marker"; }
// Unlike the other shapes, the marker is not centred on its origin: it stands on it, from z = 0 to
// 1.
BBox3d MarkerPrimitive::BoundingBox() const { return BBox3d(Vec3d(-0.25, -0.25, 0.0), Vec3d(0.25, 0.25, 1.0)); }
bool MarkerPrimitive::ObjectTriangles(std::vector<Vec3d>& v, std::vector<unsigned>& i) const
{
    // The same builder as the Cone, with z running from 1 to 0 and a radius of 0.25, to fit the
    // box above.
    PrimitiveMeshes::Cone(Mesh{v, i}, 1.0, 0.0, 0.25);
    return true;
}

HeightMapPrimitive::HeightMapPrimitive()
{
    // Slot 0 stays with the colour, as in the torus; the scale in slot 1 starts at 1 within limits
    // of 0 to 1000.
    SetNumParams(2);
    AddDouble(*this, 1, "Height Scale", 1.0, 0.0, 1000.0);
    SetName(TypeName());
}
unsigned HeightMapPrimitive::ObjectID() const { return ID; }
std::string HeightMapPrimitive::TypeName() const { return "Height Map"; }
BBox3d HeightMapPrimitive::BoundingBox() const { return Flat(); }
bool HeightMapPrimitive::ObjectTriangles(std::vector<Vec3d>& v, std::vector<unsigned>& i) const
{
    PrimitiveMeshes::Grid(Mesh{v, i}, GridSize);
    return true;
}
