#pragma once

#include <cstddef>
#include <cstdint>

// A ray as the triangle engine takes it: single precision, in the frame the
// meshes were given in (the renderer's is the eye's).
struct EngineRay
{
    float origin[3];
    float direction[3];
    float tnear;
    float tfar;
};

// A rectangle of vertices in a vertex list: vertex (x, y) is number
// start + y * stride + x; its cells are two triangles each.
struct EngineGrid
{
    std::uint32_t start;
    std::uint32_t stride;
    std::uint16_t width;
    std::uint16_t height;
};

// The nearest triangle a ray met: its distance along the direction, which
// mesh and triangle, and the barycentric weights of its second and third
// vertices. In a mesh of grids, the triangle is the grid's number and u, v
// the place across the grid, 0 to 1 from its first column and row to its
// last.
struct EngineHit
{
    float t;
    unsigned mesh;
    unsigned triangle;
    float u;
    float v;
};

// Every triangle query of a render goes through this.
class RayEngine
{
public:
    virtual ~RayEngine();
    // The threads that build later scenes' search structures; 0 (the
    // default) for one per processor. Drops the scene when it changes.
    virtual void SetThreads(int threads) = 0;
    // An empty scene, dropping any earlier one.
    virtual void InitRayEngine() = 0;
    // Releases every mesh.
    virtual void CloseRayEngine() = 0;
    // Copies the vertices (x, y, z per vertex) and triangles (three indices
    // each); the mesh's number, counting from 0 after InitRayEngine.
    virtual unsigned AddMesh(const float* xyz, std::size_t vertexCount, const std::uint32_t* indices,
                             std::size_t triangleCount) = 0;
    // Adds a mesh of grids over vertices the caller keeps: the vertices are
    // not copied and must stay as they are until the scene is dropped, and
    // xyz holds one float more than the vertices (the engine reads 16 bytes
    // at a time). Grids are the leanest form, in the search structure too.
    // The mesh's number; it holds nothing when a grid reaches past the
    // vertices.
    virtual unsigned AddGrids(const float* xyz, std::size_t vertexCount, const EngineGrid* grids,
                              std::size_t gridCount) = 0;
    // Builds the search structure; queries are answered after this.
    virtual void Commit() = 0;
    // Thread-safe after Commit.
    virtual bool Intersect(const EngineRay& ray, EngineHit& hit) const = 0;
    virtual bool Occluded(const EngineRay& ray) const = 0;
};
