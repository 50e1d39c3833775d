#include "PatchBuffers.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include "TerrainPatch.h"

namespace
{
// Names kept for reuse; more are deleted at the next Begin.
constexpr std::size_t MaxSpare = 512;

// Fills the buffer (a fresh one when name is 0) and leaves it bound; 0 when
// OpenGL could not take the data, with nothing left bound.
GLuint Upload(GLenum target, GLuint name, std::size_t bytes, const void* data)
{
    if (name == 0)
        glGenBuffers(1, &name);
    glBindBuffer(target, name);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
    bool failed = false;
    while (glGetError() != GL_NO_ERROR)
        failed = true;
    if (!failed)
        return name;
    glBindBuffer(target, 0);
    glDeleteBuffers(1, &name);
    return 0;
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
        indexBuffer = Upload(GL_ELEMENT_ARRAY_BUFFER, 0, bytes, indices.data());
        if (indexBuffer == 0)
            return false;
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
    GLuint reuse = 0;
    if (!spare.empty())
    {
        reuse = spare.back();
        spare.pop_back();
    }
    name = Upload(GL_ARRAY_BUFFER, reuse, vertices.size() * sizeof(PatchVertex), vertices.data());
    generation = current;
    return name != 0;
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
