#pragma once

#include "VornUtil/Matrix.h"
#include "VornUtil/Vec3d.h"

// The placement of a world object: a row-major matrix applied to row vectors
// (p * transform), row 3 the translation, and its inverse. Dropping and placing
// write the members directly and then call RecomputeInverse. Objects of kinds
// 2, 4, 5, 6 and 25 carry one; nodes reach it by dynamic_cast from Plugged.
class Placed
{
public:
    // The identity placement.
    Placed();
    virtual ~Placed();
    Placed(const Placed&) = default;
    Placed& operator=(const Placed&) = default;

    const Matrix& PlacementMatrix() const { return transform; }
    // Sets the matrix and its inverse.
    void SetPlacement(const Matrix& m);
    // Moves the object without turning it (writes row 3).
    void SetTranslation(const Vec3d& position);
    // The object's position: the origin through the matrix, i.e. row 3.
    Vec3d Centre() const { return Vec3d(0.0, 0.0, 0.0) * transform; }
    void RecomputeInverse();

    Matrix transform;
    Matrix inverse;
};
