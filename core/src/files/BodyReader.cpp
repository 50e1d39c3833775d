/*
 * Turns a stream of bytes into linked objects in two stages: ReadAll first reads every section,
 * and only after the end tag are the objects joined. Objects refer to one another by their index
 * in the body, which is their place in objects, flags and held alike, so the three grow in step. A
 * failure is thrown from wherever it is found, and Read turns it into a message and false.
 * Ownership starts in held and moves out of it, to a holder when it takes a sub-plug or to the
 * caller in TakeFree.
 */
#include "BodyReader.h"

#include <algorithm>
#include <exception>
#include <set>
#include <sstream>

#include "BodyError.h"
#include "BodyFormat.h"
#include "ObjectRecord.h"
#include "VornCore/Camera.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/Environment.h"
#include "VornCore/Function.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/RenderObject.h"
#include "VornCore/SkyObject.h"
#include "VornUtil/VornInputStream.h"

using namespace BodyFormat;

namespace
{
constexpr unsigned ReadAheadLinks = 4096;

std::string Hex(unsigned v)
{
    std::ostringstream s;
    s << "0x" << std::hex << v;
    return s.str();
}

// Throws when n items of the given size cannot be in what is left.
bool Fits(VornInputStream& in, std::uint64_t bytes)
{
    const auto left = in.BytesLeft();
    return left ? bytes <= *left : in.CanHold(bytes);
}

// The product is taken in 64 bits and cannot wrap: the largest use here, 2^20 links of 16 bytes,
// is 2^24. This catches a count that is within its cap yet larger than the data.
void CheckFits(VornInputStream& in, std::uint64_t n, std::uint64_t itemBytes, const std::string& what)
{
    if (!Fits(in, n * itemBytes))
        throw BodyError(what + " (" + std::to_string(n) + ") does not fit the data left");
}

unsigned Read32(VornInputStream& in, const char* where)
{
    const unsigned v = in.Read32();
    if (!in.good())
        throw BodyError(std::string("The data ends early, in ") + where);
    return v;
}
} // namespace

BodyReader::BodyReader(Devidarezid& r) : registry(r) {}

// Entries released to a holder are null and are skipped; after TakeFree the vector is empty and
// nothing is left to free.
BodyReader::~BodyReader()
{
    // Functions go last: the parameters they drive let go of them first.
    for (auto& obj : held)
        if (obj && !dynamic_cast<Function*>(obj.get()))
            obj.reset();
    held.clear();
}

// Only the error is reset here. Objects, flags and members are appended to, so a reader serves for
// one body.
bool BodyReader::Read(VornInputStream& in, unsigned magic)
{
    error.clear();
    // BodyError and std::bad_alloc derive from std::exception, so their handlers must stand before
    // the general one, or its wording would be used for them.
    try
    {
        ReadAll(in, magic);
        return true;
    }
    catch (const BodyError& e)
    {
        error = e.what();
    }
    catch (const char* e)
    {
        error = std::string("The data is damaged: ") + e;
    }
    catch (const std::bad_alloc&)
    {
        error = "The data is damaged: it asks for more memory than there is";
    }
    catch (const std::exception& e)
    {
        error = std::string("The data is damaged: ") + e.what();
    }
    return false;
}

// The calls follow the order of the sections in the body. Members and scene states name objects by
// index and so need them made already, while the links stay a plain list until the end.
void BodyReader::ReadAll(VornInputStream& in, unsigned magic)
{
    const char* kind = magic == PlanetMagic ? "planet" : "library item";
    if (Read32(in, "the header") != magic)
        throw BodyError(std::string("This is not a ") + kind + " body");
    version = Read32(in, "the header");
    if (version < FirstVersion || version > Version)
        throw BodyError(std::string("The ") + kind + " body has version " + std::to_string(version) +
                        "; this program reads versions " + std::to_string(FirstVersion) + " to " +
                        std::to_string(Version));
    const unsigned count = Read32(in, "the header");
    if (count > MaxObjects)
        throw BodyError("The object count " + std::to_string(count) + " is beyond " + std::to_string(MaxObjects));
    // Each object takes at least the 8 bytes of its id and length, so a count of 1000 needs 8000
    // bytes left even if all its records were empty.
    CheckFits(in, count, MinFrameBytes, "The object count");
    ReadObjects(in, count);
    const std::vector<Link> links = ReadLinks(in);
    ReadMembers(in);
    // The scene states are the world's: a library item has none.
    if (magic == PlanetMagic && version >= 2)
        sceneStates.Read(in, objects);
    // A misread count or length shifts everything after it; the tag can show this before any
    // object has been joined to another.
    if (Read32(in, "the end tag") != EndTag)
        throw BodyError(std::string("The ") + kind + " body has no end tag");
    // An item that saves none of its objects would add them to the world
    // and give its reader nothing to take.
    if (magic == LibraryMagic && std::none_of(flags.begin(), flags.end(), [](unsigned f) { return f & FlagRoot; }))
        throw BodyError("The library item holds no saved object");
    ApplyLinks(links);
    sceneStates.Apply(objects);
}

void BodyReader::ReadObjects(VornInputStream& in, unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
    {
        const std::string which = "Object " + std::to_string(i);
        const unsigned id = Read32(in, "an object's frame");
        const unsigned length = Read32(in, "an object's frame");
        // Both limits come before ReadBytes makes the string, and the cap of 2^28 bytes holds even
        // for a stream that cannot tell its size.
        if (length > MaxRecordBytes || !Fits(in, length))
            throw BodyError(which + ": its record of " + std::to_string(length) + " bytes runs past the data");
        const std::string record = in.ReadBytes(length);
        std::unique_ptr<Plugged> obj(registry.Create(id));
        if (!obj)
            throw BodyError(which + " is of kind " + Hex(id) + ", which no loaded plug-in provides");
        try
        {
            flags.push_back(ObjectRecord::Read(*obj, record, version));
        }
        catch (const BodyError& e)
        {
            throw BodyError(which + " (" + obj->TypeName() + "): " + e.what());
        }
        // The reader is handed saved objects to keep or delete; one that an
        // owner also deletes would go twice.
        if ((flags.back() & FlagRoot) && !(flags.back() & FlagFree))
            throw BodyError(which + " is saved on its own but owned by another");
        // The raw pointer stays here when ownership later leaves held, so lookups by index go on
        // working.
        objects.push_back(obj.get());
        held.push_back(std::move(obj));
    }
}

std::vector<Link> BodyReader::ReadLinks(VornInputStream& in)
{
    const unsigned count = Read32(in, "the links");
    if (count > MaxLinks)
        throw BodyError("The link count " + std::to_string(count) + " is beyond " + std::to_string(MaxLinks));
    CheckFits(in, count, LinkBytes, "The link count");
    // A stream that cannot tell its size (a compressed one) passes the check
    // above: the links grow as they are read, not by the count.
    std::vector<Link> links;
    links.reserve(std::min(count, ReadAheadLinks));
    for (unsigned i = 0; i < count; ++i)
    {
        Link l;
        // The same order as in WriteLink. What the words may be depends on the kind, so they are
        // tested only when the links are applied.
        l.kind = Read32(in, "the links");
        l.a = Read32(in, "the links");
        l.b = Read32(in, "the links");
        l.c = Read32(in, "the links");
        links.push_back(l);
    }
    return links;
}

void BodyReader::ReadMembers(VornInputStream& in)
{
    const unsigned count = Read32(in, "the members");
    if (count > MaxMembers)
        throw BodyError("The member count " + std::to_string(count) + " is beyond " + std::to_string(MaxMembers));
    CheckFits(in, count, MemberBytes, "The member count");
    for (unsigned i = 0; i < count; ++i)
    {
        const unsigned role = Read32(in, "the members");
        const unsigned index = Read32(in, "the members");
        Plugged* obj = At(index, "A member");
        // An unknown role matches none of these lines and fails just as an object of the wrong
        // type does.
        const bool fits = (role == RoleCamera && dynamic_cast<Camera*>(obj)) ||
                          (role == RolePlanet && dynamic_cast<PlanetBody*>(obj)) ||
                          (role == RoleOcean && dynamic_cast<POcean*>(obj)) ||
                          (role == RoleSky && dynamic_cast<SkyObject*>(obj)) ||
                          (role == RoleAtmosphere && dynamic_cast<Atmosphere*>(obj)) ||
                          (role == RoleBackdrop && dynamic_cast<Backdrop*>(obj));
        if (!fits)
            throw BodyError("Member " + std::to_string(role) + " names an object of another kind");
        if (Member(role))
            throw BodyError("Member " + std::to_string(role) + " is named twice");
        // A member has to be among the objects TakeFree hands over; an owned one belongs to its
        // holder.
        if (!(flags[index] & FlagFree))
            throw BodyError("Member " + std::to_string(role) + " names an object owned by another");
        members.emplace_back(role, obj);
    }
}

// Range check for indexes that come from the data: with 3 objects, 2 is the last one accepted. An
// index that has passed here may also be used on flags.
Plugged* BodyReader::At(unsigned index, const char* what) const
{
    if (index >= objects.size())
        throw BodyError(std::string(what) + " names object " + std::to_string(index) + ", which is not there");
    return objects[index];
}

// CheckOwnership goes first and looks at every link, so an unknown kind or a bad sub-plug is
// rejected before anything is joined. Sub-plugs are attached last, the one step that moves
// ownership out of held.
void BodyReader::ApplyLinks(const std::vector<Link>& links)
{
    CheckOwnership(links);
    // Checked as a whole, so linking costs the same for every link.
    for (const auto& [p, f] : CheckDrivingChains(links))
        p->Attach(f);
    for (const Link& l : links)
    {
        if (l.kind == LinkMaterial)
        {
            auto* ro = dynamic_cast<RenderObject*>(At(l.a, "A material link"));
            auto* m = dynamic_cast<Material*>(At(l.b, "A material link"));
            if (!ro || !m || l.c != 0)
                throw BodyError("A material link joins objects that cannot be joined");
            RenderObject::SetMaterial(ro, m);
        }
        else if (l.kind == LinkMinder)
        {
            auto* po = dynamic_cast<ParamObj*>(At(l.a, "A minder link"));
            Param* p = po && l.b < static_cast<unsigned>(po->NumParams()) ? po->GetParam(static_cast<int>(l.b))
                                                                         : nullptr;
            auto* f = dynamic_cast<Function*>(At(l.c, "A minder link"));
            if (!p || !f)
                throw BodyError("A minder link joins objects that cannot be joined");
            p->AddToMinders(f);
        }
    }
    AttachSubPlugs(links);
}

// Collects the pairs to attach and, beside them, the drivers of each object as indexes, on which
// the walk below runs. Nothing is attached here, so a cycle is found before any parameter has been
// given its function.
std::vector<std::pair<Param*, Function*>> BodyReader::CheckDrivingChains(const std::vector<Link>& links) const
{
    std::vector<std::pair<Param*, Function*>> joined;
    std::vector<std::vector<unsigned>> drivers(objects.size());
    for (const Link& l : links)
    {
        if (l.kind != LinkParameter)
            continue;
        auto* po = dynamic_cast<ParamObj*>(At(l.a, "A parameter link"));
        Param* p = po ? po->GetParam(static_cast<int>(l.b)) : nullptr;
        auto* f = dynamic_cast<Function*>(At(l.c, "A parameter link"));
        if (!p || l.b >= static_cast<unsigned>(po->NumParams()) || !f)
            throw BodyError("A parameter link joins objects that cannot be joined");
        joined.emplace_back(p, f);
        drivers[l.a].push_back(l.c);
    }
    // Functions on the longest chain starting at each object, found once per
    // object by a walk without recursion; a chain coming back to an object
    // still being walked is a cycle.
    constexpr unsigned Unseen = ~0u;
    constexpr unsigned OnPath = ~0u - 1;
    std::vector<unsigned> length(objects.size(), Unseen);
    std::vector<std::pair<unsigned, std::size_t>> path;
    for (unsigned start = 0; start < objects.size(); ++start)
    {
        if (length[start] != Unseen)
            continue;
        length[start] = OnPath;
        path.assign(1, {start, 0});
        while (!path.empty())
        {
            auto& [at, next] = path.back();
            if (next < drivers[at].size())
            {
                // The position moves on before emplace_back, which may reallocate path and leave
                // at and next dangling; neither is used again in this round.
                const unsigned driver = drivers[at][next++];
                // The driver is still on the stack, so it already depends on the object being
                // looked at. A function driving itself is caught too, as its mark was set when it
                // was pushed.
                if (length[driver] == OnPath)
                    throw BodyError("A parameter link would make a function read itself");
                if (length[driver] == Unseen)
                {
                    length[driver] = OnPath;
                    path.emplace_back(driver, 0);
                }
                continue;
            }
            // Reached once all drivers of this object have their lengths, so no marker enters the
            // maximum. Only functions add 1: if an object that is no function is driven by F, and
            // F by G, then G gets 1, F gets 2 and the object 2.
            unsigned longest = 0;
            for (const unsigned driver : drivers[at])
                longest = std::max(longest, length[driver]);
            length[at] = longest + (dynamic_cast<Function*>(objects[at]) ? 1 : 0);
            if (length[at] > static_cast<unsigned>(Param::MaxDrivingChain))
                throw BodyError("Parameter links make a chain of more than " + std::to_string(Param::MaxDrivingChain) +
                                " functions driving one another");
            path.pop_back();
        }
    }
    return joined;
}

// AttachSubPlugs relies on this having passed: it uses the indexes and the cast to the holder
// without testing them again.
void BodyReader::CheckOwnership(const std::vector<Link>& links)
{
    // Each object that is not free has exactly one owning slot, each slot is
    // filled once, and following owners always ends at a free object, so
    // attaching can neither free an object twice nor lose one in a cycle.
    std::vector<int> owner(objects.size(), -1);
    std::set<std::pair<unsigned, unsigned>> slots;
    for (const Link& l : links)
    {
        if (l.kind == LinkParameter || l.kind == LinkMaterial || l.kind == LinkMinder)
            continue;
        if (l.kind != LinkSubPlug)
            throw BodyError("A link is of unknown kind " + std::to_string(l.kind));
        auto* holder = dynamic_cast<ParamObj*>(At(l.a, "A sub-plug link"));
        At(l.c, "A sub-plug link");
        if (!holder || l.b >= static_cast<unsigned>(holder->NumSubPlugs()) || l.a == l.c)
            throw BodyError("A sub-plug link names a slot that is not there");
        if (!slots.emplace(l.a, l.b).second)
            throw BodyError("A sub-plug slot is filled twice");
        const bool creating = holder->SubPlugCreate(static_cast<int>(l.b)) == 1;
        // An owning slot must name an object not marked free, a sharing slot a free one. A free
        // object in an owning slot would belong to its holder and still be handed out by TakeFree.
        if (creating != !(flags[l.c] & FlagFree))
            throw BodyError("A sub-plug link disagrees with who owns object " + std::to_string(l.c));
        if (creating)
        {
            if (owner[l.c] != -1)
                throw BodyError("Object " + std::to_string(l.c) + " has two owners");
            owner[l.c] = static_cast<int>(l.a);
        }
    }
    // Each chain of owners is followed once: a walk stops at a free object
    // or at one whose depth is known, so long chains stay linear. Freeing
    // and copying follow owned objects by recursion, hence the depth cap.
    constexpr unsigned Unseen = ~0u;
    constexpr unsigned OnPath = ~0u - 1;
    std::vector<unsigned> depth(objects.size(), Unseen);
    std::vector<std::size_t> path;
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        std::size_t at = i;
        path.clear();
        // Climbs from owner to owner, marking as it goes. If 5 is owned by 3, and 3 by the free
        // object 1, path becomes 5, 3 and the climb stops at 1.
        while (depth[at] == Unseen && !(flags[at] & FlagFree))
        {
            if (owner[at] < 0)
                throw BodyError("Object " + std::to_string(i) + " has no owner");
            depth[at] = OnPath;
            path.push_back(at);
            at = static_cast<std::size_t>(owner[at]);
        }
        // Earlier walks have replaced their marks with depths, so a mark met here was set in this
        // walk and the climb has come round to it.
        if (depth[at] == OnPath)
            throw BodyError("Object " + std::to_string(i) + " is owned in a circle");
        if (depth[at] == Unseen)
            depth[at] = 0;
        unsigned d = depth[at];
        // Back down from the topmost owner: with 1 at depth 0, 3 gets 1 and 5 gets 2. Depth 256 is
        // accepted, 257 throws. If the depth of i was known already, path is empty and nothing
        // changes.
        for (auto p = path.rbegin(); p != path.rend(); ++p)
        {
            if (++d > MaxOwnedDepth)
                throw BodyError("Object " + std::to_string(i) + " is owned more than " +
                                std::to_string(MaxOwnedDepth) + " deep");
            depth[*p] = d;
        }
    }
}

void BodyReader::AttachSubPlugs(const std::vector<Link>& links)
{
    for (const Link& l : links)
    {
        if (l.kind != LinkSubPlug)
            continue;
        auto* holder = dynamic_cast<ParamObj*>(objects[l.a]);
        Plugged* obj = objects[l.c];
        const int slot = static_cast<int>(l.b);
        const bool creating = !(flags[l.c] & FlagFree);
        const int taken = holder->SetSubPlug(slot, obj);
        // The slot is read back as well, since ownership depends on what the holder now has in it
        // and not just on the value returned.
        const bool holds = holder->GetSubPlug(slot) == obj;
        // Released before the result is judged: if the holder owns the object, a throw with the
        // pointer still in held would delete it twice. This also covers a holder that takes
        // ownership where the link meant sharing.
        if (holds && holder->SubPlugOwned(slot))
            static_cast<void>(held[l.c].release());
        if (!taken || !holds || holder->SubPlugOwned(slot) != creating)
        {
            // A reference the holder kept must not outlive the object.
            if (holds && !holder->SubPlugOwned(slot))
                holder->DetachSubPlug(slot);
            throw BodyError("Object " + std::to_string(l.a) + " refused object " + std::to_string(l.c) +
                            " in its slot " + std::to_string(slot));
        }
    }
}

std::vector<Plugged*> BodyReader::Roots() const
{
    std::vector<Plugged*> roots;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (flags[i] & FlagRoot)
            roots.push_back(objects[i]);
    return roots;
}

Plugged* BodyReader::Member(unsigned role) const
{
    for (const auto& m : members)
        if (m.first == role)
            return m.second;
    return nullptr;
}

// For one call after a successful Read, as it indexes held by object number and leaves it empty.
// The caller owns what it gets, and through those objects the ones they hold.
std::vector<Plugged*> BodyReader::TakeFree()
{
    std::vector<Plugged*> free;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (flags[i] & FlagFree)
        {
            free.push_back(objects[i]);
            static_cast<void>(held[i].release());
        }
    // After a successful read the entries still here are null, as each object that is not free has
    // gone to its holder. Member and Roots keep answering from the raw pointers, which are good
    // only while the caller keeps the objects.
    held.clear();
    return free;
}
