// The 3-D scene of the view: sky, far objects, lights and scene objects.
#include <algorithm>
#include <cmath>
#include <vector>

#include <GL/gl.h>
#include <GL/glu.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/DrawRecord.h"
#include "VornCore/EnvironmentDrawing.h"
#include "VornCore/Light.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/RenderObject.h"
#include "VornCore/SkyObject.h"
#include "VornOhNo/CheckGL.h"
#include "VornOhNo/ErrorReports.h"
#include "VornUtil/Color.h"
#include "services/App.h"
#include "view/LightGL.h"
#include "view/VornGLCanvas.h"

namespace
{
constexpr int SkySide = 16;
// The lowest near clip the camera's clip planes take (Camera::SetClipPlanes).
constexpr double LowestNearPlane = 0.1;
// Nearer than this the depth buffer would lose the distant ground.
constexpr double ClosestNearPlane = 0.01;
} // namespace

// Makes the texture storage once; DrawSky later only replaces its pixels. The filled skyPixels
// also tells RedrawNodes that the texture exists, so a GL context must be current here.
void VornGLCanvas::CreateSkyTexture()
{
    glGenTextures(1, &skyTexture);
    skyPixels.assign(SkySide * SkySide * 3, 0);
    glBindTexture(GL_TEXTURE_2D, skyTexture);
    const GLint wrap = globalCore->IsOpenGLAbove1_2() ? 0x812F /* GL_CLAMP_TO_EDGE */ : GL_CLAMP;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    CheckGL();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // There are no mipmaps, and OpenGL's default minifying filter needs them: without this line
    // the texture would be incomplete and not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    // Rows are read as tightly packed, here 16 * 3 = 48 bytes each.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, SkySide, SkySide, 0, GL_RGB, GL_UNSIGNED_BYTE, skyPixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Resets the GL state for a frame and brings the camera's image size in line with the window. It
// runs before the sky is sampled, because the screen rays depend on the camera's shape.
void VornGLCanvas::SetupView(Camera* camera)
{
    if (camera == nullptr)
        FatalError("Fatal Error", "No camera was defined for the GL init phase");
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glPolygonMode(GL_FRONT, GL_FILL);
    glPolygonMode(GL_BACK, GL_LINE);
    glShadeModel(GL_SMOOTH);
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_DIFFUSE, white);
    glMaterialf(GL_FRONT, GL_SHININESS, 100.0f);
    glDisable(GL_DITHER);
    const int w = ViewWidth();
    const int h = ViewHeight();
    // Must come before letterboxed, viewportX and viewportWidth are read below.
    ComputeRenderFrame();
    int imageWidth = w;
    if (letterboxed)
    {
        glViewport(viewportX, 0, viewportWidth, h);
        imageWidth = viewportWidth;
    }
    else
        glViewport(0, 0, w, h);
    // The camera is touched only when the size really changed, and never with a zero height, which
    // would divide by zero. A view of 800 by 600 gives an aspect of 1.333.
    if (h > 0 && imageWidth > 0 && (camera->imageWidth != imageWidth || camera->imageHeight != h))
    {
        camera->imageWidth = imageWidth;
        camera->imageHeight = h;
        camera->SetAspect(static_cast<double>(imageWidth) / h, globalCore->BaseFunContext());
    }
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Clearing is not limited by the viewport, so the bars beside a letterboxed image turn black
    // too.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Samples the sky's colour on a 16 by 16 grid of screen rays and stretches the result over the
// view as a texture. It must run before the scene, since it writes over whatever is there without
// a depth test.
void VornGLCanvas::DrawSky(Camera* camera)
{
    SkyObject* sky = globalCore->Sky();
    if (sky == nullptr)
        return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    Vec3d directions[SkySide * SkySide];
    for (int i = 0; i < SkySide; ++i)
        for (int j = 0; j < SkySide; ++j)
        {
            Vec3d origin;
            // Dividing by 15, one less than SkySide, puts the first and last samples exactly on
            // the screen edges. Row 0 is the bottom of the screen, as in the texture.
            camera->ScreenRay(Vec2d(j / 15.0, i / 15.0), origin, directions[i * SkySide + j]);
        }
    Color colours[SkySide * SkySide];
    // On failure the sky light stays at the zero RedrawNodes set, and the background stays black.
    if (!sky->SkyColours(directions, SkySide * SkySide, colours, globalCore->BaseFunContext()))
        return;
    double light = 0.0;
    for (int k = 0; k < SkySide * SkySide; ++k)
    {
        const double c[3] = {colours[k].r, colours[k].g, colours[k].b};
        // The sum uses the unclamped colours, so a very bright sky still counts in full. The mean
        // is of three channels added up: a sky of 0.2, 0.4, 0.6 throughout gives 1.2.
        light += c[0] + c[1] + c[2];
        for (int n = 0; n < 3; ++n)
            skyPixels[static_cast<std::size_t>(k * 3 + n)] =
                static_cast<unsigned char>(std::clamp(c[n], 0.0, 1.0) * 255.0);
    }
    Environment().SetSkyLight(light / (SkySide * SkySide));
    // Positions are measured from the planet's centre, so this asks whether the eye is above the
    // air. From there the grid would be too coarse for the thin rim, and the ring is drawn
    // instead; the sky light is already set by then.
    if (camera->Position().Length() > sky->AirTop())
    {
        DrawAirRing(*camera, *sky);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, skyTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SkySide, SkySide, GL_RGB, GL_UNSIGNED_BYTE, skyPixels.data());
    glColor3f(1.0f, 1.0f, 1.0f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glMatrixMode(GL_PROJECTION);
    // Only the projection is saved and restored. The modelview matrix is overwritten, and
    // RedrawNodes loads its own afterwards.
    glPushMatrix();
    glLoadIdentity();
    // Makes the unit square below cover the whole viewport.
    gluOrtho2D(0.0, 1.0, 0.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glShadeModel(GL_SMOOTH);
    glEnable(GL_TEXTURE_2D);
    // Texel centres sit at the 16 sampled screen points.
    const float lo = 0.5f / SkySide;
    // With 16 texels the range is 0.03125 to 0.96875. Going from 0 to 1 would shift the colours by
    // up to half a texel against the rays they were sampled on.
    const float hi = 1.0f - lo;
    glBegin(GL_QUADS);
    glTexCoord2f(lo, lo);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2f(hi, lo);
    glVertex2f(1.0f, 0.0f);
    glTexCoord2f(hi, hi);
    glVertex2f(1.0f, 1.0f);
    glTexCoord2f(lo, hi);
    glVertex2f(0.0f, 1.0f);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Draws the lit air around the planet as seen from space. Each ring is a cone of directions about
// the line to the planet's centre; the sky gives a colour for each direction, and strips between
// neighbouring rings blend them.
void VornGLCanvas::DrawAirRing(const Camera& camera, const SkyObject& sky)
{
    // Rings of the rays that graze the planet at these shares of the air's
    // depth; the outermost fades to space.
    constexpr double Shares[] = {0.0, 0.03, 0.08, 0.16, 0.3, 0.55, 1.0};
    constexpr int Rings = sizeof(Shares) / sizeof(Shares[0]);
    constexpr int Around = 96;
    const Vec3d eye = camera.Position();
    const double distance = eye.Length();
    const double ground = globalCore->PlanetRadius();
    // The distance cannot be zero, since DrawSky calls this only with the eye above the air.
    const Vec3d down = -eye / distance;
    // The helper axis must not lie along down, or the cross product would vanish. With down at (0,
    // 0, -1) the x axis is taken.
    Vec3d side = CrossProd(down, std::fabs(down.z) < 0.9 ? Vec3d(0.0, 0.0, 1.0) : Vec3d(1.0, 0.0, 0.0));
    side.Normalize();
    const Vec3d other = CrossProd(down, side);
    Vec3d directions[Rings * (Around + 1)];
    for (int r = 0; r < Rings; ++r)
    {
        // A ray that just touches a sphere has the sine radius / distance. With ground 6000, air
        // top 6100 and distance 12000, the rings run from 0.5 to about 0.508. The limit of 1 keeps
        // the square root below real despite rounding.
        const double sine = std::min((ground + Shares[r] * (sky.AirTop() - ground)) / distance, 1.0);
        const double cosine = std::sqrt(1.0 - sine * sine);
        // One step more than Around: the last direction repeats the first and closes the strip.
        for (int a = 0; a <= Around; ++a)
        {
            const double angle = 2.0 * 3.14159265358979 * a / Around;
            directions[r * (Around + 1) + a] =
                down * cosine + (side * std::cos(angle) + other * std::sin(angle)) * sine;
        }
    }
    Color colours[Rings * (Around + 1)];
    if (!sky.SkyColours(directions, Rings * (Around + 1), colours, globalCore->BaseFunContext()))
        return;
    const Vec3d direction = camera.GetDirection();
    const Vec3d up = camera.GetUp();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // With the near plane at 1, fx and fy are the full width and height of the view at that
    // distance.
    glFrustum(-0.5 * camera.fx, 0.5 * camera.fx, -0.5 * camera.fy, 0.5 * camera.fy, 1.0, 10.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The eye sits at the origin, because the rings are pure directions: only the camera's turn
    // matters, not its place.
    gluLookAt(0.0, 0.0, 0.0, direction.x, direction.y, direction.z, up.x, up.y, up.z);
    glShadeModel(GL_SMOOTH);
    // Whichever way the rings face the eye.
    glPushAttrib(GL_POLYGON_BIT);
    // SetupView draws back faces as lines, which would leave those strips unfilled; the pop after
    // the loop brings that mode back.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    for (int r = 0; r + 1 < Rings; ++r)
    {
        glBegin(GL_QUAD_STRIP);
        for (int a = 0; a <= Around; ++a)
            for (int k : {r, r + 1})
            {
                const Color& c = colours[k * (Around + 1) + a];
                const Vec3d& d = directions[k * (Around + 1) + a];
                glColor3d(std::clamp(c.r, 0.0, 1.0), std::clamp(c.g, 0.0, 1.0), std::clamp(c.b, 0.0, 1.0));
                // Length 2 puts a vertex behind the near plane at 1 as long as it is within 60
                // degrees of the view axis.
                glVertex3d(d.x * 2.0, d.y * 2.0, d.z * 2.0);
            }
        glEnd();
    }
    glPopAttrib();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

// Multiplies the frustum into the current matrix, so the caller selects the projection and loads
// the identity first.
void VornGLCanvas::ApplyFrustum(const Camera* camera, double farPlane)
{
    // The camera's own near clip: the eye may stand a metre over the
    // ground, and steep ground comes nearer than that in front of it. A
    // plane farther out would cut a hole in that ground, through which its
    // underside (culled) shows the sky. The drawn ground, whose heights are
    // of its own vertex spacing, may come nearer still than the clip made
    // for the ground under the eye: the plane stays in front of it.
    double nearPlane = camera->nearClip > LowestNearPlane ? camera->nearClip : LowestNearPlane;
    // Ground at 0.6 with a clip of 1 moves the plane to 0.3; ground at 0.01 would give 0.005 and
    // is held at 0.01. Ground at twice the clip or beyond leaves the plane where it was.
    if (const PlanetBody* planet = globalCore->PlanetObject())
        nearPlane = std::max(std::min(nearPlane, 0.5 * planet->NearestDrawnGround(camera->Position(), 2.0 * nearPlane)),
                             ClosestNearPlane);
    // The sides scale with the near plane, so moving the plane does not change the field of view.
    glFrustum(-0.5 * nearPlane * camera->fx, 0.5 * nearPlane * camera->fx, -0.5 * nearPlane * camera->fy,
              0.5 * nearPlane * camera->fy, nearPlane, farPlane);
}

// Made at first use and then kept, so the sky light set early in a frame is still there when the
// clouds are drawn.
EnvironmentDrawing& VornGLCanvas::Environment()
{
    if (!environment)
        environment = std::make_unique<EnvironmentDrawing>();
    return *environment;
}

void VornGLCanvas::DrawFarObjects(const Camera* camera, bool eyeRelative)
{
    TList<RenderObject*>& far = globalCore->FarObjects();
    // While paused the objects are drawn in the state of their last update.
    if (!paused)
        for (int i = 0; i < far.Count(); ++i)
            far.GetAt(i)->UpdateForCamera(const_cast<Camera*>(camera), globalCore->BaseFunContext());
    const ::DrawRecord record(GlobalAppState.WireframeViewFlag != 0, camera, eyeRelative);
    Environment().DrawFar(*globalCore, record);
}

// Loads the world's lights into OpenGL's light slots. OpenGL transforms positions and spot
// directions by the modelview matrix at the moment they are set, so the view matrix must already
// be loaded.
void VornGLCanvas::SetupLights(bool throughAir)
{
    TList<Light*>& lights = globalCore->Lights();
    std::vector<Light*> order;
    for (int i = 0; i < lights.Count(); ++i)
        order.push_back(lights.GetAt(i));
    // Eight is the least an OpenGL implementation must offer, and stands if the query writes
    // nothing.
    GLint maxLights = 8;
    glGetIntegerv(GL_MAX_LIGHTS, &maxLights);
    // OpenGL takes only so many lights: the strongest are drawn.
    if (static_cast<int>(order.size()) > maxLights)
    {
        // Strength is the sum of the three channels. The sort is stable, so among equally strong
        // lights the earlier ones in the list stay, and the choice does not flip between frames.
        std::stable_sort(order.begin(), order.end(), [](Light* a, Light* b) {
            const Color ca = a->LightColor();
            const Color cb = b->LightColor();
            return ca.r + ca.g + ca.b > cb.r + cb.g + cb.b;
        });
        order.resize(static_cast<std::size_t>(maxLights));
    }
    Camera* camera = globalCore->GetCurrentCamera();
    const Vec3d eye = camera != nullptr ? camera->Position() : Vec3d(0.0, 0.0, 0.0);
    // Slots keep their state, so a light removed since the last call would go on shining.
    for (int k = 0; k < maxLights; ++k)
        glDisable(static_cast<GLenum>(GL_LIGHT0 + k));
    // The world's lights are all the light there is, as in a render: none
    // of OpenGL's own ambient.
    const GLfloat noAmbient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, noAmbient);
    for (std::size_t k = 0; k < order.size(); ++k)
    {
        float position[4];
        float colour[4];
        const bool ambient =
            LightGLValues(*order[k], drawEyeRelative ? eye : Vec3d(0.0, 0.0, 0.0), position, colour);
        // The render's air dims a light at infinity low over the ground and
        // puts it out once it has set there: so does the view, for the
        // ground under the eye.
        if (throughAir && !ambient && position[3] == 0.0f && camera != nullptr && globalCore->Sky() != nullptr)
        {
            // A zero fourth component marks a light at infinity, and the first three then point
            // towards it. The air works on each channel: 0.8 red with 0.5 let through becomes 0.4.
            const Color through =
                globalCore->Sky()->LightThroughAir(eye, Vec3d(position[0], position[1], position[2]));
            for (int c = 0; c < 3; ++c)
                colour[c] *= static_cast<float>(through[c]);
        }
        const GLenum id = static_cast<GLenum>(GL_LIGHT0 + static_cast<int>(k));
        const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        glLightfv(id, GL_POSITION, position);
        // An ambient light feeds only the ambient term and the others only the diffuse one, so no
        // light counts twice.
        glLightfv(id, GL_DIFFUSE, ambient ? black : colour);
        glLightfv(id, GL_AMBIENT, ambient ? colour : black);
        // Light 0 starts with white specular in OpenGL, so this is set explicitly to keep
        // highlights out.
        glLightfv(id, GL_SPECULAR, black);
        Vec3d spot(0.0, 0.0, -1.0);
        double halfAngle = 180.0;
        const bool cone = order[k]->SpotCone(spot, halfAngle);
        const GLfloat direction[3] = {static_cast<float>(spot.x), static_cast<float>(spot.y), static_cast<float>(spot.z)};
        if (cone)
            glLightfv(id, GL_SPOT_DIRECTION, direction);
        // 180 is OpenGL's value for no cone. Writing it also clears a cone left in this slot by
        // another light.
        glLightf(id, GL_SPOT_CUTOFF, cone ? static_cast<float>(halfAngle) : 180.0f);
        glEnable(id);
    }
}

// Updates and draws the objects of the scene. Helpers are updated but not drawn here; the edit
// view draws them later, over the ground.
void VornGLCanvas::DrawSceneObjects(bool eyeRelative)
{
    Camera* camera = globalCore->GetCurrentCamera();
    ::DrawRecord record(GlobalAppState.WireframeViewFlag != 0, camera, eyeRelative);
    TList<RenderObject*>& scene = globalCore->SceneObjects();
    for (int i = 0; i < scene.Count(); ++i)
    {
        RenderObject* object = scene.GetAt(i);
        if (!paused)
            object->UpdateForCamera(camera, globalCore->BaseFunContext());
        if (object->IsVisible() && object->ObjectType() != OT_HELPER)
        {
            // One record serves the whole loop, so the mark must be set anew for each object or it
            // would stick to those after the selected one.
            record.selected = object == GlobalAppState.currentObject;
            object->Draw(record);
        }
    }
}

// Draws one frame from back to front: sky, far objects, scene, then clouds and the near side. The
// order of the light and fog steps between them decides what the air affects.
void VornGLCanvas::RedrawNodes()
{
    Camera* camera = globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr;
    if (skyPixels.empty())
        CreateSkyTexture();
    SetupView(camera);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Without a sky the view is black space.
    Environment().SetSkyLight(0.0);
    DrawSky(camera);
    glEnable(GL_DEPTH_TEST);
    FunContext* ctx = globalCore->BaseFunContext();
    Vec3d eye;
    camera->GetPosition(eye, ctx);
    const Vec3d direction = camera->GetDirection();
    const Vec3d up = camera->GetUp();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The far plane lies at 10000 or more: a far clip of 500 is raised, one of 50000 is kept.
    ApplyFrustum(camera, std::max(camera->farClip, 10000.0));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // With the eye at the origin the view matrix holds only a rotation. Large world coordinates
    // then stay out of it, where single precision would make near things jitter. Whatever is drawn
    // must have the eye's position subtracted to match.
    if (drawEyeRelative)
        gluLookAt(0.0, 0.0, 0.0, direction.x, direction.y, direction.z, up.x, up.y, up.z);
    else
        gluLookAt(eye.x, eye.y, eye.z, eye.x + direction.x, eye.y + direction.y, eye.z + direction.z, up.x, up.y,
                  up.z);
    // Moons are lit by the scene's lights as they are in space.
    SetupLights(false);
    glPushMatrix();
    DrawFarObjects(camera, drawEyeRelative);
    glPopMatrix();
    if (SkyObject* sky = globalCore->Sky())
    {
        // Fog starts only after the far objects, which would otherwise fade into it.
        glEnable(GL_FOG);
        sky->SetupFog(ctx);
    }
    glEnable(GL_LIGHTING);
    // The lights are loaded a second time, now dimmed by the air over the eye. The pop above has
    // restored the view matrix this relies on.
    SetupLights(true);
    DrawSceneObjects(drawEyeRelative);
    const ::DrawRecord record(GlobalAppState.WireframeViewFlag != 0, camera, drawEyeRelative);
    Environment().DrawClouds(*globalCore, record);
    Environment().DrawNearSide(*globalCore, record);
    glDisable(GL_FOG);
    // Cleared after the last pass, so the updates above could still see that the camera had moved.
    camera->changed = 0;
}
