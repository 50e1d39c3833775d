#pragma once

#include <vector>

#include "VornCore/DrawRecord.h"
#include "VornCore/Object.h"
#include "VornUtil/BBox3d.h"
#include "VornUtil/Matrix.h"
#include "VornUtil/Vec2d.h"

class Camera;
class Material;

// A world object the 3-D view draws and the renderer shades: primitives,
// the planet body, the ocean, satellites.
class RenderObject : public Object
{
public:
    RenderObject();
    ~RenderObject() override;

    OTYPE ObjectType() const override;

    // Prepares the object for a camera; non-zero when it is done.
    virtual int UpdateForCamera(Camera* camera, FunContext* ctx);
    // Fixed-function OpenGL; the base draws nothing.
    virtual void Draw(const DrawRecord& record);
    // The nearest hit of the ray from origin along unit direction; false
    // when it misses. Primitives are tested in object space through the
    // inverse matrix, satellites (far objects) by their place in the sky.
    virtual bool RayTest(const Vec3d& origin, const Vec3d& direction, Vec3d& hit) const;
    // The same for the ray through a normalised screen point of a camera.
    bool RayTest(const Camera& camera, const Vec2d& screen, Vec3d& hit) const;

    // Turns a far object across the sky by a rotation about the planet's
    // centre (the sun's direction, a moon's place, a ring's plane); other
    // objects turn their placement about the world origin.
    virtual void RotateBy(const Matrix& rotation);
    // The edit mode's G key on the selected object. No kind does anything
    // with it yet: answers 0.
    virtual int KeyAction(int key);

    // The object's extent in object space; a point at the origin for kinds
    // without a shape of their own.
    virtual BBox3d BoundingBox() const;
    // The largest extent of the bounding box through the matrix, in world units.
    double MaxDimension() const;
    // How much the matrix scales the object: the longest of its three axes.
    virtual double SizeFactor() const;
    // The object's surface as triangles in object space, for the renderer;
    // false (and nothing added) for kinds without one.
    virtual bool ObjectTriangles(std::vector<Vec3d>& vertices, std::vector<unsigned>& indices) const;

    bool IsVisible() const { return visible; }
    void SetVisible(bool v) { visible = v; }

    // Whether the object throws shadows on others and is darkened by them
    // in renders (both default true).
    bool CastsShadows() const { return castsShadows; }
    void SetCastsShadows(bool on) { castsShadows = on; }
    bool ReceivesShadows() const { return receivesShadows; }
    void SetReceivesShadows(bool on) { receivesShadows = on; }

    Material* GetMaterial() const { return material; }
    static void SetMaterial(RenderObject* object, Material* material);

private:
    bool visible = true;
    bool castsShadows = true;
    bool receivesShadows = true;
    Material* material = nullptr;
};
