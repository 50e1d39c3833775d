// The main window's render drivers in the running program under Xvfb: a still
// into a render window over the 3-D view and written to a file, a stop from
// the window's callback, the six faces of a panorama, the frames of a movie,
// and the world held still while a render runs. Images are tiny so the real
// renderer is quick.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/time.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "BrowseModeTest.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/VornEdit.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ImageFiles.h"
#include "VornUtil/Quaternion.h"
#include "browse/panels/VornStatusWidget.h"
#include "renderroom/RenderGeometry.h"
#include "renderroom/RenderImageWindow.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornRenderEntry.h"
#include "renderroom/VornUplinkEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/MainClientWindow.h"
#include "view/MainGLWindow.h"
#include "view/VornCameraNavigation.h"

namespace
{
// Drives the main window's still, panorama and movie renders against the live program and checks
// what they leave in the window, the writer, the camera and the status line. The render calls
// block until they end, so a test acts or looks during one through the step that the scripted
// window runs at a finished rectangle. The recording writer and the animation hook object append
// to a log owned by the test; sharing one log lets a movie test check their order against each
// other. The program and its camera outlive a test, so the fixture saves the camera's state before
// rendering and puts it back afterwards.
constexpr int Width = 64;
constexpr int Height = 48;

// A render window whose finished rectangles run a step of the test, as a
// user acting while the image builds.
class ScriptedRenderWindow : public RenderImageWindow
{
public:
    using RenderImageWindow::RenderImageWindow;
    // The step runs before the base class is called, so whatever it changes, such as a stop, is
    // already in force when the base class answers the renderer.
    bool RectDone(int x0, int y0, int x1, int y1) override
    {
        // Counted before the step runs, so a step sees 1 at the first rectangle and can use that
        // to act once.
        ++rectangles;
        if (onRectangle)
            onRectangle(*this);
        return RenderImageWindow::RectDone(x0, y0, x1, y1);
    }
    // May stay empty, and then rectangles are just counted. Steps often capture locals of a test
    // by reference, so no render may run into this window after the test body has returned.
    std::function<void(ScriptedRenderWindow&)> onRectangle;
    int rectangles = 0;
};

// Writes nothing; keeps what the drivers asked of it in one shared log.
class RecordingHandler : public ImageFileHandler
{
public:
    // Keeps a reference, so the log must outlive the writer. The same log can be handed to a
    // HookRecorder to see writes and hooks in one sequence.
    explicit RecordingHandler(std::vector<std::string>& log) : log(log) {}
    unsigned ObjectID() const override { return 0xa00ff; }
    std::string TypeName() const override { return "Recording Writer"; }
    std::vector<VornFileType> GetFileTypes() const override { return {}; }
    void SetFrameRate(int rate) override { log.push_back("rate " + std::to_string(rate)); }
    int WriteImage(Bitmap* buffer) override { return Written("image", buffer); }
    int WriteFrame(Bitmap* buffer, int frame) override { return Written("frame " + std::to_string(frame), buffer); }
    void EndFrames(bool aborted) override { log.push_back(aborted ? "end aborted" : "end"); }

    std::vector<std::string>& log;
    std::vector<int> widths, heights;
    // The result given for a write. Setting it to 0 plays a failing writer; the attempt is logged
    // all the same.
    int answer = 1;

private:
    // A null buffer is noted as -1 by -1, so a size check fails on it instead of the test
    // crashing.
    int Written(const std::string& what, Bitmap* buffer)
    {
        log.push_back(what);
        widths.push_back(buffer != nullptr ? buffer->GetWidth() : -1);
        heights.push_back(buffer != nullptr ? buffer->GetHeight() : -1);
        return answer;
    }
};

// A world object that logs the animation hooks of a movie.
class HookRecorder : public ParamObj
{
public:
    // The log belongs to the test, so the object has to be deleted from the core before the test
    // returns.
    explicit HookRecorder(std::vector<std::string>& log) : log(log) {}
    unsigned ObjectID() const override { return 0x2f0ff; }
    OTYPE ObjectType() const override { return OT_HIDDEN; }
    std::string TypeName() const override { return "Hook Recorder"; }
    void AnimationStart() override { log.push_back("start"); }
    // Logs the time in whole milliseconds: frame 3 at 5 frames a second is 0.6 s and gives "update
    // 600". Rounding absorbs the small floating-point error that cutting off could turn into 599.
    void AnimationUpdate(double time, FunContext*) override
    {
        log.push_back("update " + std::to_string(std::lround(time * 1000.0)));
    }
    // Worded differently from the writer's "end", so the log shows which of the two closed first.
    void AnimationEnd() override { log.push_back("end hooks"); }

    std::vector<std::string>& log;
};

std::string Shown(VornEdit* box)
{
    std::string text;
    box->GetText(text);
    return text;
}

// True as soon as one byte is above 8, so grey counts too: this tells a drawn image from a black
// or nearly black one. An image without data gives false.
bool HasColour(const Bitmap& image)
{
    const unsigned char* data = image.GetData();
    for (std::size_t i = 0; i < image.GetDataSize(); ++i)
        if (data[i] > 8)
            return true;
    return false;
}

// Gives a test a shown 64 by 48 render window over the view, settings of the same size, and the
// saved state that TearDown restores.
class RenderDriver : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so it has to be asked for
        // here before the main window is used.
        if (HasFatalFailure())
            return;
        view = main->GetGLWindow();
        ASSERT_NE(view, nullptr);
        camera = globalCore->GetCurrentCamera();
        camera->GetPosition(savedEye, nullptr);
        savedRotation = camera->GetRotation();
        savedFieldOfView = camera->GetFieldOfView(nullptr);
        savedWidth = camera->imageWidth;
        savedHeight = camera->imageHeight;
        savedNearClip = camera->nearClip;
        savedFarClip = camera->farClip;
        savedStep = globalCore->navigationStep;
        // With the crop window showing, a render covers just the part under it, which would no
        // longer match a buffer of the full image size.
        main->ShowCropWindow(false);
        settings.SetSize(Width, Height, true);
        // The window is a child of the view, which outlives the test, so TearDown has to destroy
        // it.
        window = new ScriptedRenderWindow(view, 0, 0, Width, Height);
        window->SetBufferSize(Width, Height);
        window->Show();
        // A baseline to compare with, so the tests do not depend on the count being zero at the
        // start.
        busyBefore = app->GetBusyCount();
    }
    void TearDown() override
    {
        if (window != nullptr)
            window->Destroy();
        // GoogleTest runs TearDown even after a failed SetUp. The camera is still null if SetUp
        // gave up early, and then nothing was saved that could be put back.
        if (camera == nullptr)
            return;
        camera->SetPosition(savedEye, nullptr);
        camera->SetRotation(savedRotation);
        camera->SetFieldOfView(savedFieldOfView, nullptr);
        camera->imageWidth = savedWidth;
        camera->imageHeight = savedHeight;
        // The view and the suites after this one draw with these planes.
        camera->nearClip = savedNearClip;
        camera->farClip = savedFarClip;
        globalCore->navigationStep = savedStep;
        camera->Invalidate();
        // A key pressed in this test must not count as held in the next one.
        main->ResetNavigationKeys();
        EmbeddedArvelle::Pump(50);
    }

    std::string Status() const { return Shown(browse->GetStatusWidget()->GetTextField()); }
    std::string Percent() const { return Shown(browse->GetStatusWidget()->GetPercentField()); }

    // The end state every render leaves, however it ended.
    void ExpectRenderEnded(const char* status)
    {
        EXPECT_EQ(Status(), status);
        EXPECT_EQ(Percent(), "") << "the percentage is cleared";
        EXPECT_EQ(app->GetBusyCount(), busyBefore);
        // The state is 0 while a render runs, as the still test checks from inside one, and has to
        // be back at 1 afterwards.
        EXPECT_EQ(globalCore->StableState(), 1);
        EXPECT_EQ(window->GetRenderCallBack(), nullptr) << "the window lets go of the finished render's callback";
    }

    MainGLWindow* view = nullptr;
    Camera* camera = nullptr;
    Vec3d savedEye;
    Quaternion savedRotation;
    double savedFieldOfView = 0.0;
    int savedWidth = 0, savedHeight = 0;
    double savedNearClip = 0.0, savedFarClip = 0.0;
    double savedStep = 0.0;
    int busyBefore = 0;
    VornRenderEntry settings;
    ScriptedRenderWindow* window = nullptr;
};
} // namespace

TEST_F(RenderDriver, AStillFillsTheWindowAndIsWrittenToAFile)
{
    ScratchFolder folder;
    std::unique_ptr<ImageFileHandler> png(globalCore->GetImageHandler("png"));
    ASSERT_NE(png, nullptr);
    png->SetOutputName(folder.File("still"));
    int busyDuringRender = 0;
    // These values hold just while the render runs, so they are checked from inside it; the call
    // below returns after they have been put back.
    window->onRectangle = [&](ScriptedRenderWindow& w) {
        busyDuringRender = app->GetBusyCount();
        EXPECT_EQ(camera->imageWidth, Width);
        EXPECT_EQ(camera->imageHeight, Height);
        EXPECT_NE(w.GetRenderCallBack(), nullptr) << "the window's stop and pause reach the running render";
        EXPECT_EQ(globalCore->StableState(), 0);
    };

    // A frame number of -1 writes a single image through WriteImage; a number from 0 up goes to
    // WriteFrame, as the next test does with 3.
    ASSERT_TRUE(main->RenderStill(&settings, window, png.get(), -1, false, false));

    EXPECT_GT(window->rectangles, 0);
    EXPECT_EQ(busyDuringRender, busyBefore + 1);
    EXPECT_TRUE(HasColour(*window->GetBuffer())) << "the planet and its sky are drawn";
    ExpectRenderEnded("Finished Rendering");
    Bitmap written;
    // The output name was given without an extension, so finding "still.png" also shows that the
    // writer adds its own.
    ASSERT_TRUE(LoadBitmapA(folder.File("still.png"), written, true)) << png->GetLastError();
    EXPECT_EQ(written.GetWidth(), Width);
    EXPECT_EQ(written.GetHeight(), Height);
}

TEST_F(RenderDriver, AFailedWriteIsReportedAndTheRenderStillCounts)
{
    std::vector<std::string> log;
    RecordingHandler handler(log);
    handler.answer = 0;
    handler.SetOutputName("/nowhere/still");
    RecordingUIServices ui;
    {
        // Installed for the render alone, so the error dialog lands in the recorder and the
        // program's own services are back before the checks.
        ScopedGlobalUIServices installed(ui);
        EXPECT_TRUE(main->RenderStill(&settings, window, &handler, 3, false, false));
    }
    EXPECT_EQ(log, std::vector<std::string>{"frame 3"});
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    // A writer that gives no reason is still named by its file.
    EXPECT_EQ(ui.Dialogs()[0].info.message, "The rendered image could not be written to \"/nowhere/still\".");
    // Taking the failure also clears it: the first call gives the dialog's message, the second an
    // empty string.
    EXPECT_EQ(main->TakeWriteFailure(), ui.Dialogs()[0].info.message);
    EXPECT_EQ(main->TakeWriteFailure(), "");
    EXPECT_EQ(ui.Dialogs()[0].info.title, "File Write Error");
    EXPECT_EQ(ui.Dialogs()[0].info.buttons.size(), 1u);
    ExpectRenderEnded("Finished Rendering");
}

TEST_F(RenderDriver, AStopThroughTheCallbackEndsTheRender)
{
    std::vector<std::string> log;
    RecordingHandler handler(log);
    window->onRectangle = [](ScriptedRenderWindow& w) {
        // Asks once, at the first rectangle. A final count of 1 then proves that no further
        // rectangle was delivered after the stop.
        if (w.rectangles == 1)
            w.GetRenderCallBack()->Stop();
    };

    EXPECT_FALSE(main->RenderStill(&settings, window, &handler, -1, false, false));

    EXPECT_EQ(window->rectangles, 1) << "the renderer ends at its next call";
    EXPECT_TRUE(log.empty()) << "a stopped image is not written";
    ExpectRenderEnded("Stopped Rendering");
}

TEST_F(RenderDriver, CubeFacesRenderSixSquareFramesLookingEveryWay)
{
    std::vector<std::string> log;
    RecordingHandler handler(log);
    // Faces are square with the larger side of the settings, so 64 by 48 becomes 64 by 64 and the
    // buffer must be that size before the render starts.
    window->SetBufferSize(Width, Width);
    int framesSeen = 0;
    window->onRectangle = [&](ScriptedRenderWindow&) {
        // A quarter turn in radians: six square views this wide, looking along the axes, cover the
        // whole sphere.
        EXPECT_DOUBLE_EQ(camera->GetFieldOfView(nullptr), 1.5707963267948966);
        EXPECT_EQ(camera->imageWidth, Width);
        EXPECT_EQ(camera->imageHeight, Width);
        // Overwritten at each rectangle, so it ends as the number of faces written before the last
        // one was finished. The expected 5 shows that a face is written before the next one
        // completes, not all six at the end.
        framesSeen = static_cast<int>(log.size());
    };

    EXPECT_TRUE(main->RenderCubeFaces(&settings, window, &handler));

    EXPECT_EQ(settings.GetWidth(), Width);
    EXPECT_EQ(settings.GetHeight(), Width) << "the faces are square, of the larger side";
    EXPECT_EQ(handler.GetFrameCount(), 6);
    EXPECT_EQ(log, (std::vector<std::string>{"frame 0", "frame 1", "frame 2", "frame 3", "frame 4", "frame 5", "end"}));
    for (std::size_t i = 0; i < handler.widths.size(); ++i)
    {
        EXPECT_EQ(handler.widths[i], Width);
        EXPECT_EQ(handler.heights[i], Width);
    }
    EXPECT_EQ(framesSeen, 5);
    // The field counts from one, so the last face, logged as "frame 5", shows as 6.
    EXPECT_EQ(Shown(browse->GetStatusWidget()->GetFrameField()), "6");
    EXPECT_EQ(Shown(browse->GetStatusWidget()->GetFrameCountField()), "6");
    // The last face looks straight down.
    Vec3d eye;
    camera->GetPosition(eye, nullptr);
    // Positions are measured from the planet's centre, so dividing by the eye's length gives the
    // outward direction, and -1 means looking straight at the centre.
    EXPECT_NEAR(DotProd(camera->GetDirection(), eye) / eye.Length(), -1.0, 1e-9);
    ExpectRenderEnded("Finished Rendering");
}

TEST_F(RenderDriver, AStopBetweenImagesEndsThePanoramaOrMovieAborted)
{
    std::vector<std::string> log;
    RecordingHandler handler(log);
    // Unlike the callback's Stop, which breaks off the image, this request lets the current image
    // finish and be written, and then takes effect before the next one.
    window->onRectangle = [this](ScriptedRenderWindow&) { main->RequestStopRender(); };

    window->SetBufferSize(Width, Width);
    EXPECT_FALSE(main->RenderCubeFaces(&settings, window, &handler));
    EXPECT_EQ(log, (std::vector<std::string>{"frame 0", "end aborted"}))
        << "the face in progress is finished, no other is begun";

    log.clear();
    VornUplinkEntry job(settings);
    job.SetKind(VornUplinkEntry::Movie);
    // The job copies the settings, which the panorama may have made square, so the movie's size is
    // set again to match the window's buffer.
    job.SetSize(Width, Height, true);
    window->SetBufferSize(Width, Height);
    job.SetEndFrame(4);
    auto* hooks = new HookRecorder(log);
    ASSERT_TRUE(globalCore->Add(hooks));
    // The result is kept rather than asserted at once, so that the hook object, which refers to
    // the local log, is gone before a failing check can leave the test.
    const bool rendered = main->RenderMovie(&job, window, &handler);
    globalCore->Delete(hooks);
    EXPECT_FALSE(rendered);
    // The first three entries are the frame rate, the start hook and the first update, in the
    // order the full movie test pins down. Frames 0 to 4 were due, but the stop leaves one
    // written; the closing calls still come.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[3], "frame 0");
    EXPECT_EQ(log[4], "end aborted");
    EXPECT_EQ(log[5], "end hooks");
}

TEST_F(RenderDriver, WithoutAHandlerFacesAndFramesRenderUnwritten)
{
    window->SetBufferSize(Width, Width);
    EXPECT_TRUE(main->RenderCubeFaces(&settings, window, nullptr));
    // Six faces of equal size deliver equal numbers of rectangles, so the total divides by six.
    EXPECT_EQ(window->rectangles % 6, 0);
    EXPECT_GT(window->rectangles, 0);

    const int faceRectangles = window->rectangles / 6;
    window->rectangles = 0;
    // No size is set here on purpose: the panorama left the settings square, so a movie frame has
    // the size of a face and delivers as many rectangles. Frames 0 to 2 then give three times a
    // face's count.
    VornUplinkEntry job(settings);
    job.SetKind(VornUplinkEntry::Movie);
    job.SetEndFrame(2);
    EXPECT_TRUE(main->RenderMovie(&job, window, nullptr));
    EXPECT_EQ(window->rectangles, 3 * faceRectangles);
}

TEST_F(RenderDriver, AnImageWithoutPixelsIsRefusedBeforeRendering)
{
    settings.SetSize(0, 0, false);
    // Refused before a rectangle is drawn, yet the status, busy count and callback must end up as
    // after a stopped render.
    EXPECT_FALSE(main->RenderStill(&settings, window, nullptr, -1, false, false));
    EXPECT_EQ(window->rectangles, 0);
    ExpectRenderEnded("Stopped Rendering");
}

TEST_F(RenderDriver, AMovieRendersEveryFrameBetweenTheHooks)
{
    std::vector<std::string> log;
    RecordingHandler handler(log);
    VornUplinkEntry job(settings);
    job.SetKind(VornUplinkEntry::Movie);
    job.SetSize(Width, Height, true);
    ASSERT_TRUE(job.SetFrameRate(5));
    // Two seconds at 5 frames a second make 10 frames, numbered 0 to 9.
    ASSERT_TRUE(job.SetMovieDuration(2.0));
    job.SetStartFrame(0);
    job.SetEndFrame(9);
    auto* hooks = new HookRecorder(log);
    ASSERT_TRUE(globalCore->Add(hooks));

    const bool rendered = main->RenderMovie(&job, window, &handler);
    globalCore->Delete(hooks);

    EXPECT_TRUE(rendered);
    std::vector<std::string> expected{"rate 5", "start"};
    // A frame lasts 200 ms, so the updates run from 0 to 1800. The update comes before its frame,
    // as the world must stand at that time when the image is rendered.
    for (int frame = 0; frame <= 9; ++frame)
    {
        expected.push_back("update " + std::to_string(frame * 200));
        expected.push_back("frame " + std::to_string(frame));
    }
    // The writer is closed before the end hooks run.
    expected.push_back("end");
    expected.push_back("end hooks");
    EXPECT_EQ(log, expected);
    EXPECT_EQ(handler.GetFrameCount(), 10);
    ExpectRenderEnded("Finished Rendering");
}

TEST_F(RenderDriver, KeysPressedDuringARenderLeaveTheCameraAlone)
{
    // Simulated keys go to whatever holds the keyboard focus, so the view must have it before the
    // render starts.
    view->SetFocus();
    EmbeddedArvelle::PumpUntil([this] { return view->HasFocus(); }, 2000);
    int keysDown = 0;
    int keysUp = 0;
    // Unbound once the render is over: the view outlives this test and its
    // later keys must not count into these gone variables.
    const auto countDown = [&keysDown](wxKeyEvent& event) {
        ++keysDown;
        // Passes the key on to the view's own handlers. Without it the view would never see the
        // key, and the test would pass without proving anything.
        event.Skip();
    };
    const auto countUp = [&keysUp](wxKeyEvent& event) {
        ++keysUp;
        event.Skip();
    };
    // The handlers are named variables because Unbind finds a functor by its identity; a second
    // lambda with the same body would not match.
    view->Bind(wxEVT_KEY_DOWN, countDown);
    view->Bind(wxEVT_KEY_UP, countUp);
    Vec3d before;
    camera->GetPosition(before, nullptr);
    window->onRectangle = [&keysDown, &keysUp](ScriptedRenderWindow& w) {
        if (w.rectangles != 1)
            return;
        // The key that puts the camera back up high, and a walk key pressed
        // and let go while the render runs. Waited for by the clock, as a
        // loaded machine may take seconds to deliver them; the walk key is
        // let go at once so the display's key repeat never sends it again.
        const auto waitFor = [](const std::function<bool()>& done) {
            const wxLongLong deadline = wxGetLocalTimeMillis() + EffectWaitMs;
            while (!done() && wxGetLocalTimeMillis() < deadline)
            {
                // Passing true makes a nested call return quietly instead of raising an assertion
                // when a yield is already under way.
                wxTheApp->Yield(true);
                wxMilliSleep(10);
            }
        };
        wxUIActionSimulator keys;
        // Char presses and releases, giving one key down and one key up. The walk key adds one of
        // each, hence the two that are waited for.
        keys.Char('b');
        keys.KeyDown('W');
        waitFor([&keysDown] { return keysDown >= 2; });
        keys.KeyUp('W');
        waitFor([&keysUp] { return keysUp >= 2; });
    };

    EXPECT_TRUE(main->RenderStill(&settings, window, nullptr, -1, false, false));
    view->Unbind(wxEVT_KEY_DOWN, countDown);
    view->Unbind(wxEVT_KEY_UP, countUp);
    // At least two, not exactly two, since key repeat may add more.
    EXPECT_GE(keysDown, 2) << "the keys reached the view during the render";
    EXPECT_GE(keysUp, 2);
    EXPECT_FALSE(view->GetNavigation()->AnyHeld()) << "a key pressed during the render does not walk afterwards";
    // Gives a walk that was wrongly still going the time to move the camera before the position is
    // compared.
    EmbeddedArvelle::Pump(300);

    Vec3d after;
    camera->GetPosition(after, nullptr);
    EXPECT_LT((after - before).Length(), 1e-6);
}

TEST_F(RenderDriver, TheViewChangingSizeDuringARenderLeavesTheCameraAlone)
{
    const wxRect viewRect = view->GetRect();
    std::vector<int> widths;
    window->onRectangle = [&](ScriptedRenderWindow& w) {
        // Read at each rectangle, so a size taken over from the view at any later point of the
        // render shows up as well.
        widths.push_back(camera->imageWidth);
        if (w.rectangles != 1)
            return;
        // The view is drawn anew at its new size while the render runs.
        const long frames = view->FramesDrawn();
        main->SetGLWindowRect(viewRect.x, viewRect.y, viewRect.width - 40, viewRect.height - 20);
        view->Refresh();
        const wxLongLong deadline = wxGetLocalTimeMillis() + EffectWaitMs;
        while (view->FramesDrawn() == frames && wxGetLocalTimeMillis() < deadline)
        {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        // If the view was not redrawn in time, -1 makes the check below fail; otherwise the test
        // could pass without the redraw it is about.
        widths.push_back(view->FramesDrawn() > frames ? camera->imageWidth : -1);
    };

    const bool rendered = main->RenderStill(&settings, window, nullptr, -1, false, false);
    // Read before the view gets its old size back, as the expected width is that of the shrunken
    // view.
    const int widthAfter = camera->imageWidth;
    // Put back before any check, so a failing one does not leave the smaller view to later tests.
    main->SetGLWindowRect(viewRect.x, viewRect.y, viewRect.width, viewRect.height);
    EmbeddedArvelle::PumpUntil([&] { return camera->imageWidth == view->GetClientSize().x; }, 2000);

    EXPECT_TRUE(rendered);
    // The first rectangle adds two widths, so three means that at least one more rectangle arrived
    // after the view had changed size.
    ASSERT_GE(widths.size(), 3u);
    for (const int width : widths)
        EXPECT_EQ(width, Width) << "the render's camera keeps the render's size";
    EXPECT_EQ(widthAfter, viewRect.width - 40) << "once the render is over the camera follows the view";
}

TEST_F(RenderDriver, RenderWindowsAreMadeOverTheViewAndInTheClientWindow)
{
    // Held by a smart pointer because deleting a wxWidgets window also takes it off its parent's
    // list of children.
    std::unique_ptr<RenderImageWindow> plain(main->CreateRenderImageWindow(10, 20, Width, Height));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetParent(), view);
    EXPECT_EQ(plain->GetRect(), wxRect(10, 20, Width, Height));

    std::unique_ptr<ZoomRenderImageWindow> zoomed(main->CreateZoomRenderImageWindow(200, 100, 0.5f, 5, 6));
    ASSERT_NE(zoomed, nullptr);
    EXPECT_EQ(zoomed->GetParent(), main->GetClientWindow());
    EXPECT_EQ(zoomed->GetPosition(), wxPoint(5, 6));
    EXPECT_FLOAT_EQ(zoomed->GetZoom(), 0.5f);
    ASSERT_NE(zoomed->GetBuffer(), nullptr);
    // The buffer keeps the full image size; the zoom of 0.5 does not shrink it.
    EXPECT_EQ(zoomed->GetBuffer()->GetWidth(), 200);
    EXPECT_EQ(zoomed->GetBuffer()->GetHeight(), 100);
}

TEST_F(RenderDriver, ACroppedRenderRendersThePartUnderTheCropWindow)
{
    main->ShowCropWindow(true);
    view->SetCropRect(40, 30, 2 * Width, 2 * Height);
    int x = 0, y = 0, w = 0, h = 0;
    // Read back rather than assumed, so the checks compare with the rectangle the main window
    // really reports.
    ASSERT_TRUE(main->GetCropRect(&x, &y, &w, &h));
    const wxSize viewSize = main->GetGLWindowSize();

    RenderGeometry g;
    // A size of -1 by -1 stands for the view's own size, so the crop rectangle is expected back
    // unscaled.
    ASSERT_TRUE(main->ComputeRenderGeometry(-1, -1, false, g, false));
    EXPECT_TRUE(g.crop);
    EXPECT_EQ(g.fullWidth, viewSize.x);
    EXPECT_EQ(g.fullHeight, viewSize.y);
    EXPECT_EQ(g.cropX, x);
    EXPECT_EQ(g.cropY, y);
    EXPECT_EQ(g.regionWidth, w);
    EXPECT_EQ(g.regionHeight, h);
    // One of the two flags is set in each pass, which shows that either of them alone switches the
    // crop off.
    for (const bool fixedCamera : {true, false})
    {
        ASSERT_TRUE(main->ComputeRenderGeometry(Width, Height, fixedCamera, g, !fixedCamera));
        EXPECT_FALSE(g.crop) << "cube faces and callers that ask for no crop render the whole image";
        EXPECT_EQ(g.regionWidth, Width);
    }

    // Half the view's size: the region is half the crop window.
    settings.SetSize(viewSize.x / 2, viewSize.y / 2, true);
    ASSERT_TRUE(main->ComputeRenderGeometry(settings.GetWidth(), settings.GetHeight(), false, g, false));
    // The buffer takes the size of the region, not of the full image: at half size, a crop of 128
    // by 96 gives a region of 64 by 48.
    window->SetBufferSize(g.regionWidth, g.regionHeight);
    EXPECT_TRUE(main->RenderStill(&settings, window, nullptr, -1, false, false));
    EXPECT_EQ(camera->imageWidth, g.fullWidth) << "the camera sees the full image; the renderer renders the crop";
    EXPECT_TRUE(HasColour(*window->GetBuffer()));
    main->ShowCropWindow(false);
}

TEST_F(RenderDriver, ClipPlanesFollowTheAltitudeAndStayPositiveUnderGround)
{
    Vec3d eye;
    camera->GetPosition(eye, nullptr);
    // The unit vector from the planet's centre through the eye, along which the camera is moved up
    // and down.
    const Vec3d up = eye * (1.0 / eye.Length());
    // Heights here are distances from the planet's centre. Where there is an ocean, the ground is
    // the higher of terrain and sea level, so a camera over deep water is measured from the
    // surface.
    const double ground = std::max(globalCore->PlanetHeight(eye, 1.0),
                                   globalCore->HasOcean() ? globalCore->PlanetRadius() + globalCore->SeaLevel() : 0.0);
    camera->SetPosition(up * (ground + 1000.0), nullptr);
    main->UpdateClipPlanes();
    camera->GetPosition(eye, nullptr);
    // Measured again from where the camera now stands, rather than taken to be exactly 1000.
    const double altitude = eye.Length() - std::max(globalCore->PlanetHeight(eye, 1.0), ground);
    // At an altitude of 1000 the near plane is 500, the far plane about 532 000 and the navigation
    // step 5000.
    EXPECT_NEAR(camera->nearClip, altitude * 0.5, 1.0);
    EXPECT_NEAR(camera->farClip, std::pow(altitude * 5.0, 0.42713) * 13987.388, 100.0);
    EXPECT_NEAR(globalCore->navigationStep, altitude * 5.0, 5.0);
    // The idle step finds the planes fitting: a render leaves the camera as the user's view keeps it.
    const double nearRendered = camera->nearClip;
    const double farRendered = camera->farClip;
    // Compared exactly below: the idle step must leave the planes untouched, not merely close to
    // what they were.
    KeepCameraAboveGround();
    EXPECT_EQ(camera->nearClip, nearRendered);
    EXPECT_EQ(camera->farClip, farRendered);

    // At an altitude of -500 the plain formulas would give a near plane of -250 and, from a
    // fractional power of a negative number, a far plane that is not a number. The checks below
    // hold the planes positive, finite and in order there too.
    camera->SetPosition(up * (ground - 500.0), nullptr);
    main->UpdateClipPlanes();
    EXPECT_GT(camera->nearClip, 0.0);
    EXPECT_TRUE(std::isfinite(camera->farClip));
    EXPECT_GT(camera->farClip, camera->nearClip);
}
