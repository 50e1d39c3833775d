/*
 * Holds zero for "no texture" throughout: Get generates a name on demand, and the destructor and
 * move assignment delete only a nonzero one.
 */
#include "display/GLTextureName.h"

#include <GL/gl.h>

GLTextureName::~GLTextureName()
{
    if (name != 0)
        glDeleteTextures(1, &name);
}

GLTextureName& GLTextureName::operator=(GLTextureName&& other) noexcept
{
    if (this != &other)
    {
        if (name != 0)
            glDeleteTextures(1, &name);
        name = other.name;
        other.name = 0;
    }
    return *this;
}

unsigned GLTextureName::Get()
{
    if (name == 0)
        glGenTextures(1, &name);
    return name;
}
