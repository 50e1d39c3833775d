#pragma once

#include <memory>
#include <vector>

class ParamObj;
class Plugged;

// A private copy of a material or texture and of everything its evaluation
// reaches (leaves, blends, driving functions, curves, gradients), for
// evaluation on another thread while the GUI thread edits the original.
// Made on the GUI thread; the copies are outside the world and in no core
// list; the snapshot owns them and may be destroyed on any thread.
class EvaluationSnapshot
{
public:
    // Null when the object cannot be copied (or without a core). A part
    // owned by a world object is copied with its owner.
    static std::unique_ptr<EvaluationSnapshot> Take(ParamObj* materialOrTexture);
    ~EvaluationSnapshot();
    EvaluationSnapshot(const EvaluationSnapshot&) = delete;
    EvaluationSnapshot& operator=(const EvaluationSnapshot&) = delete;

    // The copy of the object Take was given.
    ParamObj* Root() const { return root; }

private:
    EvaluationSnapshot() = default;
    static std::unique_ptr<EvaluationSnapshot> TakeAlone(ParamObj* object);

    ParamObj* root = nullptr;
    // Every free copy; owned copies go with their owners.
    std::vector<std::unique_ptr<Plugged>> objects;
};
