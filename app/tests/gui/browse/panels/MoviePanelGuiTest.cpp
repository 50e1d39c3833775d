// The browse movie panel in the running program under Xvfb, driven by the
// real pointer and keyboard: recording a flight and playing it back, the
// time line's markers, the duration fields, frame steps and clearing.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include "BrowseModeTest.h"
#include "CommandCrawl.h"
#include "CommandTable.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/SentInput.h"
#include "VornCore/Core.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "renderroom/VornUplinkEntry.h"
#include "VornUI/VornRadioButton.h"
#include "browse/ButtonFrame.h"
#include "browse/MenuPanel.h"
#include "browse/VornLogEntry.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/MovieButtonsControlGroup.h"
#include "browse/panels/VornMoviePanelWidget.h"
#include "browse/panels/VornProcessPanelWidget.h"
#include "browse/panels/VornStatusWidget.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/ApplicationData.h"
#include "services/GlobalAssets.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "view/CameraPathRecorder.h"
#include "view/MainGLWindow.h"

using realpointer::ClickAt;
using realpointer::PointerTo;
using realpointer::ScreenCentre;
using realpointer::TypeInto;
using imagepixels::Painted;

namespace
{
using Movie = VornMoviePanelWidget;

// Copies the field's text out through GetText's out-parameter, so that a test can compare it
// inline or hand it to atoi and atof.
std::string Text(VornEdit& field)
{
    std::string text;
    field.GetText(text);
    return text;
}

// Reads the position afresh from the current camera, in the base function context. The fixture
// sets positions in the same context, so the values can be compared with what it saved and with
// the samples of a path.
Vec3d Eye()
{
    Vec3d eye;
    globalCore->GetCurrentCamera()->GetPosition(eye, globalCore->BaseFunContext());
    return eye;
}

// Distance of p to the polyline through the points.
double DistanceToPolyline(const Vec3d& p, const std::vector<Vec3d>& line)
{
    // Starting from the first point makes a line of one point work, as the loop then does nothing.
    // The line must hold at least one point, since front() of an empty vector is undefined.
    double best = (p - line.front()).Length();
    for (std::size_t i = 1; i < line.size(); ++i)
    {
        const Vec3d a = line[i - 1];
        const Vec3d d = line[i] - a;
        // % is the dot product here, so l2 is the squared length of the segment.
        const double l2 = d % d;
        // The place of p along the segment, held to its two ends. For a = (0,0,0), d = (10,0,0)
        // and p = (12,0,0) the quotient is 1.2, clamped to 1, which gives a distance of 2. Two
        // equal samples, from a camera standing still, have l2 = 0 and take t = 0 instead of
        // dividing by zero.
        const double t = l2 > 0.0 ? std::clamp(((p - a) % d) / l2, 0.0, 1.0) : 0.0;
        best = std::min(best, (p - (a + d * t)).Length());
    }
    return best;
}

// SetUp takes down the camera, the path and the modified flag of the running program, then opens
// the movie panel with no path; TearDown puts them back. The program lives on between tests, so
// whatever else a test changes in it, such as log entries or render jobs, the test has to undo
// itself.
class MoviePanel : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so its failure has to be
        // asked for here. Returning now keeps panel null, which tells TearDown that there is
        // nothing to restore.
        if (HasFatalFailure())
            return;
        panel = browse->GetMoviePanel();
        ASSERT_NE(panel, nullptr);
        camera = globalCore->GetCurrentCamera();
        savedEye = Eye();
        savedRotation = camera->GetRotation();
        // Read before the path is cleared and the panels refreshed, so that TearDown restores the
        // flag as the test found it.
        modifiedBefore = globalCore->IsModified();
        main->GetFrame()->Raise();
        // Kept before ClearPath empties it. No assertion stands between the check of panel and
        // this line, so a panel that is not null means pathBefore is filled, which TearDown relies
        // on when it dereferences the optional. The wait for the panel comes last for the same
        // reason: when it fails, everything is already saved.
        pathBefore = app->GetCameraPath();
        app->ClearPath();
        browse->GetMenuPanel()->ShowMoviePanel(true);
        browse->RefreshPanels();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->IsShownOnScreen(); }, EffectWaitMs));
    }

    void TearDown() override
    {
        // Also runs after a SetUp that stopped early; without a panel nothing was saved or changed
        // by this class.
        if (app == nullptr || panel == nullptr)
            return;
        // A test that fails between a KeyDown and its KeyUp ends with a navigation key still held,
        // which would go on moving the camera.
        main->ResetNavigationKeys();
        if (app->GetShowRecording())
            app->SetPathRecording(false);
        app->StopPathPlayback();
        // The panel its idle state, then the path the test found, with the
        // program's running clock: clearing the movie after would drop it.
        panel->ClearMovie();
        // Clearing the movie does not release the group's own recording state, as
        // ClearMovieEndsARecordingAndEmptiesThePath shows, so it is released here by hand.
        // Otherwise the next test's first press of Record would merely release it.
        panel->GetButtonsGroup().SetRecording(false);
        app->SetCameraPath(*pathBefore);
        camera->SetPosition(savedEye, globalCore->BaseFunContext());
        camera->SetRotation(savedRotation);
        camera->Invalidate();
        browse->GetMenuPanel()->ShowDefaultPanel(true);
        app->ResetBusy();
        // A queued render job marks the planet changed; left raised, the next
        // open or new of the program would ask to save.
        globalCore->SetModified(modifiedBefore);
    }

    // A path of ten samples 40 ms apart climbing 900 units, on the
    // program's running clock (read back from its record).
    void SetStraightPath()
    {
        // The made recorder reads its time from this variable, so the samples lie exactly 40 ms
        // apart however long the loop really takes.
        long now = 0;
        CameraPathRecorder made(33, [&now] {
            return std::chrono::steady_clock::time_point(std::chrono::milliseconds(now));
        });
        // The direction from the origin through the saved eye, at length 1. The camera then moves
        // along one straight line, so distances from savedEye can be worked out from the path
        // time: 100 units for every 0.04 s.
        const Vec3d up = savedEye / savedEye.Length();
        made.StartRecording();
        // Nine steps, at 40 to 360 ms and 100 to 900 units. With the start of the recording at 0
        // ms that makes the ten samples and the duration of 0.36 s.
        for (int i = 1; i < 10; ++i)
        {
            now += 40;
            camera->SetPosition(savedEye + up * (100.0 * i), globalCore->BaseFunContext());
            made.RecordSample(camera);
        }
        made.StopRecording();
        // The clock of made refers to the local now, which ends with this function. Going through
        // the byte stream gives the program a recorder with the same samples that does not depend
        // on that variable.
        std::stringstream bytes;
        VornOutputStream out(bytes);
        ASSERT_TRUE(made.Write(out));
        CameraPathRecorder running(33);
        VornInputStream in(bytes);
        ASSERT_TRUE(running.Read(in));
        app->SetCameraPath(running);
        // It stands in for a recording, which marks the planet changed.
        globalCore->SetModified(true);
        // A failed ASSERT here, as in the lines above, leaves just this helper. The calling test
        // carries on and fails at its own checks.
        ASSERT_TRUE(app->HasPath());
        ASSERT_DOUBLE_EQ(app->GetPathDuration(), 0.36);
    }

    VornButton* Button(int id) const { return panel->GetTransportButton(id); }

    // Opens the Process Movie menu and picks the entry, both with the real
    // pointer; answers whether the menu closed again.
    bool ChooseFromProcessMenu(int id)
    {
        // False means that the menu did not open or did not close in time. True says nothing yet
        // about the entry's effect, so callers wait for that separately, for instance until the
        // log has grown by one.
        VornMenu* menu = panel->GetProcessButton().GetMenu();
        ClickAt(ScreenCentre(&panel->GetProcessButton()));
        if (!EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, EffectWaitMs))
            return false;
        // The entry's place is read after the menu is on screen. Its position is relative to the
        // menu, so the middle of the entry is turned into screen coordinates for the pointer.
        const VornMenuItem* entry = menu->GetEntry(menu->FindItem(id));
        ClickAt(menu->ClientToScreen(
            wxPoint(entry->GetPosX() + entry->GetWidth() / 2, entry->GetPosY() + entry->GetHeight() / 2)));
        return EmbeddedArvelle::PumpUntil([menu] { return !menu->IsShown(); }, EffectWaitMs);
    }

    // A real click on a control of the panel, then the events it brings
    // until the condition holds.
    template <class Condition>
    bool ClickUntil(wxWindow* control, Condition done)
    {
        // The condition should be false before the click; one that already holds would pass
        // without the click having done anything.
        ClickAt(ScreenCentre(control));
        return EmbeddedArvelle::PumpUntil(done, EffectWaitMs);
    }

    // Null until SetUp has got this far; TearDown uses it as the sign that there is state to
    // restore.
    Movie* panel = nullptr;
    Camera* camera = nullptr;
    Vec3d savedEye;
    Quaternion savedRotation;
    bool modifiedBefore = false;
    std::optional<CameraPathRecorder> pathBefore;
};
} // namespace

TEST_F(MoviePanel, WithoutAPathOnlyRecordClearAndCloseAreUsable)
{
    ASSERT_FALSE(app->HasPath());
    // All six need a path to act on: five move or play it, and Stop has neither a recording nor a
    // playback to end.
    for (const int id : {Movie::GoToStartId, Movie::RewindId, Movie::StopId, Movie::PlayId, Movie::ForwardId,
                         Movie::GoToEndId})
        EXPECT_FALSE(Button(id)->GetEnabled()) << id;
    EXPECT_TRUE(Button(Movie::RecordId)->GetEnabled());
    EXPECT_TRUE(panel->GetClearButton().GetEnabled());
    EXPECT_TRUE(panel->GetCloseButton().GetEnabled());
    EXPECT_FALSE(panel->GetMovieBar().GetEnabled());
    EXPECT_FALSE(panel->GetProcessButton().GetEnabled());
    EXPECT_FALSE(panel->GetDurationMinutesField().IsEditable());
    EXPECT_FALSE(panel->GetDurationSecondsField().IsEditable());
    // With no path the fields are empty, which differs from the "0" and "0.00" that a duration of
    // zero shows.
    EXPECT_EQ(Text(panel->GetDurationMinutesField()), "");
    EXPECT_EQ(Text(panel->GetDurationSecondsField()), "");

    // A click on the disabled Play starts nothing.
    ClickAt(ScreenCentre(Button(Movie::PlayId)));
    // Nothing is expected to happen, so there is no condition to wait for. The click is handled
    // first and the events then get 100 ms more, so that a playback wrongly started would have
    // shown itself.
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(100);
    EXPECT_FALSE(app->IsPathPlaying());
    EXPECT_FALSE(Button(Movie::PlayId)->GetOn());

    // The close button brings the default panel back.
    ASSERT_TRUE(ClickUntil(&panel->GetCloseButton(), [this] { return !panel->IsShown(); }));
    EXPECT_EQ(browse->GetMenuPanel()->GetCurrent(), browse->GetMenuPanel()->GetPanel(MenuPanel::Default));
}

TEST_F(MoviePanel, ARecordedFlightPlaysBackThroughTheRecordedPositions)
{
    main->SetNavMode(1);
    main->SetAltitude(globalCore, 2000.0, true);
    EmbeddedArvelle::Pump(50);
    // Taken after the altitude change has had its events, because the first recorded sample is
    // later expected within 1 unit of this point.
    const Vec3d start = Eye();

    ASSERT_TRUE(ClickUntil(Button(Movie::RecordId), [this] { return app->GetShowRecording(); }));
    EXPECT_TRUE(Button(Movie::RecordId)->GetOn());
    EXPECT_TRUE(panel->GetButtonsGroup().IsRecording());
    EXPECT_TRUE(Button(Movie::StopId)->GetEnabled()) << "Stop ends the recording";
    EXPECT_FALSE(Button(Movie::PlayId)->GetEnabled());

    // Fly forward and up with the real keys while the idle steps sample.
    PointerTo(ScreenCentre(main->GetGLWindow()));
    // The keys go to the window with the focus, so the test waits until the GL window really has
    // it before sending one.
    main->SetGLFocus();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return wxWindow::FindFocus() == main->GetGLWindow(); },
                                           EffectWaitMs));
    std::vector<double> shownTimes;
    for (const int key : {'w', 'm'})
    {
        // The key is sent from the event loop, while PumpUntil below is handling events, and the
        // test goes on when the navigation reports a held key. Waiting for the release in the same
        // way keeps the two keys from overlapping.
        app->CallAfter([key] { wxUIActionSimulator().KeyDown(key); });
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetGLWindow()->GetNavigation()->AnyHeld(); },
                                               EffectWaitMs));
        // Enough samples of the motion that the curve through them is the flight.
        const int samples = app->GetCameraPath().TotalSamples();
        // The result is not checked: on a slow machine the flight goes on with the samples it has
        // after 5 s, and the checks on distance and sample count below decide whether they are
        // enough.
        EmbeddedArvelle::PumpUntil([&] { return app->GetCameraPath().TotalSamples() > samples + 20; }, 5000);
        app->CallAfter([key] { wxUIActionSimulator().KeyUp(key); });
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !main->GetGLWindow()->GetNavigation()->AnyHeld(); },
                                               EffectWaitMs));
        // Minutes and seconds are joined into one number, so that the comparison below holds even
        // if the recording crosses a full minute between the two keys.
        shownTimes.push_back(std::atof(Text(panel->GetTimeSecondsField()).c_str()) +
                             60.0 * std::atoi(Text(panel->GetTimeMinutesField()).c_str()));
    }
    EmbeddedArvelle::Pump(100);
    const Vec3d end = Eye();
    ASSERT_GT((end - start).Length(), 10.0) << "the keys moved the camera";
    EXPECT_GT(shownTimes[1], shownTimes[0]) << "the time fields follow the recording";

    ASSERT_TRUE(ClickUntil(Button(Movie::StopId), [this] { return !app->GetShowRecording(); }));
    EXPECT_FALSE(Button(Movie::RecordId)->GetOn());
    EXPECT_FALSE(panel->GetButtonsGroup().IsRecording());
    ASSERT_TRUE(app->HasPath());
    EXPECT_TRUE(Button(Movie::PlayId)->GetEnabled());
    EXPECT_NEAR(panel->GetMovieBar().GetValue(), 1.0, 0.005) << "a finished recording leaves the knob at its end";
    const double duration = app->GetPathPlaybackDuration();
    EXPECT_EQ(std::atoi(Text(panel->GetDurationMinutesField()).c_str()), static_cast<int>(duration) / 60);
    // The field shows two decimals, so rounding moves the value by up to 0.005; 0.006 leaves just
    // a little over that.
    EXPECT_NEAR(std::atof(Text(panel->GetDurationSecondsField()).c_str()), std::fmod(duration, 60.0), 0.006);

    // The samples are stored in chunks. Laid end to end in order they form the polyline that
    // playback is measured against.
    std::vector<Vec3d> recorded;
    for (const auto& chunk : app->GetCameraPath().Chunks())
        for (const CameraPathSample& s : chunk->samples)
            recorded.push_back(s.position);
    ASSERT_GT(recorded.size(), 5u);
    EXPECT_NEAR((recorded.front() - start).Length(), 0.0, 1.0);
    // The straight distance between the first and the last sample, not the length flown. It serves
    // as the scale for the tolerances below: playback may stray 2 % of it and has to reach 90 % of
    // it.
    const double flight = (recorded.back() - recorded.front()).Length();

    ASSERT_TRUE(ClickUntil(Button(Movie::GoToStartId), [&] { return (Eye() - recorded.front()).Length() < 1.0; }));
    EXPECT_DOUBLE_EQ(panel->GetMovieBar().GetValue(), 0.0);
    EXPECT_EQ(Text(panel->GetTimeSecondsField()), "00.0");

    ClickAt(ScreenCentre(Button(Movie::PlayId)));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return app->IsPathPlaying(); }, EffectWaitMs));
    EXPECT_TRUE(Button(Movie::PlayId)->GetOn());
    std::vector<Vec3d> played;
    std::vector<double> knob;
    // The condition does the measuring: each time it is asked it notes the eye and the knob, and
    // the last pair is taken when playback is found to have ended. The limit is the playback's own
    // length in milliseconds plus 10 s.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] {
            played.push_back(Eye());
            knob.push_back(panel->GetMovieBar().GetValue());
            return !app->IsPathPlaying();
        },
        static_cast<int>(duration * 1000.0) + 10000));
    ASSERT_GT(played.size(), 5u);
    double farthest = 0.0;
    for (const Vec3d& p : played)
    {
        EXPECT_LT(DistanceToPolyline(p, recorded), 0.02 * flight) << "playback keeps to the recorded flight";
        farthest = std::max(farthest, (p - recorded.front()).Length());
    }
    EXPECT_GT(farthest, 0.9 * flight) << "playback reaches the end of the flight";
    // is_sorted accepts equal neighbours, so a knob that rests between two polls passes and one
    // that moves back fails.
    EXPECT_TRUE(std::is_sorted(knob.begin(), knob.end())) << "the knob moves forward only";
    EXPECT_GT(knob.back(), 0.9);
    EXPECT_FALSE(Button(Movie::PlayId)->GetOn()) << "the end of playback releases Play";

    // Stopped at the end: the first press of Play only releases the state;
    // the next one plays again from the start.
    ClickAt(ScreenCentre(Button(Movie::PlayId)));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !panel->GetButtonsGroup().IsPlaying(); }, EffectWaitMs));
    EXPECT_FALSE(app->IsPathPlaying());
    EXPECT_FALSE(Button(Movie::PlayId)->GetOn());
    ASSERT_TRUE(ClickUntil(Button(Movie::PlayId), [this] { return app->IsPathPlaying(); }));
    EXPECT_TRUE(Button(Movie::PlayId)->GetOn());
    // A playback resumed at the end would have a time near the full duration. Half of it leaves
    // room for the time that passes between the start and this check.
    EXPECT_LT(app->GetPathTime(), 0.5 * duration) << "it starts over";
    ASSERT_TRUE(ClickUntil(Button(Movie::StopId), [this] { return !app->IsPathPlaying(); }));
    EXPECT_FALSE(Button(Movie::PlayId)->GetOn());
}

TEST_F(MoviePanel, ARecordingMadeWithTheKeyboardIsReadyToPlay)
{
    // Checked first, so that Play being enabled at the end can be put down to the recording made
    // here.
    ASSERT_FALSE(Button(Movie::PlayId)->GetEnabled());
    PointerTo(ScreenCentre(main->GetGLWindow()));
    main->SetGLFocus();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return wxWindow::FindFocus() == main->GetGLWindow(); },
                                           EffectWaitMs));
    // The same key starts and ends the recording. Here no button of the panel is pressed, so the
    // panel has to learn of the new path from the program.
    wxUIActionSimulator().Char('r');
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return app->GetShowRecording(); }, EffectWaitMs));
    EmbeddedArvelle::PumpUntil([this] { return app->GetCameraPath().TotalSamples() > 5; }, 3000);
    wxUIActionSimulator().Char('r');
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !app->GetShowRecording(); }, EffectWaitMs));
    ASSERT_TRUE(app->HasPath());
    EXPECT_TRUE(Button(Movie::PlayId)->GetEnabled());
    EXPECT_TRUE(panel->GetMovieBar().GetEnabled());
    EXPECT_TRUE(panel->GetDurationSecondsField().IsEditable());
    // The seconds field is compared with the whole duration, which works because this recording
    // stays far below a minute: the wait above lasts 3 s at the most.
    EXPECT_NEAR(std::atof(Text(panel->GetDurationSecondsField()).c_str()), app->GetPathPlaybackDuration(), 0.006);
}

TEST_F(MoviePanel, MarkersShowTheRangeAndSetItWhenDragged)
{
    SetStraightPath();
    app->SetPathRangeStart(0.09);
    app->SetPathRangeEnd(0.27);
    app->SetPathPlaybackDuration(1.8);
    browse->RefreshPanels();
    VornMovieBar& bar = panel->GetMovieBar();
    // The bar works in fractions of the path: 0.09 / 0.36 = 0.25 and 0.27 / 0.36 = 0.75.
    EXPECT_NEAR(bar.GetStart(), 0.25, 1e-12);
    EXPECT_NEAR(bar.GetEnd(), 0.75, 1e-12);
    EXPECT_EQ(Text(panel->GetDurationMinutesField()), "0");
    EXPECT_EQ(Text(panel->GetDurationSecondsField()), "1.80");

    // Drag the end marker to the right end of the track with the real pointer.
    const wxBitmap* knobImage = nullptr;
    const wxBitmap* endImage = nullptr;
    // The widths of the two images are needed to find the end marker with the pointer.
    GlobalAssetManager.LoadImageCached("movie_middletab.sts", knobImage);
    GlobalAssetManager.LoadImageCached("movie_righttab.sts", endImage);
    ASSERT_NE(knobImage, nullptr);
    ASSERT_NE(endImage, nullptr);
    // The end marker stands one knob's width to the right of GetEndX. Half its own width further
    // on is its middle, and 4 pixels above the bottom edge keeps the press on the marker.
    const wxPoint grab = bar.ClientToScreen(
        wxPoint(bar.GetEndX() + knobImage->GetWidth() + endImage->GetWidth() / 2, bar.GetHeight() - 4));
    // SetStraightPath raised the flag; it is lowered so that the check below sees what the drag
    // does.
    globalCore->SetModified(false);
    PointerTo(grab);
    wxUIActionSimulator().MouseDown();
    // The move has to come after the bar has captured the mouse, or it would not count as a drag.
    // With the capture the bar goes on getting the pointer's moves outside its own window.
    EmbeddedArvelle::PumpUntil([&bar] { return bar.HasCapture(); }, 2000);
    // A full bar's width to the right is well past the track, so the marker also has to stop at
    // the end: the value expected is exactly the whole path, 1.0.
    PointerTo(grab + wxPoint(bar.GetWidth(), 0));
    wxUIActionSimulator().MouseUp();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&bar] { return !bar.HasCapture(); }, EffectWaitMs));
    // The range is saved with the path.
    EXPECT_TRUE(globalCore->IsModified());
    EXPECT_NEAR(bar.GetEnd(), 1.0, 1e-12);
    EXPECT_NEAR(app->GetPathRangeEnd(), 0.36, 1e-12);
    EXPECT_NEAR(app->GetPathRangeStart(), 0.09, 1e-12);
    // The played range grew by half again, and so did the playback.
    EXPECT_NEAR(app->GetPathPlaybackDuration(), 2.7, 1e-9);
    EXPECT_EQ(Text(panel->GetDurationSecondsField()), "2.70");

    // Recording puts the markers back to the ends and the knob to the start,
    // and its end shows the new path's whole range.
    const int startBefore = bar.GetStartX();
    ASSERT_TRUE(ClickUntil(Button(Movie::RecordId), [this] { return app->GetShowRecording(); }));
    EXPECT_LT(bar.GetStartX(), startBefore);
    EXPECT_EQ(bar.GetCurrentX(), bar.GetStartX());
    EXPECT_FALSE(app->HasPath());
    EmbeddedArvelle::PumpUntil([this] { return app->GetCameraPath().TotalSamples() > 5; }, 3000);
    ASSERT_TRUE(ClickUntil(Button(Movie::RecordId), [this] { return !app->GetShowRecording(); }));
    EXPECT_FALSE(panel->GetButtonsGroup().IsRecording());
    ASSERT_TRUE(app->HasPath());
    // Compared exactly: the whole range is set to its end values, not worked out from a division.
    EXPECT_EQ(bar.GetStart(), 0.0);
    EXPECT_EQ(bar.GetEnd(), 1.0);
    EXPECT_NEAR(bar.GetValue(), 1.0, 0.005);
}

TEST_F(MoviePanel, HoldingTheKnobPausesPlaybackAndDraggingItSeeks)
{
    SetStraightPath();
    // Slow enough that the knob stays under the pointer on its way there.
    app->SetPathPlaybackDuration(600.0);
    browse->RefreshPanels();
    VornMovieBar& bar = panel->GetMovieBar();
    ASSERT_TRUE(ClickUntil(Button(Movie::PlayId), [this] { return app->IsPathPlaying(); }));

    const wxBitmap* knobImage = nullptr;
    GlobalAssetManager.LoadImageCached("movie_middletab.sts", knobImage);
    ASSERT_NE(knobImage, nullptr);
    const wxPoint knob = bar.ClientToScreen(wxPoint(bar.GetCurrentX() + knobImage->GetWidth() / 2, 6));
    PointerTo(knob);
    wxUIActionSimulator().MouseDown();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !app->IsPathPlaying(); },
                                           EffectWaitMs)) << "held, it pauses";
    // Where on the knob it was taken: playback may have moved the knob a
    // pixel between reading its place and the press arriving.
    const int held = bar.ScreenToClient(knob).x - bar.GetCurrentX();
    const int middle = (bar.GetStartX() + bar.GetEndX()) / 2;
    PointerTo(bar.ClientToScreen(wxPoint(middle + held, 6)));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&bar, middle] { return bar.GetCurrentX() == middle; }, EffectWaitMs));
    // The range is the whole path, so the time is the knob's fraction of the 600 s playback, about
    // 300 s in the middle.
    EXPECT_NEAR(app->GetPathTime(), 600.0 * bar.GetValue(), 1e-9) << "the path follows the knob";
    EXPECT_NEAR(bar.GetValue(), 0.5, 0.01);
    wxUIActionSimulator().MouseUp();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return app->IsPathPlaying(); }, EffectWaitMs))
        << "let go with Play on, it plays on from there";
    // A little under the 300 s of the middle allows for the knob resting on whole pixels, and is
    // still far from the 0 of a playback that started over.
    EXPECT_GE(app->GetPathTime(), 295.0);
    ASSERT_TRUE(ClickUntil(Button(Movie::StopId), [this] { return !app->IsPathPlaying(); }));
}

TEST_F(MoviePanel, DurationFieldsTakePositiveDurationsAndRefuseTheRest)
{
    SetStraightPath();
    browse->RefreshPanels();
    ASSERT_TRUE(panel->GetDurationMinutesField().IsEditable());
    VornEdit& minutes = panel->GetDurationMinutesField();
    VornEdit& seconds = panel->GetDurationSecondsField();

    globalCore->SetModified(false);
    TypeInto(&minutes, "1");
    TypeInto(&seconds, "15");
    // 1 x 60 + 15 seconds.
    EXPECT_DOUBLE_EQ(app->GetPathPlaybackDuration(), 75.0);
    EXPECT_TRUE(globalCore->IsModified()) << "the duration is saved with the path";
    EXPECT_EQ(Text(minutes), "1");
    EXPECT_EQ(Text(seconds), "15.00");
    // Each field commits on its own: the minutes alone give 0 m 15 s.
    TypeInto(&minutes, "0");
    EXPECT_DOUBLE_EQ(app->GetPathPlaybackDuration(), 15.0);

    struct Refused
    {
        VornEdit* field;
        const char* text;
    };
    // Each is refused for the total it gives. The minutes stand at 0, so "0" gives 0 s and "-3"
    // gives -3 s; "1e999" is beyond the range of a double; "abc" is no number; and "-1" in the
    // minutes with 15 s gives -45 s.
    for (const Refused& bad : {Refused{&seconds, "0"}, Refused{&seconds, "-3"}, Refused{&seconds, "1e999"},
                               Refused{&seconds, "abc"}, Refused{&minutes, "-1"}})
    {
        // Emptied each time, so that the message found below comes from this input and not from
        // the one before it.
        browse->GetStatusWidget()->SetStatusText("");
        TypeInto(bad.field, bad.text);
        EXPECT_DOUBLE_EQ(app->GetPathPlaybackDuration(), 15.0) << bad.text;
        EXPECT_EQ(Text(minutes), "0") << "the fields show the duration kept";
        EXPECT_EQ(Text(seconds), "15.00") << bad.text;
        std::string status;
        browse->GetStatusWidget()->GetTextField()->GetText(status);
        EXPECT_EQ(status, "The playback duration must be more than 0 seconds") << bad.text;
    }
}

TEST_F(MoviePanel, TimeAndDurationShowMinutesAndSeconds)
{
    struct Case
    {
        double seconds;
        const char* minutes;
        const char* time;
        const char* duration;
    };
    // The time has one decimal and is padded to two digits before the point; the duration has two
    // decimals and no padding. 600.5 s is 10 minutes and 0.5 s. 3.25 lies exactly between two
    // tenths and shows as 3.2. The huge value is held to 16666666 x 60 + 40 = 1000000000 s, so the
    // minutes stay a number that fits the field.
    for (const Case& c : {Case{75.0, "1", "15.0", "15.00"}, Case{0.0, "0", "00.0", "0.00"},
                          Case{3.25, "0", "03.2", "3.25"}, Case{600.5, "10", "00.5", "0.50"},
                          Case{1.0e300, "16666666", "40.0", "40.00"}})
    {
        // The values go straight to the panel, so the formatting is tested without a path.
        panel->SetTime(c.seconds);
        EXPECT_EQ(Text(panel->GetTimeMinutesField()), c.minutes) << c.seconds;
        EXPECT_EQ(Text(panel->GetTimeSecondsField()), c.time) << c.seconds;
        panel->SetDuration(c.seconds);
        EXPECT_EQ(Text(panel->GetDurationMinutesField()), c.minutes) << c.seconds;
        EXPECT_EQ(Text(panel->GetDurationSecondsField()), c.duration) << c.seconds;
    }
}

TEST_F(MoviePanel, FrameStepsMoveOneFrameInsideTheRange)
{
    SetStraightPath();
    browse->RefreshPanels();
    // Seconds of playback per frame. At 30 frames a second this is about 0.033 s.
    const double frame = 1.0 / app->GetPathFrameRate();
    ASSERT_TRUE(ClickUntil(Button(Movie::GoToStartId), [this] { return app->GetPathTime() == 0.0; }));

    ASSERT_TRUE(ClickUntil(Button(Movie::ForwardId), [this] { return app->GetPathTime() > 0.0; }));
    EXPECT_NEAR(app->GetPathTime(), frame, 1e-12);
    // No playback duration was set, so the movie lasts as long as the path, 0.36 s, and one frame
    // is that share of the bar.
    EXPECT_NEAR(panel->GetMovieBar().GetValue(), frame / 0.36, 0.01);
    ASSERT_TRUE(ClickUntil(Button(Movie::RewindId), [this] { return app->GetPathTime() < 1e-12; }));
    EXPECT_NEAR(app->GetPathTime(), 0.0, 1e-12);

    // A step back from the start and one on from the end stay where they are.
    ClickAt(ScreenCentre(Button(Movie::RewindId)));
    // One frame before 0 is about -0.033 s, which shows as "-0.0" with one decimal. The text tells
    // that the click was handled; the path time itself cannot tell, as it stays at 0.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Text(panel->GetTimeSecondsField()) == "-0.0"; },
                                           EffectWaitMs)) << "the time shown runs back past the start";
    EXPECT_NEAR(app->GetPathTime(), 0.0, 1e-12);
    ASSERT_TRUE(ClickUntil(Button(Movie::GoToEndId), [this] { return app->GetPathTime() > 0.3; }));
    const double end = app->GetPathTime();
    ClickAt(ScreenCentre(Button(Movie::ForwardId)));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Text(panel->GetTimeSecondsField()) == "00.4"; },
                                           EffectWaitMs))
        << "the time shown runs past the playback duration";
    EXPECT_DOUBLE_EQ(app->GetPathTime(), end);
    EXPECT_DOUBLE_EQ(panel->GetMovieBar().GetValue(), 1.0);
}

// With the played range starting half-way along the flight, a frame is a
// frame of the played movie: steps count from the range start, the time
// shown is the frame's, and the camera goes where the movie has it.
TEST_F(MoviePanel, FrameStepsInARangeThatStartsLateFollowThePlayedMovie)
{
    SetStraightPath();
    app->SetPathRangeStart(0.18);
    // The range from 0.18 to 0.36 s is played in 3 s, so path time and movie time differ: one
    // second of the movie is 0.06 s of the path and climbs 150 units.
    ASSERT_TRUE(app->SetPathPlaybackDuration(3.0));
    browse->RefreshPanels();
    const double frame = 1.0 / app->GetPathFrameRate();
    // The flight climbs 100 units every 40 ms of path time, at an even pace.
    auto climbed = [this] { return (Eye() - savedEye).Length(); };
    // Clicks and then waits for the exact path time, so a step of the wrong size, or one counted
    // from the wrong place, runs into the time limit and gives false.
    auto step = [this](int id, double to) {
        return ClickUntil(Button(id), [this, to] { return std::fabs(app->GetPathTime() - to) < 1e-9; });
    };
    ASSERT_TRUE(ClickUntil(Button(Movie::GoToStartId), [this] { return app->GetPathTime() == 0.0; }));
    // 0.18 s / 0.04 s x 100 = 450 units.
    EXPECT_NEAR(climbed(), 450.0, 0.5) << "the range starts half-way";

    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(step(Movie::ForwardId, i * frame)) << i;
    EXPECT_EQ(Text(panel->GetTimeSecondsField()), "00.1");
    EXPECT_EQ(Text(panel->GetTimeMinutesField()), "0");
    EXPECT_NEAR(panel->GetMovieBar().GetValue(), 3 * frame / 3.0, 0.01);
    // 0.18 s + 0.18 s x 0.1 / 3.
    EXPECT_NEAR(climbed(), 465.0, 0.5);

    for (int i = 2; i >= 0; --i)
        ASSERT_TRUE(step(Movie::RewindId, i * frame)) << i;
    EXPECT_NEAR(climbed(), 450.0, 0.5);
    EXPECT_EQ(Text(panel->GetTimeSecondsField()), "00.0");
    // A step back from the range start stays there.
    ClickAt(ScreenCentre(Button(Movie::RewindId)));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Text(panel->GetTimeSecondsField()) == "-0.0"; },
                                           EffectWaitMs));
    EXPECT_NEAR(app->GetPathTime(), 0.0, 1e-9);
    EXPECT_NEAR(climbed(), 450.0, 0.5);

    // From the middle of the movie one frame back.
    app->SeekPath(1.5);
    panel->UpdateControls();
    ASSERT_TRUE(step(Movie::RewindId, 1.5 - frame));
    // 1.5 - 0.033 = 1.467 s, which rounds to 1.5 with one decimal; the knob and the climb below
    // are what tell the step from no step. The climb is 450 + 450 x 1.467 / 3 = 670 units.
    EXPECT_EQ(Text(panel->GetTimeSecondsField()), "01.5");
    EXPECT_NEAR(panel->GetMovieBar().GetValue(), (1.5 - frame) / 3.0, 0.01);
    EXPECT_NEAR(climbed(), 450.0 + 450.0 * (1.5 - frame) / 3.0, 0.5);
}

TEST_F(MoviePanel, ClearMovieEndsARecordingAndEmptiesThePath)
{
    SetStraightPath();
    browse->RefreshPanels();
    ASSERT_TRUE(Button(Movie::PlayId)->GetEnabled());
    ASSERT_TRUE(ClickUntil(Button(Movie::RecordId), [this] { return app->GetShowRecording(); }));
    ASSERT_TRUE(ClickUntil(&panel->GetClearButton(), [this] { return !app->GetShowRecording(); }));
    EXPECT_FALSE(app->HasPath());
    EXPECT_FALSE(Button(Movie::RecordId)->GetOn());
    EXPECT_FALSE(Button(Movie::PlayId)->GetEnabled());
    EXPECT_EQ(Text(panel->GetDurationSecondsField()), "");
    // The group still holds the recording it started: the next press only
    // releases it, the one after records.
    ASSERT_TRUE(ClickUntil(Button(Movie::RecordId), [this] { return !panel->GetButtonsGroup().IsRecording(); }));
    EXPECT_FALSE(app->GetShowRecording());
}

// The path is saved with the planet, and so are the samples of a recording
// too short to make one (a press of Record and at once of Stop): clearing
// either is a change to save.
TEST_F(MoviePanel, ClearingARecordedPathMarksThePlanetChanged)
{
    for (const bool whole : {true, false})
    {
        SCOPED_TRACE(whole ? "a path" : "a recording too short for a path");
        if (whole)
            SetStraightPath();
        else
        {
            // Started and ended at once through the program, which leaves samples but no path to
            // play.
            app->SetPathRecording(true);
            app->SetPathRecording(false);
            ASSERT_FALSE(app->HasPath());
            ASSERT_GT(app->GetCameraPath().TotalSamples(), 0);
        }
        browse->RefreshPanels();
        globalCore->SetModified(false);
        // The wait is for the samples and not for HasPath, which is false from the outset for the
        // short recording and so would hold before the click.
        ASSERT_TRUE(ClickUntil(&panel->GetClearButton(), [this] { return app->GetCameraPath().TotalSamples() == 0; }));
        EXPECT_TRUE(globalCore->IsModified());
    }
}

TEST_F(MoviePanel, PaintsItsFrameAndControls)
{
    SetStraightPath();
    browse->RefreshPanels();
    const wxImage image = Painted(panel);
    // Light steel in the header, the dark screen under it, the time line's
    // well with a dark rim and the line's own ground as its floor.
    EXPECT_GT(image.GetRed(300, 10), 150);
    EXPECT_LT(image.GetRed(300, 115), 110);
    EXPECT_LT(image.GetRed(44, 60), 50);
    wxColour ground;
    // The colour comes from the program's own assets, so the check on the well's floor follows the
    // skin and holds no number of its own.
    ASSERT_TRUE(GlobalAssetManager.GetColour("darkgrey", ground));
    EXPECT_EQ(image.GetRed(47, 60), ground.Red());

    // The record button's lamp is red, and brighter while recording.
    VornButton* record = Button(Movie::RecordId);
    // Both pictures are read at the same pixel and the button is only set on between them, so a
    // difference in red comes from the on state. It is set off again afterwards.
    const wxImage off = Painted(record);
    const int y = record->GetHeight() / 2 - 1;
    EXPECT_GT(off.GetRed(24, y), 2 * off.GetGreen(24, y));
    record->SetOn(true);
    const wxImage on = Painted(record);
    record->SetOn(false);
    EXPECT_GT(on.GetRed(24, y), off.GetRed(24, y));
}

TEST_F(MoviePanel, ProcessMovieAddsAMovieLogEntryAndShowsTheLog)
{
    SetStraightPath();
    browse->RefreshPanels();
    // A reference to the program's own list, so the waits below see it grow.
    auto& log = app->GetApplicationData().LogEntries();
    const std::size_t before = log.size();
    const int busy = app->GetBusyCount();

    // A press outside the open menu closes it and chooses nothing.
    VornMenu* menu = panel->GetProcessButton().GetMenu();
    ClickAt(ScreenCentre(&panel->GetProcessButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, EffectWaitMs));
    ClickAt(panel->ClientToScreen(wxPoint(600, 200)));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return !menu->IsShown(); }, EffectWaitMs));
    EXPECT_FALSE(panel->GetProcessButton().GetOn());
    EXPECT_EQ(log.size(), before);

    ASSERT_TRUE(ChooseFromProcessMenu(Movie::AddLogEntryId));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return log.size() == before + 1; }, EffectWaitMs));
    const VornLogEntry& entry = *log.back();
    EXPECT_TRUE(entry.IsMovie());
    EXPECT_EQ(entry.cameraPath.TotalSamples(), app->GetCameraPath().TotalSamples());
    EXPECT_DOUBLE_EQ(entry.cameraPath.GetDuration(), 0.36);
    EXPECT_EQ(browse->GetMenuPanel()->GetCurrent(), browse->GetMenuPanel()->GetPanel(MenuPanel::Log));
    EXPECT_FALSE(panel->GetProcessButton().GetOn());
    EXPECT_EQ(app->GetBusyCount(), busy);
    // Takes the test's entry out of the program's list again. It has to come last, because entry
    // refers to the object being removed.
    log.pop_back();
}

TEST_F(MoviePanel, ProcessMovieQueuesAMovieRenderJobAndShowsTheQueue)
{
    SetStraightPath();
    // Differs from the recorded 0.36 s, so the check below shows that the job carries the playback
    // duration and not just the samples.
    app->SetPathPlaybackDuration(2.0);
    browse->RefreshPanels();
    auto& jobs = app->GetApplicationData().RenderJobs();
    const std::size_t before = jobs.size();
    const int busy = app->GetBusyCount();

    ASSERT_TRUE(ChooseFromProcessMenu(Movie::AddRenderJobId));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return jobs.size() == before + 1; }, EffectWaitMs));
    const VornUplinkEntry& job = *jobs.back();
    EXPECT_EQ(job.GetKind(), VornUplinkEntry::Movie);
    const CameraPathRecorder path = job.GetCameraPath();
    EXPECT_EQ(path.TotalSamples(), app->GetCameraPath().TotalSamples());
    EXPECT_DOUBLE_EQ(path.GetPlaybackDuration(), 2.0);
    EXPECT_EQ(browse->GetMenuPanel()->GetCurrent(), browse->GetMenuPanel()->GetPanel(MenuPanel::Queue));
    EXPECT_FALSE(panel->GetProcessButton().GetOn());
    EXPECT_EQ(app->GetBusyCount(), busy);
    jobs.pop_back();
    // The queue panel was shown with the job in it; its list is built again so that it no longer
    // has a row for the one removed.
    browse->GetQueuePanel()->RebuildList();
}

// Every button and Process Movie entry of the movie panel, as the live
// panel lists them once it is opened through its tab with a path, clicked
// with the real pointer for the effect its row names.
TEST_F(MoviePanel, EveryButtonAndMenuEntryTheLivePanelOffersHasItsEffect)
{
    auto& log = app->GetApplicationData().LogEntries();
    auto& jobs = app->GetApplicationData().RenderJobs();
    const std::size_t logBefore = log.size();
    const std::size_t jobsBefore = jobs.size();
    ButtonFrame* tabs = browse->GetButtonFrame();
    // Clicks the tab when the panel is not on screen and otherwise just confirms that it is.
    // RunCommandRows is given it too, as some rows leave the panel: adding a log entry shows the
    // log, and queueing a job shows the queue.
    const auto openThroughTab = [this, tabs] {
        if (!panel->IsShownOnScreen())
            realpointer::ClickOn(tabs->GetTab(3));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->IsShownOnScreen(); }, EffectWaitMs));
    };
    // SetUp has already opened the movie panel. Going back to the default one first makes the
    // opening below go through the tab.
    browse->GetMenuPanel()->ShowDefaultPanel(true);
    SetStraightPath();
    openThroughTab();
    const auto key = [](int id) { return commandcrawl::ButtonKey(id); };
    // Gives back the click as a function, to be run with its row and not while the table is being
    // built. Close and Clear have getters of their own; the rest are transport buttons.
    const auto press = [this](int id) {
        return [this, id] {
            wxWindow* button = id == Movie::CloseId   ? &panel->GetCloseButton()
                               : id == Movie::ClearId ? &panel->GetClearButton()
                                                      : Button(id);
            ClickAt(ScreenCentre(button));
        };
    };
    const auto process = [](int entry) { return commandcrawl::PopupKey(Movie::ProcessId, entry); };
    // A row holds a name that begins with the command's key, the action and the effect to wait
    // for. The order matters, as rows build on each other: Forward counts from the start reached
    // before it, Rewind undoes that frame, Stop needs the playback, Clear needs the recording, and
    // Close comes last because it hides the panel.
    const std::vector<CommandRow> rows{
        {key(Movie::GoToEndId) + ": goes to the end", press(Movie::GoToEndId), [this] { return app->GetPathTime() > 0.3; }},
        {key(Movie::GoToStartId) + ": goes to the start", press(Movie::GoToStartId),
         [this] { return app->GetPathTime() == 0.0; }},
        {key(Movie::ForwardId) + ": one frame on", press(Movie::ForwardId),
         [this] { return std::abs(app->GetPathTime() - 1.0 / app->GetPathFrameRate()) < 1e-9; }},
        {key(Movie::RewindId) + ": one frame back", press(Movie::RewindId), [this] { return app->GetPathTime() < 1e-12; }},
        {key(Movie::PlayId) + ": plays the path",
         [this, press] {
             // At its own 0.36 s the path could be over before the Stop row presses its button; 60
             // s keeps it playing.
             app->SetPathPlaybackDuration(60.0);
             press(Movie::PlayId)();
         },
         [this] { return app->IsPathPlaying(); }},
        {key(Movie::StopId) + ": stops the playing", press(Movie::StopId), [this] { return !app->IsPathPlaying(); }},
        {key(Movie::RecordId) + ": records a flight", press(Movie::RecordId), [this] { return app->GetShowRecording(); }},
        {key(Movie::ClearId) + ": ends the recording and empties the path", press(Movie::ClearId),
         [this] { return !app->GetShowRecording() && !app->HasPath(); }},
        {process(Movie::AddLogEntryId) + ": adds a movie log entry",
         [this] {
             // The Clear row has emptied the path, so a new one is made, which the render job row
             // after this one uses as well.
             SetStraightPath();
             browse->RefreshPanels();
             ChooseFromProcessMenu(Movie::AddLogEntryId);
         },
         [&log, logBefore] { return log.size() == logBefore + 1 && log.back()->IsMovie(); }},
        {process(Movie::AddRenderJobId) + ": queues a movie render job",
         [this] { ChooseFromProcessMenu(Movie::AddRenderJobId); },
         [&jobs, jobsBefore] { return jobs.size() == jobsBefore + 1 && jobs.back()->GetKind() == VornUplinkEntry::Movie; }},
        {key(Movie::CloseId) + ": closes the panel", press(Movie::CloseId), [this] { return !panel->IsShownOnScreen(); }},
    };
    // Asked of the live panel before any row runs, so a command added to the panel without a row
    // here is reported.
    const std::set<std::string> offered = SkinnedCommands({panel});
    std::cout << "browse movie panel: " << offered.size() << " commands offered\n";
    ExpectARowForEach(offered, rows);
    RunCommandRows(rows, openThroughTab);
    // Cut back to the sizes noted at the start, which drops the entry and the job the rows added.
    log.resize(logBefore);
    jobs.resize(jobsBefore);
    browse->RefreshPanels();
}
