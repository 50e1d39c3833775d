/*
 * Decides for each paint whether the planet view draws a new frame, shows a kept one or goes
 * black, and fits the camera to the window. The first paint event sets up the OpenGL resources;
 * after that OnPaint leads through Paint to Redraw or CopyFrontToBack, and both end in a buffer
 * swap. Redraw moves the camera unless paused, then draws the nodes and over them the 2-D parts.
 * During a pause the pixels in lastFrame stand in for new frames and a size change waits in
 * sizePending until SetPaused(false). ComputeRenderFrame depends on the view size, the render size
 * and the camera, so the methods that change its inputs run it again.
 */
#include "view/VornGLCanvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <GL/gl.h>
#include <wx/dcclient.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/EnvironmentDrawing.h"
#include "VornOhNo/CheckGL.h"
#include "VornOhNo/ErrorReports.h"
#include "VornUI/AssetManager.h"
#include "VornUtil/BitmapA.h"
#include "services/CoreAccess.h"
#include "services/GlobalAssets.h"
#include "services/NoOpHook.h"
#include "services/VornUserPreferences.h"
#include "view/OpenGLWarning.h"
#include "view/ViewFraming.h"
#include "view/ViewHost.h"

// clang-format off
wxBEGIN_EVENT_TABLE(VornGLCanvas, wxGLCanvas)
    EVT_SIZE(VornGLCanvas::OnSize)
    EVT_PAINT(VornGLCanvas::OnPaint)
    EVT_LEFT_DOWN(VornGLCanvas::OnMouseEvent)
    EVT_LEFT_UP(VornGLCanvas::OnMouseEvent)
    EVT_RIGHT_DOWN(VornGLCanvas::OnMouseEvent)
    EVT_RIGHT_UP(VornGLCanvas::OnMouseEvent)
    EVT_ENTER_WINDOW(VornGLCanvas::OnMouseEvent)
    EVT_LEAVE_WINDOW(VornGLCanvas::OnMouseEvent)
    EVT_MOUSE_CAPTURE_LOST(VornGLCanvas::OnCaptureLost)
    EVT_KEY_UP(VornGLCanvas::OnKeyUp)
    EVT_KEY_DOWN(VornGLCanvas::OnKeyDown)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
void GiveCameraSize(Camera* camera, int width, int height)
{
    // A minimised or not yet laid out window can report a size of 0; the camera then keeps its
    // last aspect instead of getting a division by zero.
    if (camera == nullptr || width <= 0 || height <= 0)
        return;
    camera->SetAspect(static_cast<double>(width) / height, globalCore->BaseFunContext());
    camera->imageWidth = width;
    camera->imageHeight = height;
}
} // namespace

wxGLAttributes VornGLCanvas::Attributes()
{
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
    return attributes;
}

// wxWANTS_CHARS makes keys such as Tab and Enter reach the canvas instead of serving dialog
// navigation. The crop window starts as the middle 40% of the view: a width of 1000 gives cropX
// 300 and cropWidth 400.
VornGLCanvas::VornGLCanvas(wxWindow* parent, ViewHost& host, int id, const wxPoint& position, const wxSize& size,
                           long style, const wxString& name)
    : wxGLCanvas(parent, Attributes(), id, position, size, style | wxWANTS_CHARS, name), host(host),
      context(std::make_unique<wxGLContext>(this)), navigation(std::make_unique<VornCameraNavigation>()),
      clockStart(Clock::now())
{
    Bind(wxEVT_ERASE_BACKGROUND, NoOpHook);
    frameRates.fill(-1.0f);
    GiveCameraSize(CurrentCamera(), size.x, size.y);
    cropX = static_cast<int>(0.3 * size.x);
    cropY = static_cast<int>(0.3 * size.y);
    cropWidth = static_cast<int>(0.4 * size.x);
    cropHeight = static_cast<int>(0.4 * size.y);
    ComputeRenderFrame();
}

VornGLCanvas::~VornGLCanvas()
{
    // wxWidgets requires a window to give up the mouse capture before it is destroyed.
    if (HasCapture())
        ReleaseMouse();
    // OpenGL names belong to a context, so deleting them needs this view's context current. This
    // has to happen here, while the context member still exists.
    if (MakeCurrent())
    {
        CheckGL("VornGLCanvas destructor", __FILE__, __LINE__);
        if (skyTexture != 0)
            glDeleteTextures(1, &skyTexture);
        // Reset by hand because the member's own destruction would come after this body, with no
        // check that the context is still current.
        environment.reset();
        crossHairs.Clear();
        recordPicture.Clear();
        pausedPicture.Clear();
        // In a destructor this virtual call runs this class's version; an override in a derived
        // class is no longer reached.
        ReleaseGLFont();
        CheckGL("VornGLCanvas destructor", __FILE__, __LINE__);
    }
}

bool VornGLCanvas::MakeCurrent()
{
    // Through the context, which also serves a hidden canvas (quit releases
    // OpenGL resources after hiding the view).
    if (context == nullptr || GetXWindow() == 0)
        return false;
    return context->SetCurrent(*this);
}

double VornGLCanvas::ElapsedMs() const
{
    return std::chrono::duration<double, std::milli>(Clock::now() - clockStart).count();
}

int VornGLCanvas::ViewWidth() const { return GetClientSize().x; }

int VornGLCanvas::ViewHeight() const { return GetClientSize().y; }

void VornGLCanvas::OnPaint(wxPaintEvent&)
{
    // A paint handler must create a wxPaintDC even if it draws nothing with it, or on some
    // platforms the region stays invalid and paint events keep coming.
    wxPaintDC dc(this);
    if (notInitialised)
    {
        OneTimeDisplayInit();
        // Has to follow OneTimeDisplayInit, which restarts the clock that the statistics measure
        // against.
        ResetFrameStatistics();
        notInitialised = false;
    }
    CheckGL("VornGLCanvas::OnPaint", __FILE__, __LINE__);
    Paint();
    CheckGL("VornGLCanvas::OnPaint", __FILE__, __LINE__);
}

void VornGLCanvas::Paint()
{
    if (!MakeCurrent())
        return;
    if (!notInitialised)
    {
        const double t = ElapsedMs();
        // Closes a measuring window once over a second has passed. 30 paints in 1200 ms give 30 *
        // 1000 / 1200 = 25 frames per second. Repeated kept frames count too, since the counter
        // follows paints and not redraws.
        if (t > nextStatistics)
        {
            // Rotating through reverse iterators moves each rate one place towards the end and
            // brings the oldest to index 0, where the new rate overwrites it.
            std::rotate(frameRates.rbegin(), frameRates.rbegin() + 1, frameRates.rend());
            frameRates[0] = static_cast<float>(frameCount * 1000.0 / std::max(1e-3, t - windowStart));
            dprintf("FPS : %f\n", frameRates[0]);
            windowStart = t;
            nextStatistics = t + 1000.0;
            frameCount = 0;
        }
        ++frameCount;
    }
    const int w = ViewWidth();
    const int h = ViewHeight();
    // The order of the tests matters: the render room wins over everything, and a world that is
    // not ready must not reach Redraw. A paused view is drawn anew here only when its size differs
    // from the last paint.
    if (host.InRenderRoom())
        ClearToBlack();
    else if (globalCore == nullptr || !globalCore->IsWorldReady())
        CopyFrontToBack();
    else if (!paused)
    {
        Redraw();
        CheckGL();
    }
    else if (w == lastPaintWidth && h == lastPaintHeight)
        CopyFrontToBack();
    else
        Redraw();
    lastPaintWidth = w;
    lastPaintHeight = h;
}

void VornGLCanvas::ResetFrameStatistics()
{
    frameCount = 0;
    frameRates.fill(-1.0f);
    windowStart = ElapsedMs();
    nextStatistics = windowStart + 1000.0;
}

// Despite the name, the pixels come from lastFrame in memory and not from the front buffer. A kept
// frame of another size is not stretched but treated as missing.
void VornGLCanvas::CopyFrontToBack()
{
    const int w = ViewWidth();
    const int h = ViewHeight();
    glFlush();
    if (lastFrame.empty() || lastFrameWidth != w || lastFrameHeight != h)
    {
        // Nothing kept yet: draw the frame once more (no navigation step
        // while paused) and keep it, or show black without a world.
        if (globalCore != nullptr && globalCore->IsWorldReady() && !notInitialised)
        {
            // Makes Redraw call KeepLastFrame before its swap. Redraw also swaps the buffers, so
            // nothing may follow it here.
            keepNextFrame = true;
            Redraw();
            return;
        }
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SwapBuffers();
        return;
    }
    glDrawBuffer(GL_BACK);
    glViewport(0, 0, w, h);
    // With both matrices at identity, (-1, -1) is the lower left corner of the viewport, which is
    // where glDrawPixels starts.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Pixels written by glDrawPixels still pass through the depth test and texturing, so state
    // left over from the scene could hide or tint them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glRasterPos2f(-1.0f, -1.0f);
    // Rows are packed without padding. At the default alignment of 4, a 101 pixel wide frame with
    // 303 bytes a row would be read as 304 a row, skewing the picture and running past the buffer.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDrawPixels(w, h, GL_RGB, GL_UNSIGNED_BYTE, lastFrame.data());
    SwapBuffers();
}

// Must run after drawing and before SwapBuffers, because the back buffer's contents are undefined
// after a swap. The pack alignment of 1 matches the unpack alignment in CopyFrontToBack.
void VornGLCanvas::KeepLastFrame()
{
    const int w = ViewWidth();
    const int h = ViewHeight();
    if (w <= 0 || h <= 0)
        return;
    lastFrame.resize(static_cast<std::size_t>(w) * h * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, lastFrame.data());
    lastFrameWidth = w;
    lastFrameHeight = h;
}

void VornGLCanvas::ClearToBlack()
{
    glFlush();
    glDrawBuffer(GL_BACK);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SwapBuffers();
}

void VornGLCanvas::Redraw()
{
    if (notInitialised)
        return;
    CheckGL("VornGLCanvas::Redraw - start", __FILE__, __LINE__);
    glShadeModel(GL_SMOOTH);
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_DIFFUSE, white);
    glMaterialf(GL_FRONT, GL_SHININESS, 100.0f);
    glEnable(GL_LIGHTING);
    glDisable(GL_DITHER);
    CheckGL("VornGLCanvas::Redraw", __FILE__, __LINE__);
    if (!paused)
        StepNavigation();
    CheckGL("VornGLCanvas::Redraw - post setup", __FILE__, __LINE__);
    // A paused view draws with its own framing and gives the camera back as
    // it found it: a render reads the camera meanwhile.
    Camera* const keptCamera = paused ? CurrentCamera() : nullptr;
    // globalCore is dereferenced only when there is a camera to restore; otherwise the context
    // stays null and is not used.
    FunContext* const ctx = keptCamera != nullptr ? globalCore->BaseFunContext() : nullptr;
    const ViewFraming keptFraming(keptCamera);
    const double keptFieldOfView = keptCamera != nullptr ? keptCamera->GetFieldOfView(ctx) : 0.0;
    RedrawNodes();
    if (keptCamera != nullptr)
    {
        keptCamera->SetFieldOfView(keptFieldOfView, ctx);
        keptFraming.ApplyTo(*keptCamera, ctx);
    }
    CheckGL("VornGLCanvas::Redraw - post RedrawNodes", __FILE__, __LINE__);
    Prepare2D();
    CheckGL("VornGLCanvas::Redraw - post Prepare2D", __FILE__, __LINE__);
    DrawGLWindows();
    CheckGL("VornGLCanvas::Redraw - post DrawGLWindows", __FILE__, __LINE__);
    // Every paused redraw renews the kept frame, so one caused by a new size also replaces the
    // copy of the old size.
    if (paused || keepNextFrame)
        KeepLastFrame();
    keepNextFrame = false;
    SwapBuffers();
    ++framesDrawn;
    CheckGL("VornGLCanvas::Redraw - end", __FILE__, __LINE__);
}

void VornGLCanvas::StepNavigation()
{
    if (navigation != nullptr)
        navigation->Step(globalCore);
}

// The viewport follows at once even during a pause; only the camera and the render settings wait.
void VornGLCanvas::OnSize(wxSizeEvent& event)
{
    const wxSize size = GetClientSize();
    if (MakeCurrent())
        glViewport(0, 0, size.x, size.y);
    if (paused)
        sizePending = true;
    else
        FollowViewSize();
    event.Skip();
}

// The camera gets its size first, then the host may answer with a new render size.
// SetRenderFrameSize already recomputes the guides; the last call covers the case where the host
// returns nothing.
void VornGLCanvas::FollowViewSize()
{
    sizePending = false;
    const wxSize size = GetClientSize();
    GiveCameraSize(CurrentCamera(), size.x, size.y);
    if (const std::optional<wxSize> frame = host.FitRenderSettings(size))
        SetRenderFrameSize(frame->x, frame->y);
    ComputeRenderFrame();
}

void VornGLCanvas::ShowRenderFrame(bool show)
{
    showRenderFrame = show;
    ComputeRenderFrame();
    Refresh(false);
}

void VornGLCanvas::SetRenderFrameSize(int width, int height)
{
    renderWidth = width;
    renderHeight = height;
    ComputeRenderFrame();
}

void VornGLCanvas::SetRenderSettingIsPreset(bool preset)
{
    renderSettingIsPreset = preset;
    ComputeRenderFrame();
}

void VornGLCanvas::GetGuides(float& x1, float& y1, float& x2, float& y2) const
{
    x1 = guideX1;
    y1 = guideY1;
    x2 = guideX2;
    y2 = guideY2;
}

// Compares the render size with the view size on each axis, a for width and b for height, and
// marks the render's outline with guides given as fractions of the view. A pair set to -1 lies
// outside the view and is unused. Where the render is relatively narrower than the view, the
// camera's field of view is widened too.
void VornGLCanvas::ComputeRenderFrame()
{
    Camera* camera = CurrentCamera();
    FunContext* ctx = globalCore != nullptr ? globalCore->BaseFunContext() : nullptr;
    // Only a field of view the frame put there goes back to the base one; a
    // field of view the user chose stays.
    auto restore = [this, camera, ctx]() {
        // The exact comparison works because framedFieldOfView is read back from the camera after
        // setting, so it holds whatever the camera really stored.
        if (camera != nullptr && framedFieldOfView >= 0.0 && camera->GetFieldOfView(ctx) == framedFieldOfView)
            camera->SetFieldOfView(camera->GetBaseFieldOfView(ctx), ctx);
        framedFieldOfView = -1.0;
    };
    auto off = [this, &restore]() {
        renderFrameVisible = false;
        letterboxed = false;
        restore();
    };
    if (!showRenderFrame || renderSettingIsPreset || camera == nullptr)
    {
        off();
        return;
    }
    const int w = ViewWidth();
    const int h = ViewHeight();
    if (w <= 0 || h <= 0 || renderWidth <= 0 || renderHeight <= 0)
    {
        off();
        return;
    }
    const double a = static_cast<double>(renderWidth) / w;
    const double b = static_cast<double>(renderHeight) / h;
    // The render is relatively wider, so it fills the width and is bounded above and below. A
    // 1600x800 render in a 1000x1000 view gives a = 1.6, b = 0.8, r = 0.25 and guides at 0.25 and
    // 0.75.
    if (a > b)
    {
        renderFrameVisible = true;
        guideX1 = guideX2 = -1.0f;
        const double r = 0.5 * b / a;
        guideY1 = static_cast<float>(0.5 - r);
        guideY2 = static_cast<float>(0.5 + r);
        letterboxed = false;
        restore();
        return;
    }
    // Equal proportions, such as 1920x1080 in a 960x540 view, fill the view exactly and need no
    // guides.
    if (a == b)
    {
        off();
        return;
    }
    renderFrameVisible = true;
    guideY1 = guideY2 = -1.0f;
    double r = 0.5 * a / b;
    guideX1 = static_cast<float>(0.5 - r);
    guideX2 = static_cast<float>(0.5 + r);
    constexpr double widest = 3.141592651844464;
    // Widens the view so that the strip between the guides still spans the base field of view. A
    // 500x500 render in a 1000x500 view gives r = 0.25, which doubles the tangent: a base of 60
    // degrees becomes about 98.
    const double v = 2.0 * std::atan(0.5 * std::tan(camera->GetBaseFieldOfView(ctx) / 2.0) / r);
    if (v < widest)
    {
        letterboxed = false;
        camera->SetFieldOfView(v, ctx);
        framedFieldOfView = camera->GetFieldOfView(ctx);
        return;
    }
    // The limit lies just below pi, where the tangent of the half angle has no bound. From there
    // on the angle stays at the limit and the viewport is narrowed and centred instead.
    viewportWidth = static_cast<int>(std::floor(widest / v * w));
    viewportX = static_cast<int>((w - viewportWidth) * 0.5);
    letterboxed = true;
    camera->SetFieldOfView(widest, ctx);
    framedFieldOfView = camera->GetFieldOfView(ctx);
    // The same ratio as before, but with the narrowed viewport in place of the view's width, so
    // these guides are fractions of that viewport.
    r = 0.5 * (static_cast<double>(renderWidth) / viewportWidth) * (1.0 / b);
    guideX1 = static_cast<float>(0.5 - r);
    guideX2 = static_cast<float>(0.5 + r);
}

void VornGLCanvas::SetPaused(bool p)
{
    // The kept frame shows one pause only: the world may change between
    // pauses, and the next pause keeps its own first frame.
    if (p != paused)
        ForgetKeptFrame();
    paused = p;
    if (navigation != nullptr)
        navigation->SetClockPaused(p);
    // Held keys and a running drag would move the camera as soon as the
    // busy spell ends; their releases are not seen meanwhile.
    if (p)
    {
        // Clears the button state before the capture goes, so no drag is left waiting for a
        // release.
        EndDrag();
        if (HasCapture())
            ReleaseMouse();
        ResetNavigationKeys();
    }
    else if (sizePending)
        FollowViewSize();
}

// Asks the navigation's own clock rather than the paused member; without a navigation the answer
// is false.
bool VornGLCanvas::IsNavigationPaused() const { return navigation != nullptr && navigation->IsClockPaused(); }

void VornGLCanvas::OneTimeDisplayInit()
{
    wxBusyCursor busy;
    if (!MakeCurrent())
        return;
    if (globalCore != nullptr)
        globalCore->InitMachineInfo();
    CheckGL();
    if (GlobalUserPreferences.forceGLVersion1_2 != 0 && globalCore != nullptr)
        globalCore->SetOpenGLAbove1_2(1);
    WarnAboutSoftwareOpenGL();
    AssetManager& assets = GlobalAssetManager;
    auto picture = [&assets](const char* name, CGLImage& into) {
        // A picture that fails to load leaves its target untouched, and the set-up goes on without
        // it.
        const Bitmap* image = nullptr;
        if (assets.LoadImageCached(name, image) && image != nullptr)
            into.Copy(*image);
    };
    picture("gl_cross_hairs.png", crossHairs);
    picture("gl_record.sts", recordPicture);
    picture("gl_paused.sts", pausedPicture);
    CheckGL("VornGLCanvas constructor", __FILE__, __LINE__);
    showRecording = false;
    clockStart = Clock::now();
    std::string glyphs;
    const BitmapA* fontImage = nullptr;
    // The font needs both its glyph table and its image; if either is missing, neither Load nor
    // Bind runs.
    if (assets.LoadText("fontSmall0.txt", glyphs) && assets.LoadImageCached("fontSmall0.png", fontImage))
    {
        font.Load(glyphs, fontImage);
        font.Bind();
    }
    cropWindow.LoadImages(assets);
    cropWindow.LoadColours(assets);
    notInitialised = false;
    CheckGL("OneTimeInit finished", __FILE__, __LINE__);
}

void VornGLCanvas::ReleaseGLFont() { font.Release(); }
