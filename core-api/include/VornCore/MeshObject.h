#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VornCore/PreviewObject.h"

struct MeshGeometry;
class MeshBvh;

// A mesh read from a file (object type 2). Parameter 0 is the file's path,
// parameter 1 the loaded flag (1 once the file was read). Setting the path
// and calling Update(0) reads the file; so does loading a planet. The mesh
// is kept in object space, its largest side 1, standing on z = 0.
class MeshObject : public PreviewObject, public PendingObject
{
public:
    static constexpr unsigned ID = 0x20012;

    MeshObject();
    ~MeshObject() override;

    unsigned ObjectID() const override;
    std::string TypeName() const override;
    bool IsCreatable() const override;

    // Reads the file when the path differs from the one read. A refused file
    // keeps the mesh there was, and ImportError says why; while a planet
    // loads, the user is told as well.
    void Update(int index, FunContext* ctx) override;
    const std::string& ImportError() const { return importError; }

    void Draw(const DrawRecord& record) override;
    bool RayTest(const Vec3d& origin, const Vec3d& direction, Vec3d& hit) const override;
    BBox3d BoundingBox() const override;
    bool ObjectTriangles(std::vector<Vec3d>& vertices, std::vector<unsigned>& indices) const override;

    std::size_t TriangleCount() const;
    std::size_t VertexCount() const;

protected:
    double PlacementFraction() const override;

private:
    void Import(const std::string& path);
    bool Loaded() const;

    std::unique_ptr<MeshGeometry> geometry;
    // Unit normals per vertex, for drawing.
    std::vector<float> normals;
    std::unique_ptr<MeshBvh> bvh;
    std::string importedPath;
    std::string importError;
};
