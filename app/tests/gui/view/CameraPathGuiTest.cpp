// The program's camera path under Xvfb: recorded and played back by the main
// window's idle steps, with the notifications reaching browse mode's
// listeners and the view's recording picture following the recording.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornTesting/EffectWait.h"
#include "browse/VornBUIHQ.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "view/AnimationCallBack.h"
#include "view/CameraPathRecorder.h"

namespace
{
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
    // Browse mode's listeners are told while browse mode is current.
    if (main->GetMode() != AM_BUI)
        main->SetMode(AM_BUI);
    VornBUIHQ* browse = main->GetBUIHQ();
    ASSERT_NE(browse, nullptr);
    Heard heard;
    browse->AddAnimationListener(&heard);
    Camera* camera = globalCore->GetCurrentCamera();
    Vec3d start;
    camera->GetPosition(start, globalCore->BaseFunContext());
    const Vec3d up = start / start.Length();
    // Recording marks the planet; the path and the mark go back after.
    const CameraPathRecorder pathBefore = app->GetCameraPath();
    const bool modifiedBefore = globalCore->IsModified();

    EXPECT_FALSE(app->SetPathRecording(true));
    EXPECT_TRUE(app->GetShowRecording());
    // Climb 100 units in ten steps while the idle steps sample.
    for (int i = 1; i <= 10; ++i)
    {
        EmbeddedArvelle::Pump(60);
        camera->SetPosition(start + up * (10.0 * i), globalCore->BaseFunContext());
        camera->Invalidate();
    }
    EmbeddedArvelle::Pump(60);
    EXPECT_TRUE(app->SetPathRecording(false));
    EXPECT_FALSE(app->GetShowRecording());
    CameraPathRecorder& path = app->GetCameraPath();
    ASSERT_TRUE(path.HasPath()) << path.TotalSamples() << " samples";
    EXPECT_GT(path.TotalSamples(), 5);
    EXPECT_GT(heard.times, 5) << "each sample told its time";
    ASSERT_FALSE(heard.durations.empty());

    camera->SetPosition(start - up * 50.0, globalCore->BaseFunContext());
    path.SeekTo(0.0);
    Vec3d p;
    camera->GetPosition(p, globalCore->BaseFunContext());
    EXPECT_NEAR((p - start).Length(), 0.0, 1e-6) << "seeking to 0 puts the camera at the first sample";
    ASSERT_TRUE(app->StartPathPlayback());
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !app->IsPathPlaying(); }, EffectWaitMs));
    EXPECT_EQ(heard.stopped, 1);
    ASSERT_FALSE(heard.positions.empty());
    EXPECT_GT(heard.positions.back(), 0.9);
    // Playback stops without moving the camera, so it rests where one of the
    // last two reported steps put it (the end itself when the final step
    // reached it): near the top, however far apart a loaded machine's steps fall.
    ASSERT_GE(heard.positions.size(), 2u);
    const double beforeLast = 100.0 * heard.positions[heard.positions.size() - 2];
    const double last = 100.0 * heard.positions.back();
    camera->GetPosition(p, globalCore->BaseFunContext());
    const double rest = DotProd(p - start, up);
    EXPECT_GT(rest, 50.0) << "the flight climbs";
    EXPECT_LT(std::min(std::fabs(rest - beforeLast), std::fabs(rest - last)), 15.0)
        << "the camera rests where the last step put it: " << rest << " against " << beforeLast << " and " << last;
    browse->RemoveAnimationListener(&heard);
    app->SetCameraPath(pathBefore);
    camera->SetPosition(start, globalCore->BaseFunContext());
    globalCore->SetModified(modifiedBefore);
}

TEST(CameraPathWindow, ServicesCopyRangeSeekAndClearThePath)
{
    VornApp* app = EmbeddedArvelle::Start();
    ASSERT_NE(app, nullptr) << "needs an X display (run under xvfb-run)";
    MainWindow* main = app->GetMainWindow();
    Camera* camera = globalCore->GetCurrentCamera();
    FunContext* ctx = globalCore->BaseFunContext();
    Vec3d saved;
    camera->GetPosition(saved, ctx);
    const Quaternion savedRotation = camera->GetRotation();
    const CameraPathRecorder pathBefore = app->GetCameraPath();
    const bool modifiedBefore = globalCore->IsModified();
    ASSERT_TRUE(globalCore->HasOcean());
    // A point of open sea, whose ground lies under the water.
    const double water = globalCore->PlanetRadius() + globalCore->SeaLevel();
    Vec3d sea(0.0, 0.0, 0.0);
    for (int i = 0; i < 400 && sea.Length() == 0.0; ++i)
    {
        Vec3d d(std::cos(0.1 * i), std::sin(0.1 * i), std::sin(0.037 * i));
        d.Normalize();
        if (globalCore->PlanetHeight(d * water, 1.0) < water - 100.0)
            sea = d;
    }
    ASSERT_GT(sea.Length(), 0.0) << "the default planet has sea";

    // A path of ten samples, 40 ms apart, descending from 900 to 0 over the sea.
    long now = 0;
    CameraPathRecorder made(33, [&now] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(now)); });
    auto place = [&](int i) {
        camera->SetPosition(sea * (water + 900.0 - 100.0 * i), ctx);
        camera->Invalidate();
    };
    place(0);
    made.StartRecording();
    for (int i = 1; i < 10; ++i)
    {
        now += 40;
        place(i);
        made.RecordSample(camera);
    }
    made.StopRecording();
    ASSERT_TRUE(made.HasPath());

    app->SetCameraPath(made);
    EXPECT_TRUE(app->HasPath());
    EXPECT_EQ(app->GetCameraPath().GetListener(), main) << "the copy reports to the main window";
    EXPECT_DOUBLE_EQ(app->GetPathDuration(), 0.36);
    EXPECT_DOUBLE_EQ(app->GetPathPlaybackDuration(), 0.36);
    EXPECT_EQ(app->GetPathFrameRate(), 30);

    EXPECT_FALSE(app->SetPathPlaybackDuration(0.0));
    EXPECT_DOUBLE_EQ(app->GetPathPlaybackDuration(), 0.36) << "no duration keeps the current one";
    EXPECT_TRUE(app->SetPathPlaybackDuration(0.72));
    EXPECT_DOUBLE_EQ(app->GetPathPlaybackDuration(), 0.72);
    EXPECT_TRUE(app->SetPathRangeStart(0.08));
    EXPECT_TRUE(app->SetPathRangeEnd(0.2));
    EXPECT_DOUBLE_EQ(app->GetPathRangeStart(), 0.08);
    EXPECT_DOUBLE_EQ(app->GetPathRangeEnd(), 0.2);
    EXPECT_TRUE(app->SetPathRangeStart(0.0));
    EXPECT_TRUE(app->SetPathRangeEnd(0.36));

    // Half-way through playback is path time 0.18: 450 above the water, and
    // the ocean is the ground the step is measured from.
    EXPECT_TRUE(app->SeekPath(0.36));
    EXPECT_NEAR(app->GetPathTime(), 0.36, 1e-12);
    Vec3d eye;
    camera->GetPosition(eye, ctx);
    EXPECT_NEAR(eye.Length() - water, 450.0, 1.0);
    EXPECT_NEAR(globalCore->navigationStep, 5.0 * (eye.Length() - water), 1e-6);
    EXPECT_NEAR(camera->nearClip, 0.5 * (eye.Length() - water), 1e-6);

    app->ClearPath();
    EXPECT_FALSE(app->HasPath());
    EXPECT_EQ(app->GetPathTime(), 0.0);
    // A copy takes the recorder's clock too: the program's path gets its
    // running one back.
    app->SetCameraPath(pathBefore);
    camera->SetPosition(saved, ctx);
    camera->SetRotation(savedRotation);
    camera->Invalidate();
    globalCore->UpdateClipPlanes();
    // The path put back is the one the planet had: it is as changed as it was.
    globalCore->SetModified(modifiedBefore);
}
