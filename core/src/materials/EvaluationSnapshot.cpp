#include "VornCore/EvaluationSnapshot.h"

#include <sstream>
#include <vector>

#include "DetachedDestruction.h"
#include "files/BodyFormat.h"
#include "files/BodyReader.h"
#include "files/BodyWriter.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/ParamObj.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

EvaluationSnapshot::~EvaluationSnapshot()
{
    DetachedDestruction detached;
    // Functions go last: the parameters they drive let go of them first.
    for (auto& obj : objects)
        if (obj && !dynamic_cast<Function*>(obj.get()))
            obj.reset();
    objects.clear();
}

namespace
{
constexpr int MaxOwnedDepth = 16;

// The creating slots that lead from owner down to target, outermost first.
bool FindOwnedPath(const ParamObj* owner, const Plugged* target, std::vector<int>& path, int depth)
{
    if (owner == nullptr || depth > MaxOwnedDepth)
        return false;
    for (int slot = 0; slot < owner->NumSubPlugs(); ++slot)
    {
        if (!owner->SubPlugOwned(slot))
            continue;
        const Plugged* held = owner->GetSubPlug(slot);
        if (held == target ||
            FindOwnedPath(dynamic_cast<const ParamObj*>(held), target, path, depth + 1))
        {
            path.insert(path.begin(), slot);
            return true;
        }
    }
    return false;
}
} // namespace

std::unique_ptr<EvaluationSnapshot> EvaluationSnapshot::Take(ParamObj* object)
{
    if (object == nullptr || globalCore == nullptr)
        return nullptr;
    if (std::unique_ptr<EvaluationSnapshot> alone = TakeAlone(object))
        return alone;
    // An owned part that refers back to its owner (a texture leaf's output
    // control) cannot travel alone: copy the free object that owns it and
    // point at the same part of the copy.
    for (Plugged* candidate : globalCore->WorldObjects())
    {
        std::vector<int> path;
        auto* owner = dynamic_cast<ParamObj*>(candidate);
        if (owner == nullptr || !FindOwnedPath(owner, object, path, 0))
            continue;
        std::unique_ptr<EvaluationSnapshot> whole = TakeAlone(owner);
        ParamObj* part = whole ? whole->root : nullptr;
        for (int slot : path)
            part = part != nullptr && slot < part->NumSubPlugs() ? dynamic_cast<ParamObj*>(part->GetSubPlug(slot))
                                                                 : nullptr;
        if (part == nullptr || part->ObjectID() != object->ObjectID())
            return nullptr;
        whole->root = part;
        return whole;
    }
    return nullptr;
}

std::unique_ptr<EvaluationSnapshot> EvaluationSnapshot::TakeAlone(ParamObj* object)
{
    // The copy is the object's library item read back: the same records and
    // links a save keeps, so nothing the evaluation reaches is left shared.
    std::stringstream bytes(std::ios::in | std::ios::out | std::ios::binary);
    VornOutputStream out(bytes);
    std::string error;
    if (!BodyWriter::ForLibrary({object}).Write(out, error))
        return nullptr;
    const int wasLoading = globalCore->IsLoading();
    globalCore->SetLoading(1);
    VornInputStream in(bytes);
    BodyReader reader(globalCore->Registry());
    const bool read = reader.Read(in, BodyFormat::LibraryMagic);
    globalCore->SetLoading(wasLoading);
    if (!read || reader.Roots().empty())
        return nullptr;
    std::unique_ptr<EvaluationSnapshot> snapshot(new EvaluationSnapshot());
    snapshot->root = dynamic_cast<ParamObj*>(reader.Roots().front());
    const std::vector<Plugged*> made = reader.Objects();
    for (Plugged* obj : reader.TakeFree())
        snapshot->objects.emplace_back(obj);
    TList<Plugged*> list;
    for (Plugged* obj : made)
        list.Add(obj);
    for (Plugged* obj : made)
        obj->PostLoad(&list);
    for (Plugged* obj : made)
        obj->AdditionalPostLoad(&list);
    return snapshot->root != nullptr ? std::move(snapshot) : nullptr;
}
