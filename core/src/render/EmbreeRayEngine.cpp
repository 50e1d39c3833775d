/*
 * Keeps one Embree device and at most one scene on it. Meshes and grids draw their numbers from
 * one counter, which is also their Embree geometry ID, so a hit names the shape by the number the
 * caller was given. Commit must follow the last addition: until then Intersect and Occluded report
 * no hit. Closing the scene, which SetThreads and a failed build also do, drops all shapes and
 * restarts the numbers at 0.
 */
#include "EmbreeRayEngine.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "HugePages.h"

std::unique_ptr<EmbreeRayEngine> EmbreeRayEngine::Create()
{
    RTCDevice device = rtcNewDevice(nullptr);
    if (device == nullptr)
        return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<EmbreeRayEngine>(new EmbreeRayEngine(device));
}

EmbreeRayEngine::EmbreeRayEngine(RTCDevice d) : device(d) {}

EmbreeRayEngine::~EmbreeRayEngine()
{
    CloseRayEngine();
    rtcReleaseDevice(device);
}

void EmbreeRayEngine::SetThreads(int count)
{
    count = std::max(count, 0);
    if (count == threads)
        return;
    // The device's thread count is fixed when it is made.
    const std::string config = "threads=" + std::to_string(count);
    // The new device is made before the old one goes, so a failure leaves the engine, its scene
    // and its thread count as they were.
    RTCDevice made = rtcNewDevice(config.c_str());
    if (made == nullptr)
        return;
    // A scene belongs to its device, so it cannot move to the new one: shapes must be added again
    // after a change of thread count.
    CloseRayEngine();
    rtcReleaseDevice(device);
    device = made;
    threads = count;
}

void EmbreeRayEngine::InitRayEngine()
{
    CloseRayEngine();
    // Forgets an error of an earlier scene.
    rtcGetDeviceError(device);
    scene = rtcNewScene(device);
    if (scene == nullptr)
        return;
    // A render's ground is millions of triangles built once: the compact
    // layout keeps the memory down. On many threads the medium builder
    // takes no longer than the fast one and its tree is quicker to trace.
    rtcSetSceneFlags(scene, RTC_SCENE_FLAG_ROBUST | RTC_SCENE_FLAG_COMPACT);
    rtcSetSceneBuildQuality(scene, RTC_BUILD_QUALITY_MEDIUM);
}

void EmbreeRayEngine::CloseRayEngine()
{
    if (scene != nullptr)
        rtcReleaseScene(scene);
    scene = nullptr;
    meshes = 0;
    committed = false;
}

unsigned EmbreeRayEngine::AddMesh(const float* xyz, std::size_t vertexCount, const std::uint32_t* indices,
                                  std::size_t triangleCount)
{
    if (scene == nullptr)
        InitRayEngine();
    // The number is used up even when the mesh is turned down below, so later numbers still follow
    // the order of the calls. If the second of three meshes is empty, the third is still number 2.
    const unsigned number = meshes++;
    if (scene == nullptr || vertexCount == 0 || triangleCount == 0)
        return number;
    // Embree doesn't check indices itself; one past the end would make it read outside the vertex
    // buffer. A single bad index drops the whole mesh.
    for (std::size_t i = 0; i < triangleCount * 3; ++i)
        if (indices[i] >= vertexCount)
            return number;
    RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
    if (geometry == nullptr)
        return number;
    // Embree owns these buffers and the data is copied in, so the caller may free its arrays after
    // the call.
    void* vertices = rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                             3 * sizeof(float), vertexCount);
    void* triangles = rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                              3 * sizeof(std::uint32_t), triangleCount);
    if (vertices != nullptr && triangles != nullptr)
    {
        // The advice has to come before the copies, whose writes bring the pages in.
        AdviseHugePages(vertices, vertexCount * 3 * sizeof(float));
        AdviseHugePages(triangles, triangleCount * 3 * sizeof(std::uint32_t));
        std::memcpy(vertices, xyz, vertexCount * 3 * sizeof(float));
        std::memcpy(triangles, indices, triangleCount * 3 * sizeof(std::uint32_t));
        rtcCommitGeometry(geometry);
        rtcAttachGeometryByID(scene, geometry, number);
    }
    // An attached geometry is kept alive by the scene's own reference; one that was not attached
    // is freed here.
    rtcReleaseGeometry(geometry);
    committed = false;
    return number;
}

unsigned EmbreeRayEngine::AddGrids(const float* xyz, std::size_t vertexCount, const EngineGrid* grids,
                                   std::size_t gridCount)
{
    if (scene == nullptr)
        InitRayEngine();
    const unsigned number = meshes++;
    if (scene == nullptr || vertexCount == 0 || vertexCount > 0xffffffffu || gridCount == 0 ||
        gridCount > 0xffffffffu)
        return number;
    for (std::size_t i = 0; i < gridCount; ++i)
    {
        const EngineGrid& g = grids[i];
        // The last row need only reach its width, not a full stride: start 10, stride 5, width 3
        // and height 4 need 10 + 15 + 3 = 28 vertices. The 64-bit product keeps large grids from
        // wrapping round.
        if (g.width < 2 || g.height < 2 || g.width > g.stride ||
            g.start + std::uint64_t(g.height - 1) * g.stride + g.width > vertexCount)
            return number;
    }
    RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_GRID);
    if (geometry == nullptr)
        return number;
    // Unlike AddMesh, this shares the caller's vertices without copying. They must stay in place
    // and unchanged until the scene is closed, with 4 readable bytes past the last one, since
    // Embree loads vertices 16 bytes at a time.
    rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, xyz, 0, 3 * sizeof(float),
                               vertexCount);
    auto* to = static_cast<RTCGrid*>(
        rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_GRID, 0, RTC_FORMAT_GRID, sizeof(RTCGrid), gridCount));
    if (to != nullptr)
    {
        for (std::size_t i = 0; i < gridCount; ++i)
            to[i] = RTCGrid{grids[i].start, grids[i].stride, grids[i].width, grids[i].height};
        rtcCommitGeometry(geometry);
        rtcAttachGeometryByID(scene, geometry, number);
    }
    rtcReleaseGeometry(geometry);
    committed = false;
    return number;
}

void EmbreeRayEngine::Commit()
{
    if (scene == nullptr)
        InitRayEngine();
    // Nothing new since the last build.
    if (scene == nullptr || committed)
        return;
    rtcCommitScene(scene);
    // A build that failed (out of memory) leaves nothing to query.
    if (rtcGetDeviceError(device) != RTC_ERROR_NONE)
    {
        // The error may also date from adding a shape since the last check, and that too costs the
        // whole scene.
        CloseRayEngine();
        return;
    }
    committed = true;
}

namespace
{
// The full mask lets the ray meet every geometry whatever its own mask.
void FillRay(const EngineRay& ray, RTCRay& r)
{
    r.org_x = ray.origin[0];
    r.org_y = ray.origin[1];
    r.org_z = ray.origin[2];
    r.dir_x = ray.direction[0];
    r.dir_y = ray.direction[1];
    r.dir_z = ray.direction[2];
    r.tnear = ray.tnear;
    r.tfar = ray.tfar;
    r.time = 0.0f;
    r.mask = 0xffffffffu;
    r.id = 0;
    r.flags = 0;
}
}

bool EmbreeRayEngine::Intersect(const EngineRay& ray, EngineHit& hit) const
{
    if (!committed)
        return false;
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit rayHit;
    FillRay(ray, rayHit.ray);
    // Embree writes the hit only when there is one, so the invalid ID set here is what marks a
    // miss.
    rayHit.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rayHit.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(scene, &context, &rayHit);
    if (rayHit.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return false;
    // Embree shortens tfar to the distance of the nearest hit, in lengths of the direction.
    hit.t = rayHit.ray.tfar;
    hit.mesh = rayHit.hit.geomID;
    hit.triangle = rayHit.hit.primID;
    hit.u = rayHit.hit.u;
    hit.v = rayHit.hit.v;
    return true;
}

// Any hit will do, so Embree can stop at the first it finds, which costs less than Intersect.
bool EmbreeRayEngine::Occluded(const EngineRay& ray) const
{
    if (!committed)
        return false;
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay r;
    FillRay(ray, r);
    rtcOccluded1(scene, &context, &r);
    // Embree marks a blocked ray by setting its far end to minus infinity.
    return r.tfar == -std::numeric_limits<float>::infinity();
}
