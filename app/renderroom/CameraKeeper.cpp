/*
 * Saves a camera's state into memory on construction and loads it back on destruction, so the
 * camera must outlive this object.
 */
#include "renderroom/CameraKeeper.h"

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

CameraKeeper::CameraKeeper(Camera* c) : camera(c)
{
    VornOutputStream out(saved);
    // With a null camera or a failed save, the destructor restores nothing.
    kept = camera != nullptr && camera->Save(out) != 0;
}

CameraKeeper::~CameraKeeper()
{
    if (!kept)
        return;
    std::istringstream bytes(saved.str(), std::ios::binary);
    VornInputStream in(bytes);
    camera->Load(in);
    camera->Update(-1, globalCore->BaseFunContext());
    camera->Invalidate();
}
