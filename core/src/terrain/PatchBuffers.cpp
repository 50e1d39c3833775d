#include "PatchBuffers.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include "TerrainPatch.h"

namespace
{
// Names kept for reuse; more are deleted at the next Begin.
constexpr std::size_t MaxSpare = 512;

bool Failed()
{
    bool failed = false;
    while (glGetError() != GL_NO_ERROR)
        failed = true;
    return failed;
}
} // namespace

bool PatchBuffers::Begin(const std::vector<std::uint16_t>& indices)
{
    const std::size_t bytes = indices.size() * sizeof(std::uint16_t);
    bool ours = false;
    if (indexBuffer != 0 && glIsBuffer(indexBuffer))
    {
        GLint size = 0;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glGetBufferParameteriv(GL_ELEMENT_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
        ours = static_cast<std::size_t>(size) == indexBytes;
    }
    if (!ours)
    {
        // A new context: names from the old one mean nothing here.
        ++current;
        spare.clear();
        surplus.clear();
        GLuint name = 0;
        glGenBuffers(1, &name);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), indices.data(), GL_STATIC_DRAW);
        if (Failed())
        {
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
            glDeleteBuffers(1, &name);
            indexBuffer = 0;
            return false;
        }
        indexBuffer = name;
        indexBytes = bytes;
    }
    if (!surplus.empty())
    {
        glDeleteBuffers(static_cast<GLsizei>(surplus.size()), surplus.data());
        surplus.clear();
    }
    return true;
}

bool PatchBuffers::Bind(unsigned& name, unsigned& generation, const std::vector<PatchVertex>& vertices)
{
    if (name != 0 && generation == current)
    {
        glBindBuffer(GL_ARRAY_BUFFER, name);
        return true;
    }
    GLuint fresh = 0;
    if (!spare.empty())
    {
        fresh = spare.back();
        spare.pop_back();
    }
    else
        glGenBuffers(1, &fresh);
    glBindBuffer(GL_ARRAY_BUFFER, fresh);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PatchVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    if (Failed())
    {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glDeleteBuffers(1, &fresh);
        name = 0;
        return false;
    }
    name = fresh;
    generation = current;
    return true;
}

void PatchBuffers::End()
{
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void PatchBuffers::Release(unsigned& name, unsigned& generation)
{
    if (name != 0 && generation == current)
        (spare.size() < MaxSpare ? spare : surplus).push_back(name);
    name = 0;
    generation = 0;
}
