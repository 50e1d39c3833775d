/*
 * Keeps an imported triangle mesh as a scene object that can be drawn, picked by a ray and handed
 * out as triangles. Update decides whether the file has to be read, and Import swaps in the
 * geometry, normals and bvh only after a successful read. Drawing indexes the normals by the
 * geometry's vertices and ray tests rely on the bvh alone, so the three must be replaced together.
 */
#include "VornCore/MeshObject.h"

#include <GL/gl.h>

#include <cmath>
#include <limits>

#include "VornCore/BitmapManager.h"
#include "VornCore/Core.h"
#include "VornCore/Material.h"
#include "VornCore/Param.h"
#include "VornOhNo/ErrorReports.h"
#include "mesh/MeshBvh.h"
#include "mesh/MeshGeometry.h"
#include "mesh/MeshImporter.h"
#include "scene/ShapeDrawState.h"

namespace
{
const Color MeshGrey(0.8, 0.8, 0.8);

// Area-weighted normals of the triangles about each vertex, made unit.
std::vector<float> VertexNormals(const MeshGeometry& g)
{
    // The cross product's length is twice the triangle's area, so plain adding gives the
    // weighting: right-angled legs of 2 and 2 add a vector of length 4, legs of 1 and 1 one of
    // length 1.
    std::vector<Vec3d> sums(g.Vertices(), Vec3d(0.0, 0.0, 0.0));
    for (std::size_t i = 0; i < g.Triangles(); ++i)
    {
        const std::uint32_t* t = &g.indices[3 * i];
        const Vec3d a = g.Vertex(t[0]);
        const Vec3d n = (g.Vertex(t[1]) - a) ^ (g.Vertex(t[2]) - a);
        for (int k = 0; k < 3; ++k)
            sums[t[k]] += n;
    }
    std::vector<float> out;
    out.reserve(3 * sums.size());
    for (const Vec3d& s : sums)
    {
        const double l = s.Length();
        // A vertex no triangle uses, or whose faces cancel out, has a zero sum; it gets +z so that
        // there is still one finite normal per vertex.
        const Vec3d n = l > 0.0 && std::isfinite(l) ? s / l : Vec3d(0.0, 0.0, 1.0);
        out.insert(out.end(), {float(n.x), float(n.y), float(n.z)});
    }
    return out;
}
} // namespace

MeshObject::MeshObject() : geometry(std::make_unique<MeshGeometry>())
{
    SetName(TypeName());
    SetNumParams(2);
    auto* path = new SParam<std::string>(this, std::string());
    path->SetName("File");
    SetParam(0, path);
    auto* loaded = new SParam<int>(this, 0);
    loaded->SetName("Loaded");
    SetParam(1, loaded);
}

MeshObject::~MeshObject() = default;

unsigned MeshObject::ObjectID() const { return ID; }

std::string MeshObject::TypeName() const { return "Mesh"; }

bool MeshObject::IsCreatable() const { return true; }

bool MeshObject::Loaded() const { return !geometry->Empty(); }

std::size_t MeshObject::TriangleCount() const { return geometry->Triangles(); }

std::size_t MeshObject::VertexCount() const { return geometry->Vertices(); }

double MeshObject::PlacementFraction() const
{
    // The mesh's largest side is 1; the other kinds span 2 units.
    return 2.0 * PendingObject::PlacementFraction();
}

void MeshObject::Update(int index, FunContext* ctx)
{
    const Param* path = GetParam(0);
    if ((index == 0 || index == -1) && path != nullptr)
    {
        // A body read only to check it is let go at once: its file is
        // neither read nor reported on.
        const std::string wanted = path->GetString(ctx);
        const bool checking = globalCore != nullptr && globalCore->IsCheckingFile();
        // The same path is read again while nothing is loaded, so a failed first import is retried
        // at the next update.
        if (!checking && (wanted != importedPath || !Loaded()))
            Import(wanted);
    }
    PreviewObject::Update(index, ctx);
}

void MeshObject::Import(const std::string& path)
{
    MeshImporter importer;
    auto read = std::make_unique<MeshGeometry>();
    FunContext* ctx = ReadContext();
    // A planet from another machine may name the file in another case, or
    // travel with it in its own folder.
    const std::string found = BitmapManager::ResolvePath(path);
    if (importer.Import(found.empty() ? path : found, *read))
    {
        importError.clear();
        geometry = std::move(read);
        normals = VertexNormals(*geometry);
        bvh = std::make_unique<MeshBvh>(*geometry);
        // The path as asked for, not the resolved one, because Update compares it with the
        // parameter's text.
        importedPath = path;
        GetParam(1)->Set(1, ctx);
        return;
    }
    importError = importer.Error();
    // With a mesh already loaded, a failure puts the old path back into the parameter; an Update
    // seeing it finds it equal to importedPath and reads nothing.
    if (Loaded())
    {
        // The mesh there was stays, and so does the path it came from.
        GetParam(0)->Set(importedPath, ctx);
        return;
    }
    GetParam(1)->Set(0, ctx);
    // Outside loading, the reason is only kept in importError.
    if (globalCore != nullptr && globalCore->IsLoading())
        WarningMessage("Mesh not loaded", "Error importing mesh file " + path + ": " + importError);
}

BBox3d MeshObject::BoundingBox() const
{
    if (!Loaded())
        return BBox3d(Vec3d(0.0, 0.0, 0.0), Vec3d(0.0, 0.0, 0.0));
    return geometry->Bounds();
}

bool MeshObject::ObjectTriangles(std::vector<Vec3d>& vertices, std::vector<unsigned>& indices) const
{
    if (!Loaded())
        return false;
    // Indices are shifted past what the caller's vector already holds: after 8 earlier vertices,
    // index 0 becomes 8.
    const auto first = static_cast<unsigned>(vertices.size());
    vertices.reserve(vertices.size() + geometry->Vertices());
    for (std::size_t i = 0; i < geometry->Vertices(); ++i)
        vertices.push_back(geometry->Vertex(i));
    indices.reserve(indices.size() + geometry->indices.size());
    for (const std::uint32_t i : geometry->indices)
        indices.push_back(first + i);
    return true;
}

bool MeshObject::RayTest(const Vec3d& origin, const Vec3d& direction, Vec3d& hit) const
{
    if (!bvh)
        return false;
    // Object space through the inverse; t keeps its meaning along the ray.
    const Vec3d o = origin * inverse;
    // The direction must stay unnormalised: for a mesh scaled by 10, a unit ray becomes 0.1 long,
    // and a hit at t = 5 lies 0.5 away in object space and 5 in the world.
    const Vec3d d = (origin + direction) * inverse - o;
    double t = 0.0;
    if (!bvh->Nearest(o, d, t))
        return false;
    hit = origin + direction * t;
    return true;
}

void MeshObject::Draw(const DrawRecord& record)
{
    if (!Loaded())
        return;
    const Vec3d origin = record.eyeRelative ? record.eye : Vec3d(0.0, 0.0, 0.0);
    Matrix placed = transform;
    // Row 3 holds the translation. With eyeRelative set the eye becomes the origin, and large
    // coordinates cancel here in double before OpenGL gets the matrix.
    for (int k = 0; k < 3; ++k)
        placed.m[3][k] -= origin[k];
    const Material* material = GetMaterial();
    const ShapeDrawState state(record.wireframe, material != nullptr ? material->PreviewColour() : MeshGrey);
    // The matching pop restores the array enables and pointers, so none is left pointing into this
    // mesh's vectors, which a later import frees.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Row-major for row vectors is OpenGL's column-major for columns.
    glMultMatrixd(&placed.m[0][0]);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, geometry->xyz.data());
    glNormalPointer(GL_FLOAT, 0, normals.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(geometry->indices.size()), GL_UNSIGNED_INT,
                   geometry->indices.data());
    glPopMatrix();
    glPopClientAttrib();
}
