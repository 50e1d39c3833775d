#pragma once

#include <sstream>

class Camera;

// The camera's whole state, put back when the keeper goes, so the faces of
// a panorama leave the view where it was.
class CameraKeeper
{
public:
    explicit CameraKeeper(Camera* camera);
    ~CameraKeeper();
    CameraKeeper(const CameraKeeper&) = delete;
    CameraKeeper& operator=(const CameraKeeper&) = delete;

private:
    Camera* camera;
    std::ostringstream saved{std::ios::binary};
    bool kept = false;
};
