#pragma once

#include "VornUtil/Vec3d.h"

// Where navigation holds the eye: a position from the planet centre and the
// right and up vectors (the view direction is up x right).
class NavState
{
public:
    NavState() = default;
    NavState(const Vec3d& p, const Vec3d& r, const Vec3d& u) : position(p), right(r), up(u) {}
    NavState(const NavState&) = default;
    NavState& operator=(const NavState&) = default;
    virtual ~NavState() = default;

    Vec3d position{0.0, 0.0, 0.0};
    Vec3d right{0.0, 0.0, 0.0};
    Vec3d up{0.0, 0.0, 0.0};
};
