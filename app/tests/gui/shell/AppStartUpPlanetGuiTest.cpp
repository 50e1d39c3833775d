// The planet start-up loads, in the running program: a file that cannot be
// loaded is reported and leaves no name a save could write over, damaged
// application data keeps what was read, the planet marked changed and no
// name a save could write over, FIFOs are refused
// without waiting, and a new planet empties the uplink queue without asking.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/uiaction.h>

#include "ProgramTest.h"
#include "VornCore/Core.h"
#include "VornOhNo/PathHelpers.h"
#include "VornUtil/FileBytes.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornStatusWidget.h"
#include "libraryfiles/FileContents.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"
#include "shell/DamagedPlanetFiles.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/PlanetFileContent.h"
#include "shell/StartupCallback.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"

namespace
{
std::string ShippedDefaultPlanetPath() { return GetApplicationPath() + "/vorndata/default.pkx"; }

// A FIFO nobody writes to. Should a reader block on it, the watch opens the
// writing end after a grace period so the test ends (and fails) instead of
// hanging.
class WatchedFifo
{
public:
    explicit WatchedFifo(std::string fifoPath) : path(std::move(fifoPath))
    {
        made = ::mkfifo(path.c_str(), 0600) == 0;
        watch = std::thread([this] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(EffectWaitMs);
            while (!done && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (done)
                return;
            const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
            {
                stuck = true;
                ::close(writer);
            }
        });
    }
    ~WatchedFifo()
    {
        done = true;
        watch.join();
    }
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    bool Made() const { return made; }
    // A reader sat blocked on the FIFO until the watch let it go.
    bool ReaderWasStuck() const { return stuck; }

private:
    std::string path;
    bool made = false;
    std::atomic<bool> done{false};
    std::atomic<bool> stuck{false};
    std::thread watch;
};

// What the path holds, read without waiting on a FIFO; empty when nothing can be read.
std::string Stored(const std::string& path)
{
    std::string bytes, error;
    ReadFileBytes(path, 1 << 26, bytes, error);
    return bytes;
}

std::string PngBytes()
{
    wxImage image(8, 8);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

class StartUpPlanet : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        // After the start, which installs the program's own services.
        installed.emplace(ui);
        ASSERT_EQ(app->GetBusyCount(), 0);
        EmbeddedArvelle::Pump(50);
    }

    void TearDown() override
    {
        globalCore->SetModified(false);
        app->LoadPlanetFile(ShippedDefaultPlanetPath());
        app->SetPlanetFileName("");
        app->UpdateWindowTitle();
        // Loading leaves the browse status strip reporting; at real start-up
        // its own mode takes those reports and browse mode starts quiet.
        if (VornBUIHQ* browse = main->GetBUIHQ())
            browse->GetStatusWidget()->SetActive(false);
        globalCore->SetModified(false);
        app->ResetBusy();
    }

    std::string FrameTitle() const { return main->GetFrame()->GetTitle().utf8_string(); }

    // A key with modifiers as the user types it into the 3-D view.
    void Press(int key, int modifiers)
    {
        main->GetFrame()->Raise();
        main->GetGLWindow()->SetFocus();
        EmbeddedArvelle::Pump(50);
        wxUIActionSimulator().Char(key, modifiers);
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(150);
    }

    PlanetFileParts DefaultParts()
    {
        PlanetFileParts parts;
        std::string error;
        EXPECT_TRUE(app->LoadPlanetFile(ShippedDefaultPlanetPath()));
        EXPECT_TRUE(CurrentPlanetParts(*globalCore, app->GetApplicationData(), "default", nullptr, parts, error))
            << error;
        return parts;
    }

    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> installed;
    ScratchFolder scratch;
    StartupCallback noSplash{nullptr};
};
} // namespace

TEST_F(StartUpPlanet, AFileThatCannotBeLoadedIsReportedAndNeverSavedOver)
{
    std::string damagedHeader, damagedBody;
    for (const DamagedPlanetFile& damaged : MakeDamagedPlanetFiles(DefaultParts()))
    {
        if (damaged.name == "cut-in-header")
            damagedHeader = damaged.bytes;
        if (damaged.name == "cut-in-body")
            damagedBody = damaged.bytes;
    }
    ASSERT_FALSE(damagedHeader.empty());
    ASSERT_FALSE(damagedBody.empty());
    ASSERT_EQ(::mkdir(scratch.File("Folder.pkx").c_str(), 0700), 0);
    const WatchedFifo fifo(scratch.File("Pipe.pkx"));
    ASSERT_TRUE(fifo.Made());

    const struct
    {
        const char* what;
        std::string path;
        std::string why;
    } cases[] = {
        {"a damaged header", scratch.Write("Header.pkx", damagedHeader), "Sorry, that file is either corrupt"},
        {"a damaged body", scratch.Write("Body.pkx", damagedBody), "An error occurred loading the file"},
        {"a picture renamed", scratch.Write("Picture.pkx", PngBytes()), "Old file format, or corrupt file"},
        {"a missing file", scratch.File("Missing.pkx"), "No such file or directory"},
        {"a folder", scratch.File("Folder.pkx"), "is not a regular file"},
        {"a FIFO", scratch.File("Pipe.pkx"), "is not a regular file"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string before = Stored(c.path);
        const std::size_t dialogs = ui.Dialogs().size();
        const std::size_t fileDialogs = ui.FileDialogs().size();
        globalCore->SetModified(false);

        EXPECT_FALSE(app->LoadStartUpPlanet(c.path, noSplash));
        EXPECT_EQ(app->GetPlanetFileName(), "");
        EXPECT_EQ(FrameTitle(), "Arvelle - [Default Planet]");
        ASSERT_EQ(ui.Dialogs().size(), dialogs + 1) << "the user is told why";
        EXPECT_EQ(ui.Dialogs().back().info.title, "File Load Error");
        EXPECT_NE(ui.Dialogs().back().info.message.find(c.why), std::string::npos) << ui.Dialogs().back().info.message;

        // Ctrl+S has no file to write to: it asks for one (cancelled here).
        globalCore->SetModified(true);
        Press('s', wxMOD_CONTROL);
        EXPECT_EQ(ui.FileDialogs().size(), fileDialogs + 1) << "Save asks where to write";
        EXPECT_EQ(Stored(c.path), before) << "the user's file is untouched";
        EXPECT_EQ(app->GetBusyCount(), 0);
    }
    EXPECT_FALSE(fifo.ReaderWasStuck()) << "the FIFO was opened for reading and waited";
}

// Damaged application data keeps the sound body and what was read before
// the damage loaded, and the planet marked changed, so closing asks first.
// The file holds more than a save would write, so it keeps no name a save
// could write over: Ctrl+S asks where. What was kept survives a save and a
// reopen.
TEST_F(StartUpPlanet, DamagedApplicationDataKeepsWhatWasReadAndIsNeverSavedOver)
{
    ASSERT_TRUE(app->LoadPlanetFile(ShippedDefaultPlanetPath()));
    app->GetApplicationData().SetAuthor("A. Surveyor");
    PlanetFileParts parts;
    std::string error;
    ASSERT_TRUE(CurrentPlanetParts(*globalCore, app->GetApplicationData(), "default", nullptr, parts, error)) << error;
    std::string cutBeforeEnd;
    std::size_t damagedFiles = 0;
    for (const DamagedPlanetFile& damaged : MakeDamagedPlanetFiles(parts))
    {
        if (damaged.section != DamagedPlanetFile::Section::AppData)
            continue;
        SCOPED_TRACE(damaged.name);
        ++damagedFiles;
        if (damaged.name == "cut-before-app-end")
            cutBeforeEnd = damaged.bytes;
        const std::string path = scratch.Write(damaged.name + ".pkx", damaged.bytes);
        const std::size_t dialogs = ui.Dialogs().size();
        const std::size_t fileDialogs = ui.FileDialogs().size();
        globalCore->SetModified(false);

        EXPECT_TRUE(app->LoadStartUpPlanet(path, noSplash)) << "start-up must keep the mark";
        EXPECT_TRUE(globalCore->IsModified());
        EXPECT_EQ(app->GetPlanetFileName(), "");
        EXPECT_EQ(FrameTitle(), "Arvelle - [Default Planet]");
        ASSERT_EQ(ui.Dialogs().size(), dialogs + 1);
        EXPECT_EQ(ui.Dialogs().back().info.title, "File Loading");
        EXPECT_NE(ui.Dialogs().back().info.message.find("not save over the file without asking"), std::string::npos)
            << ui.Dialogs().back().info.message;

        Press('s', wxMOD_CONTROL);
        EXPECT_EQ(ui.FileDialogs().size(), fileDialogs + 1) << "Save asks where to write (cancelled here)";
        EXPECT_EQ(Stored(path), damaged.bytes) << "the user's file is untouched";
        EXPECT_EQ(app->GetBusyCount(), 0);
    }
    EXPECT_EQ(damagedFiles, 7u);

    // Cut just before its end marker, the file's every chunk was read whole.
    ASSERT_FALSE(cutBeforeEnd.empty());
    EXPECT_TRUE(app->LoadStartUpPlanet(scratch.Write("Cut.pkx", cutBeforeEnd), noSplash));
    EXPECT_EQ(app->GetApplicationData().Author(), "A. Surveyor");
    const std::string saved = scratch.File("Saved.pkx");
    ui.QueueFileChoice(saved);
    Press('s', wxMOD_CONTROL);
    EXPECT_EQ(app->GetPlanetFileName(), saved);
    EXPECT_FALSE(globalCore->IsModified());
    app->GetApplicationData().SetAuthor("");
    ASSERT_TRUE(app->LoadPlanetFile(saved));
    EXPECT_TRUE(app->GetApplicationData().LastError().empty()) << app->GetApplicationData().LastError();
    PlanetFileParts reopened;
    ASSERT_TRUE(CurrentPlanetParts(*globalCore, app->GetApplicationData(), "default", nullptr, reopened, error));
    EXPECT_EQ(reopened.appData, parts.appData) << "every chunk survives the save and the reopen";

    // A sound file at start-up leaves nothing marked.
    EXPECT_FALSE(app->LoadStartUpPlanet("", noSplash));
    EXPECT_FALSE(globalCore->IsModified());
    EXPECT_EQ(FrameTitle(), "Arvelle - [Default Planet]");
}

TEST_F(StartUpPlanet, TheOpenDialogRefusesAFifoWithoutWaiting)
{
    const std::string path = scratch.File("Pipe.pkx");
    const WatchedFifo fifo(path);
    ASSERT_TRUE(fifo.Made());
    // Unchanged, so nothing asks to save it first.
    const std::string current = scratch.File("Current.pkx");
    app->SetPlanetFileName(current);
    globalCore->SetModified(false);
    ui.QueueFileChoice(path);
    ASSERT_TRUE(main->PostCommand(CMD_OPEN_PLANET));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !ui.Dialogs().empty(); }, EffectWaitMs));
    EXPECT_FALSE(fifo.ReaderWasStuck()) << "the FIFO was opened for reading and waited";
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Sorry, that file is either corrupt or not a Arvelle Planet File");
    EXPECT_EQ(app->GetPlanetFileName(), current);
    EXPECT_EQ(app->GetBusyCount(), 0);
}

// Only loading a file asks whether to keep queued render jobs; Ctrl+N in
// edit mode starts the new planet with an empty queue.
TEST_F(StartUpPlanet, NewPlanetEmptiesTheUplinkQueueWithoutAsking)
{
    ApplicationData& data = app->GetApplicationData();
    data.RenderJobs().push_back(std::make_unique<VornUplinkEntry>());
    data.TakeRenderJobId();
    // An unchanged planet: a changed one would first be offered for saving.
    globalCore->SetModified(false);
    ASSERT_TRUE(main->SetMode(AM_MUI));
    Press('n', wxMOD_CONTROL);
    EXPECT_TRUE(data.RenderJobs().empty());
    EXPECT_EQ(data.TakeRenderJobId(), 1);
    EXPECT_TRUE(ui.Dialogs().empty()) << "nothing is asked";
    EXPECT_EQ(FrameTitle(), "Arvelle - [Default Planet]");
    EXPECT_FALSE(globalCore->IsModified());
    ASSERT_TRUE(main->SetMode(AM_BUI));
}
