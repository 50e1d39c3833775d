// The edit-mode movie editor in the running program under Xvfb, driven by
// the real pointer and keyboard: recording and stopping, the transport
// buttons ending what runs, the movie bar's start marker, the duration row,
// the R and space keys through the editor and its pop-up menu.
#include "EditModeTest.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/image.h>

#include "DialogDriving.h"
#include "RealPointer.h"
#include "StraightCameraPath.h"
#include "VornCore/Camera.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "browse/VornLogEntry.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "log/MUIMovieButtonsCG.h"
#include "log/VornMUIMovieEdit.h"
#include "renderroom/VornUplinkEntry.h"
#include "services/GlobalAssets.h"
#include "shell/ApplicationData.h"
#include "shell/VornApp.h"
#include "view/CameraPathRecorder.h"

using realpointer::ClickAt;
using realpointer::PointerTo;
using realpointer::ScreenCentre;

namespace
{
using MovieEdit = VornMUIMovieEdit;

std::string RowText(MUITreeTextEdits* row)
{
    std::string text;
    row->GetValue(text);
    return text;
}

Vec3d EyePosition()
{
    Vec3d eye;
    globalCore->GetCurrentCamera()->GetPosition(eye, globalCore->BaseFunContext());
    return eye;
}

// The camera path set aside, a clean one for each test, every editor closed
// and the camera, path, log and queue put back at the end.
class MovieEditor : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        camera = globalCore->GetCurrentCamera();
        savedEye = EyePosition();
        savedRotation = camera->GetRotation();
        logBefore = app->GetApplicationData().LogEntries().size();
        jobsBefore = app->GetApplicationData().RenderJobs().size();
        busy = app->GetBusyCount();
        pathBefore = app->GetCameraPath();
        app->ClearPath();
        main->GetFrame()->Raise();
        set = true;
    }

    void TearDown() override
    {
        if (set)
        {
            if (main->GetMode() != AM_MUI)
                main->SetMode(AM_MUI);
            main->ResetNavigationKeys();
            if (app->GetShowRecording())
                app->SetPathRecording(false);
            app->StopPathPlayback();
            hq->CloseEditorsExcept(nullptr);
            EmbeddedArvelle::PumpUntil([this] { return hq->FindEditor(MovieEdit::EditorId) == nullptr; }, 3000);
            // The path the test found, with the program's running clock.
            app->SetCameraPath(*pathBefore);
            auto& log = app->GetApplicationData().LogEntries();
            log.resize(std::min(log.size(), logBefore));
            auto& jobs = app->GetApplicationData().RenderJobs();
            jobs.resize(std::min(jobs.size(), jobsBefore));
            camera->SetPosition(savedEye, globalCore->BaseFunContext());
            camera->SetRotation(savedRotation);
            camera->Invalidate();
            globalCore->UpdateClipPlanes();
            EXPECT_EQ(app->GetBusyCount(), busy);
        }
        EditModeTest::TearDown();
    }

    MovieEdit* Editor() const { return dynamic_cast<MovieEdit*>(hq->FindEditor(MovieEdit::EditorId)); }

    // The editor opened by the Editors menu's command, standing on the screen.
    MovieEdit* OpenEditor()
    {
        main->PostCommand(CMD_MOVIE_EDITOR);
        EmbeddedArvelle::PumpUntil([this] { return Editor() != nullptr && Editor()->IsShownOnScreen(); }, 5000);
        MovieEdit* editor = Editor();
        if (editor != nullptr)
        {
            editor->Raise();
            EmbeddedArvelle::Pump(50);
        }
        return editor;
    }

    // A path of ten samples 40 ms apart climbing 900 units (0.36 s), on the
    // program's running clock, played in the duration given.
    void SetStraightPath(double playback)
    {
        ASSERT_NO_FATAL_FAILURE(SetStraightCameraPath(*app, playback));
        // It stands in for a recording, which marks the planet changed.
        globalCore->SetModified(true);
        ASSERT_TRUE(app->HasPath());
    }

    // Samples taken while the camera drifts a little between idle steps.
    bool RecordSomeSamples()
    {
        const int before = app->GetCameraPath().TotalSamples();
        const Vec3d up = savedEye / savedEye.Length();
        int step = 0;
        return EmbeddedArvelle::PumpUntil(
            [&] {
                camera->SetPosition(savedEye + up * (5.0 * ++step), globalCore->BaseFunContext());
                return app->GetCameraPath().TotalSamples() > before + 8;
            },
            EffectWaitMs);
    }

    template <class Condition>
    bool ClickUntil(const wxWindow* control, Condition done)
    {
        ClickAt(ScreenCentre(control));
        return EmbeddedArvelle::PumpUntil(done, EffectWaitMs);
    }

    // Enabled state of the five buttons, go to start to go to end.
    static std::vector<bool> Enabled(const MovieEdit* editor)
    {
        return {editor->GetGoToStartButton()->GetEnabled(), editor->GetStopButton()->GetEnabled(),
                editor->GetPlayToggle()->GetEnabled(), editor->GetRecordToggle()->GetEnabled(),
                editor->GetGoToEndButton()->GetEnabled()};
    }

    Camera* camera = nullptr;
    Vec3d savedEye;
    Quaternion savedRotation;
    std::optional<CameraPathRecorder> pathBefore;
    std::size_t logBefore = 0;
    std::size_t jobsBefore = 0;
    int busy = 0;
    bool set = false;
};
} // namespace

// From the Editors menu, without a path: only Record can be pressed, the
// duration reads 0 and neither row takes typing. The editor follows the
// path from its opening to its closing.
TEST_F(MovieEditor, WithoutAPathOnlyRecordIsEnabled)
{
    ASSERT_TRUE(hq->GetMenuBar()->IsEnabled(CMD_MOVIE_EDITOR));
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTitle(), "Movie Editor");
    const wxSize frame(MovieEdit::BodyWidth,
                       MovieEdit::BodyHeight + editor->GetTitleBarHeight() + editor->GetToolBarHeight());
    EXPECT_EQ(editor->GetSmallestSize(), frame);
    EXPECT_EQ(editor->GetLargestSize(), frame) << "the frame has one size";
    AnimationCallBack* const listener = editor;
    EXPECT_TRUE(hq->GetAnimationListeners().Contains(listener));

    EXPECT_EQ(Enabled(editor), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_FALSE(editor->GetMovieBar().GetEnabled());
    ASSERT_NE(editor->GetMenuButton(), nullptr);
    EXPECT_FALSE(editor->GetMenuButton()->GetEnabled());
    EXPECT_FALSE(editor->GetDurationRow()->GetEditable());
    EXPECT_FALSE(editor->GetTimeRow()->GetEditable());
    double duration = -1.0;
    editor->GetDurationRow()->GetValue(duration);
    EXPECT_EQ(duration, 0.0);

    // A click on the disabled Play starts nothing.
    ClickAt(ScreenCentre(editor->GetPlayToggle()));
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(100);
    EXPECT_FALSE(editor->GetPlayToggle()->GetOn());
    EXPECT_FALSE(editor->GetButtonsGroup().IsPlaying());

    // A menu command without a path adds nothing.
    editor->OnMenuCommand(MovieEdit::LogMovieCommand);
    EXPECT_EQ(app->GetApplicationData().LogEntries().size(), logBefore);

    hq->CloseEditorsExcept(nullptr);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Editor() == nullptr; }, EffectWaitMs));
    EXPECT_FALSE(hq->GetAnimationListeners().Contains(listener));
}

// The buttons on their console, and the picture joining the tool bar to the
// tree: a tool-bar tab with a round foot, its top corners cut back into the
// body colour.
TEST_F(MovieEditor, ButtonsStandOnTheirConsoleAndTheDecorationJoinsTheToolBar)
{
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    // The buttons stand on their console picture.
    const VornMUIGroupWindow* console = editor->GetButtonWindow();
    const wxBitmap* consoleImage = SkinPicture("mui_movie_button_bg.sts");
    ASSERT_NE(consoleImage, nullptr);
    EXPECT_EQ(console->GetPosition(), wxPoint(95, 12));
    EXPECT_EQ(console->GetSize(), consoleImage->GetSize());
    EXPECT_EQ(editor->GetPlayToggle()->GetPosition(), wxPoint(29, 39));

    const wxStaticBitmap& decoration = editor->GetDecoration();
    EXPECT_EQ(decoration.GetPosition(), wxPoint(123, 0));
    const wxImage image = decoration.GetBitmap().ConvertToImage();
    ASSERT_EQ(image.GetSize(), wxSize(19, 12));
    const wxColour body = SkinColour("mui_editor_bg");
    const wxColour toolBar = SkinColour("mui_editor_toolbar");
    ASSERT_NE(body, toolBar);
    struct Pixel
    {
        int x;
        int y;
        wxColour colour;
    };
    for (const Pixel& p : {Pixel{9, 1, toolBar}, Pixel{9, 10, toolBar}, Pixel{0, 2, body}, Pixel{18, 2, body},
                           Pixel{1, 11, body}, Pixel{17, 11, body}})
    {
        EXPECT_EQ(image.GetRed(p.x, p.y), p.colour.Red()) << p.x << "," << p.y;
        EXPECT_EQ(image.GetGreen(p.x, p.y), p.colour.Green()) << p.x << "," << p.y;
        EXPECT_EQ(image.GetBlue(p.x, p.y), p.colour.Blue()) << p.x << "," << p.y;
    }
}

// Record clears the path and records the camera; while it runs only Stop
// and Record can be pressed. Stop ends it and the new path is ready.
TEST_F(MovieEditor, RecordAndStopWithTheButtons)
{
    SetStraightPath(2.0);
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->GetPlayToggle()->GetEnabled());

    ASSERT_TRUE(ClickUntil(editor->GetRecordToggle(), [this] { return app->GetShowRecording(); }));
    EXPECT_FALSE(app->HasPath()) << "the old path is cleared";
    EXPECT_TRUE(editor->GetRecordToggle()->GetOn());
    EXPECT_TRUE(editor->GetButtonsGroup().IsRecording());
    EXPECT_EQ(Enabled(editor), (std::vector<bool>{false, true, false, true, false}));
    EXPECT_FALSE(editor->GetMovieBar().GetEnabled());
    EXPECT_FALSE(editor->GetMenuButton()->GetEnabled());
    EXPECT_FALSE(editor->GetDurationRow()->GetEditable());
    ASSERT_TRUE(RecordSomeSamples());

    ASSERT_TRUE(ClickUntil(editor->GetStopButton(), [this] { return !app->GetShowRecording(); }));
    ASSERT_TRUE(app->HasPath());
    EXPECT_FALSE(editor->GetRecordToggle()->GetOn());
    EXPECT_FALSE(editor->GetButtonsGroup().IsRecording());
    EXPECT_EQ(Enabled(editor), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_TRUE(editor->GetMovieBar().GetEnabled());
    EXPECT_TRUE(editor->GetMenuButton()->GetEnabled());
    EXPECT_TRUE(editor->GetDurationRow()->GetEditable());
    double shown = 0.0;
    editor->GetDurationRow()->GetValue(shown);
    EXPECT_GT(app->GetPathPlaybackDuration(), 0.0);
    EXPECT_NEAR(shown, app->GetPathPlaybackDuration(), 0.01);

    // The record toggle pressed again while recording ends it as well.
    ASSERT_TRUE(ClickUntil(editor->GetRecordToggle(), [this] { return app->GetShowRecording(); }));
    ASSERT_TRUE(RecordSomeSamples());
    ASSERT_TRUE(ClickUntil(editor->GetRecordToggle(), [this] { return !app->GetShowRecording(); }));
    EXPECT_TRUE(app->HasPath());
    EXPECT_FALSE(editor->GetButtonsGroup().IsRecording());
    EXPECT_TRUE(editor->GetPlayToggle()->GetEnabled());
}

// Record pressed while playing only ends the playback and releases both
// toggles; the next press records.
TEST_F(MovieEditor, RecordWhilePlayingStopsAndASecondPressRecords)
{
    SetStraightPath(600.0);
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ClickUntil(editor->GetPlayToggle(), [this] { return app->IsPathPlaying(); }));
    EXPECT_TRUE(editor->GetPlayToggle()->GetOn());
    EXPECT_TRUE(editor->GetButtonsGroup().IsPlaying());

    ClickAt(ScreenCentre(editor->GetRecordToggle()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !app->IsPathPlaying(); }, EffectWaitMs));
    EmbeddedArvelle::Pump(100);
    EXPECT_FALSE(app->GetShowRecording());
    EXPECT_TRUE(app->HasPath()) << "nothing was recorded over it";
    EXPECT_FALSE(editor->GetPlayToggle()->GetOn());
    EXPECT_FALSE(editor->GetRecordToggle()->GetOn());
    EXPECT_FALSE(editor->GetButtonsGroup().IsPlaying());

    ASSERT_TRUE(ClickUntil(editor->GetRecordToggle(), [this] { return app->GetShowRecording(); }));
    EXPECT_TRUE(editor->GetRecordToggle()->GetOn());
    EXPECT_TRUE(editor->GetButtonsGroup().IsRecording());
}

// Go to Start during playback stops it, releases Play and shows 0; Go to
// End puts the path and the time at the playback duration.
TEST_F(MovieEditor, GoToStartAndEndStopPlaybackAndSeek)
{
    SetStraightPath(600.0);
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ClickUntil(editor->GetPlayToggle(), [this] { return app->IsPathPlaying(); }));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return app->GetPathTime() > 0.0; }, EffectWaitMs));

    ASSERT_TRUE(ClickUntil(editor->GetGoToStartButton(), [this] { return !app->IsPathPlaying(); }));
    EmbeddedArvelle::Pump(50);
    EXPECT_FALSE(editor->GetPlayToggle()->GetOn());
    EXPECT_FALSE(editor->GetButtonsGroup().IsPlaying());
    EXPECT_EQ(app->GetPathTime(), 0.0);
    EXPECT_EQ(editor->GetMovieBar().GetValue(), 0.0);
    EXPECT_EQ(RowText(editor->GetTimeRow()), "0 : 00.0");

    ASSERT_TRUE(ClickUntil(editor->GetGoToEndButton(), [this] { return app->GetPathTime() > 0.0; }));
    EXPECT_DOUBLE_EQ(app->GetPathTime(), 600.0);
    EXPECT_EQ(editor->GetMovieBar().GetValue(), 1.0);
    EXPECT_EQ(RowText(editor->GetTimeRow()), "10 : 00.0");
}

// The current time reads minutes, a colon and seconds to a tenth.
TEST_F(MovieEditor, CurrentTimeReadsMinutesAndSeconds)
{
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    struct Case
    {
        double seconds;
        const char* shown;
    };
    for (const Case& c : {Case{75.3, "1 : 15.3"}, Case{0.0, "0 : 00.0"}, Case{3.25, "0 : 03.2"},
                          Case{600.5, "10 : 00.5"}, Case{std::numeric_limits<double>::quiet_NaN(), "0 : 00.0"},
                          Case{1.0e300, "16666666 : 40.0"}})
    {
        editor->SetTime(c.seconds);
        EXPECT_EQ(RowText(editor->GetTimeRow()), c.shown) << c.seconds;
    }
}

// The start marker dragged past the position marker pushes it along: the
// played range starts later and the path is at the new start.
TEST_F(MovieEditor, StartMarkerDraggedPastThePositionPushesIt)
{
    SetStraightPath(1.8);
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    VornMUIMovieBar& bar = editor->GetMovieBar();
    ASSERT_TRUE(bar.GetEnabled());
    ASSERT_TRUE(ClickUntil(editor->GetGoToStartButton(), [this] { return app->GetPathTime() == 0.0; }));
    // The position a little way in.
    app->SeekPath(0.3);
    editor->SetPosition(0.3 / 1.8);
    ASSERT_GT(bar.GetCurrentX(), bar.GetStartX());
    const int position = bar.GetCurrentX();

    const wxBitmap* startImage = SkinPicture("mui_movie_sliderstart.sts");
    ASSERT_NE(startImage, nullptr);
    const wxPoint grab = bar.ClientToScreen(wxPoint(bar.GetStartX() - startImage->GetWidth() / 2, bar.GetHeight() - 4));
    PointerTo(grab);
    wxUIActionSimulator().MouseDown();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&bar] { return bar.HasCapture(); }, EffectWaitMs));
    PointerTo(grab + wxPoint(position - bar.GetStartX() + 150, 0));
    wxUIActionSimulator().MouseUp();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&bar] { return !bar.HasCapture(); }, EffectWaitMs));

    EXPECT_GT(bar.GetStartX(), position);
    EXPECT_EQ(bar.GetCurrentX(), bar.GetStartX()) << "the position marker is pushed along";
    EXPECT_NEAR(app->GetPathRangeStart(), 0.36 * bar.GetStart(), 1e-12);
    EXPECT_GT(app->GetPathRangeStart(), 0.0);
    EXPECT_NEAR(app->GetPathTime(), 0.0, 1e-12) << "the path is at the range's new start";
}

// Holding the position marker pauses playback and dragging it seeks; let go
// with Play on, playback goes on from there.
TEST_F(MovieEditor, HoldingThePositionMarkerPausesAndDraggingItSeeks)
{
    SetStraightPath(600.0);
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    VornMUIMovieBar& bar = editor->GetMovieBar();
    ASSERT_TRUE(ClickUntil(editor->GetPlayToggle(), [this] { return app->IsPathPlaying(); }));

    const wxBitmap* knobImage = SkinPicture("mui_movie_slidertab.sts");
    ASSERT_NE(knobImage, nullptr);
    const wxPoint knob = bar.ClientToScreen(wxPoint(bar.GetCurrentX() + knobImage->GetWidth() / 2, 4));
    PointerTo(knob);
    wxUIActionSimulator().MouseDown();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !app->IsPathPlaying(); },
                                           EffectWaitMs)) << "held, it pauses";
    const int held = bar.ScreenToClient(knob).x - bar.GetCurrentX();
    const int middle = (bar.GetStartX() + bar.GetEndX()) / 2;
    PointerTo(bar.ClientToScreen(wxPoint(middle + held, 4)));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&bar, middle] { return bar.GetCurrentX() == middle; }, EffectWaitMs));
    EXPECT_NEAR(app->GetPathTime(), 600.0 * bar.GetValue(), 1e-9) << "the path follows the marker";
    wxUIActionSimulator().MouseUp();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return app->IsPathPlaying(); }, EffectWaitMs));
    EXPECT_GE(app->GetPathTime(), 295.0);
    ASSERT_TRUE(ClickUntil(editor->GetStopButton(), [this] { return !app->IsPathPlaying(); }));
    EXPECT_FALSE(editor->GetPlayToggle()->GetOn());
}

// The duration row sets the playback duration; a duration of 0 or less is
// refused and the row shows the one kept.
TEST_F(MovieEditor, DurationRowTakesPositiveDurationsOnly)
{
    SetStraightPath(1.8);
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    MUITreeSubEditBox* box = editor->GetDurationRow()->GetBox(0);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->IsEditable());
    struct Case
    {
        const char* typed;
        double kept;
    };
    for (const Case& c : {Case{"2.5", 2.5}, Case{"-5", 2.5}, Case{"0", 2.5}, Case{"75", 75.0}})
    {
        const double before = app->GetPathPlaybackDuration();
        globalCore->SetModified(false);
        realpointer::TypeInto(box, c.typed);
        EXPECT_DOUBLE_EQ(app->GetPathPlaybackDuration(), c.kept) << c.typed;
        // Only a duration taken is a change of the saved path.
        EXPECT_EQ(globalCore->IsModified(), c.kept != before) << c.typed;
        double shown = 0.0;
        editor->GetDurationRow()->GetValue(shown);
        EXPECT_DOUBLE_EQ(shown, c.kept) << c.typed;
    }
}

// R records through the movie editor, opened on the stow bar with every
// editor stowed, and ends the recording with the editor brought back; space
// ends a playback the same way.
TEST_F(MovieEditor, RAndSpaceKeysRecordAndStopThroughTheEditor)
{
    ASSERT_EQ(Editor(), nullptr);
    ASSERT_TRUE(Type('r'));
    ASSERT_TRUE(app->GetShowRecording());
    MovieEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    VornMUIEditStowPanel* stow = hq->GetEditStowPanel();
    EXPECT_TRUE(stow->IsEditorStowed(editor));
    EXPECT_TRUE(editor->GetRecordToggle()->GetOn());
    EXPECT_TRUE(editor->GetButtonsGroup().IsRecording());
    ASSERT_TRUE(RecordSomeSamples());

    ASSERT_TRUE(Type('r'));
    EXPECT_FALSE(app->GetShowRecording());
    EXPECT_FALSE(stow->IsEditorStowed(editor));
    EXPECT_TRUE(editor->IsShown());
    EXPECT_FALSE(editor->GetRecordToggle()->GetOn());
    EXPECT_FALSE(editor->GetButtonsGroup().IsRecording());
    ASSERT_TRUE(app->HasPath());
    EXPECT_TRUE(editor->GetPlayToggle()->GetEnabled());

    ASSERT_TRUE(app->SetPathPlaybackDuration(600.0));
    ASSERT_TRUE(ClickUntil(editor->GetGoToStartButton(), [this] { return app->GetPathTime() == 0.0; }));
    ASSERT_TRUE(ClickUntil(editor->GetPlayToggle(), [this] { return app->IsPathPlaying(); }));
    stow->StowEditor(editor->GetId());
    ASSERT_TRUE(Type(' '));
    EXPECT_FALSE(app->IsPathPlaying());
    EXPECT_FALSE(stow->IsEditorStowed(editor));
    EXPECT_FALSE(editor->GetPlayToggle()->GetOn());
}

// The tool button ends a recording and empties the path.
TEST_F(MovieEditor, ResetToolButtonEndsTheRecordingAndClearsThePath)
{
    SetStraightPath(2.0);
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->GetToolButtons().size(), 1u);
    ASSERT_TRUE(ClickUntil(editor->GetRecordToggle(), [this] { return app->GetShowRecording(); }));
    ASSERT_TRUE(RecordSomeSamples());
    ASSERT_TRUE(ClickUntil(editor->GetToolButtons().front(), [this] { return !app->GetShowRecording(); }));
    EXPECT_FALSE(app->HasPath());
    EXPECT_FALSE(editor->GetRecordToggle()->GetOn());
    EXPECT_EQ(Enabled(editor), (std::vector<bool>{false, false, false, true, false}));
    double duration = -1.0;
    editor->GetDurationRow()->GetValue(duration);
    EXPECT_EQ(duration, 0.0);
}

// The pop-up menu queues the movie as a render job and logs it.
TEST_F(MovieEditor, MenuQueuesAndLogsTheMovie)
{
    SetStraightPath(2.0);
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    auto& jobs = app->GetApplicationData().RenderJobs();
    ChooseMenuEntry(editor->GetMenuButton(), MovieEdit::QueueMovieCommand);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return jobs.size() == jobsBefore + 1; }, EffectWaitMs));
    EXPECT_EQ(jobs.back()->GetKind(), VornUplinkEntry::Movie);
    EXPECT_DOUBLE_EQ(jobs.back()->GetCameraPath().GetPlaybackDuration(), 2.0);

    auto& log = app->GetApplicationData().LogEntries();
    editor->Raise();
    EmbeddedArvelle::Pump(50);
    ChooseMenuEntry(editor->GetMenuButton(), MovieEdit::LogMovieCommand);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return log.size() == logBefore + 1; }, EffectWaitMs));
    EXPECT_TRUE(log.back()->IsMovie());
    EXPECT_EQ(log.back()->cameraPath.TotalSamples(), app->GetCameraPath().TotalSamples());
}

// A playback that ran to its end or was stopped by the space key leaves the
// buttons idle: the next press of Play plays.
TEST_F(MovieEditor, PlayAfterAPlaybackEndedOrStoppedByKeyPlays)
{
    SetStraightPath(0.3);
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    VornMUIMovieBar& bar = editor->GetMovieBar();
    ASSERT_TRUE(ClickUntil(editor->GetPlayToggle(), [this] { return app->GetPathTime() >= 0.29; }));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !app->IsPathPlaying(); },
                                           EffectWaitMs)) << "plays to its end";
    EmbeddedArvelle::Pump(50);
    EXPECT_FALSE(editor->GetPlayToggle()->GetOn());

    // The position marker dragged back from the end to the middle.
    ASSERT_TRUE(app->SetPathPlaybackDuration(600.0));
    editor->UpdateControls();
    const wxBitmap* knobImage = SkinPicture("mui_movie_slidertab.sts");
    ASSERT_NE(knobImage, nullptr);
    const wxPoint knob = bar.ClientToScreen(wxPoint(bar.GetCurrentX() + knobImage->GetWidth() / 2, 4));
    PointerTo(knob);
    wxUIActionSimulator().MouseDown();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&bar] { return bar.HasCapture(); }, EffectWaitMs));
    const int held = bar.ScreenToClient(knob).x - bar.GetCurrentX();
    const int middle = (bar.GetStartX() + bar.GetEndX()) / 2;
    PointerTo(bar.ClientToScreen(wxPoint(middle + held, 4)));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&bar, middle] { return bar.GetCurrentX() == middle; }, EffectWaitMs));
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&bar] { return !bar.HasCapture(); }, EffectWaitMs));
    ASSERT_LT(app->GetPathTime(), 400.0);

    ASSERT_TRUE(ClickUntil(editor->GetPlayToggle(), [this] { return app->IsPathPlaying(); }));
    EXPECT_TRUE(editor->GetPlayToggle()->GetOn());
    EXPECT_TRUE(editor->GetButtonsGroup().IsPlaying());

    VornMUIEditStowPanel* stow = hq->GetEditStowPanel();
    stow->StowEditor(editor->GetId());
    ASSERT_TRUE(Type(' '));
    ASSERT_FALSE(app->IsPathPlaying());
    ASSERT_FALSE(stow->IsEditorStowed(editor));
    editor->Raise();
    EmbeddedArvelle::Pump(50);
    ASSERT_TRUE(ClickUntil(editor->GetPlayToggle(), [this] { return app->IsPathPlaying(); }))
        << "the first press after the key plays";
    EXPECT_TRUE(editor->GetPlayToggle()->GetOn());
}

// The reset tool ends a recording behind the buttons' back: the next press
// of Record records.
TEST_F(MovieEditor, RecordAfterResetRecords)
{
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ClickUntil(editor->GetRecordToggle(), [this] { return app->GetShowRecording(); }));
    ASSERT_TRUE(RecordSomeSamples());
    ASSERT_TRUE(ClickUntil(editor->GetToolButtons().front(), [this] { return !app->GetShowRecording(); }));
    ASSERT_FALSE(editor->GetRecordToggle()->GetOn());

    ASSERT_TRUE(ClickUntil(editor->GetRecordToggle(), [this] { return app->GetShowRecording(); }))
        << "the first press after the reset records";
    EXPECT_TRUE(editor->GetRecordToggle()->GetOn());
    EXPECT_TRUE(editor->GetButtonsGroup().IsRecording());
    ASSERT_TRUE(RecordSomeSamples());
    ASSERT_TRUE(ClickUntil(editor->GetStopButton(), [this] { return !app->GetShowRecording(); }));
    EXPECT_TRUE(app->HasPath());
}

// The reset tool during playback puts Play out as well: after a new
// recording the first press of Play plays.
TEST_F(MovieEditor, ResetDuringPlaybackReleasesPlay)
{
    SetStraightPath(600.0);
    MovieEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ClickUntil(editor->GetPlayToggle(), [this] { return app->IsPathPlaying(); }));
    ASSERT_TRUE(ClickUntil(editor->GetToolButtons().front(), [this] { return !app->HasPath(); }));
    EXPECT_FALSE(app->IsPathPlaying());
    EXPECT_FALSE(editor->GetPlayToggle()->GetOn());

    ASSERT_TRUE(ClickUntil(editor->GetRecordToggle(), [this] { return app->GetShowRecording(); }));
    ASSERT_TRUE(RecordSomeSamples());
    ASSERT_TRUE(ClickUntil(editor->GetStopButton(), [this] { return !app->GetShowRecording(); }));
    ASSERT_TRUE(app->SetPathPlaybackDuration(600.0));
    ASSERT_TRUE(ClickUntil(editor->GetGoToStartButton(), [this] { return app->GetPathTime() == 0.0; }));
    ASSERT_TRUE(ClickUntil(editor->GetPlayToggle(), [this] { return app->IsPathPlaying(); }));
    EXPECT_TRUE(editor->GetPlayToggle()->GetOn());
}
