/*
 * Clears the global state's object pointers and pending creation before the core replaces the
 * world, then runs the callback given at construction once the new world stands. An empty callback
 * is skipped.
 */
#include "shell/AppWorldObserver.h"

#include <utility>

#include "services/App.h"

AppWorldObserver::AppWorldObserver(std::function<void()> r) : replaced(std::move(r)) {}

AppWorldObserver::~AppWorldObserver() = default;

void AppWorldObserver::WorldReplaced()
{
    if (replaced)
        replaced();
}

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
