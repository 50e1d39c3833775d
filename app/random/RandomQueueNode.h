#pragma once

#include "VornUtil/ParamObjUICallback.h"

#include <vector>

class MUITextureLeaf;
class ParamObj;
class Plugged;

// One state of a randomise history. A live entry refers to the object the
// user started from (and learns when it dies); any other entry keeps a
// private copy outside the world, with every object and texture leaf made
// along with it, and hands back fresh copies of it.
class RandomQueueNode : public ParamObjUICallback
{
public:
    RandomQueueNode() = default;
    RandomQueueNode(const RandomQueueNode&) = delete;
    RandomQueueNode& operator=(const RandomQueueNode&) = delete;
    ~RandomQueueNode() override;

    // Makes the entry a snapshot of obj: obj itself when live, else a copy.
    void Store(ParamObj* obj, bool live);
    // The starting object (live), a new world copy of the private copy, or
    // null for an empty entry or a starting object that has gone.
    ParamObj* Restore();
    // Destroys what the entry owns.
    void Release();

    void Destroying() override;

    bool IsLive() const { return live; }
    ParamObj* GetObject() const { return object; }

private:
    bool live = false;
    ParamObj* object = nullptr;
    std::vector<Plugged*> createdObjects;
    std::vector<MUITextureLeaf*> createdLeaves;
};
