// Planet files in the running program: start-up reads the default planet,
// the open, save and save-as commands go through the frame's menu commands
// and the file dialogs (answered by a recording UI services), damaged files
// are refused, and the window title follows the file. Each test leaves the
// default planet loaded and unmodified for the suites that follow.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "CountingPreview.h"
#include "ProgramTest.h"
#include "ViewBackBuffer.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/ModalSteps.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "libraryfiles/FileContents.h"
#include "browse/VornLogEntry.h"
#include "browse/VornStateEntry.h"
#include "shell/ApplicationData.h"
#include "services/App.h"
#include "shell/DamagedPlanetFiles.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/PlanetFileContent.h"
#include "shell/VornApp.h"
#include "shell/VornLibraryImport.h"
#include "view/MainGLWindow.h"

#include <wx/toplevel.h>

namespace
{
std::string LoadSaveDefaultPlanetPath() { return GetApplicationPath() + "/vorndata/default.pkx"; }

// Reads parameter 0 of the planet object, evaluated in the core's base context. The tests give it
// odd values such as 4321000 and read them back to tell which planet is in memory after a save or
// load.
double PlanetRadius() { return globalCore->PlanetObject()->GetParam(0)->GetDouble(globalCore->BaseFunContext()); }

// Sets the modified flag itself as well as the parameter, because the question before an open and
// the checks on IsModified hang on that flag.
void SetPlanetRadius(double radius)
{
    globalCore->PlanetObject()->GetParam(0)->Set(radius, globalCore->BaseFunContext());
    globalCore->SetModified(true);
}

// Walks wxWidgets' own list of top-level windows and returns the first of this type, or null while
// no browser is open. The modal script uses it to find a window that the test never gets a pointer
// to.
VornLibraryImport* ShownLibraryBrowser()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* browser = dynamic_cast<VornLibraryImport*>(window))
            return browser;
    return nullptr;
}

// Fixture that runs each test against the live program with its dialogs answered by ui. Answers
// are queued before the call that needs them, and the dialogs shown are recorded for checking
// afterwards. The world and application state are shared between tests, so TearDown has to put
// back what a test changed.
class PlanetFiles : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so it has to be
        // asked for here before app is used.
        if (HasFatalFailure())
            return;
        // Installed once the program runs: its start installs its own, and a
        // test first in its process would otherwise wait on a real file dialog.
        installed = std::make_unique<ScopedGlobalUIServices>(ui);
        // The tests compare the busy count with 0 at their end, which means something only if it
        // starts at 0.
        ASSERT_EQ(app->GetBusyCount(), 0);
        EmbeddedArvelle::Pump(50);
    }

    void TearDown() override
    {
        globalCore->SetModified(false);
        app->LoadPlanetFile(LoadSaveDefaultPlanetPath());
        // The title is built from the file name, so the name is cleared first. An empty name shows
        // as "[Default Planet]".
        app->SetPlanetFileName("");
        app->UpdateWindowTitle();
        // Cleared again as the last word on the flag, so the next test starts unmodified whatever
        // the load and title steps did to it.
        globalCore->SetModified(false);
        // A test that stops at a failed assertion between BeginBusy and EndBusy leaves the count
        // raised, and the next SetUp would then fail on it.
        app->ResetBusy();
    }

    // Runs a menu command through the frame as a user's menu pick would.
    void Command(int id)
    {
        // The command is posted, and pumping the events afterwards lets it run before the caller
        // checks results. A failed assertion here leaves this helper but not the calling test,
        // which goes on to its next line.
        ASSERT_TRUE(main->PostCommand(id));
        EmbeddedArvelle::Pump(50);
    }

    std::string FrameTitle() const { return main->GetFrame()->GetTitle().utf8_string(); }

    // A copy of the default planet under name, opened by the open command.
    std::string OpenDefaultCopy(const std::string& name)
    {
        std::string bytes;
        // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void and
        // this one returns the path.
        EXPECT_TRUE(ReadFileContents(LoadSaveDefaultPlanetPath(), 1 << 24, bytes));
        const std::string path = scratch.Write(name, bytes);
        // Queued before the command, because the dialog is answered while the command is running.
        ui.QueueFileChoice(path);
        Command(CMD_OPEN_PLANET);
        return path;
    }

    // Members are destroyed in reverse order, so installed, which was built on ui, goes before ui
    // does. TearDown runs before either, so the recording services are still in place while it
    // reloads the default planet.
    RecordingUIServices ui;
    std::unique_ptr<ScopedGlobalUIServices> installed;
    ScratchFolder scratch;
};
} // namespace

TEST_F(PlanetFiles, StartUpReadsTheDefaultPlanet)
{
    // These checks hold whether this test runs first or after others, since TearDown leaves the
    // same state as start-up: no file name, default title, unmodified.
    EXPECT_TRUE(app->GetPlanetFileName().empty());
    EXPECT_EQ(app->WindowTitle(), "Arvelle - [Default Planet]");
    EXPECT_FALSE(globalCore->IsModified());
    EXPECT_TRUE(app->LoadPlanetFile(LoadSaveDefaultPlanetPath()));
    // An empty record shows that reading the default planet raised no message or question.
    EXPECT_TRUE(ui.Dialogs().empty());
}

TEST_F(PlanetFiles, OpenChangeSaveAndReopen)
{
    const std::string mars = OpenDefaultCopy("Mars.pkx");
    ASSERT_EQ(app->GetPlanetFileName(), mars);
    // This one dialog came from the open. The count must still be 1 after the save below, which is
    // how the test shows that saving asked for no file.
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_EQ(ui.FileDialogs()[0].info.title, "Select World File For Loading");
    EXPECT_EQ(FrameTitle(), "Arvelle - [Mars.pkx]");
    EXPECT_FALSE(globalCore->IsModified());

    SetPlanetRadius(4321000.0);
    Command(CMD_SAVE);
    EXPECT_FALSE(globalCore->IsModified());
    EXPECT_EQ(ui.FileDialogs().size(), 1u) << "a planet with a file saves without asking";

    // Changed again but not saved: No keeps the file as saved.
    SetPlanetRadius(7000000.0);
    // Button 1 answers No and button 0 answers Yes. The radius is 4321000 on disk and 7000000 in
    // memory, so reading 4321000 after the reopen proves that the unsaved value was neither
    // written nor kept.
    ui.QueueButton(1);
    ui.QueueFileChoice(mars);
    Command(CMD_OPEN_PLANET);
    // Exactly one dialog: the question about the changes, with no error message after it.
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Do you wish to save the changes you have made to the current planet?");
    EXPECT_DOUBLE_EQ(PlanetRadius(), 4321000.0);
    EXPECT_FALSE(globalCore->IsModified());

    // Save As: a new file without extension gets one, and the title follows it.
    ui.QueueFileChoice(scratch.File("Venus"));
    Command(CMD_SAVE_AS);
    // "Venus" was chosen, so "Venus.pkx" here shows that the extension was added to the name the
    // program keeps as well as to the file on disk.
    EXPECT_EQ(app->GetPlanetFileName(), scratch.File("Venus.pkx"));
    EXPECT_TRUE(FileExist(scratch.File("Venus.pkx")));
    EXPECT_EQ(FrameTitle(), "Arvelle - [Venus.pkx]");
    EXPECT_EQ(ui.FileDialogs().back().info.title, "Select World File For Saving");
}

TEST_F(PlanetFiles, SaveLoadSaveGivesTheSameBytes)
{
    SetPlanetRadius(5555000.0);
    // The time of day as the time editor sets it; opening the file must
    // bring it back over another.
    globalCore->SetRelativeRotationPosition(200.0f / 360.0f, false);
    globalCore->UpdateForLightSourceChanges();
    std::string error;
    ASSERT_TRUE(app->WritePlanetFile(scratch.File("a.pkx"), error)) << error;
    // A different time of day, 0.25 against 200/360 or about 0.556, so the check after loading
    // cannot pass on a value left in memory.
    globalCore->SetRelativeRotationPosition(0.25f, false);
    ASSERT_TRUE(app->LoadPlanetFile(scratch.File("a.pkx")));
    EXPECT_DOUBLE_EQ(PlanetRadius(), 5555000.0);
    // Compared exactly, not within a tolerance: the float has to come through the file without
    // rounding.
    EXPECT_EQ(globalCore->GetRelativeRotationPosition(), 200.0f / 360.0f);
    ASSERT_TRUE(app->WritePlanetFile(scratch.File("b.pkx"), error)) << error;
    std::string a, b;
    ASSERT_TRUE(ReadFileContents(scratch.File("a.pkx"), 1 << 24, a));
    ASSERT_TRUE(ReadFileContents(scratch.File("b.pkx"), 1 << 24, b));
    // The preview is a grab of the live view; the rest must not differ.
    PlanetFileParts first, second;
    // Taken while the world read from a.pkx is loaded; the second set is taken after b.pkx, the
    // save of that world, is loaded. Both calls pass the same name and no preview, so a difference
    // can come only from the world or the application data.
    ASSERT_TRUE(CurrentPlanetParts(*globalCore, app->GetApplicationData(), "x", nullptr, first, error));
    ASSERT_TRUE(app->LoadPlanetFile(scratch.File("b.pkx")));
    ASSERT_TRUE(CurrentPlanetParts(*globalCore, app->GetApplicationData(), "x", nullptr, second, error));
    EXPECT_EQ(first.body, second.body);
    EXPECT_EQ(first.appData, second.appData);
}

// Opening a planet prepares its preview objects for the current camera: each
// is set up, then stepped until its preview is done, 20 steps at most.
TEST_F(PlanetFiles, OpeningAPlanetPreparesItsPreviewObjects)
{
    constexpr unsigned QuickId = 0x7e5b1;
    constexpr unsigned EndlessId = 0x7e5b2;
    Devidarezid& registry = globalCore->Registry();
    // Registered only when missing, because the registry belongs to the core and keeps the kind
    // after this test; a repeated run finds it there. This kind reports done after 3 steps.
    if (registry.GetByID(QuickId) == nullptr)
        registry.Register(std::make_unique<CountingPreviewKind>(QuickId, 3));
    // The 0 makes a kind whose preview never reports done, which is what brings the 20-step limit
    // into play.
    if (registry.GetByID(EndlessId) == nullptr)
        registry.Register(std::make_unique<CountingPreviewKind>(EndlessId, 0));
    // The registry took ownership of the kinds, so they are looked up again and cast to reach
    // their call counters.
    auto* quick = dynamic_cast<CountingPreviewKind*>(registry.GetByID(QuickId));
    auto* endless = dynamic_cast<CountingPreviewKind*>(registry.GetByID(EndlessId));
    ASSERT_NE(quick, nullptr);
    ASSERT_NE(endless, nullptr);
    // One object of each kind goes into the world so that the file written below holds them and
    // opening it has previews to prepare.
    ASSERT_NE(globalCore->Create(QuickId), nullptr);
    ASSERT_NE(globalCore->Create(EndlessId), nullptr);
    std::string error;
    ASSERT_TRUE(app->WritePlanetFile(scratch.File("previews.pkx"), error)) << error;
    // Counting restarts after the write, so that the numbers below belong to the opening alone.
    quick->calls = PreviewCalls();
    endless->calls = PreviewCalls();

    ui.QueueFileChoice(scratch.File("previews.pkx"));
    Command(CMD_OPEN_PLANET);
    ASSERT_EQ(app->GetPlanetFileName(), scratch.File("previews.pkx"));
    EXPECT_EQ(quick->calls.setUps, 1);
    EXPECT_EQ(quick->calls.camera, globalCore->GetCurrentCamera());
    EXPECT_EQ(quick->calls.context, globalCore->BaseFunContext());
    EXPECT_EQ(quick->calls.steps, 3) << "stepped until done";
    EXPECT_EQ(endless->calls.setUps, 1);
    EXPECT_EQ(endless->calls.steps, 20) << "a preview that never finishes is left after 20 steps";
    // Opening must leave the prepared previews in place; a sum of 0 means neither kind had one
    // released.
    EXPECT_EQ(quick->calls.releases + endless->calls.releases, 0);
}

TEST_F(PlanetFiles, FailedSaveStopsTheOpenAndKeepsThePlanet)
{
    // The folder "gone" is never created, so the save that follows the Yes answer cannot make its
    // file there.
    app->SetPlanetFileName(scratch.File("gone/Moon.pkx"));
    SetPlanetRadius(6100000.0);
    const std::string before = globalCore->SaveSnapshot();
    ui.QueueButton(0);
    EXPECT_FALSE(app->OpenPlanet(false));
    // The question about the changes comes first, then the error from the failed save.
    ASSERT_EQ(ui.Dialogs().size(), 2u);
    EXPECT_EQ(ui.Dialogs()[1].info.title, "File Save Error");
    // The message is checked in two pieces because the path of the scratch folder stands between
    // them.
    EXPECT_NE(ui.Dialogs()[1].info.message.find("The planet was not saved. Could not create a file beside \""),
              std::string::npos);
    EXPECT_NE(ui.Dialogs()[1].info.message.find("gone/Moon.pkx\": No such file or directory.\nThe file on disk"),
              std::string::npos);
    EXPECT_TRUE(ui.FileDialogs().empty()) << "nothing is opened after a failed save";
    EXPECT_TRUE(globalCore->IsModified());
    EXPECT_EQ(globalCore->SaveSnapshot(), before);
    EXPECT_EQ(app->GetBusyCount(), 0);

    // A cancelled Save As under Yes stops the open too, without a message.
    app->SetPlanetFileName("");
    // With no file name, Yes leads to Save As, whose file dialog takes the queued cancel.
    ui.QueueButton(0);
    ui.QueueFileCancel();
    EXPECT_FALSE(app->OpenPlanet(false));
    // Only the question was added to the two earlier dialogs; a cancel is not reported as an
    // error.
    EXPECT_EQ(ui.Dialogs().size(), 3u);
    EXPECT_TRUE(globalCore->IsModified());
}

TEST_F(PlanetFiles, ReplacingTheWorldDropsTheSelection)
{
    Plugged* planet = globalCore->PlanetObject();
    // These are plain pointers into the world. Loading replaces the world, so any left set would
    // point at objects that are gone.
    GlobalAppState.selectedObject = planet;
    GlobalAppState.currentObject = planet;
    GlobalAppState.pendingObject = planet;
    GlobalAppState.WireframeViewFlag = 1;
    ASSERT_TRUE(app->LoadPlanetFile(LoadSaveDefaultPlanetPath()));
    EXPECT_EQ(GlobalAppState.selectedObject, nullptr);
    EXPECT_EQ(GlobalAppState.currentObject, nullptr);
    EXPECT_EQ(GlobalAppState.pendingObject, nullptr);
    EXPECT_EQ(GlobalAppState.WireframeViewFlag, 1) << "a view setting, not a world pointer";
    // TearDown does not restore this flag, so it is put back here for later tests.
    GlobalAppState.WireframeViewFlag = 0;

    const VornLogEntry place(0, app->GetCameraPath());
    GlobalAppState.selectedObject = globalCore->PlanetObject();
    ASSERT_TRUE(place.Restore());
    EXPECT_EQ(GlobalAppState.selectedObject, nullptr) << "a log entry's restore replaces the world too";

    GlobalAppState.selectedObject = globalCore->PlanetObject();
    EXPECT_TRUE(app->NewPlanet());
    EXPECT_EQ(GlobalAppState.selectedObject, nullptr);
    EXPECT_NE(globalCore->GetCurrentCamera(), nullptr);
    EXPECT_EQ(FrameTitle(), "Arvelle - [Default Planet]");
}

TEST_F(PlanetFiles, OpenFromTheLibraryLoadsTheAcceptedFile)
{
    SetPlanetRadius(4444000.0);
    std::string error;
    const std::string path = scratch.File("Library.pkx");
    ASSERT_TRUE(app->WritePlanetFile(path, error)) << error;
    // Loading the default planet takes the radius away from 4444000, so finding that value later
    // proves it came from the library file.
    ASSERT_TRUE(app->LoadPlanetFile(LoadSaveDefaultPlanetPath()));
    // With no unsaved changes the open has nothing to ask, which the check for an empty dialog
    // record relies on.
    globalCore->SetModified(false);

    // The browser's own file dialog picks the file.
    const ModalSteps script([] { return static_cast<wxDialog*>(ShownLibraryBrowser()); },
                            {ModalSteps::Do([path] { ShownLibraryBrowser()->ChooseFile(path); })});
    // Returns only once the browser has closed, so the script that picks the file has to be set up
    // before this call.
    ASSERT_TRUE(app->OpenPlanetFromLibrary());
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(app->GetPlanetFileName(), path);
    EXPECT_DOUBLE_EQ(PlanetRadius(), 4444000.0);
    EXPECT_FALSE(globalCore->IsModified());
    EXPECT_TRUE(ui.Dialogs().empty());
    EXPECT_EQ(app->GetBusyCount(), 0);
}

TEST_F(PlanetFiles, DamagedFilesAreRefused)
{
    std::string error;
    PlanetFileParts good;
    ASSERT_TRUE(app->LoadPlanetFile(LoadSaveDefaultPlanetPath()));
    ASSERT_TRUE(CurrentPlanetParts(*globalCore, app->GetApplicationData(), "default", nullptr, good, error)) << error;
    std::string bytes;
    ASSERT_TRUE(ReadFileContents(LoadSaveDefaultPlanetPath(), 1 << 24, bytes));
    const std::string current = scratch.Write("Current.pkx", bytes);
    app->SetPlanetFileName(current);
    app->UpdateWindowTitle();

    for (const DamagedPlanetFile& damaged : MakeDamagedPlanetFiles(good))
    {
        SCOPED_TRACE(damaged.name);
        // A radius unlike the default's makes a half-replaced world show up in the snapshot. The
        // flag is then cleared so that OpenPlanet goes straight to the file dialog and the one
        // message counted is the refusal.
        SetPlanetRadius(6200000.0);
        globalCore->SetModified(false);
        const std::string before = globalCore->SaveSnapshot();
        // Dialogs pile up over the loop, so each round counts from here.
        const std::size_t dialogs = ui.Dialogs().size();
        ui.QueueFileChoice(scratch.Write(damaged.name + ".pkx", damaged.bytes));
        const bool opened = app->OpenPlanet(false);
        ASSERT_EQ(ui.Dialogs().size(), dialogs + 1) << "one clear message";
        const UIDialogInfo& shown = ui.Dialogs().back().info;
        EXPECT_EQ(app->GetBusyCount(), 0);
        switch (damaged.section)
        {
        case DamagedPlanetFile::Section::Header:
            EXPECT_FALSE(opened);
            EXPECT_EQ(shown.message, "Sorry, that file is either corrupt or not a Arvelle Planet File");
            break;
        case DamagedPlanetFile::Section::Body:
            EXPECT_FALSE(opened);
            EXPECT_EQ(shown.title, "File Load Error");
            // rfind with start 0 can match only at the beginning, so this tests the prefix and
            // leaves the rest of the message free.
            EXPECT_EQ(shown.message.rfind("An error occurred loading the file", 0), 0u);
            break;
        case DamagedPlanetFile::Section::AppData:
            // The sound body is kept, and marked changed; the file keeps
            // no name, so a save asks where instead of quietly dropping
            // what the damaged part held.
            EXPECT_TRUE(opened);
            EXPECT_EQ(shown.title, "File Loading");
            EXPECT_TRUE(globalCore->IsModified());
            EXPECT_EQ(app->GetPlanetFileName(), "");
            EXPECT_EQ(FrameTitle(), "Arvelle - [Default Planet]");
            // The next rounds expect Current.pkx as the open file, so its name and title are put
            // back.
            app->SetPlanetFileName(current);
            app->UpdateWindowTitle();
            // Goes on to the next damaged file, past the checks below, which hold only where the
            // open was refused.
            continue;
        }
        EXPECT_EQ(globalCore->SaveSnapshot(), before) << "the planet in memory is unchanged";
        EXPECT_FALSE(globalCore->IsModified());
        EXPECT_EQ(app->GetPlanetFileName(), current);
        EXPECT_EQ(FrameTitle(), "Arvelle - [Current.pkx]");
    }

    // A library item is no planet.
    const std::size_t dialogs = ui.Dialogs().size();
    ui.QueueFileChoice(GetApplicationPath() + "/Libraries/Materials/Sample Material.pkz");
    EXPECT_FALSE(app->OpenPlanet(false));
    ASSERT_EQ(ui.Dialogs().size(), dialogs + 1);
    EXPECT_EQ(ui.Dialogs().back().info.message, "Sorry, that file is either corrupt or not a Arvelle Planet File");
}

TEST_F(PlanetFiles, ASaveThatDoesNotReadBackKeepsTheOldFile)
{
    const std::string mars = OpenDefaultCopy("Mars.pkx");
    ASSERT_EQ(app->GetPlanetFileName(), mars);
    std::string bytes;
    ASSERT_TRUE(ReadFileContents(mars, 1 << 24, bytes));

    // More scene states than a planet file may hold: written, but refused
    // when read.
    auto& states = app->GetApplicationData().SceneStates();
    // Counting up to and including the limit adds MaxSceneStates + 1 entries, one too many even if
    // the list began empty.
    for (std::int64_t i = 0; i <= ApplicationData::MaxSceneStates; ++i)
        states.push_back(std::make_unique<VornStateEntry>());
    SetPlanetRadius(4321000.0);
    Command(CMD_SAVE);
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "File Save Error");
    EXPECT_EQ(ui.Dialogs()[0].info.message,
              "The planet was not saved. \"" + mars +
                  "\" was not replaced: what was written does not read back. Its application data cannot be "
                  "read: Damaged scene states: more states than the data holds.\nThe file on disk is unchanged "
                  "and the planet is still open.");
    std::string after;
    ASSERT_TRUE(ReadFileContents(mars, 1 << 24, after));
    // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
    EXPECT_TRUE(after == bytes) << "the old file is byte for byte as it was";
    // Counts the entries in the scratch folder; the one expected is Mars.pkx.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 1)
        << "no temporary is left";
    EXPECT_TRUE(globalCore->IsModified());
    EXPECT_DOUBLE_EQ(PlanetRadius(), 4321000.0);
    EXPECT_EQ(app->GetBusyCount(), 0);

    // Within the limits the same command saves.
    states.resize(1);
    // The states are now cut to one, and the radius is still the unsaved 4321000, so the failed
    // save cost nothing and the same planet can be saved now.
    Command(CMD_SAVE);
    EXPECT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_FALSE(globalCore->IsModified());
    ASSERT_TRUE(app->LoadPlanetFile(mars));
    EXPECT_DOUBLE_EQ(PlanetRadius(), 4321000.0);
    EXPECT_EQ(app->GetApplicationData().SceneStates().size(), 1u);
}

TEST_F(PlanetFiles, APausedViewShowsThePlanetOpenedDuringThePause)
{
    // A copy of the default planet whose camera looks up into the sky.
    Camera* camera = globalCore->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    camera->SetOrientation(0.5, 0.0);
    camera->Invalidate();
    globalCore->SetModified(true);
    ui.QueueFileChoice(scratch.File("Sky.pkx"));
    Command(CMD_SAVE_AS);
    ASSERT_TRUE(FileExist(scratch.File("Sky.pkx")));
    // Puts the default planet back in the view, so that the picture taken first differs from
    // Sky.pkx.
    ASSERT_TRUE(app->LoadPlanetFile(LoadSaveDefaultPlanetPath()));
    EmbeddedArvelle::Pump(50);

    // Opened while a dialog holds the view paused, as after an open's
    // questions: the view shows the new planet, not the frame it kept of
    // the old one.
    MainGLWindow& view = *main->GetGLWindow();
    app->BeginBusy();
    // Painted once under the pause, so that the view holds a frame of the old planet that it could
    // wrongly show again.
    view.Paint();
    const std::vector<unsigned char> old = ViewBackBuffer(view);
    ASSERT_TRUE(app->LoadPlanetFile(scratch.File("Sky.pkx")));
    view.Paint();
    const std::vector<unsigned char> shown = ViewBackBuffer(view);
    // Drawing goes to the current OpenGL context, so the view's own is selected before drawing
    // directly. The result is the reference for what the loaded planet looks like.
    view.MakeCurrent();
    view.RedrawNodes();
    const std::vector<unsigned char> now = ViewBackBuffer(view);
    // Ended before the picture checks. If the load above fails its assertion, this line is skipped
    // and TearDown resets the count.
    app->EndBusy();
    EXPECT_LT(MeanPictureDifference(shown, now), 1.0) << "the planet opened";
    // Needed beside the check above: if both planets looked alike, a stale frame would pass that
    // one too.
    EXPECT_GT(MeanPictureDifference(shown, old), 10.0) << "not the planet before it";
}
