// With VORN_TEST_CHECK_STATE set, names each test that leaves the shared
// program otherwise than it found it (mode, busy count, render queue,
// camera, modified flag): the tests share one process, so a leak shows up
// as a fault in whichever test happens to run next.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornUtil/Vec3d.h"
#include "shell/ApplicationData.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
struct ProgramState
{
    int mode = 0;
    int busy = 0;
    std::size_t jobs = 0;
    bool modified = false;
    Vec3d camera{};

    // Empty when there is no running program to read: not yet created, without its main window or
    // core, or already quit.
    static std::optional<ProgramState> Now()
    {
        VornApp* app = GetVornApp();
        if (app == nullptr || app->GetMainWindow() == nullptr || globalCore == nullptr || app->HasQuit())
            return std::nullopt;
        ProgramState s;
        s.mode = app->GetMainWindow()->GetMode();
        s.busy = app->GetBusyCount();
        s.jobs = app->GetApplicationData().RenderJobs().size();
        s.modified = globalCore->IsModified();
        // Without a current camera the position stays as initialised above.
        if (Camera* camera = globalCore->GetCurrentCamera())
            camera->GetPosition(s.camera, globalCore->BaseFunContext());
        return s;
    }
};

class StateLeakReporter : public ::testing::EmptyTestEventListener
{
public:
    // GoogleTest calls this before it builds the fixture and calls OnTestEnd after destroying it,
    // so whatever SetUp changes and TearDown restores is not reported.
    void OnTestStart(const ::testing::TestInfo&) override { before = ProgramState::Now(); }

    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        const std::optional<ProgramState> after = ProgramState::Now();
        // A test that starts or ends the program has only one side to compare, so it is passed
        // over.
        if (!before || !after)
            return;
        const std::string name = std::string(test.test_suite_name()) + "." + test.name();
        Report(name, "mode", before->mode, after->mode);
        Report(name, "busy count", before->busy, after->busy);
        Report(name, "render jobs", static_cast<double>(before->jobs), static_cast<double>(after->jobs));
        // The flag is compared as a number: a test that leaves the world modified prints "modified
        // 0 -> 1".
        Report(name, "modified", before->modified, after->modified);
        Report(name, "camera x", before->camera.x, after->camera.x);
        Report(name, "camera y", before->camera.y, after->camera.y);
        Report(name, "camera z", before->camera.z, after->camera.z);
    }

private:
    static void Report(const std::string& test, const char* what, double was, double is)
    {
        // Compares exactly but prints six significant digits, so a camera moved from 1 to
        // 1.0000001 is reported as "1 -> 1". The line goes to stderr and does not fail the test.
        if (was != is)
            std::fprintf(stderr, "STATE LEAK %s: %s %g -> %g\n", test.c_str(), what, was, is);
    }

    std::optional<ProgramState> before;
};

// Runs during static initialisation, so the listener is in place before the first test. The
// variable only has to be set: a value of 0 turns the check on too. Append hands the reporter to
// GoogleTest, which deletes it.
const bool installed = [] {
    if (std::getenv("VORN_TEST_CHECK_STATE") == nullptr)
        return false;
    ::testing::UnitTest::GetInstance()->listeners().Append(new StateLeakReporter);
    std::fprintf(stderr, "Checking that each test leaves the program as it found it\n");
    return true;
}();
} // namespace
