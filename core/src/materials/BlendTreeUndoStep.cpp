/*
 * Lets a change to a blend tree be undone and redone by holding whole pictures of it, called
 * shapes. Record takes the shape before the change and hands the step to the core's exchange; Undo
 * takes a second shape of the changed tree and applies the first, and Redo applies the second, so
 * Redo needs an Undo before it. A shape keeps owned parts as records to rebuild from, but shared
 * objects and outside driving functions as plain pointers, which is why Needs reports them.
 */
#include "VornCore/BlendTreeUndoStep.h"

#include <algorithm>
#include <map>

#include "files/BodyError.h"
#include "files/ObjectRecord.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"

namespace
{
using Shape = BlendTreeUndoStep::Shape;
using Paths = std::map<const Plugged*, std::vector<int>>;

// Where each object the tree owns sits, by the creating slots leading to it.
void NotePaths(const ParamObj& obj, std::vector<int>& at, Paths& paths)
{
    for (int s = 0; s < obj.NumSubPlugs(); ++s)
        if (const auto* part = dynamic_cast<const ParamObj*>(obj.GetSubPlug(s)); part && obj.SubPlugOwned(s))
        {
            // One vector serves the whole walk: the slot is pushed for the part and all below it,
            // then popped so the next slot starts from the same prefix. The part in slot 1 of the
            // part in slot 2 gets the path 2, 1.
            at.push_back(s);
            paths.emplace(part, at);
            NotePaths(*part, at, paths);
            at.pop_back();
        }
}

std::unique_ptr<Shape> CaptureShape(ParamObj& obj, const Paths& paths)
{
    auto shape = std::make_unique<Shape>();
    shape->id = obj.ObjectID();
    if (!ObjectRecord::Write(obj, 0, shape->record))
        return nullptr;
    for (int i = 0; i < obj.NumParams(); ++i)
    {
        const Param* p = obj.GetParam(i);
        BlendTreeUndoStep::Driver d;
        if (Function* f = p != nullptr ? p->GetFunction() : nullptr)
        {
            // A function the tree owns is kept as a path, because applying a shape replaces that
            // object and a pointer to it would dangle. A function from outside is kept by pointer.
            // An undriven parameter still adds an empty driver, so that drivers can be indexed by
            // parameter number.
            const auto owned = paths.find(f);
            if (owned != paths.end())
                d.path = owned->second;
            else
                d.world = f;
        }
        shape->drivers.push_back(std::move(d));
    }
    for (int s = 0; s < obj.NumSubPlugs(); ++s)
    {
        auto* part = dynamic_cast<ParamObj*>(obj.GetSubPlug(s));
        const bool owned = part != nullptr && obj.SubPlugOwned(s);
        // Both lists get one entry for each slot and share its index: an owned part is described
        // in owned, and anything else, an empty slot included, goes into shared.
        shape->shared.push_back(owned ? nullptr : obj.GetSubPlug(s));
        shape->owned.push_back(owned ? CaptureShape(*part, paths) : nullptr);
        // One part that cannot be recorded fails the whole capture, so no shape describes half a
        // tree.
        if (owned && !shape->owned.back())
            return nullptr;
    }
    return shape;
}

// Searches the pointers this shape holds, then those of its nested shapes. Owned parts are not
// found, since only their records are kept.
bool Reaches(const Shape& shape, const ParamObj* obj)
{
    const auto* target = static_cast<const Plugged*>(obj);
    if (std::find(shape.shared.begin(), shape.shared.end(), target) != shape.shared.end())
        return true;
    for (const BlendTreeUndoStep::Driver& d : shape.drivers)
        if (d.world != nullptr && static_cast<const Plugged*>(d.world) == target)
            return true;
    return std::any_of(shape.owned.begin(), shape.owned.end(),
                       [obj](const auto& nested) { return nested && Reaches(*nested, obj); });
}

// A new object as the shape describes it, with its owned parts and shared
// references but no driving links yet; throws BodyError when it cannot be
// made.
std::unique_ptr<Plugged> Build(const Shape& shape)
{
    std::unique_ptr<Plugged> made(globalCore->Registry().Create(shape.id));
    auto* po = dynamic_cast<ParamObj*>(made.get());
    if (po == nullptr)
        throw BodyError("its kind is no longer known");
    ObjectRecord::Read(*po, shape.record);
    for (int s = 0; s < po->NumSubPlugs() && s < static_cast<int>(shape.owned.size()); ++s)
    {
        const auto i = static_cast<std::size_t>(s);
        if (shape.owned[i])
        {
            std::unique_ptr<Plugged> part = Build(*shape.owned[i]);
            // The slot takes over the part only when it accepted it and owns what it holds;
            // otherwise the local pointer keeps ownership.
            if (po->SetSubPlug(s, part.get()) && po->SubPlugOwned(s))
                part.release();
        }
        else if (shape.shared[i] != nullptr)
            po->SetSubPlug(s, shape.shared[i]);
    }
    return made;
}

// Follows a path from NotePaths down the tree as it is now, giving the new object that sits where
// the old one did. Null when a slot on the way is empty or holds no ParamObj, or when the end is
// not a function.
Function* Resolve(ParamObj& tree, const std::vector<int>& path)
{
    ParamObj* at = &tree;
    for (const int s : path)
        if ((at = at != nullptr ? dynamic_cast<ParamObj*>(at->GetSubPlug(s)) : nullptr) == nullptr)
            return nullptr;
    return dynamic_cast<Function*>(at);
}

// Links every parameter of obj and of what it owns as the shape says.
void Drive(ParamObj& tree, ParamObj& obj, const Shape& shape)
{
    for (int i = 0; i < obj.NumParams() && i < static_cast<int>(shape.drivers.size()); ++i)
    {
        const BlendTreeUndoStep::Driver& d = shape.drivers[static_cast<std::size_t>(i)];
        // Paths start at the root, so tree is passed down unchanged while obj descends. With no
        // path and no outside function f is null, which unlinks the parameter.
        Function* f = d.path.empty() ? d.world : Resolve(tree, d.path);
        if (Param* p = obj.GetParam(i); p != nullptr && p->GetFunction() != f)
            p->SetFunction(f);
    }
    for (int s = 0; s < obj.NumSubPlugs() && s < static_cast<int>(shape.owned.size()); ++s)
        if (auto* part = dynamic_cast<ParamObj*>(obj.GetSubPlug(s)); part && shape.owned[static_cast<std::size_t>(s)])
            Drive(tree, *part, *shape.owned[static_cast<std::size_t>(s)]);
}
} // namespace

BlendTreeUndoStep::BlendTreeUndoStep(ParamObj& t) : tree(t) {}

BlendTreeUndoStep::~BlendTreeUndoStep() = default;

// Call this before changing the tree, as the state captured here is what Undo brings back. If the
// capture fails, no step is recorded.
void BlendTreeUndoStep::Record(ParamObj* tree)
{
    if (globalCore == nullptr || tree == nullptr)
        return;
    std::unique_ptr<BlendTreeUndoStep> step(new BlendTreeUndoStep(*tree));
    step->before = step->Capture();
    if (step->before)
        globalCore->Exchange().Record(std::move(step));
}

std::unique_ptr<BlendTreeUndoStep::Shape> BlendTreeUndoStep::Capture() const
{
    Paths paths;
    std::vector<int> at;
    NotePaths(tree, at, paths);
    return CaptureShape(tree, paths);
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
        // Links into the old parts go before those parts do.
        for (int i = 0; i < tree.NumParams(); ++i)
            if (Param* p = tree.GetParam(i); p != nullptr && p->GetFunction() != nullptr)
                p->SetFunction(nullptr);
        ObjectRecord::Read(tree, shape.record);
        for (int s = 0; s < tree.NumSubPlugs() && s < static_cast<int>(shape.owned.size()); ++s)
        {
            const auto i = static_cast<std::size_t>(s);
            // Emptied first, so a slot refusing its old object does not keep
            // one that should have gone.
            if (tree.GetSubPlug(s) != nullptr)
                tree.SetSubPlug(s, nullptr);
            // The rebuilt part wins over the shared pointer; when both are null the slot stays
            // empty.
            Plugged* wanted = parts[i] ? parts[i].get() : shape.shared[i];
            if (wanted != nullptr && tree.SetSubPlug(s, wanted) && parts[i] && tree.SubPlugOwned(s))
                parts[i].release();
        }
        // Links wait until every slot is filled, because a parameter may be driven by a part in a
        // later slot.
        Drive(tree, tree, shape);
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
    // Captured afresh at each Undo, so Redo returns to the tree as it stood just before. Without
    // this capture nothing is applied.
    after = Capture();
    return after != nullptr && Apply(*before);
}

bool BlendTreeUndoStep::Redo() { return after != nullptr && Apply(*after); }

// True for the tree itself and for objects that either shape points to, which must stay alive as
// long as the step may be applied.
bool BlendTreeUndoStep::Needs(const ParamObj* obj) const
{
    return obj == &tree || (before && Reaches(*before, obj)) || (after && Reaches(*after, obj));
}

std::string BlendTreeUndoStep::Describe() const { return tree.Name() + " layers"; }
