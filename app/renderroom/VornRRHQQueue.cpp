// The render room's queue run: every queued job rendered in its own planet,
// with pause, skip and stop from the strip, and the user's planet back after.
#include "renderroom/VornRRHQ.h"

#include <algorithm>
#include <string>

#include <wx/utils.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornPushButton.h"
#include "renderroom/JobOutputBinding.h"
#include "renderroom/PlanetKeeper.h"
#include "renderroom/OutputOverwriteCheck.h"
#include "renderroom/UplinkJobTable.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornUplinkEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/ApplicationData.h"
#include "shell/MainClientWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
// Renders the queued jobs one after another in a single blocking call and puts the user's planet
// back at the end. StartQueue switches the buttons and calls ProcessQueue, which takes a job
// through size, output, overwrite and planet checks, has CreateRenderWindow supply an image
// window, and hands a copy of the job to the main window's driver for its kind. Pause, skip and
// stop arrive while that call is still running: they act on the window's callback, and stop also
// sets queueStopRequested, which the loop reads. A job that fails a step stays queued.
constexpr const char* QueueTitle = "Render Queue";

MainWindow* AppMainWindow()
{
    VornApp* app = GetVornApp();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

void DestroyWindow(wxWeakRef<wxWindow>& window)
{
    if (wxWindow* shown = window.get())
        shown->Destroy();
    // Cleared at once, because wx may defer the deletion of a destroyed window and nobody should
    // find it here meanwhile.
    window = nullptr;
}

// A target without a file name would have the writer make a hidden ".png".
bool HasOutputName(const VornUplinkEntry& job)
{
    return !VornUplinkEntry::OutputFileName(job.GetOutputTarget()).empty();
}

std::string JobLabel(std::size_t index) { return "Job " + std::to_string(index + 1); }

// Ends the render under way, between images and inside the current one.
void InterruptRender(VornRRHQ& room, const std::string& message)
{
    room.SetBusyCursor();
    MainWindow* main = AppMainWindow();
    ZoomRenderImageWindow* window = room.GetRenderWindow();
    if (main != nullptr && window != nullptr)
    {
        main->RequestStopRender();
        if (VornRenderCallBack* callback = window->GetRenderCallBack())
        {
            // A paused render would hold the stop back until resumed.
            callback->paused = false;
            callback->Stop();
        }
    }
    // After the callback's own "Stopping...", so the user sees which it is.
    room.SetStatusText(message, false);
}
} // namespace

// Returns when the run is over, so the lines after ProcessQueue undo what the lines before it set
// up. With an empty queue ProcessQueue returns at once and the buttons just switch back.
void VornRRHQ::StartQueue()
{
    MainWindow* main = AppMainWindow();
    if (main == nullptr || queueRunning)
        return;
    main->EnableMenuBar(false);
    SetQueueButtons(true);
    UpdateScaleText();
    ProcessQueue();
    main->EnableMenuBar(true);
    SetQueueButtons(false);
    UpdateScaleText();
}

// Start and the job table are usable between runs; pause, skip and stop during one. The pause
// toggle is put off both ways, so a new run does not inherit the last run's pause.
void VornRRHQ::SetQueueButtons(bool running)
{
    if (startButton != nullptr)
        startButton->SetEnabled(!running);
    for (VornPushButton* button : {skipButton, stopButton})
        if (button != nullptr)
            button->SetEnabled(running);
    if (pauseToggle != nullptr)
    {
        pauseToggle->SetOn(false);
        pauseToggle->SetEnabled(running);
    }
    if (jobTable)
        jobTable->SetEnabled(!running, selectedRow);
}

void VornRRHQ::NoteJobLeftQueued(const std::string& text)
{
    jobsLeftQueued.Add(text);
    SetStatusText(text, true);
}

void VornRRHQ::ProcessQueue()
{
    VornApp* app = GetVornApp();
    MainWindow* main = AppMainWindow();
    if (main == nullptr || globalCore == nullptr || queueRunning)
        return;
    auto& jobs = app->GetApplicationData().RenderJobs();
    if (jobs.empty())
        return;
    // Set before the first call that may let events through: a second start arriving during the
    // run is then refused by the check above.
    queueRunning = true;
    queueStopRequested = false;
    // The notes outlive the run that made them and are dropped here, when the next run begins.
    jobsLeftQueued.Clear();
    ShowRunState(true);
    CloseJobEditor();
    app->BeginBusy();
    wxBeginBusyCursor(wxHOURGLASS_CURSOR);
    if (main->IsCropWindowShown())
        app->ShowCropWindow(false);
    // Must exist before the first LoadWorld below, which replaces the planet that Restore brings
    // back after the loop.
    const PlanetKeeper keeper(jobs);
    DestroyWindow(renderWindow);
    OutputOverwriteCheck overwrite(QueueTitle);

    for (std::size_t i = 0; i < jobs.size() && !queueStopRequested; ++i)
    {
        // The queue index doubles as the table row. This holds because rows are filled in queue
        // order, a duplicate goes to the end of both, and a deletion takes the job out of both.
        const int row = static_cast<int>(i);
        VornUplinkEntry& job = *jobs[i];
        SelectRow(row, 1);
        if (job.IsRendered() || !job.IsQueued())
            continue;
        const int kind = job.GetKind();
        // Never shrunk to a size that fits: such a job is skipped with its reason.
        if (const std::string problem = job.RenderSizeProblem(); !problem.empty())
        {
            NoteJobLeftQueued(JobLabel(i) + " cannot be rendered. " + problem +
                              " It stays in the queue: give it a smaller size and start again.");
            continue;
        }
        // Comes before the details, the camera and the render window, which then read the width
        // and height this call leaves in the job.
        job.TakeRenderSize();
        ShowEntryDetails(job.GetId());
        SelectRow(row, 2);

        // Without a writer the drivers would render and write nothing, yet
        // answer done and so mark the job rendered.
        if (!HasOutputName(job))
        {
            NoteJobLeftQueued(JobLabel(i) +
                              " has no output file name, so it stays in the queue. Give it one and start again.");
            continue;
        }
        // The overwrite question below needs the writer's output name, so a job without a writer
        // gets one first. If binding fails, the job is passed over and stays queued.
        if (job.GetImageHandler() == nullptr && !JobOutputBinding::Bind(job))
            continue;
        ImageFileHandler* handler = job.GetImageHandler();
        if (!overwrite.MayWrite(handler->GetOutputName()))
            continue;
        if (!job.LoadWorld())
        {
            NoteJobLeftQueued("The planet of job \"" + job.GetFileName() + "\" could not be loaded, so it was skipped.");
            continue;
        }
        main->UpdateClipPlanes();
        if (Camera* camera = globalCore->GetCurrentCamera())
        {
            // The camera takes the job's image shape, not the view's. The cast keeps the fraction:
            // 1920 x 1080 gives about 1.78, where whole numbers would give 1.
            camera->imageWidth = job.GetWidth();
            camera->imageHeight = job.GetHeight();
            camera->SetAspect(static_cast<double>(job.GetWidth()) / job.GetHeight(), globalCore->BaseFunContext());
        }
        ZoomRenderImageWindow* window = CreateRenderWindow(job);
        if (window == nullptr)
        {
            NoteJobLeftQueued(JobLabel(i) + " cannot be rendered: there is not enough memory for its image of " +
                              std::to_string(job.GetWidth()) + " x " + std::to_string(job.GetHeight()) +
                              " pixels. It stays in the queue.");
            continue;
        }

        // The driver works on a copy, so the end frame corrected below does not change the job in
        // the queue.
        VornUplinkEntry copy(job);
        bool done = false;
        // Drops a failure left from an earlier render, so that the one taken after this render
        // belongs to this job.
        main->TakeWriteFailure();
        if (kind == VornUplinkEntry::Movie)
        {
            // An end before the start renders the start frame alone.
            copy.SetEndFrame(std::max(copy.GetStartFrame(), copy.GetEndFrame()));
            handler->SetFrameCount(copy.GetEndFrame() - copy.GetStartFrame() + 2);
            handler->SetFrameRate(job.GetFrameRate());
            done = main->RenderMovie(&copy, window, handler);
        }
        else if (kind == VornUplinkEntry::CubicPanorama)
        {
            SetFrameCounter(1, 6);
            done = main->RenderCubeFaces(&copy, window, handler);
        }
        else
        {
            SetFrameCounter(1, 1);
            done = main->RenderStill(&copy, window, handler, -1, false, false);
        }
        // Leaves before the job can be marked, whatever the driver answered: a stopped job stays
        // queued.
        if (queueStopRequested)
            break;
        // The driver counts a render whose file could not be written as
        // done; such a job stays in the queue, and the queue goes on.
        if (const std::string failure = main->TakeWriteFailure(); !failure.empty())
        {
            NoteJobLeftQueued(JobLabel(i) + " stays queued: " + failure);
            continue;
        }
        // Being done is not enough, the output file must be there too. Otherwise the job keeps its
        // queued flag and the loop goes on.
        if (!done || !OutputOverwriteCheck::Exists(handler->GetOutputName()))
            continue;
        // Both flags change together: either one alone makes the check at the top of the loop pass
        // the job over in the next run.
        job.SetRendered(true);
        job.SetQueued(false);
        if (jobTable)
            jobTable->MarkRendered(row);
    }

    ShowRunState(false);
    // The planet is put back while queueRunning is still true, so no new run can begin in a half
    // restored state.
    keeper.Restore(*main);
    DestroyWindow(renderWindow);
    queueRunning = false;
    queueStopRequested = false;
    ShowRunState(false);
    app->EndBusy();
    // Busy cursors nest in wx, so every begin needs its own end: first those counted during the
    // run, then the one begun at its start.
    for (; busyCursorCount > 0; --busyCursorCount)
        wxEndBusyCursor();
    wxEndBusyCursor();
}

void VornRRHQ::SetRenderPaused(bool paused)
{
    ZoomRenderImageWindow* window = GetRenderWindow();
    if (!queueRunning || window == nullptr)
        return;
    // Skip and stop are disabled while the render is paused and come back when it resumes.
    for (VornPushButton* button : {skipButton, stopButton})
        if (button != nullptr)
            button->SetEnabled(!paused);
    if (VornRenderCallBack* callback = window->GetRenderCallBack())
        callback->paused = paused;
}

bool VornRRHQ::IsRenderPaused() const { return queueRunning && pauseToggle != nullptr && pauseToggle->GetOn(); }

// Leaves queueStopRequested alone, so the loop goes on with the next job once the driver returns.
void VornRRHQ::SkipCurrent()
{
    if (!queueRunning)
        return;
    InterruptRender(*this, "Skipping Render...");
}

void VornRRHQ::StopQueue()
{
    if (!queueRunning)
        return;
    // Set before the interruption, so the loop finds it as soon as the driver returns and does not
    // start another job.
    queueStopRequested = true;
    InterruptRender(*this, "Stopping Render...");
}

ZoomRenderImageWindow* VornRRHQ::CreateRenderWindow(VornUplinkEntry& job)
{
    MainWindow* main = AppMainWindow();
    if (main == nullptr)
        return nullptr;
    int width = job.GetWidth();
    int height = job.GetHeight();
    const ImageFileHandler* handler = job.GetImageHandler();
    // When the writer takes tiles, the window holds one tile, sized as tile 0, instead of the
    // whole image. The writer must therefore be bound before this call.
    if (job.GetTileSize() > 0 && handler != nullptr && handler->WritesTiles() != 0)
    {
        width = job.GetTileWidth(0);
        height = job.GetTileHeight(0);
    }
    int scaledWidth = 0;
    int scaledHeight = 0;
    float scale = 1.0f;
    FitImageToView(width, height, &scaledWidth, &scaledHeight, &scale);
    ZoomRenderImageWindow* window = GetRenderWindow();
    // A window is reused for the next job when its client size already matches the scaled image;
    // otherwise it is destroyed and a new one made.
    if (window != nullptr && window->GetClientSize() != wxSize(scaledWidth, scaledHeight))
    {
        DestroyWindow(renderWindow);
        window = nullptr;
    }
    if (window == nullptr)
    {
        window = main->CreateZoomRenderImageWindow(width, height, scale, 0, 0);
        renderWindow = window;
        CentreRenderWindow();
    }
    else if (!window->SetImageSize(width, height, scale))
        window = nullptr;
    else
        window->Clear(); // Not the last job's picture while this one begins.
    UpdateScaleText();
    return window;
}

// Halves the scale until the image is smaller than the free view both ways. With 1024 x 489 free,
// 1920 x 1080 goes to 960 x 540, still too high, and then to 480 x 270 at scale 0.25. An image
// exactly as wide as the view is halved too.
void VornRRHQ::FitImageToView(int width, int height, int* scaledWidth, int* scaledHeight, float* scale) const
{
    MainWindow* main = AppMainWindow();
    const wxWindow* client = main != nullptr ? main->GetClientWindow() : nullptr;
    wxSize view = client != nullptr ? client->GetClientSize() : wxSize();
    if (view.x <= 0 || view.y <= 0)
        view = wxSize(MinWidth, MinHeight);
    const int freeHeight = FreeHeight(view.y);
    double factor = 1.0;
    // A view with no room left above the bottom windows would never be fitted.
    if (view.x > 0 && freeHeight > 0)
        while (width * factor >= view.x || height * factor >= freeHeight)
            factor *= 0.5;
    *scaledWidth = static_cast<int>(width * factor);
    *scaledHeight = static_cast<int>(height * factor);
    *scale = static_cast<float>(factor);
}

void VornRRHQ::CentreRenderWindow()
{
    MainWindow* main = AppMainWindow();
    const wxWindow* client = main != nullptr ? main->GetClientWindow() : nullptr;
    wxWindow* window = renderWindow.get();
    if (client == nullptr || window == nullptr)
        return;
    const wxSize view = client->GetClientSize();
    const wxSize size = window->GetClientSize();
    const int freeHeight = FreeHeight(view.y);
    // Adding 0.5 before the cast rounds to the nearest pixel: a 480 wide image in a 1024 wide view
    // gives 272.5 and lands at 272.
    window->Move(static_cast<int>(view.x * 0.5 - size.x * 0.5 + 0.5),
                 static_cast<int>(freeHeight * 0.5 - size.y * 0.5 + 0.5));
}
