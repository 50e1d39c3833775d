#include "shell/AppWorldObserver.h"

#include "services/App.h"

AppWorldObserver::~AppWorldObserver() = default;

void AppWorldObserver::WorldReplacing()
{
    GlobalAppState.pendingObject = nullptr;
    GlobalAppState.pendingMade.clear();
    GlobalAppState.selectedObject = nullptr;
    GlobalAppState.currentObject = nullptr;
    GlobalAppState.grabbedFarObject = nullptr;
    GlobalAppState.movedObject = nullptr;
    GlobalAppState.pendingCreation = 0;
}
