// The crowded planet the planet-files tool writes is what users open to try
// long lists: its render jobs must be jobs as the program queues them, or a
// run of that queue shows faults of the tool instead of the program's.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "VornCore/Core.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUtil/UserFileFolder.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "renderroom/JobOutputBinding.h"
#include "renderroom/VornRenderEntry.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"

namespace
{
namespace fs = std::filesystem;

class CrowdedPlanetFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core = VornInitialize();
        core->Initialize(nullptr);
    }
    void TearDown() override
    {
        VornUninitialize(core);
        fs::remove(file);
    }

    Core* core = nullptr;
    RecordingUIServices ui;
    ScopedGlobalUIServices installed{ui};
    fs::path file = fs::temp_directory_path() / ("crowded-jobs-" + std::to_string(::getpid()) + ".pkx");
};

// A job as the queue's "Process Later" makes one, saved and read back.
std::unique_ptr<VornUplinkEntry> ProgramJob()
{
    const VornRenderEntry settings;
    VornUplinkEntry made(settings);
    made.SetId(1);
    JobOutputBinding::NameAsNew(made);
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    EXPECT_TRUE(made.Write(out));
    std::istringstream back(bytes.str(), std::ios::binary);
    VornInputStream in(back);
    auto read = std::make_unique<VornUplinkEntry>();
    read->ReadV3(in);
    return read;
}

// What a run does with a job read from a file, field by field.
void ExpectRunnableAsTheProgramsJob(const VornUplinkEntry& job, const VornUplinkEntry& program, Core& core,
                                    const std::string& folder)
{
    EXPECT_EQ(job.GetKind(), program.GetKind());
    EXPECT_EQ(job.IsQueued(), program.IsQueued());
    EXPECT_EQ(job.IsRendered(), program.IsRendered());
    EXPECT_TRUE(job.SizeProblem().empty()) << job.SizeProblem();
    for (const VornUplinkEntry* each : {&job, &program})
    {
        SCOPED_TRACE(each == &job ? "the tool's job" : "the program's job");
        EXPECT_FALSE(each->GetPlanetSnapshot().empty());
        EXPECT_TRUE(each->SnapshotDamage().empty()) << each->SnapshotDamage();
        EXPECT_NE(core.LoadSnapshot(each->GetPlanetSnapshot()), 0) << core.FileError();
        // The stored path names the file the row shows, in a folder.
        EXPECT_EQ(VornUplinkEntry::OutputFileName(each->GetOutputPath()), each->GetFileName());
        std::string stored = each->GetOutputPath();
        EXPECT_TRUE(ToPathOnly(stored)) << each->GetOutputPath();
        EXPECT_EQ(each->GetOutputTarget(folder), folder + each->GetFileName());
    }
}
} // namespace

TEST_F(CrowdedPlanetFile, ItsJobsAreJobsAsTheProgramQueuesThem)
{
    const fs::path tool = fs::path(GetApplicationPath()) / "planet-files";
    if (!fs::exists(tool))
        GTEST_SKIP() << "planet-files is built with the tools (VORN_BUILD_TOOLS)";
    const std::string command = tool.string() + " crowded-planet " + file.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    LibraryInputHandler handler(file.string(), LibraryTypeTag(PlanetLibraryType));
    ASSERT_TRUE(handler.HoldsRequestedKind()) << handler.GetFailure();
    VornInputStream* body = handler.OpenStream();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(core->LoadTheFile(*body), 0) << core->FileError();
    ApplicationData data;
    ASSERT_TRUE(data.ReadAppData(*body)) << data.LastError();
    // As many as fit in what a planet file may inflate to, with the world in each.
    const auto jobs = static_cast<std::int64_t>(data.RenderJobs().size());
    ASSERT_GT(jobs, 1000);
    ASSERT_LE(jobs, ApplicationData::MaxRenderJobs);

    const std::unique_ptr<VornUplinkEntry> program = ProgramJob();
    const std::string folder = UserFileFolder::ForProgram().OutputFolder();
    for (const VornUplinkEntry* job : {data.RenderJobs().front().get(), data.RenderJobs().back().get()})
    {
        SCOPED_TRACE(job->GetFileName());
        ExpectRunnableAsTheProgramsJob(*job, *program, *core, folder);
    }
    EXPECT_EQ(data.RenderJobs().back()->GetFileName(), "job" + std::to_string(jobs) + ".png");
}
