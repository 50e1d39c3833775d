/*
 * Stores the world's named states and the morph states of single objects in a planet body, and
 * brings them back. Write takes them straight from the live objects. Read gathers everything in
 * the section's own lists and changes no object, so damage found near the end leaves the objects
 * alone; Apply then hands the gathered sets over. An object is known only by its index, so Read
 * and Apply must be given the same objects in the order that Write had.
 */
#include "SceneStateSection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BodyError.h"
#include "BodyFormat.h"
#include "MorphStateSet.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

using namespace BodyFormat;

namespace
{
constexpr unsigned StringTag = 9321;

// Turns a short read into a BodyError at once, so callers never act on a number that was not
// there.
unsigned Read32(VornInputStream& in)
{
    const unsigned v = in.Read32();
    if (!in.good())
        throw BodyError("The data ends early, in the scene states");
    return v;
}

// Refuses a count before anything is read or stored for it. itemBytes must not exceed the smallest
// size an item can have, or sound data would be refused: 3 items of 12 bytes ask for 36 bytes
// left. The product is formed in 64 bits, so a large count cannot wrap round to a small one. A
// stream that cannot tell what is left is asked whether it can hold that much.
void CheckCount(VornInputStream& in, unsigned count, unsigned cap, std::uint64_t itemBytes, const std::string& what)
{
    if (count > cap)
        throw BodyError("The scene states: " + what + " " + std::to_string(count) + " is beyond " +
                        std::to_string(cap));
    const auto left = in.BytesLeft();
    if (left ? count * itemBytes > *left : !in.CanHold(count * itemBytes))
        throw BodyError("The scene states: " + what + " " + std::to_string(count) + " does not fit the data left");
}

// A state name: tagged, not empty, at most Core::MaxSceneStateName bytes,
// checked before anything is allocated.
std::string ReadName(VornInputStream& in)
{
    const unsigned tag = Read32(in);
    const unsigned length = Read32(in);
    if (tag != StringTag)
        throw BodyError("The scene states hold a damaged name");
    if (length == 0 || length > Core::MaxSceneStateName)
        throw BodyError("The scene states hold a name of " + std::to_string(length) + " bytes (1 to " +
                        std::to_string(Core::MaxSceneStateName) + " allowed)");
    std::string name = in.ReadBytes(length, "The data ends early, in a scene state's name");
    if (!in.good())
        throw BodyError("The data ends early, in a scene state's name");
    return name;
}

// The type goes out beside each value, so the reader can step over a value whose parameter is
// gone. ReadValues refuses indices that do not rise, so Values has to iterate in ascending order.
void WriteValues(VornOutputStream& out, const MorphStateSet::Values& values)
{
    out.Write32(static_cast<unsigned>(values.size()));
    for (const auto& [index, value] : values)
    {
        out.Write32(static_cast<unsigned>(index));
        out.Write32(static_cast<unsigned>(value.Type()));
        value.Write(out);
    }
}

// Values in ascending parameter order; those the object cannot take are
// dropped, so a planet whose node lost a parameter still opens.
MorphStateSet::Values ReadValues(VornInputStream& in, const ParamObj& obj, const std::string& which)
{
    const unsigned count = Read32(in);
    CheckCount(in, count, MaxStateValues, MorphValueBytes, which + ": the value count");
    // Scene objects take no number that is not finite, as in their records.
    const bool finiteOnly = !dynamic_cast<const Function*>(&obj);
    MorphStateSet::Values values;
    // Starts below zero so that parameter 0 is accepted as the first. Each index must be greater
    // than the one before, which also rules out repeats: 2, 5, 5 fails at the second 5.
    long previous = -1;
    for (unsigned i = 0; i < count; ++i)
    {
        const unsigned index = Read32(in);
        const unsigned type = Read32(in);
        if (static_cast<long>(index) <= previous || index >= MaxStateValues)
            throw BodyError(which + ": parameter " + std::to_string(index) + " is out of order");
        previous = static_cast<long>(index);
        // The value is read before it is decided whether the object can take it, since a dropped
        // value must still be consumed for the next one to line up.
        std::optional<MorphValue> value = MorphValue::Read(in, type);
        if (!value)
            throw BodyError(which + ": the value of parameter " + std::to_string(index) +
                            " is damaged or the data ends early");
        // Tested ahead of the parameter lookup, so a number that is not finite refuses the body
        // even where the value would have been dropped.
        if (finiteOnly && !value->Finite())
            throw BodyError(which + ": the value of parameter " + std::to_string(index) +
                            " is not a finite number");
        const Param* p = obj.GetParam(static_cast<int>(index));
        if (p && p->Type() == value->Type())
            values.emplace_back(static_cast<int>(index), std::move(*value));
    }
    return values;
}
} // namespace

// The constructor and destructor are defined here because the header only declares MorphStateSet,
// and destroying the unique_ptr members needs the complete type.
SceneStateSection::SceneStateSection() = default;

SceneStateSection::~SceneStateSection() = default;

void SceneStateSection::Write(VornOutputStream& out, const std::list<SceneState>& states,
                              const std::vector<Plugged*>& objects)
{
    out.Write32(static_cast<unsigned>(states.size()));
    for (const SceneState& state : states)
    {
        out << state.name;
        out.WriteDouble(state.weight);
    }
    std::vector<std::pair<unsigned, const MorphStateSet*>> morphs;
    // Only objects that have morph states are listed, each under its position in objects. Walking
    // the list in order gives the rising indices that Read insists on.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (const auto* po = dynamic_cast<const ParamObj*>(objects[i]); po && po->MorphStates())
            morphs.emplace_back(static_cast<unsigned>(i), po->MorphStates());
    out.Write32(static_cast<unsigned>(morphs.size()));
    for (const auto& [index, set] : morphs)
    {
        out.Write32(index);
        out.Write32(set->HasBase() ? 1 : 0);
        // The base values are written even when the flag is 0, so the layout is the same in both
        // cases. Read then accepts nothing but an empty list.
        WriteValues(out, set->Base());
        out.Write32(static_cast<unsigned>(set->NamedStates().size()));
        for (const MorphStateSet::Named& named : set->NamedStates())
        {
            out << named.name;
            WriteValues(out, named.values);
        }
    }
}

// Meant for a fresh section, as the states and sets found are added to what the lists already
// hold. It may throw with the lists partly filled.
void SceneStateSection::Read(VornInputStream& in, const std::vector<Plugged*>& objects)
{
    const unsigned count = Read32(in);
    CheckCount(in, count, MaxSceneStates, SceneStateBytes, "the state count");
    for (unsigned i = 0; i < count; ++i)
    {
        SceneState state;
        state.name = ReadName(in);
        state.weight = in.ReadDouble();
        if (!in.good())
            throw BodyError("The data ends early, in the scene states");
        // States are told apart by name, so a second one with the same name refuses the body.
        if (std::any_of(states.begin(), states.end(), [&](const SceneState& s) { return s.name == state.name; }))
            throw BodyError("The scene states name \"" + state.name + "\" twice");
        // The extended encoding has no not-a-number, but it has infinities.
        state.weight = std::isnan(state.weight) ? 0.0 : std::clamp(state.weight, 0.0, 1.0);
        states.push_back(std::move(state));
    }

    const unsigned holders = Read32(in);
    // An object can appear once at most, so the number of objects is the natural cap.
    CheckCount(in, holders, static_cast<unsigned>(objects.size()), MorphObjectBytes, "the object count");
    long previous = -1;
    for (unsigned i = 0; i < holders; ++i)
    {
        const unsigned index = Read32(in);
        if (index >= objects.size() || static_cast<long>(index) <= previous)
            throw BodyError("The scene states name object " + std::to_string(index) +
                            ", which is not there or out of order");
        previous = static_cast<long>(index);
        const auto* po = dynamic_cast<const ParamObj*>(objects[index]);
        if (!po)
            throw BodyError("The scene states give states to object " + std::to_string(index) +
                            ", which has no parameters");
        const std::string which = "The scene states of object " + std::to_string(index);
        const unsigned hasBase = Read32(in);
        if (hasBase > 1)
            throw BodyError(which + ": the base flag is not 0 or 1");
        auto set = std::make_unique<MorphStateSet>();
        MorphStateSet::Values base = ReadValues(in, *po, which + ", base");
        if (hasBase)
            set->SetBase(std::move(base));
        else if (!base.empty())
            throw BodyError(which + ": values of a base state it does not have");
        const unsigned named = Read32(in);
        CheckCount(in, named, MaxSceneStates, MorphStateBytes, which + ": the state count");
        // Named states are accepted only together with a base state.
        if (named > 0 && !hasBase)
            throw BodyError(which + ": named states without a base state");
        for (unsigned k = 0; k < named; ++k)
        {
            std::string name = ReadName(in);
            if (set->Find(name))
                throw BodyError(which + " name \"" + name + "\" twice");
            MorphStateSet::Values values = ReadValues(in, *po, which + ", \"" + name + "\"");
            set->Define(name, std::move(values));
        }
        morphs.emplace_back(index, std::move(set));
    }
}

// Moves each set into its object and then empties the list, so a second call does nothing. The
// indices were checked in Read and are not checked again, hence the need for the same list.
void SceneStateSection::Apply(const std::vector<Plugged*>& objects)
{
    for (auto& [index, set] : morphs)
        if (auto* po = dynamic_cast<ParamObj*>(objects[index]))
            po->SetMorphStates(std::move(set));
    morphs.clear();
}
