/*
 * Keeps the program-wide interaction record; construction goes through Reset, which forgets the
 * object pointers without deleting what they point to.
 */
#include "services/App.h"

App GlobalAppState;

App::App() { Reset(); }

App::~App() = default;

bool App::Reset()
{
    pendingObject = nullptr;
    pendingMade.clear();
    selectedObject = nullptr;
    currentObject = nullptr;
    grabbedFarObject = nullptr;
    meshFilePath.clear();
    pendingCreation = 0;
    movedObject = nullptr;
    WireframeViewFlag = 0;
    return true;
}
