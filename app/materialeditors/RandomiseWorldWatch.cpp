#include "materialeditors/RandomiseWorldWatch.h"

#include "VornCore/Core.h"

#include <utility>

RandomiseWorldWatch::RandomiseWorldWatch(Core& core, std::function<void()> replacing)
    : core(core), replacing(std::move(replacing))
{
    core.AddWorldObserver(this);
}

RandomiseWorldWatch::~RandomiseWorldWatch()
{
    core.RemoveWorldObserver(this);
}

void RandomiseWorldWatch::WorldReplacing()
{
    // The callback may end this watch; it runs from a copy.
    const std::function<void()> tell = replacing;
    tell();
}
