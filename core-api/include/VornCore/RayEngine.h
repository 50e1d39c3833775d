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

// The nearest triangle a ray met: its distance along the direction, which
// mesh and triangle, and the barycentric weights of its second and third
// vertices.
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
    // An empty scene, dropping any earlier one.
    virtual void InitRayEngine() = 0;
    // Releases every mesh.
    virtual void CloseRayEngine() = 0;
    // Copies the vertices (x, y, z per vertex) and triangles (three indices
    // each); the mesh's number, counting from 0 after InitRayEngine.
    virtual unsigned AddMesh(const float* xyz, std::size_t vertexCount, const std::uint32_t* indices,
                             std::size_t triangleCount) = 0;
    // Builds the search structure; queries are answered after this.
    virtual void Commit() = 0;
    // Thread-safe after Commit.
    virtual bool Intersect(const EngineRay& ray, EngineHit& hit) const = 0;
    virtual bool Occluded(const EngineRay& ray) const = 0;
};
