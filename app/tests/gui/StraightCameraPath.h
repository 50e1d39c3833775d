#pragma once

#include <chrono>
#include <sstream>

#include <gtest/gtest.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "shell/VornApp.h"
#include "view/CameraPathRecorder.h"

// The program's path made of ten samples climbing 900 units from the camera,
// 40 ms apart, played in playback seconds on the program's running clock;
// the camera stays where it was.
inline void SetStraightCameraPath(VornApp& app, double playback = 2.0)
{
    Camera* camera = globalCore->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    Vec3d eye;
    camera->GetPosition(eye, globalCore->BaseFunContext());
    long now = 0;
    CameraPathRecorder made(CameraPathRecorder::DefaultIntervalMs, [&now] {
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(now));
    });
    made.StartRecording();
    for (int i = 1; i < 10; ++i)
    {
        now += 40;
        camera->SetPosition(eye + eye / eye.Length() * (100.0 * i), globalCore->BaseFunContext());
        made.RecordSample(camera);
    }
    made.StopRecording();
    camera->SetPosition(eye, globalCore->BaseFunContext());
    std::stringstream bytes;
    VornOutputStream out(bytes);
    ASSERT_TRUE(made.Write(out));
    CameraPathRecorder running(CameraPathRecorder::DefaultIntervalMs);
    VornInputStream in(bytes);
    ASSERT_TRUE(running.Read(in));
    running.SetPlaybackDuration(playback);
    app.SetCameraPath(running);
}
