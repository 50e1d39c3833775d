#pragma once

// Told when the core replaces its whole world (CleanUp, a successful
// LoadTheFile or snapshot load). Every object of the old world is deleted
// between the two calls, so whoever keeps pointers to world objects (a
// selection, an open editor) drops them in WorldReplacing. Register with
// Core::AddWorldObserver; the core does not own observers.
class WorldObserver
{
public:
    virtual ~WorldObserver();
    // The old world's objects still exist.
    virtual void WorldReplacing() = 0;
    // The new world is in place (after CleanUp: the empty world).
    virtual void WorldReplaced();
};
