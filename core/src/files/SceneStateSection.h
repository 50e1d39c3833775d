#pragma once

#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "VornCore/CoreTypes.h"

class MorphStateSet;
class Plugged;
class VornInputStream;
class VornOutputStream;

// The scene-state section of a planet body (version 2): the world's named
// states with their weights, then the morph states of the body's objects by
// object index. See core-api/README.md.
class SceneStateSection
{
public:
    SceneStateSection();
    ~SceneStateSection();
    SceneStateSection(const SceneStateSection&) = delete;
    SceneStateSection& operator=(const SceneStateSection&) = delete;

    static void Write(VornOutputStream& out, const std::list<SceneState>& states,
                      const std::vector<Plugged*>& objects);

    // Reads the section for the body's objects; throws BodyError on damage.
    // Values naming a parameter an object no longer has (or has with another
    // type) are dropped.
    void Read(VornInputStream& in, const std::vector<Plugged*>& objects);
    // Gives each object its morph states.
    void Apply(const std::vector<Plugged*>& objects);

    std::list<SceneState>& States() { return states; }

private:
    std::list<SceneState> states;
    std::vector<std::pair<unsigned, std::unique_ptr<MorphStateSet>>> morphs;
};
