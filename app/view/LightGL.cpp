/*
 * Converts a core light into the position and colour arrays OpenGL expects, choosing among
 * ambient, directional and point light by the homogeneous position.
 */
#include "view/LightGL.h"

#include "VornCore/Light.h"
#include "VornUtil/Color.h"
#include "VornUtil/Vec4d.h"

bool LightGLValues(const Light& light, const Vec3d& origin, float position[4], float colour[4])
{
    const Vec4d p = light.HomogeneousPosition();
    const bool ambient = p.x == 0.0 && p.y == 0.0 && p.z == 0.0 && p.w == 0.0;
    if (ambient)
    {
        // An ambient light still gets a valid direction, along +z, so position is filled in every
        // case.
        position[0] = 0.0f;
        position[1] = 0.0f;
        position[2] = 1.0f;
        position[3] = 0.0f;
    }
    else if (p.w == 0.0)
    {
        // The core gives the direction the light travels.
        position[0] = static_cast<float>(-p.x);
        position[1] = static_cast<float>(-p.y);
        position[2] = static_cast<float>(-p.z);
        position[3] = 0.0f;
    }
    else
    {
        // Dividing by w gives the real point, and the origin is subtracted before narrowing to
        // float, which keeps precision far from zero: x = 20, w = 2 and origin 4 give 6.
        position[0] = static_cast<float>(p.x / p.w - origin.x);
        position[1] = static_cast<float>(p.y / p.w - origin.y);
        position[2] = static_cast<float>(p.z / p.w - origin.z);
        position[3] = 1.0f;
    }
    const Color c = light.LightColor();
    colour[0] = static_cast<float>(c.r);
    colour[1] = static_cast<float>(c.g);
    colour[2] = static_cast<float>(c.b);
    colour[3] = 1.0f;
    return ambient;
}
