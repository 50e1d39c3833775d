#pragma once

#include <memory>

#include <embree3/rtcore.h>

#include "VornCore/RayEngine.h"

// The ray engine on Embree: one device for the core's life, one scene per
// render.
class EmbreeRayEngine : public RayEngine
{
public:
    // Null when the device cannot be made.
    static std::unique_ptr<EmbreeRayEngine> Create();
    ~EmbreeRayEngine() override;
    EmbreeRayEngine(const EmbreeRayEngine&) = delete;
    EmbreeRayEngine& operator=(const EmbreeRayEngine&) = delete;

    void SetThreads(int threads) override;
    void InitRayEngine() override;
    void CloseRayEngine() override;
    unsigned AddMesh(const float* xyz, std::size_t vertexCount, const std::uint32_t* indices,
                     std::size_t triangleCount) override;
    unsigned AddGrids(const float* xyz, std::size_t vertexCount, const EngineGrid* grids,
                      std::size_t gridCount) override;
    void Commit() override;
    bool Intersect(const EngineRay& ray, EngineHit& hit) const override;
    bool Occluded(const EngineRay& ray) const override;

private:
    explicit EmbreeRayEngine(RTCDevice device);

    RTCDevice device;
    int threads = 0;
    RTCScene scene = nullptr;
    unsigned meshes = 0;
    bool committed = false;
};
