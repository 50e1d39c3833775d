#pragma once

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetBody.h"
#include "view/ResetCameraOrientation.h"

// The current camera 2 km over the north pole, looking straight down, so
// the whole view is ground, for as long as the object lives; then it is
// put back where it was.
class PoleCamera
{
public:
    explicit PoleCamera(Camera* camera)
        : camera(camera), savedEye(camera->Position()), savedRotation(camera->GetRotation()),
          savedNear(camera->nearClip), savedFar(camera->farClip), savedStep(globalCore->navigationStep)
    {
        const Vec3d pole(0.0, 0.0, 1.0);
        const double ground = globalCore->PlanetObject()->GroundHeight(pole * globalCore->PlanetRadius(), 1.0);
        camera->SetPosition(pole * (globalCore->PlanetRadius() + ground + 2000.0), nullptr);
        ResetCameraOrientation();
        camera->Invalidate();
    }
    ~PoleCamera()
    {
        camera->SetPosition(savedEye, nullptr);
        camera->SetRotation(savedRotation);
        // The step and clip planes too: a planet saved later carries them.
        camera->nearClip = savedNear;
        camera->farClip = savedFar;
        globalCore->navigationStep = savedStep;
        camera->Invalidate();
    }
    PoleCamera(const PoleCamera&) = delete;
    PoleCamera& operator=(const PoleCamera&) = delete;

private:
    Camera* camera;
    Vec3d savedEye;
    Quaternion savedRotation;
    double savedNear;
    double savedFar;
    double savedStep;
};
