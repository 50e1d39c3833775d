// The program's camera path under Xvfb: recorded and played back by the main
// window's idle steps, with the notifications reaching browse mode's
// listeners and the view's recording picture following the recording.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "browse/VornBUIHQ.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "view/AnimationCallBack.h"
#include "view/CameraPathRecorder.h"

namespace
{
// Keeps what the listener is told, counts for events and values for durations and positions, so
// the test can check them after the idle steps have run.
struct Heard : AnimationCallBack
{
    void AnimationStopped() override { ++stopped; }
    void SetTime(double) override { ++times; }
    void SetDuration(double d) override { durations.push_back(d); }
    void SetPosition(double p) override { positions.push_back(p); }
    int stopped = 0;
    int times = 0;
    std::vector<double> durations;
    std::vector<double> positions;
};
} // namespace

TEST(CameraPathWindow, IdleStepsRecordAndPlayTheFlightBack)
{
    VornApp* app = EmbeddedArvelle::Start();
    ASSERT_NE(app, nullptr) << "needs an X display (run under xvfb-run)";
    MainWindow* main = app->GetMainWindow();
    VornBUIHQ* browse = main->GetBUIHQ();
    ASSERT_NE(browse, nullptr);
    Heard heard;
    browse->GetAnimationListeners().Add(&heard);
    Camera* camera = globalCore->GetCurrentCamera();
    Vec3d start;
    camera->GetPosition(start, globalCore->BaseFunContext());
    // Unit vector from the origin through the start, so a multiple of it is a distance climbed.
    const Vec3d up = start / start.Length();

    // The result is not the recording state: starting gives false here, stopping after the flight
    // gives true.
    EXPECT_FALSE(app->SetPathRecording(true));
    EXPECT_TRUE(app->GetShowRecording());
    // Climb 100 units in ten steps while the idle steps sample.
    for (int i = 1; i <= 10; ++i)
    {
        // Pumped before the move, so the first samples are taken at the start itself, which the
        // seek to 0 relies on.
        EmbeddedArvelle::Pump(60);
        camera->SetPosition(start + up * (10.0 * i), globalCore->BaseFunContext());
        camera->Invalidate();
    }
    // The loop's last move, to 100 units, has not been pumped yet; without this the top could go
    // unsampled.
    EmbeddedArvelle::Pump(60);
    EXPECT_TRUE(app->SetPathRecording(false));
    EXPECT_FALSE(app->GetShowRecording());
    CameraPathRecorder& path = app->GetCameraPath();
    ASSERT_TRUE(path.HasPath()) << path.TotalSamples() << " samples";
    EXPECT_GT(path.TotalSamples(), 5);
    EXPECT_GT(heard.times, 5) << "each sample told its time";
    ASSERT_FALSE(heard.durations.empty());

    // Off the path, 50 units below the start, so a seek that moved nothing would fail the check.
    camera->SetPosition(start - up * 50.0, globalCore->BaseFunContext());
    path.SeekTo(0.0);
    Vec3d p;
    camera->GetPosition(p, globalCore->BaseFunContext());
    EXPECT_NEAR((p - start).Length(), 0.0, 1e-6) << "seeking to 0 puts the camera at the first sample";
    ASSERT_TRUE(app->StartPathPlayback());
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !app->IsPathPlaying(); }, 10000));
    // Counted since before the recording, so ending the recording must not have reported a stop as
    // well.
    EXPECT_EQ(heard.stopped, 1);
    ASSERT_FALSE(heard.positions.empty());
    EXPECT_GT(heard.positions.back(), 0.9);
    camera->GetPosition(p, globalCore->BaseFunContext());
    // The projection on the climb's direction is the height above the start: 100 at the top, 0
    // where playback began.
    EXPECT_GT(DotProd(p - start, up), 80.0) << "the flight ends near its top";
    browse->GetAnimationListeners().Remove(&heard);
    // The program outlives this test in the same process, so the path and camera are put back for
    // later ones.
    path.Clear();
    camera->SetPosition(start, globalCore->BaseFunContext());
}
