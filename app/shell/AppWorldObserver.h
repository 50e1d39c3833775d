#pragma once

#include "VornCore/WorldObserver.h"

// Drops the program's pointers into the world when the core replaces it
// (open, new planet, log restore), so nothing points at deleted objects.
class AppWorldObserver : public WorldObserver
{
public:
    ~AppWorldObserver() override;
    void WorldReplacing() override;
};
