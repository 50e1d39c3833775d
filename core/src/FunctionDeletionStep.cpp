#include "FunctionDeletionStep.h"

#include <algorithm>

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"

namespace
{
// Whether obj sits in a sharing slot of root or of what root's creating slots own.
bool SharesInTree(const ParamObj& root, const ParamObj* obj)
{
    for (int i = 0; i < root.NumSubPlugs(); ++i)
    {
        const Plugged* slot = root.GetSubPlug(i);
        if (slot == nullptr)
            continue;
        if (!root.SubPlugOwned(i) && slot == obj)
            return true;
        const auto* owned = dynamic_cast<const ParamObj*>(slot);
        if (root.SubPlugOwned(i) && owned != nullptr && SharesInTree(*owned, obj))
            return true;
    }
    return false;
}
} // namespace

std::unique_ptr<FunctionDeletionStep> FunctionDeletionStep::Delete(Core& core, Function& f)
{
    std::unique_ptr<FunctionDeletionStep> step(new FunctionDeletionStep(core));
    if (!step->TakeApart(f))
        return nullptr;
    return step;
}

FunctionDeletionStep::~FunctionDeletionStep() = default;

std::unique_ptr<Function> FunctionDeletionStep::DetachedCopy(Function& f)
{
    std::unique_ptr<Plugged> made(f.Clone(1, 1));
    auto* copy = dynamic_cast<Function*>(made.get());
    if (copy == nullptr)
        return nullptr;
    // Clone places the copy in the world (or in an open library save).
    auto& recorded = core.librarySaveObjects;
    recorded.erase(std::remove(recorded.begin(), recorded.end(), made.get()), recorded.end());
    if (core.IsWorldObject(copy))
        core.LetGo({copy});
    // Clones leave minders alone; this copy stands for f, so it keeps them.
    for (int i = 0; i < f.NumParams() && i < copy->NumParams(); ++i)
        if (const Param* p = f.GetParam(i))
            if (Param* q = copy->GetParam(i))
                for (Function* m : p->GetMinders())
                    q->AddToMinders(m);
    made.release();
    return std::unique_ptr<Function>(copy);
}

bool FunctionDeletionStep::TakeApart(Function& f)
{
    std::unique_ptr<Function> copy = DetachedCopy(f);
    if (!copy)
        return false;
    std::vector<Link> drove;
    for (Param* p : f.Users())
        if (ParamObj* owner = p->GetOwner())
            drove.push_back({owner, owner->FindParamFromPtr(p)});
    std::vector<Link> minded;
    for (Param* p : f.MindedBy())
        if (ParamObj* owner = p->GetOwner())
            minded.push_back({owner, owner->FindParamFromPtr(p)});
    // From here the step stands for the copy, so the deletion's own
    // ForgetObject(&f) leaves it alone. The function's id waits for the
    // copy: steps that name it (links, values) come back with it.
    held = std::move(copy);
    restored = nullptr;
    users = std::move(drove);
    minding = std::move(minded);
    CentralExchange& exchange = core.Exchange();
    id = exchange.IdOf(&f);
    exchange.Unbind(id);
    if (core.Delete(&f) == 0)
    {
        exchange.Rebind(id, &f);
        held.reset();
        return false;
    }
    core.SetModified(true);
    return true;
}

bool FunctionDeletionStep::Undo()
{
    if (!held)
        return false;
    Function* f = held.release();
    core.Add(f);
    core.Exchange().Rebind(id, f);
    restored = f;
    for (const Link& link : minding)
        if (Param* p = link.owner->GetParam(link.index))
        {
            p->AddToMinders(f);
            link.owner->NotifyUIObserversOfChange(-2, link.index);
        }
    // SetFunction tells the owner's viewers; a link that would now make a
    // cycle stays cut.
    for (const Link& link : users)
        if (Param* p = link.owner->GetParam(link.index))
            p->SetFunction(f);
    core.SetModified(true);
    return true;
}

bool FunctionDeletionStep::Redo()
{
    if (restored == nullptr || !core.IsWorldObject(restored))
        return false;
    return TakeApart(*restored);
}

std::string FunctionDeletionStep::Describe() const
{
    const Function* f = Subject();
    return (f != nullptr ? f->Name() + " " : std::string()) + "deletion";
}

bool FunctionDeletionStep::Needs(const ParamObj* obj) const
{
    if (obj == nullptr)
        return false;
    if (obj == restored || obj == held.get())
        return true;
    const auto owns = [obj](const Link& link) { return link.owner == obj; };
    if (std::any_of(users.begin(), users.end(), owns) || std::any_of(minding.begin(), minding.end(), owns))
        return true;
    return held && SharesInTree(*held, obj);
}
