/*
 * Carries out the top window's render commands: still and cube-face renders, reopening the last
 * render, showing an image from disk and editing the render settings. Both renders put their
 * target in renderWindow and ask GetRenderWindow for it again after events have run, since the
 * user can close it meanwhile. The rendering flag refuses a second render and lets status and
 * progress calls through to that same window. A finished still also gets a number, by which
 * ShowLastRender finds its window again.
 */
#include "edit/panels/VornMUITopWindow.h"

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIFileDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ImageFiles.h"
#include "edit/editors/FitImageToDisplay.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "edit/editors/VornMUIRenderWindow.h"
#include "edit/panels/MUIRenderMenuRadioCG.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUIHQ.h"
#include "renderroom/CameraKeeper.h"
#include "renderroom/ImageHandlerChoice.h"
#include "renderroom/VornMUIRenderDialog.h"
#include "renderroom/VornRenderEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{
// Folds three conditions into one null result: no main window, no manager, or a manager not yet
// created. Callers therefore need a single test.
VornMUIHQ* CreatedManager()
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    VornMUIHQ* host = main != nullptr ? main->GetMUIHQ() : nullptr;
    return host != nullptr && host->IsCreated() ? host : nullptr;
}

// Locks the frame and the editors and keeps the application busy for as
// long as it lives.
class RenderLock
{
public:
    // The host is used here and in the destructor without a test, so it must be non-null and
    // outlive the lock.
    explicit RenderLock(VornMUIHQ* host) : host(host)
    {
        host->LockWindows(true);
        GetVornApp()->BeginBusy();
    }
    ~RenderLock()
    {
        host->LockWindows(false);
        GetVornApp()->EndBusy();
    }
    RenderLock(const RenderLock&) = delete;
    RenderLock& operator=(const RenderLock&) = delete;

private:
    VornMUIHQ* host;
};

// The rendering flag, with the frame locked and the application busy, for
// as long as it lives.
class PanoramaLock
{
public:
    // Binds to the caller's own flag, so each early return after construction clears it again. The
    // main window must exist at this point.
    explicit PanoramaLock(bool& rendering) : rendering(rendering)
    {
        rendering = true;
        GetVornApp()->GetMainWindow()->EnableFrame(false);
        GetVornApp()->BeginBusy();
    }
    // The main window is fetched again and tested, because events are processed during the lock's
    // life.
    ~PanoramaLock()
    {
        rendering = false;
        GetVornApp()->EndBusy();
        if (MainWindow* main = GetVornApp()->GetMainWindow())
            main->EnableFrame(true);
    }
    PanoramaLock(const PanoramaLock&) = delete;
    PanoramaLock& operator=(const PanoramaLock&) = delete;

private:
    bool& rendering;
};

// wxYieldIfNeeded does nothing when a yield is already running, so nested calls from render
// callbacks do not recurse.
void YieldToEvents() { wxYieldIfNeeded(); }
} // namespace

VornMUIRenderWindow* VornMUITopWindow::GetRenderWindow() const
{
    return dynamic_cast<VornMUIRenderWindow*>(renderWindow.get());
}

// Works on a copy, so resizing it leaves the stored setting alone. A user setting takes the
// current view's size: with a view of 800 x 600 the copy becomes 800 x 600 whatever the setting
// held. Returns null when the selected id has no setting.
std::unique_ptr<VornRenderEntry> VornMUITopWindow::SelectedEntry() const
{
    VornApp* app = GetVornApp();
    const int id = GetSelectedRenderSetting();
    const VornRenderEntry* setting = app->FindRenderSetting(id);
    if (setting == nullptr)
        return nullptr;
    auto copy = std::make_unique<VornRenderEntry>(*setting);
    if (app->IsUserRenderSetting(id))
    {
        const wxSize view = app->GetMainWindow()->GetGLWindowSize();
        copy->SetSize(view.x, view.y, true);
    }
    return copy;
}

VornMUIRenderWindow* VornMUITopWindow::OpenRenderWindow(int imageWidth, int imageHeight, bool useRenderGeometry)
{
    VornMUIHQ* host = CreatedManager();
    if (host == nullptr)
        return nullptr;
    int fitWidth = 0;
    int fitHeight = 0;
    float zoom = 1.0f;
    // Turns the image size into a display size; the editor is then opened with
    // RenderWindowExtraHeight added below or above the fitted height.
    FitImageToDisplay(imageWidth, imageHeight, fitWidth, fitHeight, zoom, useRenderGeometry);
    auto* window = dynamic_cast<VornMUIRenderWindow*>(
        host->OpenEditor(VornMUIHQ::RenderImageWindow, nullptr, fitWidth, fitHeight + RenderWindowExtraHeight));
    if (window != nullptr)
        window->Enable();
    return window;
}

void VornMUITopWindow::RenderStill()
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    VornMUIHQ* host = CreatedManager();
    if (main == nullptr || host == nullptr || rendering)
        return;
    VornApp* app = GetVornApp();
    const RenderLock lock(host);
    const std::unique_ptr<VornRenderEntry> entry = SelectedEntry();
    if (!entry)
        return;
    VornMUIRenderWindow* window = OpenRenderWindow(entry->GetWidth(), entry->GetHeight(), true);
    if (window == nullptr)
        return;
    // Stored before the first yield, so that a window closed during it is noticed by the
    // GetRenderWindow call that follows.
    renderWindow = window;
    YieldToEvents();
    rendering = true;
    // Stays false if the window has gone or yields no image window, in which case the last render
    // and the counter keep their values.
    bool ok = false;
    if (VornMUIRenderWindow* open = GetRenderWindow())
    {
        open->SetRenderingState();
        if (ZoomRenderImageWindow* target = open->PrepareImageWindow(*entry, main->IsCropWindowShown()))
            ok = main->RenderStill(entry.get(), target, nullptr, -1, false, false);
    }
    // The user may have closed the window while the render yielded.
    window = GetRenderWindow();
    if (window != nullptr)
        window->RenderFinished();
    rendering = false;
    // Asked for afresh, since the image window used for rendering may have been destroyed along
    // with its parent.
    ZoomRenderImageWindow* target = window != nullptr ? window->GetImageWindow() : nullptr;
    if (ok && target != nullptr)
    {
        app->SetLastRender(target->GetBuffer());
        // The value -1 means no still has finished yet. The sequence runs -1, 1, 2, 3 and skips 0.
        renderCounter = renderCounter == -1 ? 1 : renderCounter + 1;
        window->SetRenderSettingId(renderCounter);
    }
    renderWindow = nullptr;
}

void VornMUITopWindow::RenderPanorama()
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    VornMUIHQ* host = CreatedManager();
    Camera* camera = globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr;
    UIServices* services = GetGlobalUIServices();
    if (main == nullptr || host == nullptr || camera == nullptr || rendering)
        return;
    VornApp* app = GetVornApp();
    // Declared before the other locals, so it is destroyed after them: the camera keeper has
    // finished before the frame accepts input again.
    const PanoramaLock lock(rendering);
    const std::unique_ptr<VornRenderEntry> entry = SelectedEntry();
    if (!entry)
        return;
    // Cube faces are square, so the longer side is used for both: 1920 x 1080 becomes 1920 x 1920.
    const int side = std::max(entry->GetWidth(), entry->GetHeight());
    entry->SetSize(side, side, true);
    std::string path;
    // Asked before any window opens, so cancelling leaves no empty render window behind.
    if (services == nullptr ||
        !services->FileDialog(app->GetPanoramaSaveDialogInfo(entry->GetTileSize() > 0), path, false))
        return;
    std::string ext = path;
    // Leaves the extension in ext and returns the position of its dot, negative if there is none.
    // For "pano.mov" dot is 4, ext turns from "mov" into "qtvr" to choose the writer, and the
    // output name is "pano".
    const int dot = StripToExtension(ext);
    if (ext == "mov")
        ext = "qtvr";
    const std::unique_ptr<ImageFileHandler> writer =
        ImageHandlerOrPng(ext, "Couldn't identify format \"" + ext + "\". Saving to PNG format instead");
    if (!writer)
        return;
    writer->SetOutputName(dot < 0 ? path : path.substr(0, static_cast<size_t>(dot)));
    // The faces turn the camera; it comes back as it was.
    const CameraKeeper keeper(camera);
    VornMUIRenderWindow* window = OpenRenderWindow(entry->GetWidth(), entry->GetHeight(), false);
    if (window == nullptr)
        return;
    renderWindow = window;
    window->SetRenderingState();
    ZoomRenderImageWindow* target = window->PrepareImageWindow(*entry, false);
    YieldToEvents();
    // The target belongs to the window, so it may be used only if the window survived the yield.
    if (target != nullptr && GetRenderWindow() != nullptr)
        main->RenderCubeFaces(entry.get(), target, writer.get());
    // Runs even when no face was rendered, so the main window ends up with the user's camera on
    // either path.
    main->SetRenderCamera(camera);
    if (VornMUIRenderWindow* open = GetRenderWindow())
        open->RenderFinished();
    renderWindow = nullptr;
}

// Prefers raising the editor that already shows the newest still; if none carries its number, a
// new window is opened on a copy of the bitmap.
void VornMUITopWindow::ShowLastRender()
{
    VornApp* app = GetVornApp();
    VornMUIHQ* host = CreatedManager();
    const Bitmap* last = app->GetLastRender();
    if (app->GetMainWindow() == nullptr || host == nullptr || last == nullptr)
        return;
    if (renderCounter != -1 && host->GetEditStowPanel() != nullptr)
        for (VornMUIBaseEditPanel* frame : host->GetEditStowPanel()->GetOpenEditors())
        {
            auto* shown = dynamic_cast<VornMUIRenderWindow*>(frame);
            if (shown == nullptr || shown->GetRenderSettingId() != renderCounter)
                continue;
            // ProcessEvent handles the event at once, before this method returns, unlike a queued
            // event.
            VornBaseEditEvent raise = VornBaseEditEvent::Make(VornBaseEditEvent::RaiseEditor, shown->GetId());
            raise.SetEventObject(shown);
            shown->GetEventHandler()->ProcessEvent(raise);
            return;
        }
    if (last->GetWidth() <= 0 || last->GetHeight() <= 0)
        return;
    VornMUIRenderWindow* window = OpenRenderWindow(last->GetWidth(), last->GetHeight(), false);
    if (window == nullptr)
        return;
    // The window is handed its own copy, so the application's last render is not shared with it.
    window->ShowBitmap(new Bitmap(*last), true);
    // Gives the new window the current number, so the next call raises it instead of opening
    // another.
    window->SetRenderSettingId(renderCounter);
    YieldToEvents();
}

void VornMUITopWindow::LoadImage()
{
    VornMUIHQ* host = CreatedManager();
    UIServices* services = GetGlobalUIServices();
    if (GetVornApp()->GetMainWindow() == nullptr || host == nullptr || services == nullptr)
        return;
    UIFileDialogInfo info;
    info.title = "Select Image";
    GetUtilImageReadTypes(info.types);
    std::string path;
    if (!services->FileDialog(info, path, false))
        return;
    VornApp* app = GetVornApp();
    app->BeginBusy();
    wxBeginBusyCursor();
    auto image = std::make_unique<Bitmap>();
    // An image that loads but has no width or height is treated like a failed load.
    if (!LoadBitmapA(path, *image, true) || image->GetWidth() <= 0 || image->GetHeight() <= 0)
    {
        // The wait cursor ends before the message appears, while the application stays busy until
        // the user has dismissed it.
        wxEndBusyCursor();
        services->ShowDialog(UIDialogInfo::OkDialog("Could not load File [ " + path + " ]", "File Load Error"), false,
                             "");
        app->EndBusy();
        return;
    }
    // Reverses the row order for display; ShowLastRender passes its bitmap on unflipped.
    image->FlipVertically();
    // Ownership is released only once a window exists. Otherwise the unique_ptr still holds the
    // bitmap and frees it.
    if (VornMUIRenderWindow* window = OpenRenderWindow(image->GetWidth(), image->GetHeight(), false))
    {
        window->ShowBitmap(image.release(), true);
        window->SetImagePath(path);
        YieldToEvents();
    }
    wxEndBusyCursor();
    app->EndBusy();
}

void VornMUITopWindow::EditRenderSettings()
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    // A non-null renderDialog means the modal dialog is still open, so a repeated command is
    // ignored.
    if (main == nullptr || CreatedManager() == nullptr || renderDialog != nullptr)
        return;
    renderDialog = main->CreateRenderDialog(-1, "Render Settings", "mui_icon_renderset.sts");
    if (renderDialog == nullptr)
        return;
    renderDialog->SetSelectedId(GetSelectedRenderSetting());
    VornApp* app = GetVornApp();
    app->BeginBusy();
    const bool ok = renderDialog->ShowModalAtMouse();
    app->EndBusy();
    if (ok)
        RebuildRenderMenu(false);
    // The pointer is cleared along with the dialog, or the guard above would block every later
    // call.
    renderDialog->Destroy();
    renderDialog = nullptr;
}

// Does nothing outside a render. With yield set, pending events run here, including one that
// closes the render window, which is why both renders look the window up again afterwards.
void VornMUITopWindow::SetRenderStatus(const char* text, bool yield)
{
    if (!rendering)
        return;
    if (VornMUIRenderWindow* window = GetRenderWindow())
        window->SetStatusText(text);
    if (yield)
        YieldToEvents();
}

void VornMUITopWindow::SetRenderProgress(float percent, bool yield)
{
    if (!rendering)
        return;
    // Looked up on each call, so progress is dropped quietly once the window is closed.
    if (VornMUIRenderWindow* window = GetRenderWindow())
        window->SetProgress(percent);
    if (yield)
        YieldToEvents();
}
