#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "BrowseModeTest.h"
#include "QuickRenderJob.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "renderroom/VornRRHQ.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"
#include "shell/MainWindow.h"

// The program in the render room, entered from browse mode, with the
// application's render queue set aside (an empty queue to start with),
// scripted dialogs and a temporary output folder. TearDown puts back the
// queue, the planet's modified flag and time of day and year, and browse
// mode, leaves the program not busy and removes the folder. A suite's own
// SetUp calls this one first and returns when it failed.
class RenderRoomTest : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        if (HasFatalFailure())
            return;
        savedJobs = std::move(Jobs());
        Jobs().clear();
        wasModified = globalCore->IsModified();
        rotationPosition = globalCore->GetRelativeRotationPosition();
        yearTime = globalCore->GetBUIYearTime();
        folder = std::filesystem::temp_directory_path() / ("arvelle-room-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        scoped.emplace(ui);
        entered = true;
        ASSERT_TRUE(main->SetMode(AM_RENDERROOM));
        room = main->GetRRHQ();
        ASSERT_NE(room, nullptr);
        EmbeddedArvelle::Pump(30);
    }

    void TearDown() override
    {
        if (!entered)
            return;
        if (room != nullptr)
            room->CloseJobEditor();
        if (main->GetMode() != AM_BUI)
            main->SetMode(AM_BUI);
        app->ResetBusy();
        Jobs() = std::move(savedJobs);
        scoped.reset();
        globalCore->SetRelativeRotationPosition(rotationPosition, false);
        globalCore->SetBUIYearTime(yearTime);
        globalCore->UpdateForLightSourceChanges();
        globalCore->SetModified(wasModified);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        EmbeddedArvelle::Pump(30);
    }

    std::vector<std::unique_ptr<VornUplinkEntry>>& Jobs() { return app->GetApplicationData().RenderJobs(); }

    // A queued job of the planet as it is now, at a small size and the
    // quickest quality, writing into the test's folder. The room's table
    // shows it after RebuildList.
    VornUplinkEntry* AddJob(int kind, const std::string& file, int width = 48, int height = 32)
    {
        return QueueQuickRenderJob(kind, folder, file, width, height);
    }

    VornRRHQ* room = nullptr;
    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    std::filesystem::path folder;

private:
    std::vector<std::unique_ptr<VornUplinkEntry>> savedJobs;
    bool wasModified = false;
    float rotationPosition = 0.0f;
    float yearTime = 0.0f;
    bool entered = false;
};
