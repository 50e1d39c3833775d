#pragma once

#include <cstdint>

#include "VornCore/TList.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

class Camera;
class Light;
class Plugged;

// Everything a function node may ask about the point it evaluates. A block of
// points is nx * ny contexts stored row after row (element y * nx + x).
// The core's base context is one shared object: whoever changes a field for
// its own work puts it back.
class FunContext
{
public:
    Vec3d position{0.0, 0.0, 0.0};
    Vec3d normal{0.0, 0.0, 1.0};          // surface normal (ground normal after PlanetHeight)
    Vec3d direction{0.0, 0.0, -1.0};      // ray direction
    Vec3d sunDirection{0.0, 0.0, 1.0};    // towards the main sun
    double dP = 1.0;                      // pixel footprint, a length at the point
    std::int32_t evaluate = 1;            // 0: skip this point, its result is all zeros
    std::int32_t undisplaced = 0;
    Vec3d undisplacedDirection{0.0, 0.0, 1.0};
    double altitude = 0.0;                // ground height above the radius after PlanetHeight
    Vec3d verticalNormal{0.0, 0.0, 1.0};
    Vec2d screen{0.0, 0.0};
    Vec2d centredScreen{0.0, 0.0};
    Vec3d surfacePoint{0.0, 0.0, 0.0};    // ground point after PlanetHeight
    std::int32_t stateWord = 0;           // saved, set and restored by previews and the globe
    Plugged* objects[2] = {nullptr, nullptr};
    double time = 0.0;                    // animation time
    double scale = 1.0;                   // a scalar the default scene sets to 1.0010
    std::int32_t revertingToBase = 0;     // raised while scene states revert to the base state
    Camera* camera = nullptr;
    TList<Light*>* lights = nullptr;

    // Footprint at element (column, row) of a block, from the block's
    // positions in feature units: the largest distance to the right and lower
    // neighbours (left or upper at the block's edge, or where the right or
    // lower one is not evaluated). An element without an evaluated neighbour,
    // a block of one element among them, answers its own dP.
    static double FindBestdP(int column, int nx, int row, int ny, const Vec4d* positions,
                             const FunContext* block);
    static double FindBestdP(int column, int nx, int row, int ny, const Vec2d* coords,
                             const FunContext* block);
    // Whether FindBestdP finds a neighbour to measure against, rather than
    // answering the element's own dP.
    static bool HasEvaluatedNeighbour(int column, int nx, int row, int ny, const FunContext* block);
};
