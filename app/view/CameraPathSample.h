#pragma once

#include <vector>

#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec3d.h"

// One sample of a recorded flight: the camera's orientation and position at
// a time, with the squad control quaternion and Hermite tangent points that
// the tangent pass derives from its neighbours.
struct CameraPathSample
{
    Quaternion orientation{0.0, 0.0, 0.0, 1.0};
    Vec3d position{0.0, 0.0, 0.0};
    double time = 0.0;
    // Both control points are always equal; both are kept in the record.
    Quaternion controlA{0.0, 0.0, 0.0, 1.0};
    Quaternion controlB{0.0, 0.0, 0.0, 1.0};
    Vec3d tangentIn{0.0, 0.0, 0.0};
    Vec3d tangentOut{0.0, 0.0, 0.0};

    // Doubles in a stored sample.
    static constexpr int StoredDoubles = 22;
};

// Up to Capacity samples. A chunk made for recording reserves all of them at
// once, so recording never allocates per sample; a chunk read from a file
// holds only what it stores.
struct CameraPathChunk
{
    static constexpr int Capacity = 1024;

    std::vector<CameraPathSample> samples;

    int Count() const { return static_cast<int>(samples.size()); }
    // The times of the first and last samples; 0 without samples.
    double FirstTime() const { return samples.empty() ? 0.0 : samples.front().time; }
    double LastTime() const { return samples.empty() ? 0.0 : samples.back().time; }
    bool IsFull() const { return Count() >= Capacity; }
};
