#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "VornCore/CoreTypes.h"

class Core;
class Plugged;
class VornOutputStream;

// What one body holds, in body order, and writes it.
class BodyWriter
{
public:
    // The whole world: every world object in world order, then what their
    // creating slots own; the current camera, planet, ocean and sky as members.
    static BodyWriter ForWorld(Core& core);
    // Library objects (the roots, in the given order) and what they depend
    // on: what their creating slots own, the functions driving their
    // parameters and the materials of render objects, transitively.
    static BodyWriter ForLibrary(const std::vector<Plugged*>& roots);

    // False (with a reason) when an object's record cannot be written or
    // the stream fails.
    bool Write(VornOutputStream& out, std::string& error) const;

private:
    BodyWriter(unsigned magic, std::vector<Plugged*> objects);
    unsigned IndexOf(const Plugged* obj) const;

    unsigned magic;
    std::vector<Plugged*> objects;
    // The saved objects of a library item are the first ones.
    std::size_t roots = 0;
    std::unordered_map<const Plugged*, unsigned> index;
    // Objects held in a creating slot of one of the objects.
    std::unordered_set<const Plugged*> owned;
    std::vector<std::pair<unsigned, Plugged*>> members;
    // The world's named states (planet bodies only).
    const std::list<SceneState>* sceneStates = nullptr;
};
