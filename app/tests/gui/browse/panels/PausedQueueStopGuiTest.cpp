// A paused uplink queue still answers its stop button at once: the user
// who pauses and then stops is not left waiting on the pause.
#include <memory>

#include <gtest/gtest.h>
#include <wx/time.h>

#include "DuringEventLoop.h"
#include "QueuePanelTest.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornPushButton.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornProcessPanelWidget.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornUplinkEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/ApplicationData.h"
#include "shell/VornApp.h"

namespace
{
class PausedQueue : public QueuePanelTest
{
};
} // namespace

TEST_F(PausedQueue, StopEndsTheQueueWithoutResumingFirst)
{
    // Slow enough to be under way when the pointer arrives; written nowhere.
    auto job = std::make_unique<VornUplinkEntry>();
    job->SetId(app->GetApplicationData().TakeRenderJobId());
    job->SetKind(VornUplinkEntry::Still);
    job->SetSize(1000, 460, true);
    job->GetParam(VornRenderEntry::AntialiasingParam)->Set(8, globalCore->BaseFunContext());
    job->Update(-1, globalCore->BaseFunContext());
    job->SetOutputPath("/nonexistent-folder/paused.png");
    job->SetFileName("paused.png");
    VornUplinkEntry* queued = job.get();
    Jobs().push_back(std::move(job));
    panel->RebuildList();

    VornButtonToggle* pause = browse->GetPauseBatchToggle();
    VornPushButton* stop = browse->GetCancelBatchButton();
    const auto callback = [this]() -> VornRenderCallBack* {
        ZoomRenderImageWindow* window = panel->GetRenderWindow();
        return window != nullptr ? window->GetRenderCallBack() : nullptr;
    };
    // The last step is the way out should the stop wait on the pause: it
    // resumes the render 10 s after the stop, so the test fails, not hangs.
    wxLongLong stoppedAt = 0;
    bool resumedByTest = false;
    DuringEventLoop steps({
        {[&] { return callback() != nullptr && pause->IsShownOnScreen(); }, [pause] { ClickWithoutWaiting(pause); }},
        {[&] { return callback() != nullptr && callback()->paused; },
         [&] {
             stoppedAt = wxGetLocalTimeMillis();
             ClickWithoutWaiting(stop);
         }},
        {[&] { return wxGetLocalTimeMillis() - stoppedAt > 10000 && callback() != nullptr; },
         [&] {
             resumedByTest = true;
             callback()->paused = false;
         }},
    });
    wxWindow* start = panel->GetButton(VornProcessPanelWidget::StartButton);
    realpointer::ClickAt(realpointer::ScreenCentre(start));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return stoppedAt != 0 && !panel->IsProcessing(); }, 300000));

    EXPECT_FALSE(resumedByTest) << "the stop waited for the pause to end";
    EXPECT_FALSE(pause->GetOn());
    EXPECT_FALSE(queued->IsRendered());
    EXPECT_TRUE(queued->IsQueued());
}
