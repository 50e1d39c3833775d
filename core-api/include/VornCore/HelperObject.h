#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VornCore/PreviewObject.h"
#include "VornUtil/Vec2d.h"

class CurveHolder;

// A Scatterfall area (object type 6): a flat outline on the ground in its
// object's z = 0 plane that other parts of the world sample. Not drawn from
// the scene list; the edit view draws its outline in a pass of its own.
//
// An area is also a mask: a leaf evaluator whose leaf it is answers
// AreaMask, so leaf masks and masked material layers can be bound to it.
class HelperObject : public PreviewObject, public PendingObject
{
public:
    HelperObject();
    ~HelperObject() override;

    // Curve holder 0, the falloff: it maps the depth of a point inside the
    // area (0 on the outline, 1 at the middle) to the mask's strength. A
    // new area's curve is the straight line, a cone from the middle.
    int NumCurves() const override;
    CurveHolder* GetCurve(int i) const override;
    // A falloff that keeps full strength across the area and drops steeply
    // over the outermost tenth of the depth.
    static CurveHolder MakeSFHeavyCurve();

    OTYPE ObjectType() const override;
    bool IsCreatable() const override;
    void Draw(const DrawRecord& record) override;
    BBox3d BoundingBox() const override;

    // Width over height of the area's bounding square in object space.
    virtual double WidthHeightRatio() const;
    // (u, v) in [-1, 1]² over the area's bounding square to the world:
    // (-1, -1) and (1, 1) are its opposite corners, (0, 0) its middle.
    virtual Vec3d LocalToWorld(const Vec2d& uv) const;
    // The outline in object space (a closed loop on z = 0).
    virtual std::vector<Vec3d> Outline() const = 0;
    // The mask at a world point, in [0, 1]: the falloff curve at the
    // point's depth seen straight down the object's z axis; 0 on and
    // outside the outline, and on the far side of the planet.
    double AreaMask(const Vec3d& world) const;

protected:
    double PlacementFraction() const override;
    // The depth of an object-space point (z ignored): 1 at the middle, 0
    // on the outline, negative outside. The bounding box's by default.
    virtual double Depth(const Vec2d& local) const;

private:
    std::unique_ptr<CurveHolder> falloff;
};

// A square area: [-1, 1]² on z = 0.
class SquareScatterfall : public HelperObject
{
public:
    static constexpr unsigned ID = 0x2001a;
    SquareScatterfall();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::vector<Vec3d> Outline() const override;
};

// A round area: the unit disc on z = 0.
class CircleScatterfall : public HelperObject
{
public:
    static constexpr unsigned ID = 0x20013;
    CircleScatterfall();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::vector<Vec3d> Outline() const override;

protected:
    double Depth(const Vec2d& local) const override;
};

// A river: a straight band along x, [-1, 1] × [-w, w] on z = 0, w its
// "Width" parameter (0.2).
class RiverScatterfall : public HelperObject
{
public:
    static constexpr unsigned ID = 0x72401;
    RiverScatterfall();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::vector<Vec3d> Outline() const override;
    BBox3d BoundingBox() const override;
    double HalfWidth() const;
};
