#pragma once

#include "VornUtil/Vec3d.h"

class Light;

// A core light as OpenGL takes it: a light at infinity gets the direction
// towards it (w = 0), a point light its position relative to the given
// origin (w = 1); the colour comes with alpha 1. A light without position
// or direction lights everything alike: the answer is true and its colour
// is meant as ambient light.
bool LightGLValues(const Light& light, const Vec3d& origin, float position[4], float colour[4]);
