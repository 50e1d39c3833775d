#pragma once

// While one is alive on a thread, the objects that thread destroys were
// never in the world (evaluation snapshots freed off the GUI thread): their
// destructors leave the core's lists and undo steps alone.
class DetachedDestruction
{
public:
    DetachedDestruction();
    ~DetachedDestruction();
    DetachedDestruction(const DetachedDestruction&) = delete;
    DetachedDestruction& operator=(const DetachedDestruction&) = delete;

    static bool Active();
};
