/*
 * Checks that a patch's vertices are uploaded once, that a released buffer is used again, and that
 * a new GL context gets buffers of its own. The caller keeps a name and a generation for each
 * patch; Bind fills them in and Release sets the name back to 0. Bind is called between Begin and
 * End, and Release outside that pair.
 */
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "VornTesting/HeadlessGLContext.h"
#include "terrain/PatchBuffers.h"
#include "terrain/TerrainPatch.h"

namespace
{
GLint BoundArraySize()
{
    // Asks about whichever buffer is bound to GL_ARRAY_BUFFER, so it has to follow a Bind. The
    // size stays 0 if the query fails.
    GLint size = 0;
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    return size;
}
} // namespace

TEST(PatchBuffers, UploadOnceReuseAndStartAfreshInANewContext)
{
    auto context = std::make_unique<HeadlessGLContext>();
    if (!context->Made())
        GTEST_SKIP() << context->Error();
    const std::vector<std::uint16_t>& indices = TerrainPatch::Indices();
    const std::vector<PatchVertex> vertices(TerrainPatch::VertexCount);
    const auto bytes = static_cast<GLint>(vertices.size() * sizeof(PatchVertex));
    PatchBuffers buffers;
    unsigned name = 0, generation = 0;
    ASSERT_TRUE(buffers.Begin(indices));
    ASSERT_TRUE(buffers.Bind(name, generation, vertices));
    EXPECT_NE(name, 0u);
    EXPECT_EQ(BoundArraySize(), bytes);
    const unsigned first = name;
    EXPECT_TRUE(buffers.Bind(name, generation, vertices));
    EXPECT_EQ(name, first) << "a built patch uploads once";
    buffers.End();

    // A released buffer serves the next patch.
    buffers.Release(name, generation);
    EXPECT_EQ(name, 0u);
    ASSERT_TRUE(buffers.Begin(indices));
    ASSERT_TRUE(buffers.Bind(name, generation, vertices));
    EXPECT_EQ(name, first);
    buffers.End();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The view made anew: the old names mean nothing, so the patch uploads
    // again into a buffer of the new context.
    context.reset();
    // The reset above comes first, because a plain assignment would build the new context while
    // the old one still existed.
    context = std::make_unique<HeadlessGLContext>();
    ASSERT_TRUE(context->Made());
    ASSERT_TRUE(buffers.Begin(indices));
    const unsigned oldGeneration = generation;
    ASSERT_TRUE(buffers.Bind(name, generation, vertices));
    EXPECT_NE(generation, oldGeneration);
    // The number alone proves little, as a new context may hand out the same names again.
    EXPECT_TRUE(glIsBuffer(name));
    EXPECT_EQ(BoundArraySize(), bytes);
    buffers.End();
    // Releasing a name of the old context after the switch is harmless.
    unsigned stale = first, staleGeneration = oldGeneration;
    buffers.Release(stale, staleGeneration);
    ASSERT_TRUE(buffers.Begin(indices));
    unsigned other = 0, otherGeneration = 0;
    ASSERT_TRUE(buffers.Bind(other, otherGeneration, vertices));
    // The stale name may equal the live one in number. If Release went by the name alone, the live
    // buffer would be given out twice and both patches would share it.
    EXPECT_NE(other, name);
    buffers.End();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
