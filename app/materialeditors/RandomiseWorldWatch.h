#pragma once

#include "VornCore/WorldObserver.h"

#include <functional>

class Core;

// Tells an editor with a randomise strip that the world is about to be
// replaced, while the objects it and its history hold still exist;
// registered with the core for as long as it lives.
class RandomiseWorldWatch : public WorldObserver
{
public:
    RandomiseWorldWatch(Core& core, std::function<void()> replacing);
    ~RandomiseWorldWatch() override;
    RandomiseWorldWatch(const RandomiseWorldWatch&) = delete;
    RandomiseWorldWatch& operator=(const RandomiseWorldWatch&) = delete;

    void WorldReplacing() override;

private:
    Core& core;
    std::function<void()> replacing;
};
