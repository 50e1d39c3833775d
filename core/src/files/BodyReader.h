#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BodyFormat.h"
#include "SceneStateSection.h"

class Devidarezid;
class Function;
class Param;
class Plugged;
class VornInputStream;

// Reads one body into objects of its own, outside the world, and links them.
// Until the objects are taken, the reader owns them: a failed or abandoned
// read frees everything it made.
class BodyReader
{
public:
    explicit BodyReader(Devidarezid& registry);
    ~BodyReader();
    BodyReader(const BodyReader&) = delete;
    BodyReader& operator=(const BodyReader&) = delete;

    // Reads a body of the given magic and leaves the stream on the byte after
    // it. False, with Error() set, on anything unsound.
    bool Read(VornInputStream& in, unsigned magic);
    const std::string& Error() const { return error; }

    // After a successful read: every object in body order, the saved
    // (library root) ones, and the members by role (null when absent).
    const std::vector<Plugged*>& Objects() const { return objects; }
    std::vector<Plugged*> Roots() const;
    Plugged* Member(unsigned role) const;
    // Hands the objects no other object owns to the caller, in body order.
    std::vector<Plugged*> TakeFree();
    // The world's named states a planet body held (none before version 2).
    std::list<SceneState> TakeSceneStates() { return std::move(sceneStates.States()); }

private:
    void ReadAll(VornInputStream& in, unsigned magic);
    void ReadObjects(VornInputStream& in, unsigned count);
    std::vector<BodyFormat::Link> ReadLinks(VornInputStream& in);
    void ReadMembers(VornInputStream& in);
    void ApplyLinks(const std::vector<BodyFormat::Link>& links);
    void CheckOwnership(const std::vector<BodyFormat::Link>& links);
    // The parameters and the functions the links join; throws on a cycle or
    // a chain longer than Param::MaxDrivingChain.
    std::vector<std::pair<Param*, Function*>> CheckDrivingChains(const std::vector<BodyFormat::Link>& links) const;
    void AttachSubPlugs(const std::vector<BodyFormat::Link>& links);
    Plugged* At(unsigned index, const char* what) const;

    Devidarezid& registry;
    std::string error;
    unsigned version = BodyFormat::Version;
    SceneStateSection sceneStates;
    // Parallel to objects: what the reader still owns (empty once an object
    // belongs to its holder or has been taken).
    std::vector<std::unique_ptr<Plugged>> held;
    std::vector<Plugged*> objects;
    std::vector<unsigned> flags;
    std::vector<std::pair<unsigned, Plugged*>> members;
};
