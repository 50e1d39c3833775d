// The uplink queue at work: the jobs rendered one after the other.
#include "browse/panels/VornProcessPanelWidget.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include <wx/utils.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "browse/VornBUIHQ.h"
#include "renderroom/OutputOverwriteCheck.h"
#include "renderroom/PlanetKeeper.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornUplinkEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/ApplicationData.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
// Without UI services the text is dropped.
void TellUplinkQueue(const std::string& text)
{
    if (UIServices* services = GetGlobalUIServices())
        services->ShowDialog(UIDialogInfo::OkDialog(text, "Uplink Queue", 0), true, "");
}

// The writer for the job's output extension; PNG, with a note why, when no
// writer knows it (null when even PNG has none).
std::unique_ptr<ImageFileHandler> JobHandler(int kind, std::string ext, const std::string& job, QueueRunNotes& notes)
{
    // For a cubic panorama the extension mov asks for another writer than for the other kinds, the
    // one known as qtvr.
    if (kind == VornUplinkEntry::CubicPanorama && ext == "mov")
        ext = "qtvr";
    std::unique_ptr<ImageFileHandler> handler(globalCore->GetImageHandler(ext));
    if (handler)
        return handler;
    notes.Add(job + ": couldn't identify format \"" + ext + "\". Saving to PNG format instead.");
    return std::unique_ptr<ImageFileHandler>(globalCore->GetImageHandler("png"));
}
} // namespace

// Null when there is no render window or it is of another class, so callers test the result.
ZoomRenderImageWindow* VornProcessPanelWidget::GetRenderWindow() const
{
    return dynamic_cast<ZoomRenderImageWindow*>(renderWindow.get());
}

void VornProcessPanelWidget::DestroyRenderWindow()
{
    if (wxWindow* window = renderWindow.get())
        window->Destroy();
    // wxWidgets may put off deleting a destroyed window, so the pointer is cleared here and later
    // calls see none.
    renderWindow = nullptr;
}

void VornProcessPanelWidget::ProcessQueue()
{
    VornApp* app = GetVornApp();
    MainWindow* main = app->GetMainWindow();
    VornBUIHQ* browse = main != nullptr ? main->GetBUIHQ() : nullptr;
    // A call made while a run is under way returns here, so two runs never share the rows and the
    // render window.
    if (browse == nullptr || globalCore == nullptr || processing)
        return;
    if (main->IsCropWindowShown())
        app->ShowCropWindow(false);
    processing = true;
    stopRequested = false;
    runNotes.Clear();
    browse->BeginQueueProcessing();
    SetControlsEnabled(false);
    app->BeginBusy();
    main->HideGLWindow();
    DestroyRenderWindow();

    // Made before the first job loads its own world, so that Restore can bring the present one
    // back after the last.
    const PlanetKeeper keeper(app->GetApplicationData().RenderJobs());
    OutputOverwriteCheck overwrite("Uplink Queue");
    // The stop flag is read before each job, so a stop ends the run without touching the jobs that
    // follow. Jobs already rendered or not queued are passed over.
    for (std::size_t i = 0; i < rows.size() && !stopRequested; ++i)
        if (!rows[i].job->IsRendered() && rows[i].job->IsQueued())
            ProcessJob(i, overwrite);
    keeper.Restore(*main);

    browse->EndQueueProcessing();
    processing = false;
    stopRequested = false;
    SetControlsEnabled(true);
    // Shows the last job in the list; an empty list gives -1.
    ShowJob(static_cast<int>(rows.size()) - 1);
    app->EndBusy();
    DestroyRenderWindow();
    main->ShowGLWindow(true);
    // Once for the whole run, after it: the queue runs unattended.
    if (runNotes.Count() == 1)
        TellUplinkQueue(runNotes.First());
    else if (!runNotes.Empty())
        TellUplinkQueue(std::to_string(runNotes.Count()) + " jobs of this run need a word:\n" + runNotes.Text());
    runNotes.Clear();
}

// Renders one job from start to finish. Each early return leaves it queued and not rendered, so a
// later run takes it up again; the marks change only at the very end.
void VornProcessPanelWidget::ProcessJob(std::size_t index, OutputOverwriteCheck& overwrite)
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    VornBUIHQ* browse = main->GetBUIHQ();
    // row and job refer into the list for the whole render, so rows must not be added or removed
    // until this returns.
    Row& row = rows[index];
    VornUplinkEntry& job = *row.job;
    // A skip counts for one job and must not carry over to the next.
    skipRequested = false;
    const int kind = job.GetKind();
    const std::string label = "Job " + std::to_string(index + 1);
    // Never shrunk to a size that fits: such a job is skipped with its reason.
    if (const std::string problem = job.RenderSizeProblem(); !problem.empty())
    {
        runNotes.Add(label + " cannot be rendered. " + problem +
                     " It stays in the queue: give it a smaller size and start again.");
        return;
    }
    job.TakeRenderSize();

    // Job files may come from anyone: only the name is used, in the folder
    // the job's target lies in.
    const std::string target = job.GetOutputTarget();
    std::string ext = target;
    const int dot = StripToExtension(ext);
    std::string name = target;
    if (!ToFileNameOnly(name))
    {
        runNotes.Add(label + " has no output file name, so it stays in the queue. Give it one and start again.");
        return;
    }
    // For "out/ring.png" the dot is at index 8 and the base is "out/ring". A negative index means
    // no extension, and the whole target is the base.
    const std::string base = dot < 0 ? target : target.substr(0, static_cast<size_t>(dot));
    const std::unique_ptr<ImageFileHandler> handler = JobHandler(kind, ext, label, runNotes);
    // Asked before the world is loaded, so a refusal costs no loading time.
    if (!overwrite.MayWrite(base))
        return;

    {
        // The braces end the busy cursor as soon as the world is loaded.
        const wxBusyCursor busy;
        if (!job.LoadWorld())
            return;
        main->UpdateClipPlanes();
    }
    SelectJob(row.id);

    Camera* camera = globalCore->GetCurrentCamera();
    if (camera != nullptr)
    {
        camera->imageWidth = job.GetWidth();
        camera->imageHeight = job.GetHeight();
        // The cast keeps the division from being done in integers: 1920 by 1080 gives about 1.78,
        // where whole numbers would give 1.
        camera->SetAspect(static_cast<double>(job.GetWidth()) / job.GetHeight(), globalCore->BaseFunContext());
    }
    ZoomRenderImageWindow* window = PrepareRenderWindow(job);
    if (window == nullptr)
    {
        runNotes.Add(label + " cannot be rendered: there is not enough memory for its image of " +
                     std::to_string(job.GetWidth()) + " x " + std::to_string(job.GetHeight()) +
                     " pixels. It stays in the queue.");
        return;
    }
    if (handler)
        handler->SetOutputName(base);

    // The drivers work on a copy, so the job in the list keeps its state until the result is
    // known.
    VornUplinkEntry copy(job);
    bool done = false;
    // Discards a failure left from an earlier render, so that the check below speaks of this job
    // alone.
    main->TakeWriteFailure();
    if (kind == VornUplinkEntry::Movie)
        done = main->RenderMovie(&copy, window, handler.get());
    else if (kind == VornUplinkEntry::CubicPanorama)
    {
        // Six frames, one for each face of the cube.
        browse->SetRenderFrame(1, 6);
        done = handler && main->RenderCubeFaces(&copy, window, handler.get());
    }
    else
    {
        browse->SetRenderFrame(1, 1);
        done = main->RenderStill(&copy, window, handler.get(), -1, false, false);
    }
    // The driver counts a render whose file could not be written as done;
    // such a job stays in the queue.
    if (const std::string failure = main->TakeWriteFailure(); !failure.empty())
    {
        runNotes.Add(label + " stays queued: " + failure);
        return;
    }
    // A stop counts even when the render reported success, and an output that does not exist is no
    // result. In these cases the job stays queued without a note.
    if (stopRequested || !done || !OutputOverwriteCheck::Exists(base))
        return;
    job.SetRendered(true);
    job.SetQueued(false);
    // A row may have no controls; tick is taken to exist whenever status does.
    if (row.status != nullptr)
    {
        row.tick->SetOn(true);
        row.status->SetOn(false);
        row.status->SetEnabled(false);
    }
    UpdateStatusText(row.id);
}

VornProcessPanelWidget::FittedImage VornProcessPanelWidget::FitImageToView(int width, int height, wxSize view)
{
    FittedImage fit;
    double w = width;
    double h = height;
    // A view of no size would never be fitted.
    if (view.x <= 0 || view.y <= 0)
        return {width, height, 1.0f};
    // Both sides are halved together until both fit: 4000 by 3000 in a view of 1200 by 900 goes
    // through 2000 by 1500 to 1000 by 750, a quarter of the size. An image that already fits is
    // not enlarged.
    while (w > view.x || h > view.y)
    {
        w *= 0.5;
        h *= 0.5;
        fit.zoom *= 0.5f;
    }
    fit.width = static_cast<int>(w);
    fit.height = static_cast<int>(h);
    return fit;
}

// Without a main window the view is 0 by 0, which gives the image's own size at zoom 1.
VornProcessPanelWidget::FittedImage VornProcessPanelWidget::FitImageToView(int width, int height) const
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    return FitImageToView(width, height, main != nullptr ? main->GetGLWindowSize() : wxSize());
}

// A window whose client area already has the fitted size is used again; any other is replaced.
// Null means the job cannot be rendered.
ZoomRenderImageWindow* VornProcessPanelWidget::PrepareRenderWindow(const VornUplinkEntry& job)
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    if (main == nullptr)
        return nullptr;
    const FittedImage fit = FitImageToView(job.GetWidth(), job.GetHeight());
    ZoomRenderImageWindow* window = GetRenderWindow();
    if (window != nullptr && window->GetClientSize() != wxSize(fit.width, fit.height))
    {
        DestroyRenderWindow();
        window = nullptr;
    }
    if (window != nullptr)
    {
        // Equal windows can hold different images: in a view of 1200 by 900, both 2000 by 1500 and
        // 1000 by 750 fit as 1000 by 750, at zooms of 0.5 and 1. The image size is therefore set
        // each time.
        if (!window->SetImageSize(job.GetWidth(), job.GetHeight(), fit.zoom))
            return nullptr;
        // Not the last job's picture while this one begins.
        window->Clear();
        return window;
    }
    window = main->CreateZoomRenderImageWindow(job.GetWidth(), job.GetHeight(), fit.zoom, 0, 0);
    renderWindow = window;
    CentreRenderWindow();
    return window;
}

void VornProcessPanelWidget::CentreRenderWindow()
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    wxWindow* window = renderWindow.get();
    if (main == nullptr || window == nullptr)
        return;
    const wxSize view = main->GetGLWindowSize();
    const wxSize size = window->GetSize();
    // Adding 0.5 before the cast rounds to the nearest pixel: 250.5 becomes 251.
    const int x = static_cast<int>(view.x * 0.5 - size.x * 0.5 + 0.5);
    const int y = static_cast<int>(view.y * 0.5 - size.y * 0.5 + 0.5);
    // The top edge stays at 16 or lower down even when the window is taller than the view.
    window->Move(x, std::max(y, 16));
}

void VornProcessPanelWidget::StopQueue()
{
    if (!processing)
        return;
    // Set before the current render is stopped, so that ProcessJob and the loop find it when the
    // render returns.
    stopRequested = true;
    SkipCurrentJob();
}

void VornProcessPanelWidget::SkipCurrentJob()
{
    if (!processing)
        return;
    // Set even when there is no render window yet and nothing to stop.
    skipRequested = true;
    ZoomRenderImageWindow* window = GetRenderWindow();
    if (window == nullptr)
        return;
    MainWindow* main = GetVornApp()->GetMainWindow();
    main->RequestStopRender();
    // A paused render would hold the stop back until the user resumed it.
    if (VornBUIHQ* browse = main->GetBUIHQ(); browse != nullptr && browse->GetPauseBatchToggle() != nullptr)
        browse->GetPauseBatchToggle()->SetOn(false);
    if (VornRenderCallBack* callback = window->GetRenderCallBack())
    {
        callback->paused = false;
        callback->Stop();
    }
}

// Acts on the render in progress; outside a run or without a render window the call is ignored.
void VornProcessPanelWidget::SetQueuePaused(bool on)
{
    ZoomRenderImageWindow* window = GetRenderWindow();
    if (!processing || window == nullptr)
        return;
    if (VornRenderCallBack* callback = window->GetRenderCallBack())
        callback->paused = on;
}

void VornProcessPanelWidget::SetRenderTime(int milliseconds)
{
    // Whole hundredths first, so 59.999 s shows as 1:00.00 and never 0:60.00.
    const long hundredths = (std::max(0, milliseconds) + 5L) / 10L;
    // 6000 hundredths make a minute: 65432 ms rounds to 6543, which is 1 minute and 5.43 s, shown
    // as 1:05.43. Negative times count as 0.
    const long minutes = hundredths / 6000L;
    const double seconds = static_cast<double>(hundredths % 6000L) / 100.0;
    // Seconds below 10 get a literal zero in front, so there are always two digits before the
    // point.
    const char* format = seconds < 10.0 ? "%ld:0%.2f" : "%ld:%.2f";
    // The first snprintf only measures the length. The second may write one character more than
    // the string's size, the closing null, which falls on the string's own terminator.
    std::string text(static_cast<size_t>(std::snprintf(nullptr, 0, format, minutes, seconds)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, minutes, seconds);
    SetEditText(GetRenderTimeEdit(), text);
    // The text is kept with the id of the job selected now, which ties the time to that job.
    timedJobId = selectedId;
    timedText = text;
}
