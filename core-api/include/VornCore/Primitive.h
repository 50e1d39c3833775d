#pragma once

#include <string>
#include <vector>

#include "VornCore/PreviewObject.h"
#include "VornUtil/Color.h"

// The primitive kinds of the create panel (object type 2, the marker 25).
// Each is a fixed shape in object space, up along +z, placed by its matrix;
// parameter 0 is its "Color" in the 3-D view. Shapes and sizes are listed
// in core-api/README.md.
class Primitive : public PreviewObject, public PendingObject
{
public:
    Primitive();
    ~Primitive() override;

    bool IsCreatable() const override;
    void Draw(const DrawRecord& record) override;

    Color DrawColour() const;
};

// The unit sphere.
class SpherePrimitive : public Primitive
{
public:
    static constexpr unsigned ID = 0x20001;
    SpherePrimitive();
    ~SpherePrimitive() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    BBox3d BoundingBox() const override;
    bool ObjectTriangles(std::vector<Vec3d>& vertices, std::vector<unsigned>& indices) const override;
};

// The cube [-1, 1]³.
class BoxPrimitive : public Primitive
{
public:
    static constexpr unsigned ID = 0x20009;
    BoxPrimitive();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    BBox3d BoundingBox() const override;
    bool ObjectTriangles(std::vector<Vec3d>& vertices, std::vector<unsigned>& indices) const override;
};

// Radius 1 about the z axis, z in [-1, 1], capped.
class CylinderPrimitive : public Primitive
{
public:
    static constexpr unsigned ID = 0x20008;
    CylinderPrimitive();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    BBox3d BoundingBox() const override;
    bool ObjectTriangles(std::vector<Vec3d>& vertices, std::vector<unsigned>& indices) const override;
};

// Base of radius 1 at z = -1, apex at z = 1.
class ConePrimitive : public Primitive
{
public:
    static constexpr unsigned ID = 0x20010;
    ConePrimitive();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    BBox3d BoundingBox() const override;
    bool ObjectTriangles(std::vector<Vec3d>& vertices, std::vector<unsigned>& indices) const override;
};

// Ring radius 1 in the xy plane; parameter 1 "Tube Radius" (0.3, 0.01 to 0.99).
class TorusPrimitive : public Primitive
{
public:
    static constexpr unsigned ID = 0x20011;
    TorusPrimitive();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    BBox3d BoundingBox() const override;
    bool ObjectTriangles(std::vector<Vec3d>& vertices, std::vector<unsigned>& indices) const override;
    double TubeRadius() const;
};

// The square [-1, 1]² on z = 0, seen from both sides.
class RectanglePrimitive : public Primitive
{
public:
    static constexpr unsigned ID = 0x2001b;
    RectanglePrimitive();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    BBox3d BoundingBox() const override;
    bool ObjectTriangles(std::vector<Vec3d>& vertices, std::vector<unsigned>& indices) const override;
};

// Square base [-1, 1]² at z = -1, apex at (0, 0, 1).
class PyramidPrimitive : public Primitive
{
public:
    static constexpr unsigned ID = 0x2001c;
    PyramidPrimitive();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    BBox3d BoundingBox() const override;
    bool ObjectTriangles(std::vector<Vec3d>& vertices, std::vector<unsigned>& indices) const override;
};

// The unit disc on z = 0, seen from both sides.
class CirclePrimitive : public Primitive
{
public:
    static constexpr unsigned ID = 0x2001d;
    CirclePrimitive();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    BBox3d BoundingBox() const override;
    bool ObjectTriangles(std::vector<Vec3d>& vertices, std::vector<unsigned>& indices) const override;
};

// A pin (object type 25): a cone standing on its tip at the origin, the
// marked point, with its base of radius 0.25 at z = 1.
class MarkerPrimitive : public Primitive
{
public:
    static constexpr unsigned ID = 0x2001e;
    MarkerPrimitive();
    OTYPE ObjectType() const override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    BBox3d BoundingBox() const override;
    bool ObjectTriangles(std::vector<Vec3d>& vertices, std::vector<unsigned>& indices) const override;
};

// A grid over [-1, 1]² on z = 0. Parameter 1 "Height Scale" (1) is kept for
// the heights an image will give; until then the grid is flat.
class HeightMapPrimitive : public Primitive
{
public:
    static constexpr unsigned ID = 0x2001f;
    static constexpr int GridSize = 16;
    HeightMapPrimitive();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    BBox3d BoundingBox() const override;
    bool ObjectTriangles(std::vector<Vec3d>& vertices, std::vector<unsigned>& indices) const override;
};
