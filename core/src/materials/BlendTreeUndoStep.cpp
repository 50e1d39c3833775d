#include "VornCore/BlendTreeUndoStep.h"

#include <algorithm>

#include "files/BodyError.h"
#include "files/ObjectRecord.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"

namespace
{
bool Reaches(const BlendTreeUndoStep::Shape& shape, const ParamObj* obj)
{
    const auto* target = static_cast<const Plugged*>(obj);
    if (std::find(shape.shared.begin(), shape.shared.end(), target) != shape.shared.end())
        return true;
    for (const Function* f : shape.drivers)
        if (f != nullptr && static_cast<const Plugged*>(f) == target)
            return true;
    return std::any_of(shape.owned.begin(), shape.owned.end(),
                       [obj](const auto& nested) { return nested && Reaches(*nested, obj); });
}

void Drive(ParamObj& obj, const std::vector<Function*>& drivers)
{
    for (int i = 0; i < obj.NumParams() && i < static_cast<int>(drivers.size()); ++i)
        if (Param* p = obj.GetParam(i); p != nullptr && p->GetFunction() != drivers[static_cast<std::size_t>(i)])
            p->SetFunction(drivers[static_cast<std::size_t>(i)]);
}

// A new object as the shape describes it, outside the world; throws
// BodyError when it cannot be made.
std::unique_ptr<Plugged> Build(const BlendTreeUndoStep::Shape& shape)
{
    std::unique_ptr<Plugged> made(globalCore->Registry().Create(shape.id));
    auto* po = dynamic_cast<ParamObj*>(made.get());
    if (po == nullptr)
        throw BodyError("its kind is no longer known");
    ObjectRecord::Read(*po, shape.record);
    Drive(*po, shape.drivers);
    for (int s = 0; s < po->NumSubPlugs() && s < static_cast<int>(shape.owned.size()); ++s)
    {
        const auto i = static_cast<std::size_t>(s);
        if (shape.owned[i])
        {
            std::unique_ptr<Plugged> part = Build(*shape.owned[i]);
            if (po->SetSubPlug(s, part.get()) && po->SubPlugOwned(s))
                part.release();
        }
        else if (shape.shared[i] != nullptr)
            po->SetSubPlug(s, shape.shared[i]);
    }
    return made;
}
} // namespace

BlendTreeUndoStep::BlendTreeUndoStep(ParamObj& t) : tree(t) {}

BlendTreeUndoStep::~BlendTreeUndoStep() = default;

void BlendTreeUndoStep::Record(ParamObj* tree)
{
    if (globalCore == nullptr || tree == nullptr)
        return;
    std::unique_ptr<BlendTreeUndoStep> step(new BlendTreeUndoStep(*tree));
    step->before = Capture(*tree);
    if (step->before)
        globalCore->Exchange().Record(std::move(step));
}

std::unique_ptr<BlendTreeUndoStep::Shape> BlendTreeUndoStep::Capture(ParamObj& obj)
{
    auto shape = std::make_unique<Shape>();
    shape->id = obj.ObjectID();
    if (!ObjectRecord::Write(obj, 0, shape->record))
        return nullptr;
    for (int i = 0; i < obj.NumParams(); ++i)
    {
        const Param* p = obj.GetParam(i);
        shape->drivers.push_back(p != nullptr ? p->GetFunction() : nullptr);
    }
    for (int s = 0; s < obj.NumSubPlugs(); ++s)
    {
        auto* part = dynamic_cast<ParamObj*>(obj.GetSubPlug(s));
        const bool owned = part != nullptr && obj.SubPlugOwned(s);
        shape->shared.push_back(owned ? nullptr : obj.GetSubPlug(s));
        shape->owned.push_back(owned ? Capture(*part) : nullptr);
        if (owned && !shape->owned.back())
            return nullptr;
    }
    return shape;
}

bool BlendTreeUndoStep::Apply(const Shape& shape)
{
    if (globalCore == nullptr)
        return false;
    try
    {
        // Every part is made before the tree changes, so a part that cannot
        // be made leaves the tree as it is.
        std::vector<std::unique_ptr<Plugged>> parts(shape.owned.size());
        for (std::size_t i = 0; i < shape.owned.size(); ++i)
            if (shape.owned[i])
                parts[i] = Build(*shape.owned[i]);
        ObjectRecord::Read(tree, shape.record);
        Drive(tree, shape.drivers);
        for (int s = 0; s < tree.NumSubPlugs() && s < static_cast<int>(shape.owned.size()); ++s)
        {
            const auto i = static_cast<std::size_t>(s);
            // Emptied first, so a slot refusing its old object does not keep
            // one that should have gone.
            if (tree.GetSubPlug(s) != nullptr)
                tree.SetSubPlug(s, nullptr);
            Plugged* wanted = parts[i] ? parts[i].get() : shape.shared[i];
            if (wanted != nullptr && tree.SetSubPlug(s, wanted) && parts[i] && tree.SubPlugOwned(s))
                parts[i].release();
        }
    }
    catch (const BodyError&)
    {
        return false;
    }
    TList<Plugged*> none;
    tree.PostLoad(&none);
    tree.Update(-1, globalCore->BaseFunContext());
    return true;
}

bool BlendTreeUndoStep::Undo()
{
    if (!before)
        return false;
    after = Capture(tree);
    return after != nullptr && Apply(*before);
}

bool BlendTreeUndoStep::Redo() { return after != nullptr && Apply(*after); }

bool BlendTreeUndoStep::Needs(const ParamObj* obj) const
{
    return obj == &tree || (before && Reaches(*before, obj)) || (after && Reaches(*after, obj));
}
