// The render drivers of the main window: one still into a render window,
// the six faces of a cubic panorama and the frames of a movie job, all on
// the interface thread with the event loop running through the callback.
#include "shell/MainWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <utility>

#include <wx/app.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"
#include "VornCore/Light.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/RayEngine.h"
#include "VornCore/RenderObject.h"
#include "VornCore/Renderer.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUtil/Matrix.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornProcessPanelWidget.h"
#include "renderroom/RenderGeometry.h"
#include "renderroom/RenderImageWindow.h"
#include "renderroom/VornRRHQ.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornRenderEntry.h"
#include "renderroom/VornShadowRenderCallBack.h"
#include "renderroom/VornUplinkEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/MainClientWindow.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"

namespace
{
// View direction and up vector of each cube face in the planet-space frame
// at the camera (z up).
struct CubeFace
{
    Vec3d direction;
    Vec3d up;
};

const CubeFace CubeFaces[6] = {
    {Vec3d(0, -1, 0), Vec3d(0, 0, 1)}, {Vec3d(-1, 0, 0), Vec3d(0, 0, 1)}, {Vec3d(0, 1, 0), Vec3d(0, 0, 1)},
    {Vec3d(1, 0, 0), Vec3d(0, 0, 1)},  {Vec3d(0, 0, 1), Vec3d(0, 1, 0)},  {Vec3d(0, 0, -1), Vec3d(0, -1, 0)},
};

constexpr double CubeFieldOfView = 1.5707963267948966;
// Calls after the first while an object answers that it is not done yet.
constexpr int CameraUpdateRetries = 20;
// Altitude the clip planes are computed from at or below the ground.
constexpr double MinClipAltitude = 0.2;

// Lets every scene object follow the camera; an object may need a few calls.
void UpdateSceneForCamera(Core& core, Camera* camera)
{
    FunContext* ctx = core.BaseFunContext();
    TList<RenderObject*>& scene = core.SceneObjects();
    for (int i = 0; i < scene.Count(); ++i)
    {
        RenderObject* object = scene.GetAt(i);
        if (object == nullptr)
            continue;
        for (int tries = 0; object->UpdateForCamera(camera, ctx) == 0 && tries < CameraUpdateRetries; ++tries)
        {
        }
    }
}

void SetPlanetBodyValue(Core& core)
{
    if (PlanetBody* planet = core.PlanetObject())
        planet->SetPlanetBodyValue(1.0);
}

// Calls the hook on every parameter object of the world.
template <class Hook>
void ForEachParamObj(Core& core, Hook hook)
{
    const TList<Plugged*>& objects = core.WorldObjects();
    for (int i = 0; i < objects.Count(); ++i)
        if (auto* object = dynamic_cast<ParamObj*>(objects.GetAt(i)))
            hook(*object);
}

// The renderer the registry makes, owned by the driver; null when there is none.
std::unique_ptr<Renderer> CreateRenderer(Core& core)
{
    std::unique_ptr<Plugged> made(core.Registry().Create(Renderer::ID));
    if (auto* renderer = dynamic_cast<Renderer*>(made.get()))
    {
        made.release();
        return std::unique_ptr<Renderer>(renderer);
    }
    return nullptr;
}
} // namespace

bool MainWindow::ComputeRenderGeometry(int width, int height, bool fixedCamera, RenderGeometry& out,
                                       bool noCrop) const
{
    if (view == nullptr)
        return false;
    const wxSize viewSize = GetGLWindowSize();
    int cropRect[4] = {0, 0, 0, 0};
    const bool crop = !noCrop && !fixedCamera && IsCropWindowShown() &&
                      GetCropRect(&cropRect[0], &cropRect[1], &cropRect[2], &cropRect[3]);
    out = RenderGeometry::Fit(width, height, viewSize.x, viewSize.y, crop ? cropRect : nullptr);
    return true;
}

bool MainWindow::RenderStill(VornRenderEntry* settings, BaseRenderImageWindow* window, ImageFileHandler* handler,
                             int frame, bool fixedCamera, bool noCrop)
{
    VornApp* app = GetVornApp();
    if (view == nullptr || app == nullptr || globalCore == nullptr || settings == nullptr || window == nullptr)
        return false;
    Core& core = *globalCore;
    FunContext* ctx = core.BaseFunContext();

    app->BeginBusy();
    // A notice about an earlier render does not hold against this one.
    if (++rendersUnderWay == 1 && !IsQueueRunning())
        noticeUntil = {};
    const auto started = std::chrono::steady_clock::now();
    core.SetStableState(0);

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<VornRenderCallBack> callback;
    std::unique_ptr<VornShadowRenderCallBack> shadowCallback;
    RayEngine* engine = core.GetRayEngine();
    bool done = false;
    try
    {
        RenderGeometry geometry;
        if (!ComputeRenderGeometry(settings->GetWidth(), settings->GetHeight(), fixedCamera, geometry, noCrop))
            throw "Render Image Info Fail";
        renderer = CreateRenderer(core);
        if (renderer == nullptr)
            throw "Renderer Missing";
        Camera* camera = core.GetCurrentCamera();
        if (camera == nullptr)
            throw "Camera Missing";
        if (!geometry.crop && !fixedCamera)
            camera->SetFieldOfView(camera->GetBaseFieldOfView(ctx), ctx);
        camera->imageWidth = geometry.fullWidth;
        camera->imageHeight = geometry.fullHeight;
        camera->SetAspect(static_cast<double>(geometry.fullWidth) / std::max(geometry.fullHeight, 1), ctx);
        settings->FillRenderer(renderer.get());
        if (engine != nullptr)
            engine->InitRayEngine();
        app->SetStatusText("Preprocessing Scene", true);
        if (renderer->Prepare(&core.SceneObjects(), camera, 0, 0) == 0)
            throw "Prepare to Render Fail";
        wxYieldIfNeeded();
        callback = std::make_unique<VornRenderCallBack>(window);
        // A pause asked for while no render ran (planet loading, scene
        // preparation, between faces and frames) holds this one.
        if (VornRRHQ* room = currentMode == AM_RENDERROOM ? GetRRHQ() : nullptr)
            callback->paused = room->IsRenderPaused();
        // A skip or stop of the browse queue's job asked for then ends this one at once.
        if (const VornBUIHQ* browse = GetBUIHQ(); browse != nullptr && browse->GetQueuePanel() != nullptr &&
                                                  browse->GetQueuePanel()->IsJobCancelled())
            callback->Stop();
        window->SetRenderCallBack(callback.get());
        SetRenderCamera(camera);
        if (geometry.crop)
            renderer->SetRegion(geometry.fullWidth, geometry.fullHeight, geometry.cropX, geometry.cropY,
                                geometry.cropWidth, geometry.cropHeight);
        shadowCallback = std::make_unique<VornShadowRenderCallBack>(callback.get());
        TList<Light*>& lights = core.Lights();
        for (int i = 0; i < lights.Count(); ++i)
            if (Light* light = lights.GetAt(i); light != nullptr && light->PrepareShadows(ctx, shadowCallback.get()) == 0)
                throw "Shadow Prepare Fail";
        wxYieldIfNeeded();
        const int rendered = renderer->Render(window->GetBuffer(), callback.get());
        // The render is over: its busy wheel must not turn over the texts that follow.
        callback->StopWheel();
        if (rendered == 0)
            throw "Rendering Fail";
        if (handler != nullptr)
        {
            const int written = frame == -1 ? handler->WriteImage(window->GetBuffer())
                                            : handler->WriteFrame(window->GetBuffer(), frame);
            if (written == 0)
                NoteWriteFailure(*handler);
        }
        app->SetStatusText("Finished Rendering", false);
        done = true;
        app->SetProgress(-1.0f, true);
    }
    catch (...)
    {
        // The reason is not shown; the status line says the render ended.
        done = false;
        if (callback != nullptr)
            callback->StopWheel();
        app->SetStatusText("Stopped Rendering", false);
        app->SetProgress(-1.0f, true);
    }

    core.SetStableState(1);
    TList<Light*>& lights = core.Lights();
    for (int i = 0; i < lights.Count(); ++i)
        if (Light* light = lights.GetAt(i))
            light->EndShadows();
    if (renderer != nullptr)
    {
        renderer->End();
        renderer.reset();
    }
    if (engine != nullptr)
        engine->CloseRayEngine();
    SetRenderTime(static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count()));
    --rendersUnderWay;
    app->EndBusy();
    window->SetRenderCallBack(nullptr);
    shadowCallback.reset();
    callback.reset();
    return done;
}

bool MainWindow::RenderCubeFaces(VornRenderEntry* settings, BaseRenderImageWindow* window, ImageFileHandler* handler)
{
    if (globalCore == nullptr || settings == nullptr)
        return false;
    Core& core = *globalCore;
    FunContext* ctx = core.BaseFunContext();
    SetRenderFrame(1, 6);
    stopRender = false;
    bool ok = true;
    const std::string failureBefore = TakeWriteFailure();
    if (handler != nullptr)
        handler->SetFrameCount(6);
    const int size = std::max(settings->GetWidth(), settings->GetHeight());
    settings->SetSize(size, size, true);
    Camera* camera = core.GetCurrentCamera();
    int face = 0;
    // The faces after one that could not be written would fail the same way.
    for (; face < 6 && !stopRender && ok && writeFailure.empty() && camera != nullptr; ++face)
    {
        SetRenderFrame(face + 1, 6);
        Vec3d eye;
        camera->GetPosition(eye, ctx);
        const Matrix space = core.PlanetSpace(eye);
        camera->SetDirection(CubeFaces[face].direction * space, CubeFaces[face].up * space);
        camera->SetAspect(1.0, ctx);
        camera->imageWidth = settings->GetWidth();
        camera->imageHeight = settings->GetHeight();
        camera->SetFieldOfView(CubeFieldOfView, ctx);
        camera->Update(-1, ctx);
        SetRenderCamera(camera);
        ok = RenderStill(settings, window, handler, face, true, false);
    }
    // A panorama stopped between faces is incomplete: the writer tidies it
    // up and the caller does not take it as done.
    ok = ok && face == 6 && writeFailure.empty();
    if (!failureBefore.empty())
        writeFailure = failureBefore;
    if (handler != nullptr)
        handler->EndFrames(!ok);
    return ok;
}

bool MainWindow::RenderMovie(VornUplinkEntry* job, BaseRenderImageWindow* window, ImageFileHandler* handler)
{
    if (globalCore == nullptr || job == nullptr)
        return false;
    Core& core = *globalCore;
    FunContext* ctx = core.BaseFunContext();
    bool ok = true;
    stopRender = false;
    const std::string failureBefore = TakeWriteFailure();
    const int rate = job->GetFrameRate();
    const double duration = job->GetMovieDuration();
    const int total = static_cast<int>(rate * duration);
    const int count = job->GetEndFrame() - job->GetStartFrame();
    if (handler != nullptr)
    {
        handler->SetFrameCount(count + 1);
        handler->SetFrameRate(rate);
    }
    ForEachParamObj(core, [](ParamObj& object) { object.AnimationStart(); });
    int i = 0;
    for (; i <= count && !stopRender && ok && writeFailure.empty(); ++i)
    {
        const int frame = job->GetStartFrame() + i;
        SetRenderFrame(i + 1, count + 1);
        // A path without frames stays at its start instead of dividing by zero.
        const double time = total > 0 ? frame * duration / total : 0.0;
        job->ApplyCameraAt(core.GetCurrentCamera(), time);
        UpdateClipPlanes();
        ForEachParamObj(core, [time, ctx](ParamObj& object) { object.AnimationUpdate(time, ctx); });
        ok = RenderStill(job, window, handler, frame, false, false);
    }
    // A movie stopped between frames is incomplete, as for the panorama.
    ok = ok && i > count && writeFailure.empty();
    if (!failureBefore.empty())
        writeFailure = failureBefore;
    if (handler != nullptr)
        handler->EndFrames(!ok);
    ForEachParamObj(core, [](ParamObj& object) { object.AnimationEnd(); });
    return ok;
}

void MainWindow::NoteWriteFailure(const ImageFileHandler& handler)
{
    std::string reason = handler.GetLastError();
    if (reason.empty())
        reason = "The rendered image could not be written to \"" + handler.GetOutputName() + "\".";
    if (writeFailure.empty())
        writeFailure = reason;
    // A queue runs unattended: it keeps the job queued, says why and goes
    // on, where a dialog would hold it at every job until someone came.
    if (IsQueueRunning())
        return;
    if (UIServices* ui = GlobalUIServicesObject)
        ui->ShowDialog(UIDialogInfo::OkDialog(reason, "File Write Error", 0), false, "");
}

std::string MainWindow::TakeWriteFailure() { return std::exchange(writeFailure, std::string()); }

bool MainWindow::IsQueueRunning() const
{
    const VornRRHQ* room = GetRRHQ();
    const VornBUIHQ* browse = GetBUIHQ();
    const VornProcessPanelWidget* queue = browse != nullptr ? browse->GetQueuePanel() : nullptr;
    return (room != nullptr && room->IsQueueRunning()) || (queue != nullptr && queue->IsProcessing());
}

bool MainWindow::IsRenderUnderWay() const
{
    return rendersUnderWay > 0 || IsQueueRunning();
}

void MainWindow::SetRenderCamera(Camera* camera)
{
    if (globalCore == nullptr || camera == nullptr)
        return;
    Core& core = *globalCore;
    core.SetCurrentCamera(camera);
    camera->Update(-1, core.BaseFunContext());
    camera->Invalidate();
    SetPlanetBodyValue(core);
    UpdateSceneForCamera(core, camera);
}

void MainWindow::UpdateClipPlanes()
{
    if (globalCore == nullptr)
        return;
    Core& core = *globalCore;
    FunContext* ctx = core.BaseFunContext();
    Camera* camera = core.GetCurrentCamera();
    if (camera == nullptr)
        return;
    camera->Update(-1, ctx);
    camera->Invalidate();
    SetPlanetBodyValue(core);
    Vec3d eye;
    camera->GetPosition(eye, ctx);
    double ground = core.PlanetHeight(eye, 1.0);
    if (core.HasOcean())
        ground = std::max(ground, core.PlanetRadius() + core.SeaLevel());
    // Under ground or at the surface the planes stay positive and finite.
    // The step is the one the view's navigation derives, so the idle step
    // finds it fitting and leaves the camera as the render saw it.
    const double altitude = std::max(eye.Length() - ground, MinClipAltitude);
    core.navigationStep = altitude * 5.0;
    camera->SetClipPlanes(core.navigationStep, ground);
    UpdateSceneForCamera(core, camera);
    TList<RenderObject*>& far = core.FarObjects();
    for (int i = 0; i < far.Count(); ++i)
        if (RenderObject* object = far.GetAt(i))
            object->Update(-1, ctx);
}

void MainWindow::SetRenderFrame(int frame, int count)
{
    if (currentMode == AM_RENDERROOM)
        if (VornRRHQ* room = GetRRHQ())
            room->SetFrameCounter(frame, count);
    if (currentMode != AM_BUI)
        return;
    if (VornBUIHQ* browse = GetBUIHQ(); browse != nullptr && browse->IsCreated())
        browse->SetRenderFrame(frame, count);
}

void MainWindow::SetRenderTime(int milliseconds)
{
    if (currentMode == AM_RENDERROOM)
        if (VornRRHQ* room = GetRRHQ())
            room->SetRenderTime(milliseconds);
    if (currentMode != AM_BUI)
        return;
    if (VornBUIHQ* browse = GetBUIHQ(); browse != nullptr && browse->IsCreated())
        browse->SetRenderTime(milliseconds);
}

RenderImageWindow* MainWindow::CreateRenderImageWindow(int x, int y, int width, int height) const
{
    if (view == nullptr)
        return nullptr;
    return new RenderImageWindow(view, x, y, width, height);
}

ZoomRenderImageWindow* MainWindow::CreateZoomRenderImageWindow(int fullWidth, int fullHeight, float zoom, int x,
                                                               int y) const
{
    if (client == nullptr)
        return nullptr;
    auto window = std::make_unique<ZoomRenderImageWindow>();
    if (!window->Create(fullWidth, fullHeight, zoom, x, y, client))
        return nullptr;
    return window.release();
}
