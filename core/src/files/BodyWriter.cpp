/*
 * Gathers objects, numbers them by position and writes them as one body. ForWorld and ForLibrary
 * fill an ObjectList, let Close add what has to travel along, and build a writer whose index map
 * turns pointers into those numbers. Write then emits the sections in the order
 * BodyReader::ReadAll takes them. The writer keeps plain pointers to the objects and to the core's
 * scene states, so these must outlive it.
 */
#include "BodyWriter.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "BodyFormat.h"
#include "ObjectRecord.h"
#include "SceneStateSection.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/Function.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/RenderObject.h"
#include "VornCore/SkyObject.h"
#include "VornUtil/VornOutputStream.h"

using namespace BodyFormat;

namespace
{
// A list in order with a set beside it, so large worlds collect in linear time.
class ObjectList
{
public:
    // Drops null and repeated objects, so callers can pass on whatever a getter returns. The first
    // mention fixes an object's position.
    void Add(Plugged* obj)
    {
        if (obj && seen.insert(obj).second)
            list.push_back(obj);
    }
    // Appends, breadth first, what the listed objects' creating slots own
    // and, with dependencies, the functions driving their parameters or
    // kept as their minders, the materials of render objects and the world
    // objects their sharing slots refer to (a satellite's body and light
    // source, a material tree's leaves), which travel with them.
    void Close(bool dependencies)
    {
        // The list grows during the walk: its size is read anew each round, and an index survives
        // a reallocation that would break an iterator. Objects referring to each other in a circle
        // still end the walk, as Add takes each one once.
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            auto* po = dynamic_cast<ParamObj*>(list[i]);
            if (!po)
                continue;
            for (int s = 0; s < po->NumSubPlugs(); ++s)
                if (po->SubPlugOwned(s) || dependencies)
                    Add(po->GetSubPlug(s));
            if (!dependencies)
                continue;
            for (int p = 0; p < po->NumParams(); ++p)
                if (const Param* param = po->GetParam(p))
                {
                    Add(param->GetFunction());
                    for (Function* minder : param->GetMinders())
                        Add(minder);
                }
            if (auto* ro = dynamic_cast<RenderObject*>(po))
                Add(ro->GetMaterial());
        }
    }
    std::vector<Plugged*> list;

private:
    std::unordered_set<const Plugged*> seen;
};

void WriteLink(VornOutputStream& out, const Link& l)
{
    out.Write32(l.kind);
    out.Write32(l.a);
    out.Write32(l.b);
    out.Write32(l.c);
}
} // namespace

BodyWriter::BodyWriter(unsigned m, std::vector<Plugged*> list) : magic(m), objects(std::move(list))
{
    // The position becomes the object's number in the body. Objects found in an owning slot go
    // into owned, which decides FlagFree in Write.
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        index.emplace(objects[i], static_cast<unsigned>(i));
        if (const auto* po = dynamic_cast<const ParamObj*>(objects[i]))
            for (int s = 0; s < po->NumSubPlugs(); ++s)
                if (po->SubPlugOwned(s) && po->GetSubPlug(s))
                    owned.insert(po->GetSubPlug(s));
    }
}

BodyWriter BodyWriter::ForWorld(Core& core)
{
    ObjectList list;
    for (Plugged* obj : core.WorldObjects())
        list.Add(obj);
    list.Close(false);
    BodyWriter writer(PlanetMagic, std::move(list.list));
    const std::pair<unsigned, Plugged*> members[] = {{RoleCamera, core.GetCurrentCamera()},
                                                     {RolePlanet, core.PlanetObject()},
                                                     {RoleOcean, core.OceanObject()},
                                                     {RoleSky, core.Sky()},
                                                     {RoleAtmosphere, core.GetAtmosphere()},
                                                     {RoleBackdrop, core.GetBackdrop()}};
    // A member that is null or was not collected has no index and is left out; the reader then
    // gives null for its role.
    for (const auto& m : members)
        if (writer.IndexOf(m.second) != NoIndex)
            writer.members.push_back(m);
    writer.sceneStates = &core.NamedSceneStates();
    return writer;
}

BodyWriter BodyWriter::ForLibrary(const std::vector<Plugged*>& saved)
{
    ObjectList list;
    for (Plugged* obj : saved)
        list.Add(obj);
    // Counted after Add has dropped repeats and before Close appends: saving A, B, A gives 2, and
    // the saved objects are positions 0 and 1.
    const std::size_t roots = list.list.size();
    list.Close(true);
    BodyWriter writer(LibraryMagic, std::move(list.list));
    writer.roots = roots;
    return writer;
}

unsigned BodyWriter::IndexOf(const Plugged* obj) const
{
    const auto it = index.find(obj);
    return it == index.end() ? NoIndex : it->second;
}

// The object count and the ownership of saved objects are tested before the first byte goes out. A
// later failure returns false with part of a body already in the stream.
bool BodyWriter::Write(VornOutputStream& out, std::string& error) const
{
    if (objects.size() > MaxObjects)
    {
        error = "The world holds more than " + std::to_string(MaxObjects) + " objects";
        return false;
    }
    // An item hands its saved objects to the reader to own; one owned by an
    // object it depends on would be deleted twice.
    for (std::size_t i = 0; i < roots; ++i)
        if (owned.count(objects[i]))
        {
            error = "Object " + std::to_string(i) + " (\"" + objects[i]->InstanceName() +
                    "\") is owned by another object it depends on and cannot be saved on its own";
            return false;
        }
    out.Write32(magic);
    out.Write32(Version);
    out.Write32(static_cast<unsigned>(objects.size()));
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        Plugged* obj = objects[i];
        // Taken from the holders' slots, so that it matches the reader's check of each sub-plug
        // link. A saved object gets both flags, since owned ones were turned away above.
        unsigned flags = owned.count(obj) ? 0 : FlagFree;
        if (i < roots)
            flags |= FlagRoot;
        // Built in memory first because its length is written ahead of it: a record of 20 bytes
        // makes a frame of 28.
        std::string record;
        if (!ObjectRecord::Write(*obj, flags, record) || record.size() > MaxRecordBytes)
        {
            error = "Object " + std::to_string(i) + " (\"" + obj->InstanceName() + "\") could not be written";
            return false;
        }
        out.Write32(obj->ObjectID());
        out.Write32(static_cast<unsigned>(record.size()));
        out.write(record.data(), static_cast<unsigned>(record.size()));
    }

    // Links name objects by number, so a function, minder, sub-plug or material outside the body
    // gets no link and is absent after reading.
    std::vector<Link> links;
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        const auto* po = dynamic_cast<const ParamObj*>(objects[i]);
        if (!po)
            continue;
        const auto a = static_cast<unsigned>(i);
        for (int p = 0; p < po->NumParams(); ++p)
            if (const Param* param = po->GetParam(p))
            {
                if (const unsigned f = IndexOf(param->GetFunction()); f != NoIndex)
                    links.push_back({LinkParameter, a, static_cast<unsigned>(p), f});
                for (const Function* minder : param->GetMinders())
                    if (const unsigned m = IndexOf(minder); m != NoIndex)
                        links.push_back({LinkMinder, a, static_cast<unsigned>(p), m});
            }
        for (int s = 0; s < po->NumSubPlugs(); ++s)
            if (const unsigned o = IndexOf(po->GetSubPlug(s)); o != NoIndex)
                links.push_back({LinkSubPlug, a, static_cast<unsigned>(s), o});
        if (const auto* ro = dynamic_cast<const RenderObject*>(po))
            if (const unsigned m = IndexOf(ro->GetMaterial()); m != NoIndex)
                links.push_back({LinkMaterial, a, m, 0});
    }
    // The reader refuses more links than this, so such a body could not be read back.
    if (links.size() > MaxLinks)
    {
        error = "The world holds more than " + std::to_string(MaxLinks) + " links";
        return false;
    }
    out.Write32(static_cast<unsigned>(links.size()));
    for (const Link& l : links)
        WriteLink(out, l);

    out.Write32(static_cast<unsigned>(members.size()));
    for (const auto& m : members)
    {
        out.Write32(m.first);
        out.Write32(IndexOf(m.second));
    }
    // Written even when there are no states, as the reader expects the section in each planet body
    // of version 2.
    if (magic == PlanetMagic)
        SceneStateSection::Write(out, sceneStates ? *sceneStates : std::list<SceneState>(), objects);
    out.Write32(EndTag);
    // The stream's state is tested only here, once for all the writes above.
    if (!out.good())
    {
        error = "The data could not be written";
        return false;
    }
    return true;
}
