/*
 * Copies the triangles of visible objects into float arrays relative to the eye, hands them to the
 * ray engine, and later turns an engine hit back into a normal and a colour. The constructor fills
 * the list and nothing else adds to it. AddTo must run before Holds, Casts or At can recognise a
 * mesh, because it records the engine's number for the first shape. Those lookups all go through
 * ShapeOf, which relies on the engine numbering the meshes consecutively.
 */
#include "render/SceneMeshes.h"

#include <cmath>

#include "VornCore/Primitive.h"
#include "VornCore/RayEngine.h"
#include "VornCore/RenderObject.h"
#include "render/ObjectColour.h"

namespace
{
bool FiniteVertex(const Vec3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vec3d Point(const std::vector<float>& xyz, std::uint32_t i)
{
    return Vec3d(xyz[3 * std::size_t(i)], xyz[3 * std::size_t(i) + 1], xyz[3 * std::size_t(i) + 2]);
}
} // namespace

SceneMeshes::SceneMeshes(const TList<RenderObject*>& scene, const Vec3d& eye)
{
    for (int i = 0; i < scene.Count(); ++i)
    {
        const RenderObject* object = scene.GetAt(i);
        // The sphere is met analytically.
        if (object != nullptr && object->IsVisible() && object->ObjectID() != SpherePrimitive::ID)
            Take(*object, eye);
    }
}

void SceneMeshes::Take(const RenderObject& object, const Vec3d& eye)
{
    std::vector<Vec3d> vertices;
    std::vector<unsigned> indices;
    if (!object.ObjectTriangles(vertices, indices) || vertices.empty() || indices.size() < 3)
        return;
    Shape shape;
    shape.xyz.reserve(3 * vertices.size());
    for (const Vec3d& v : vertices)
    {
        // The eye is subtracted in double before narrowing to float. At 6000000 units from the
        // origin floats are 0.5 apart, but 10 units from the eye they are about a millionth apart.
        const Vec3d w = v * object.transform - eye;
        // One non-finite vertex drops the whole object; nothing has been added to the list yet.
        if (!FiniteVertex(w))
            return;
        shape.xyz.insert(shape.xyz.end(), {float(w.x), float(w.y), float(w.z)});
    }
    // Leftover indices that make no full triangle are ignored: 8 indices give 6, two triangles.
    shape.indices.reserve(indices.size() - indices.size() % 3);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        // Only the bad triangle is dropped and later ones move up, so a hit's triangle number
        // counts the kept ones.
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
            continue;
        shape.indices.insert(shape.indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    if (shape.indices.empty())
        return;
    // Smooth normals where triangles share vertices; shapes repeat the
    // vertices of sharp edges. Made in the world, so uneven scales bend them.
    std::vector<Vec3d> sums(vertices.size(), Vec3d(0.0, 0.0, 0.0));
    for (std::size_t i = 0; i < shape.indices.size(); i += 3)
    {
        const Vec3d a = Point(shape.xyz, shape.indices[i]);
        // Left unnormalised: its length is twice the triangle's area, so large triangles weigh
        // more in the vertex sums.
        const Vec3d n = (Point(shape.xyz, shape.indices[i + 1]) - a) ^ (Point(shape.xyz, shape.indices[i + 2]) - a);
        for (int k = 0; k < 3; ++k)
            sums[shape.indices[i + k]] += n;
    }
    shape.normals.reserve(3 * sums.size());
    for (const Vec3d& s : sums)
    {
        const double l = s.Length();
        // A vertex that no kept triangle uses, or whose sums cancel, gets a zero normal, which At
        // can replace with the face normal.
        const Vec3d n = l > 0.0 && std::isfinite(l) ? s / l : Vec3d(0.0, 0.0, 0.0);
        shape.normals.insert(shape.normals.end(), {float(n.x), float(n.y), float(n.z)});
    }
    shape.colour = ObjectColour(object);
    shape.casts = object.CastsShadows();
    shape.receives = object.ReceivesShadows();
    objects.push_back(std::move(shape));
}

bool SceneMeshes::AllCast() const
{
    for (const Shape& s : objects)
        if (!s.casts)
            return false;
    return true;
}

void SceneMeshes::AddTo(RayEngine& engine)
{
    for (std::size_t k = 0; k < objects.size(); ++k)
    {
        const Shape& s = objects[k];
        const unsigned number = engine.AddMesh(s.xyz.data(), s.xyz.size() / 3, s.indices.data(), s.indices.size() / 3);
        if (k == 0)
            first = number;
    }
    added = !objects.empty();
}

const SceneMeshes::Shape* SceneMeshes::ShapeOf(unsigned mesh) const
{
    // Testing mesh < first before subtracting keeps the unsigned difference from wrapping. With
    // first 5 and three shapes, 5 to 7 pass. Before AddTo, first is still 0, so added has to
    // reject mesh 0.
    if (!added || mesh < first || mesh - first >= objects.size())
        return nullptr;
    return &objects[mesh - first];
}

bool SceneMeshes::Holds(unsigned mesh) const { return ShapeOf(mesh) != nullptr; }

bool SceneMeshes::Casts(unsigned mesh) const
{
    const Shape* s = ShapeOf(mesh);
    return s != nullptr && s->casts;
}

SceneMeshes::Surface SceneMeshes::At(const EngineHit& hit, const Vec3d& dir) const
{
    Surface out;
    const Shape* s = ShapeOf(hit.mesh);
    if (s == nullptr || std::size_t(hit.triangle) * 3 + 2 >= s->indices.size())
    {
        out.normal = -dir;
        return out;
    }
    const std::uint32_t* t = &s->indices[3 * std::size_t(hit.triangle)];
    const Vec3d a = Point(s->xyz, t[0]);
    Vec3d face = (Point(s->xyz, t[1]) - a) ^ (Point(s->xyz, t[2]) - a);
    const double faceLength = face.Length();
    // A triangle without area has no direction of its own and is taken to face the viewer.
    face = faceLength > 0.0 && std::isfinite(faceLength) ? face / faceLength : -dir;
    // Surfaces are seen from both sides.
    if (face % dir > 0.0)
        face = -face;
    const double u = hit.u, v = hit.v;
    // With u 0.2 and v 0.3 the three corners weigh 0.5, 0.2 and 0.3.
    Vec3d smooth = Point(s->normals, t[0]) * (1.0 - u - v) + Point(s->normals, t[1]) * u + Point(s->normals, t[2]) * v;
    if (smooth % face < 0.0)
        smooth = -smooth;
    const double smoothLength = smooth.Length();
    // A smooth normal turned from the eye at a silhouette would go dark.
    out.normal = smoothLength > 0.0 && std::isfinite(smoothLength) && smooth % dir < 0.0 ? smooth / smoothLength : face;
    out.colour = s->colour;
    out.receives = s->receives;
    return out;
}
