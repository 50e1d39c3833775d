#pragma once

#include "VornUtil/ParamObjUICallback.h"

class ParamObj;
class VornGPS;

// Watches one world object for the globe and discards the globe's map when
// the object changes or goes away.
class VornGPSCallback : public ParamObjUICallback
{
public:
    VornGPSCallback(VornGPS* owner, ParamObj* object);
    ~VornGPSCallback() override;
    VornGPSCallback(const VornGPSCallback&) = delete;
    VornGPSCallback& operator=(const VornGPSCallback&) = delete;

    void HaveChanged(int index) override;
    // The object goes: the watcher leaves the globe's list and is deleted.
    void Destroying() override;

    const ParamObj* Watched() const { return object; }

private:
    VornGPS* owner;
    ParamObj* object;
};
