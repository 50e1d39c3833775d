#pragma once

#include <string>
#include <vector>

#include "VornCore/PreviewObject.h"
#include "VornUtil/Vec2d.h"

// A Scatterfall area (object type 6): a flat outline on the ground in its
// object's z = 0 plane that other parts of the world sample. Not drawn from
// the scene list; the edit view draws its outline in a pass of its own.
class HelperObject : public PreviewObject, public PendingObject
{
public:
    HelperObject();
    ~HelperObject() override;

    OTYPE ObjectType() const override;
    bool IsCreatable() const override;
    void Draw(const DrawRecord& record) override;
    BBox3d BoundingBox() const override;

    // Width over height of the area's bounding square in object space.
    virtual double WidthHeightRatio() const;
    // (u, v) in [0, 1]² over the area's bounding square to the world.
    virtual Vec3d LocalToWorld(const Vec2d& uv) const;
    // The outline in object space (a closed loop on z = 0).
    virtual std::vector<Vec3d> Outline() const = 0;

protected:
    double PlacementFraction() const override;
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
