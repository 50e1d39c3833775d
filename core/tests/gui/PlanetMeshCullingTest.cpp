// The planet mesh's view culling drawn for real (Mesa, off screen): the
// picture is the same with and without it, and it draws fewer triangles.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "VornCore/Camera.h"
#include "VornCore/FunContext.h"
#include "VornTesting/HeadlessGLContext.h"
#include "terrain/PlanetMesh.h"

namespace
{
constexpr int Width = 320;
constexpr int Height = 240;
constexpr double Radius = 6000000.0;

// Hills and bays: a few hundred metres of relief around sea level.
double Rolling(const Vec3d& p) { return 300.0 * std::sin(p.x * 1e-4) * std::cos(p.y * 1.3e-4) + 50.0; }

void RollingBlock(FunContext* block, int nx, int ny, double* out)
{
    for (int k = 0; k < nx * ny; ++k)
        out[k] = Rolling(block[k].position);
}

// A colour and depth target the size of the picture.
class PictureTarget
{
public:
    // Leaves its framebuffer bound, and nothing binds another until the destructor, so the draws
    // and reads of Picture go to it without naming it.
    PictureTarget()
    {
        glGenFramebuffers(1, &frame);
        glGenRenderbuffers(2, buffers);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Width, Height);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width, Height);
        glBindFramebuffer(GL_FRAMEBUFFER, frame);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    }
    // Makes GL calls, so the context must still exist. The tests declare the context first and the
    // target second, and locals are destroyed in reverse order.
    ~PictureTarget()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(2, buffers);
        glDeleteFramebuffers(1, &frame);
    }
    PictureTarget(const PictureTarget&) = delete;
    PictureTarget& operator=(const PictureTarget&) = delete;
    // Asks about whichever framebuffer is bound, not about frame, so the answer is the target's
    // only while the constructor's binding stands.
    bool Complete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

private:
    GLuint frame = 0;
    GLuint buffers[2] = {0, 0};
};

// The mesh drawn eye-relative through the camera, read back. The caller's
// face culling is as the view may leave it: off, with back faces as lines.
std::vector<unsigned char> Picture(PlanetMesh& mesh, const Camera& camera, bool cullFaces = true)
{
    glViewport(0, 0, Width, Height);
    // Black marks the empty sky: the second test counts every pixel that is not black as ground.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    if (cullFaces)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    // The two sides are drawn differently on purpose. With face culling off, a back face that
    // reaches the rasteriser leaves lines that a comparison of pictures can find.
    glPolygonMode(GL_FRONT, GL_FILL);
    glPolygonMode(GL_BACK, GL_LINE);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double n = camera.nearClip;
    // fx and fy are the full width and height of the view at distance 1, so half of each, scaled
    // by n, gives the edges of the near plane.
    glFrustum(-0.5 * n * camera.fx, 0.5 * n * camera.fx, -0.5 * n * camera.fy, 0.5 * n * camera.fy, n,
              camera.farClip);
    const Vec3d r = camera.GetRight(), u = camera.GetUp(), d = camera.GetDirection();
    // Column by column, as OpenGL reads it: the rows of the matrix are right, up and minus
    // direction. It has no translation because Draw receives the eye position itself. Coordinates
    // near 6,000,000 would lose detail in single precision, where neighbouring values there are
    // 0.5 apart.
    const GLdouble view[16] = {r.x, u.x, -d.x, 0.0, r.y, u.y, -d.y, 0.0, r.z, u.z, -d.z, 0.0, 0.0, 0.0, 0.0, 1.0};
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(view);
    mesh.Draw(camera.Position(), false);
    glFinish();
    // Four bytes a pixel, 320 * 240 * 4 = 307200. A row is 1280 bytes, a multiple of GL's default
    // pack alignment of 4, so there is no padding between rows.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(Width * Height * 4));
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Steep hills a kilometre or two apart: their far slopes face away from a
// low eye.
void SteepBlock(FunContext* block, int nx, int ny, double* out)
{
    for (int k = 0; k < nx * ny; ++k)
    {
        const Vec3d& p = block[k].position;
        // Heights run from 100 to 500, and the change along x reaches 200 * 0.003 = 0.6, a slope
        // of about 31 degrees.
        out[k] = 200.0 * std::sin(p.x * 3e-3) * std::cos(p.y * 2e-3) + 300.0;
    }
}
} // namespace

// Draws one finished mesh twice from one camera, changing only the GL_CULL_FACE state set before
// Draw. The pictures can agree only if that state makes no difference to what Draw shows.
TEST(PlanetMeshCulling, BackFacesStayHiddenWhateverCullingTheCallerLeft)
{
    // Comes before anything that calls GL. A machine that cannot make a context skips the test
    // instead of failing it.
    HeadlessGLContext context;
    if (!context.Made())
        GTEST_SKIP() << context.Error();
    PictureTarget target;
    ASSERT_TRUE(target.Complete());
    PlanetMesh mesh(SteepBlock);
    TerrainLook look;
    look.radius = Radius;
    mesh.SetLook(look);
    Vec3d ground(0.8, 0.45, 0.2);
    ground.Normalize();
    // Crossing the z axis with the ground direction gives a level heading, here along (-0.45, 0.8,
    // 0). It would be zero for a ground direction on the axis itself.
    Vec3d east = Vec3d(0.0, 0.0, 1.0) ^ ground;
    east.Normalize();
    Camera camera;
    // The highest hills reach 500 above Radius, so the eye clears them by at least 500.
    camera.SetPosition(ground * (Radius + 1000.0), nullptr);
    camera.SetOrientation(east * 0.92 - ground * 0.08, ground, nullptr);
    camera.imageWidth = Width;
    camera.imageHeight = Height;
    camera.SetAspect(static_cast<double>(Width) / Height, nullptr);
    camera.SetClipPlanes(50.0, Radius);
    const FunContext base;
    // The first pass is unconditional, because nothing need be pending before the first Update.
    // The limit of 400 keeps a mesh that never settles from hanging the test, and the assertion
    // below tells the two endings apart.
    for (int frame = 0; frame < 400 && (frame == 0 || mesh.Pending() > 0); ++frame)
        mesh.Update(camera, base, false);
    ASSERT_EQ(mesh.Pending(), 0);
    const std::vector<unsigned char> culled = Picture(mesh, camera, true);
    const std::vector<unsigned char> left = Picture(mesh, camera, false);
    int differing = 0;
    // Steps pixel by pixel and leaves alpha out. Each comparison adds 0 or 1, so the sum is a
    // number of pixels, not of channels.
    for (std::size_t k = 0; k < culled.size(); k += 4)
        differing += culled[k] != left[k] || culled[k + 1] != left[k + 1] || culled[k + 2] != left[k + 2];
    EXPECT_EQ(differing, 0) << "back faces of the ground showed through as outlines";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(PlanetMeshCulling, LeavesOutOnlyGroundThatCannotShow)
{
    HeadlessGLContext context;
    if (!context.Made())
        GTEST_SKIP() << context.Error();
    PictureTarget target;
    ASSERT_TRUE(target.Complete());
    struct Case
    {
        const char* name;
        // Above the land or the sea, whichever is higher at that spot.
        double altitude;
        // From 0, level with the ground, to 1, straight down.
        double lookDown; // of the view direction, towards the ground
        double mostTriangles; // culled / whole at most
    };
    // Over land, looking along the ground, a little down, and at the planet.
    Vec3d ground(0.8, 0.45, 0.2);
    // Each step of 0.0001 moves the point by a little under 600 m across the sphere, and the
    // search stops at the first spot higher than 100. It can also run out, hence the assertion
    // after it.
    for (int i = 0; i < 100; ++i)
    {
        ground = Vec3d(0.8, 0.45 + 0.0001 * i, 0.2);
        ground.Normalize();
        if (Rolling(ground * Radius) > 100.0)
            break;
    }
    ASSERT_GT(Rolling(ground * Radius), 100.0) << "the eye stands on land";
    Vec3d east = Vec3d(0.0, 0.0, 1.0) ^ ground;
    east.Normalize();
    for (const Case& c : {Case{"on the ground", 2.0, 0.0, 0.8}, Case{"low flight", 1000.0, 0.08, 0.9},
                          Case{"orbit", 1.5e7, 1.0, 1.0}})
    {
        // A new mesh for each case, so no tiles or settings carry over from the previous view.
        PlanetMesh mesh(RollingBlock);
        TerrainLook look;
        look.radius = Radius;
        mesh.SetLook(look);
        Camera camera;
        const double groundRadius = Radius + std::max(Rolling(ground * Radius), look.seaLevel);
        camera.SetPosition(ground * (groundRadius + c.altitude), nullptr);
        // Looking straight down, the direction is minus ground, which cannot also serve as the up
        // vector; east takes its place.
        camera.SetOrientation(east * (1.0 - c.lookDown) - ground * c.lookDown, c.lookDown < 1.0 ? ground : east,
                              nullptr);
        camera.imageWidth = Width;
        camera.imageHeight = Height;
        camera.SetAspect(static_cast<double>(Width) / Height, nullptr);
        camera.SetClipPlanes(5.0 * c.altitude, groundRadius);
        const FunContext base;
        for (int frame = 0; frame < 400 && (frame == 0 || mesh.Pending() > 0); ++frame)
            mesh.Update(camera, base, false);
        ASSERT_EQ(mesh.Pending(), 0) << c.name;

        // Only the culling setting differs between the two pictures. Each change is followed by an
        // Update before the triangles are counted and drawn, so that both belong to the new
        // setting.
        mesh.SetCulling(false);
        mesh.Update(camera, base, true);
        const long whole = mesh.Triangles();
        const std::vector<unsigned char> all = Picture(mesh, camera);
        mesh.SetCulling(true);
        mesh.Update(camera, base, true);
        const long culled = mesh.Triangles();
        const std::vector<unsigned char> some = Picture(mesh, camera);

        // This ground is a count of pixels and hides the direction of the same name until the end
        // of the loop body.
        int differing = 0, ground = 0;
        for (std::size_t k = 0; k < all.size(); k += 4)
        {
            differing += all[k] != some[k] || all[k + 1] != some[k + 1] || all[k + 2] != some[k + 2];
            ground += all[k] != 0 || all[k + 1] != 0 || all[k + 2] != 0;
        }
        // Two black pictures would also be equal, so at least a tenth of the picture, more than
        // 7680 pixels, must show ground.
        EXPECT_GT(ground, Width * Height / 10) << c.name << ": the picture shows ground";
        EXPECT_EQ(differing, 0) << c.name << ": culling left a hole";
        // With a limit of 0.8, a whole mesh of 10000 triangles may keep at most 8000. The orbit's
        // limit of 1.0 asks for no saving, only that culling adds nothing.
        EXPECT_LE(static_cast<double>(culled), c.mostTriangles * static_cast<double>(whole))
            << c.name << ": " << culled << " of " << whole << " triangles";
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}
