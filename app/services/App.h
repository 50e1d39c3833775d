#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Plugged;

// The edit mode's interaction record shared by the edit mode and the 3-D
// views: what waits to be placed, what is selected and grabbed, and how the
// views draw.
class App
{
public:
    App();
    virtual ~App();

    // Every pointer null, every flag 0, the mesh path empty. Always true.
    bool Reset();

    Plugged* pendingObject;
    // What came into the world with the pending object (a library item's
    // materials and functions), owners first; it goes when the object does.
    std::vector<Plugged*> pendingMade;
    Plugged* selectedObject;
    Plugged* currentObject;
    Plugged* grabbedFarObject;
    std::string meshFilePath;
    std::int32_t pendingCreation;
    Plugged* movedObject;
    std::int32_t WireframeViewFlag; // 0 textured, 1 wireframe
};

// The one record of the running program.
extern App GlobalAppState;
