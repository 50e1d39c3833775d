/*
 * Records a change of the function driving one parameter and can set either state again. Owner and
 * functions are held as exchange ids and looked up at each use, so the step still works after a
 * deleted function has been put back as another object under its old id.
 */
#include "FunctionLinkStep.h"

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"

// Build it after the link has changed: the new driver is read from the input, the old one is
// handed in.
FunctionLinkStep::FunctionLinkStep(Core& core, Param& input, Function* before)
    : core(core), owner(core.Exchange().IdOf(input.GetOwner())), index(input.GetOwner()->FindParamFromPtr(&input)),
      before(IdOf(before)), after(IdOf(input.GetFunction()))
{
}

// 0 stands for no function.
CentralExchange::ObjectId FunctionLinkStep::IdOf(Function* function) const
{
    return function != nullptr ? core.Exchange().IdOf(function) : 0;
}

bool FunctionLinkStep::Needs(const ParamObj* obj) const
{
    if (obj == nullptr)
        return false;
    const CentralExchange& exchange = core.Exchange();
    return exchange.Live(owner) == obj || (before != 0 && exchange.Live(before) == obj) ||
           (after != 0 && exchange.Live(after) == obj);
}

bool FunctionLinkStep::Apply(CentralExchange::ObjectId function) const
{
    const CentralExchange& exchange = core.Exchange();
    ParamObj* live = exchange.Live(owner);
    Param* input = live != nullptr ? live->GetParam(index) : nullptr;
    if (input == nullptr)
        return false;
    // A function that is no longer live fails the step; otherwise its null pointer would pass for
    // an unlink.
    auto* driver = function != 0 ? dynamic_cast<Function*>(exchange.Live(function)) : nullptr;
    if (function != 0 && driver == nullptr)
        return false;
    // SetFunction can refuse, for instance a link that would make a cycle; the world is then not
    // marked modified.
    if (input->SetFunction(driver) == 0)
        return false;
    core.SetModified(true);
    return true;
}

std::string FunctionLinkStep::Describe() const
{
    const CentralExchange& exchange = core.Exchange();
    const ParamObj* live = exchange.Live(owner);
    const Param* input = live != nullptr ? live->GetParam(index) : nullptr;
    // An unlink has no new driver, so the old one supplies the name, as in "Noise unlink from
    // Planet Radius".
    const ParamObj* function = exchange.Live(after != 0 ? after : before);
    if (input == nullptr || function == nullptr)
        return std::string();
    const std::string where = live->Name().empty() ? input->GetName() : live->Name() + " " + input->GetName();
    return function->Name() + (after != 0 ? " link to " : " unlink from ") + where;
}
