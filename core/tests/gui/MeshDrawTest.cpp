// The mesh object drawn for real (Mesa, off screen): solid and as lines,
// through its placement and relative to the eye.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VornCore/Core.h"
#include "VornCore/MeshObject.h"
#include "VornCore/Param.h"
#include "VornTesting/HeadlessGLContext.h"
#include "VornTesting/ScratchFolder.h"

namespace
{
// Pixels along each side of the square picture. The view is 2 units wide, so one pixel covers 2 /
// 64 = 0.03125 units.
constexpr int Side = 64;

// A cube in OBJ text with corners at -1 and 1; face indices count from 1. Its six squares split
// into two triangles each, which gives the 12 expected below.
const char* const CubeObj = "v -1 -1 -1\nv 1 -1 -1\nv 1 1 -1\nv -1 1 -1\nv -1 -1 1\nv 1 -1 1\nv 1 1 1\nv -1 1 1\n"
                            "f 1 2 3 4\nf 8 7 6 5\nf 1 5 6 2\nf 2 6 7 3\nf 3 7 8 4\nf 4 8 5 1\n";

// An off-screen picture with colour only and no depth buffer. It needs a current context both when
// made and when destroyed, so it must be declared after the context. The constructor leaves it
// bound, and drawing and reading pixels rely on that.
class Target
{
public:
    Target()
    {
        glGenFramebuffers(1, &frame);
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Side, Side);
        glBindFramebuffer(GL_FRAMEBUFFER, frame);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    }
    ~Target()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(1, &colour);
        glDeleteFramebuffers(1, &frame);
    }
    // A copy would delete the same GL names a second time.
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    bool Complete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

private:
    GLuint frame = 0, colour = 0;
};

// Looking down the z axis on [-1, 1]² with one light from the eye; which
// pixels the mesh covers, row 0 at the bottom.
std::vector<bool> Covered(MeshObject& mesh, const DrawRecord& record)
{
    glViewport(0, 0, Side, Side);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1.0, 1.0, -1.0, 1.0, -10.0, 10.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_LIGHT0);
    const GLfloat towardsEye[4] = {0.0f, 0.0f, 1.0f, 0.0f};
    // GL transforms a light's position by the modelview matrix of the moment, so the identity has
    // to be loaded first. With w = 0 it is a direction, here along +z.
    glLightfv(GL_LIGHT0, GL_POSITION, towardsEye);
    mesh.Draw(record);
    glFinish();
    std::vector<unsigned char> pixels(Side * Side * 4);
    glReadPixels(0, 0, Side, Side, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<bool> covered(Side * Side);
    // Looks at the red byte of each pixel only. The background is 0, and a surface lit to 40 or
    // less counts as not covered.
    for (int i = 0; i < Side * Side; ++i)
        covered[i] = pixels[4 * i] > 40;
    return covered;
}

bool At(const std::vector<bool>& covered, double x, double y)
{
    // Maps [-1, 1) to a pixel: x = 0 gives 32, and x = -0.6 gives 12.8, cut to 12. A coordinate of
    // 1 would give 64, outside the row.
    const int px = static_cast<int>((x + 1.0) * 0.5 * Side), py = static_cast<int>((y + 1.0) * 0.5 * Side);
    return covered[py * Side + px];
}
} // namespace

TEST(MeshDraw, SolidFillsItsPlaceLinesOnlyItsEdgesAndTheEyeShiftsIt)
{
    HeadlessGLContext context;
    if (!context.Made())
        GTEST_SKIP() << context.Error();
    Target target;
    ASSERT_TRUE(target.Complete());
    Core* core = VornInitialize(std::string());
    ScratchFolder folder;
    auto* mesh = dynamic_cast<MeshObject*>(core->Create(MeshObject::ID));
    ASSERT_NE(mesh, nullptr);
    DrawRecord solid(false, nullptr, false);
    EXPECT_FALSE(At(Covered(*mesh, solid), 0.0, 0.0)) << "an empty mesh draws nothing";

    mesh->GetParam(0)->Set(folder.Write("cube.obj", CubeObj), core->BaseFunContext());
    mesh->Update(0, core->BaseFunContext());
    // Asserted after Update, since an empty mesh would make the EXPECT_FALSE checks below pass for
    // the wrong reason.
    ASSERT_EQ(mesh->TriangleCount(), 12u);
    // The fitted cube spans [-0.5, 0.5] across; scaled by 1.2 it covers
    // [-0.6, 0.6] seen from above.
    Matrix m;
    m.SetIdentity();
    for (int k = 0; k < 3; ++k)
        m.m[k][k] = 1.2;
    mesh->SetPlacement(m);
    const std::vector<bool> filled = Covered(*mesh, solid);
    EXPECT_TRUE(At(filled, 0.0, 0.0));
    // 0.5 lies within the scaled half width of 0.6, and 0.7 below lies outside it.
    EXPECT_TRUE(At(filled, 0.5, -0.5));
    EXPECT_FALSE(At(filled, 0.7, 0.0));
    EXPECT_FALSE(At(filled, -0.8, 0.8));

    DrawRecord lines(true, nullptr, false);
    const std::vector<bool> wire = Covered(*mesh, lines);
    // The point is also off both diagonals of the square, so the line between a face's two
    // triangles could not touch it.
    EXPECT_FALSE(At(wire, 0.3, 0.1)) << "inside a face, away from every edge";
    // Counts the drawn pixels in column 12, which spans x from -0.625 to about -0.594. The edge is
    // 1.2 units long, about 38 pixels, so more than 32 must be set.
    int edge = 0;
    for (int y = 0; y < Side; ++y)
        edge += wire[y * Side + static_cast<int>(0.2 * Side)] ? 1 : 0;   // x = -0.6
    EXPECT_GT(edge, Side / 2) << "the left edge is drawn";

    // Relative to an eye at x = 0.5 the cube moves left by as much.
    DrawRecord shifted(false, nullptr, true);
    // The cube's [-0.6, 0.6] becomes [-1.1, 0.1]: -0.9 is now covered, and 0.3, covered before, is
    // free.
    shifted.eye = Vec3d(0.5, 0.0, 0.0);
    const std::vector<bool> moved = Covered(*mesh, shifted);
    EXPECT_TRUE(At(moved, -0.9, 0.0));
    EXPECT_FALSE(At(moved, 0.3, 0.0));
    // Closes the core, and the mesh with it, while the GL context still exists.
    VornUninitialize(core);
}
