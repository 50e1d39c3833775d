#pragma once

#include <functional>

#include "VornCore/WorldObserver.h"

// Drops the program's pointers into the world when the core replaces it
// (open, new planet, log restore), so nothing points at deleted objects,
// and tells the program once the new world is in place.
class AppWorldObserver : public WorldObserver
{
public:
    explicit AppWorldObserver(std::function<void()> replaced = nullptr);
    ~AppWorldObserver() override;
    void WorldReplacing() override;
    void WorldReplaced() override;

private:
    std::function<void()> replaced;
};
