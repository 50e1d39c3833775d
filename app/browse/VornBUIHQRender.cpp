/*
 * Runs still and panorama renders of the main window's view, saves the result and switches the
 * frame's controls between normal, rendering and queue states. A render passes through
 * EnterRenderMode, OpenRenderWindow, the main window's RenderStill and FinishRender; the frame
 * then stays in render mode until CloseRender calls EndRenderMode. The BeginBusy made on entering
 * is matched by the EndBusy there, while the render and save steps each have a pair of their own.
 * renderKind and faceImages carry the result to SaveRender, and renderUnsaved decides whether
 * CloseRender asks first.
 */
#include "browse/VornBUIHQ.h"

#include <memory>
#include <string>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"
#include "VornCore/Param.h"
#include "VornOhNo/ErrorReports.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/Matrix.h"
#include "browse/BUIBatchRendControlGroup.h"
#include "browse/BUIInterfaceFrame.h"
#include "browse/BUIRadioStatusControlGroup.h"
#include "browse/BUIRenderingControlGroup.h"
#include "browse/BUIStatusControlGroup.h"
#include "browse/ButtonFrame.h"
#include "browse/panels/VornProcessPanelWidget.h"
#include "browse/panels/VornStatusWidget.h"
#include "edit/panels/MUIRadioJumpButton.h"
#include "edit/panels/MUIRadioPauseButton.h"
#include "renderroom/CameraKeeper.h"
#include "renderroom/ImageHandlerChoice.h"
#include "renderroom/RenderImageWindow.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornRenderEntry.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
// Cube faces of a panorama in planet space at the eye (right, direction, up).
const Vec3d PanoramaFaceDirections[6] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
// The up vector must not be parallel to the direction of the same row, so the two faces that look
// along z take theirs from the y axis.
const Vec3d PanoramaFaceUps[6] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}, {0, -1, 0}};
// Rows of the two tables in the order the faces are rendered and kept: face 0 takes row 3 and
// looks along (0, -1, 0), face 1 takes row 2, and the two z faces keep their places at the end.
constexpr int PanoramaFaceOrder[6] = {3, 2, 1, 0, 4, 5};
// Pi / 2 in radians: six square faces that each span this angle close the cube without gap or
// overlap.
constexpr double RightAngle = 1.5707963267948966;

// CloseRender asks for the stored answer and shows the dialog under this one key; with two
// different keys the user's choice would never be found.
const char* const UnsavedRenderKey = "roamex_stillrenderingwarning";

// A copy of the setting sized to width x height, the view bounding both sides.
std::unique_ptr<VornRenderEntry> SizedCopy(const VornRenderEntry& setting, wxSize view, int width, int height)
{
    auto copy = std::make_unique<VornRenderEntry>();
    *copy = setting;
    FunContext* ctx = globalCore->BaseFunContext();
    // The ranges go first, so that the new size is set under the view's limits and not under those
    // copied from the setting. Callers read the size back from the copy instead of relying on what
    // they asked for.
    copy->GetParam(VornRenderEntry::WidthParam)->SetRange(1, view.x);
    copy->GetParam(VornRenderEntry::HeightParam)->SetRange(1, view.y);
    copy->GetParam(VornRenderEntry::WidthParam)->Set(width, ctx);
    copy->GetParam(VornRenderEntry::HeightParam)->Set(height, ctx);
    copy->Update(-1, ctx);
    return copy;
}

void ReportWriteError(const ImageFileHandler& handler)
{
    const std::string reason = handler.GetLastError();
    WarningMessage("Error writing file", reason.empty() ? "Error writing file" : "Error writing file\n" + reason);
}
} // namespace

// Null when there is no window or it is of another type. Code that has let a render run asks here
// again instead of keeping its old pointer.
RenderImageWindow* VornBUIHQ::GetRenderWindow() const { return dynamic_cast<RenderImageWindow*>(renderWindow.get()); }

void VornBUIHQ::SetPopUpsEnabled(bool on)
{
    fileMenuButton->SetEnabled(on);
    helpMenuButton->SetEnabled(on);
}

// Locks the frame for a render: the normal groups, menus, blender and saving go off and the
// rendering group comes on. EndRenderMode leaves this state through ShowNormalState.
void VornBUIHQ::ShowRenderingState()
{
    statusGroup->ShowAll(nullptr, false, nullptr);
    radioStatusGroup->ShowAll(nullptr, false, nullptr);
    renderingGroup->ShowAll(nullptr, true, nullptr);
    statusBar->SetRendering(true);
    buttonFrame->SetRenderLock(true);
    panelFrame->EnableBlender(false);
    SetPopUpsEnabled(false);
    saveRenderButton->SetEnabled(false);
    pauseButton->Hide();
    jumpButton->Hide();
    GetVornApp()->GetMainWindow()->EnableMenuBar(false);
    // The frame can still be minimised while the render runs, not closed.
    minimiseButton->Show();
}

// Returns the chosen setting with the frame locked and busy, or null with nothing left to undo:
// either the frame was not ready and nothing was touched, or the setting was missing and
// EndRenderMode has already reverted both steps.
VornRenderEntry* VornBUIHQ::EnterRenderMode(int kind)
{
    VornApp* app = GetVornApp();
    if (app->GetMainWindow() == nullptr || !IsCreated())
        return nullptr;
    if (kind == StillRender)
        faceImages.clear();
    renderKind = kind;
    app->BeginBusy();
    ShowRenderingState();
    // Ids are unique among presets and user settings, so this finds the one
    // entry the menu shows for the chosen id.
    VornRenderEntry* setting = app->FindRenderSetting(GetRenderMenuSelection());
    if (setting != nullptr)
        return setting;
    // Called before the dialog, so the user reads the message with the normal controls back and
    // the busy state of this method released.
    EndRenderMode();
    if (UIServices* services = GetGlobalUIServices())
        services->ShowDialog(
            UIDialogInfo::OkDialog("The chosen render setting no longer exists. Choose one in the render menu.",
                                   "Render", 0),
            true, "");
    return nullptr;
}

void VornBUIHQ::StartRender()
{
    if (VornRenderEntry* setting = EnterRenderMode(StillRender))
    {
        SetRenderFrame(1, 1);
        RenderScene(setting);
    }
}

void VornBUIHQ::StartPanoramaRender()
{
    if (VornRenderEntry* setting = EnterRenderMode(PanoramaRender))
        RenderPanorama(setting);
}

// Creates the window and marks it as rendering before it is shown, so CloseRender treats it as
// busy from the start. On failure renderWindow is null too, and the caller has to leave render
// mode.
RenderImageWindow* VornBUIHQ::OpenRenderWindow(int x, int y, int width, int height)
{
    RenderImageWindow* window = GetVornApp()->GetMainWindow()->CreateRenderImageWindow(x, y, width, height);
    renderWindow = window;
    if (window == nullptr)
        return nullptr;
    window->SetRendering(true);
    window->SetBufferSize(width, height);
    window->Show();
    window->Raise();
    return window;
}

// Ends the rendering phase but not render mode: the window stays open for viewing and saving, and
// the normal controls return only with CloseRender. The window may already be gone, so both uses
// of it are guarded.
void VornBUIHQ::FinishRender(bool unsaved)
{
    RenderImageWindow* window = GetRenderWindow();
    if (window != nullptr)
        window->SetRendering(false);
    saveRenderButton->SetEnabled(true);
    pauseRenderToggle->Hide();
    pauseRenderToggle->SetOn(false);
    renderUnsaved = unsaved;
    if (window != nullptr)
        window->Refresh(false);
}

void VornBUIHQ::RenderScene(VornRenderEntry* setting)
{
    VornApp* app = GetVornApp();
    MainWindow* main = app->GetMainWindow();
    if (setting == nullptr || main == nullptr || globalCore == nullptr)
        return;
    renderUnsaved = false;
    app->BeginBusy();
    const wxSize view = main->GetGLWindowSize();
    const std::unique_ptr<VornRenderEntry> copy = SizedCopy(*setting, view, view.x, view.y);
    int x = 0, y = 0, width = copy->GetWidth(), height = copy->GetHeight();
    int cx = 0, cy = 0, cw = 0, ch = 0;
    // A crop rectangle changes only the window's place and buffer size; the copied setting keeps
    // the full view. With a view of 1600 x 900 and a crop of 400 x 300 at (100, 50), the window is
    // 400 x 300 at (100, 50) and the setting stays 1600 x 900.
    if (main->GetCropRect(&cx, &cy, &cw, &ch))
    {
        x = cx;
        y = cy;
        width = cw;
        height = ch;
    }
    RenderImageWindow* window = OpenRenderWindow(x, y, width, height);
    if (window == nullptr)
    {
        // Two releases are due here: this one for the BeginBusy above, and the one inside
        // EndRenderMode for the BeginBusy of EnterRenderMode.
        app->EndBusy();
        EndRenderMode();
        return;
    }
    const bool ok = main->RenderStill(copy.get(), window, nullptr, -1, false, false);
    // The window may have gone with the view while the render yielded.
    window = GetRenderWindow();
    // When RenderStill reports failure the last render is not replaced, yet FinishRender still
    // runs and the window stays open with what it holds.
    if (ok && window != nullptr)
        app->SetLastRender(window->GetBuffer());
    FinishRender(true);
    app->EndBusy();
}

void VornBUIHQ::RenderPanorama(VornRenderEntry* setting)
{
    VornApp* app = GetVornApp();
    MainWindow* main = app->GetMainWindow();
    Camera* camera = globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr;
    if (setting == nullptr || main == nullptr || camera == nullptr)
        return;
    FunContext* ctx = globalCore->BaseFunContext();
    renderUnsaved = false;
    app->BeginBusy();
    bool ok = true;
    {
        // The enclosing block bounds the keeper's life: it is gone before the camera is handed to
        // the main window again below.
        const CameraKeeper keeper(camera);
        const wxSize view = main->GetGLWindowSize();
        main->ClearGLToBlack();
        const int side = view.y;
        const std::unique_ptr<VornRenderEntry> copy = SizedCopy(*setting, view, side, side);
        // The square window is centred in the view: in a view of 1600 x 900 the side is 900, so it
        // opens at x = (1600 - 900) / 2 = 350 and y = 0.
        RenderImageWindow* window = OpenRenderWindow((view.x - copy->GetWidth()) / 2, (view.y - copy->GetHeight()) / 2,
                                                     copy->GetWidth(), copy->GetHeight());
        ok = window != nullptr;
        SetRenderFrame(1, 6);
        const int larger = std::max(setting->GetWidth(), setting->GetHeight());
        setting->SetSize(larger, larger, true);
        for (int face = 0; face < 6 && ok; ++face)
        {
            SetRenderFrame(face + 1, 6);
            Vec3d eye;
            camera->GetPosition(eye, ctx);
            const Matrix space = globalCore->PlanetSpace(eye);
            const int row = PanoramaFaceOrder[face];
            // The table vectors are relative to the eye's place on the planet; the matrix built
            // from the eye position turns them into the space the camera works in.
            camera->SetDirection(PanoramaFaceDirections[row] * space, PanoramaFaceUps[row] * space);
            camera->SetAspect(1.0, ctx);
            camera->imageWidth = copy->GetWidth();
            camera->imageHeight = copy->GetHeight();
            camera->SetFieldOfView(RightAngle, ctx);
            camera->Update(-1, ctx);
            main->SetRenderCamera(camera);
            // The faces are rendered at the window's size, so each fills the
            // buffer it is rendered into.
            ok = main->RenderStill(copy.get(), window, nullptr, face, true, false);
            // One window serves all six faces, so its buffer is copied before the next face
            // overwrites it. The window is looked up again because it may have closed during the
            // render, which ends the loop.
            window = GetRenderWindow();
            if (window == nullptr)
                ok = false;
            else
                faceImages.push_back(std::make_unique<Bitmap>(*window->GetBuffer()));
        }
    }
    main->SetRenderCamera(camera);
    if (ok)
    {
        SetStatusText("Render Completed", true);
        SetProgress(100.0f, true);
        FinishRender(true);
    }
    else
    {
        // Both flags are cleared before CloseRender: a window still marked as rendering would only
        // have its callback stopped, and an unsaved one would bring up the question about closing.
        if (RenderImageWindow* window = GetRenderWindow())
            window->SetRendering(false);
        renderUnsaved = false;
        CloseRender();
    }
    app->EndBusy();
}

void VornBUIHQ::SaveRender()
{
    VornApp* app = GetVornApp();
    UIServices* services = GetGlobalUIServices();
    RenderImageWindow* window = GetRenderWindow();
    if (app->GetMainWindow() == nullptr || services == nullptr || globalCore == nullptr)
        return;
    app->BeginBusy();
    UIFileDialogInfo info =
        renderKind == PanoramaRender ? app->GetPanoramaSaveDialogInfo(false) : app->GetImageSaveDialogInfo(false);
    std::string path = lastSavePath;
    if (window != nullptr && services->FileDialog(info, path, false))
    {
        lastSavePath = path;
        std::string ext = path;
        const int dot = StripToExtension(ext);
        // A panorama saved as "mov" needs the handler registered under "qtvr"; a still with the
        // same extension is looked up as it is.
        if (renderKind == PanoramaRender && ext == "mov")
            ext = "qtvr";
        if (const std::unique_ptr<ImageFileHandler> handler =
                ImageHandlerOrPng(ext, "Couldn't identify format \"" + ext + "\". Save to PNG format instead?"))
        {
            // The handler gets the path without its extension: dot is the length of the part
            // before it, and a negative dot means there was none, so the whole path is used.
            handler->SetOutputName(dot < 0 ? path : path.substr(0, static_cast<size_t>(dot)));
            if (renderKind == PanoramaRender)
            {
                handler->SetFrameCount(static_cast<int>(faceImages.size()));
                // Frames are numbered from 0 in rendering order, and the first failure ends the
                // loop. An empty list counts as a failure as well, and EndFrames is told the
                // outcome either way.
                bool written = !faceImages.empty();
                for (size_t i = 0; i < faceImages.size() && written; ++i)
                    written = handler->WriteFrame(faceImages[i].get(), static_cast<int>(i)) != 0;
                if (!written)
                    ReportWriteError(*handler);
                handler->EndFrames(!written);
            }
            else if (handler->WriteImage(window->GetBuffer()) == 0)
                ReportWriteError(*handler);
            renderUnsaved = false;
        }
    }
    app->EndBusy();
}

// Releases the BeginBusy made by EnterRenderMode, so it must run once for each successful entry; a
// further call would release a busy state held by someone else.
void VornBUIHQ::EndRenderMode()
{
    if (GetVornApp()->GetMainWindow() == nullptr || !IsCreated())
        return;
    ShowNormalState();
    GetVornApp()->EndBusy();
}

void VornBUIHQ::CloseRender()
{
    RenderImageWindow* window = GetRenderWindow();
    if (window == nullptr)
        return;
    if (window->IsRendering())
    {
        // While a render runs, closing only asks it to stop and leaves the window open; a later
        // call, made once rendering has ended, does the closing.
        if (VornRenderCallBack* callback = window->GetRenderCallBack())
            callback->Stop();
        return;
    }
    UIServices* services = GetGlobalUIServices();
    if (renderUnsaved && services != nullptr && !services->GetDontShowAgain(UnsavedRenderKey))
    {
        const int answer = services->ShowDialog(
            UIDialogInfo::YesNoDialog("You haven't saved this image. Are you sure you want to close the window?",
                                      "ALERT!", 0),
            true, UnsavedRenderKey);
        // Answer 1 keeps the window, the images and render mode as they are.
        if (answer == 1)
            return;
    }
    window->Destroy();
    renderWindow = nullptr;
    EndRenderMode();
    faceImages.clear();
    renderUnsaved = false;
}

void VornBUIHQ::SetRenderPaused(bool paused)
{
    RenderImageWindow* window = GetRenderWindow();
    if (window == nullptr)
        return;
    // Closing is blocked during a pause, so the render has to be resumed before it can be stopped.
    closeRenderButton->SetEnabled(!paused);
    if (VornRenderCallBack* callback = window->GetRenderCallBack())
        callback->paused = paused;
}

// Locks the frame for the batch queue much as ShowRenderingState does for one render, but through
// the batch group and the button frame's general lock. Without a main window only this frame's own
// controls are switched.
void VornBUIHQ::BeginQueueProcessing()
{
    if (!IsCreated())
        return;
    statusGroup->ShowAll(nullptr, false, nullptr);
    radioStatusGroup->ShowAll(nullptr, false, nullptr);
    batchGroup->ShowAll(nullptr, true, nullptr);
    statusBar->SetBatch(true);
    buttonFrame->SetLocked(true);
    panelFrame->EnableBlender(false);
    pauseBatchToggle->SetOn(false);
    SetPopUpsEnabled(false);
    saveRenderButton->SetEnabled(false);
    if (MainWindow* main = GetVornApp()->GetMainWindow())
    {
        main->EnableMenuBar(false);
        pauseButton->Hide();
        jumpButton->Hide();
        minimiseButton->Show();
    }
}

void VornBUIHQ::EndQueueProcessing()
{
    if (!IsCreated())
        return;
    statusGroup->ShowAll(nullptr, true, nullptr);
    radioStatusGroup->ShowAll(nullptr, true, nullptr);
    statusBar->SetBatch(false);
    buttonFrame->SetLocked(false);
    panelFrame->EnableBlender(true);
    pauseBatchToggle->SetOn(false);
    if (wxWindow* parent = statusBar->GetParent())
        parent->Enable(true);
    batchGroup->ShowAll(nullptr, false, nullptr);
    SetPopUpsEnabled(true);
    saveRenderButton->SetEnabled(true);
    if (MainWindow* main = GetVornApp()->GetMainWindow())
    {
        main->EnableMenuBar(true);
        pauseButton->Show();
        jumpButton->Show();
    }
}

// The frame counts from 1: a still is 1 of 1, and the third face of a panorama is 3 of 6.
void VornBUIHQ::SetRenderFrame(int frame, int count)
{
    if (statusBar)
        statusBar->SetRenderFrame(frame, count);
}

void VornBUIHQ::SetRenderTime(int milliseconds)
{
    if (VornProcessPanelWidget* queue = GetQueuePanel())
        queue->SetRenderTime(milliseconds);
}
