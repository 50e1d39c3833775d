/*
 * Holds the type-independent part of a parameter: copying values between types, reading and
 * writing its record, and linking it to a driving function. SetFunction asks LinkRefusal first and
 * then lets Attach swap the link, so the function's user list and the parameter's pointer change
 * together. Minders are a second, separate two-way list between parameters and functions. The
 * destructor leaves both, so no function keeps a pointer to a dead parameter.
 */
#include "VornCore/Param.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "DrivingChains.h"
#include "VornCore/Function.h"
#include "VornCore/ParamObj.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

Converter globalConverter;

namespace
{
// Whether target can be reached from start by following the functions that
// drive start's parameters and the objects in its sub-plug slots.
bool Reaches(const ParamObj* start, const ParamObj* target)
{
    // Depth-first walk with an explicit stack. The start is tested too, so linking a function to
    // one of its own parameters is found in the first round.
    std::vector<const ParamObj*> pending{start};
    std::unordered_set<const ParamObj*> seen{start};
    while (!pending.empty())
    {
        const ParamObj* obj = pending.back();
        pending.pop_back();
        if (obj == target)
            return true;
        // An object enters the stack only on its first sighting, which ends the walk on loops and
        // shared inputs. Null pointers, from undriven parameters, empty slots or failed casts, are
        // dropped here.
        auto visit = [&](const ParamObj* next) {
            if (next && seen.insert(next).second)
                pending.push_back(next);
        };
        for (int i = 0; i < obj->NumParams(); ++i)
            if (const Param* p = obj->GetParam(i))
                visit(p->GetFunction());
        for (int i = 0; i < obj->NumSubPlugs(); ++i)
            visit(dynamic_cast<const ParamObj*>(obj->GetSubPlug(i)));
    }
    return false;
}
} // namespace

Param::Param(ParamObj* o) : owner(o) {}

Param::~Param()
{
    if (function)
        function->RemoveUser(this);
    ClearMinders();
}

int Param::ProWidget() const { return WIDGET_THUMBWHEEL; }

void Param::SetFromParam(const Param& other, FunContext* ctx)
{
    // The source's type picks the getter, and the overload of Set for that type does the
    // conversion to this parameter's own type.
    switch (other.Type())
    {
    case PT_INT: Set(other.GetInt(ctx), ctx); break;
    case PT_DOUBLE: Set(other.GetDouble(ctx), ctx); break;
    case PT_VEC2D: Set(other.GetVec2d(ctx), ctx); break;
    case PT_VEC3D: Set(other.GetVec3d(ctx), ctx); break;
    case PT_VEC4D: Set(other.GetVec4d(ctx), ctx); break;
    case PT_QUATERNION: Set(other.GetQuaternion(ctx), ctx); break;
    case PT_COLOR: Set(other.GetColor(ctx), ctx); break;
    case PT_COLORA: Set(other.GetColorA(ctx), ctx); break;
    case PT_STRING: Set(other.GetString(ctx), ctx); break;
    }
}

int Param::Load(VornInputStream& in)
{
    const unsigned tag = in.Read32();
    const unsigned type = in.Read32();
    // The value is read only when the record's type equals this parameter's type; no conversion is
    // tried here.
    if (!in.good() || tag != ParamRecordTag || type != static_cast<unsigned>(Type()))
        return 0;
    return LoadValue(in);
}

int Param::Save(VornOutputStream& out) const
{
    out.Write32(ParamRecordTag);
    out.Write32(static_cast<unsigned>(Type()));
    SaveValue(out);
    return out.good() ? 1 : 0;
}

std::string Param::LinkRefusal(const Function* f) const
{
    // Unlinking, relinking the same function and linking a parameter without an owner are not
    // refused.
    if (f == nullptr || f == function || owner == nullptr)
        return std::string();
    if (Reaches(f, owner))
        return "The link would make a function read itself.";
    // The new link joins the chain above the owner to the chain below f, so their lengths add up.
    // A sum equal to the limit is still accepted.
    if (DrivingChains::Above(*owner) + DrivingChains::Below(*f) > MaxDrivingChain)
        return "The link would make a chain of more than " + std::to_string(MaxDrivingChain) +
               " functions driving one another.";
    return std::string();
}

int Param::SetFunction(Function* f)
{
    if (f == function)
        return 1;
    if (!LinkRefusal(f).empty())
        return 0;
    // A node whose inputs follow the type of what it drives makes them now.
    if (f)
        f->SetOverriddenParam(this);
    // Comes after SetOverriddenParam, so the function has met its target before it gains this
    // parameter as a user and viewers hear of the link.
    Attach(f);
    return 1;
}

void Param::Attach(Function* f)
{
    if (f == function)
        return;
    // The old function forgets this parameter before the pointer is overwritten, as afterwards
    // nothing here could reach it.
    if (function)
        function->RemoveUser(this);
    function = f;
    if (function)
        function->AddUser(this);
    // The code sent is this parameter's index in its owner, or -1 if the owner's table does not
    // hold it.
    if (owner)
        owner->NotifyUIObserversOfChange(-2, owner->FindParamFromPtr(this));
}

void Param::AddToMinders(Function* f)
{
    // A pair is entered once, so one RemoveFromMinders undoes any number of additions.
    if (f == nullptr || std::find(minders.begin(), minders.end(), f) != minders.end())
        return;
    minders.push_back(f);
    f->AddMinded(this);
}

void Param::RemoveFromMinders(Function* f)
{
    const auto it = std::find(minders.begin(), minders.end(), f);
    if (it == minders.end())
        return;
    minders.erase(it);
    f->RemoveMinded(this);
}

void Param::ClearMinders()
{
    // The list is moved out before the walk, so a call back into RemoveFromMinders would find
    // nothing and could not disturb the loop.
    const std::vector<Function*> kept = std::move(minders);
    minders.clear();
    for (Function* f : kept)
        f->RemoveMinded(this);
}

void Param::CopyAttributesTo(Param& target) const
{
    target.name = name;
    target.widget = widget;
    target.visible = visible;
    target.basic = basic;
    target.scatterfall = scatterfall;
    target.updateOnChange = updateOnChange;
    target.acceptsFunction = acceptsFunction;
}

Param* NewDefaultParameter(ParamObj* owner, PTYPE type, int, std::string name)
{
    // Stays null for a type outside the switch, so callers with an unchecked type must test the
    // result. Otherwise the caller owns the new parameter.
    Param* p = nullptr;
    switch (type)
    {
    case PT_INT: p = new SParam<int>(owner, 0); break;
    case PT_DOUBLE: p = new SParam<double>(owner, 0.0); break;
    case PT_VEC2D: p = new SParam<Vec2d>(owner, Vec2d(0.0, 0.0)); break;
    case PT_VEC3D: p = new SParam<Vec3d>(owner, Vec3d(0.0, 0.0, 0.0)); break;
    case PT_VEC4D: p = new SParam<Vec4d>(owner, Vec4d(0.0, 0.0, 0.0, 0.0)); break;
    case PT_QUATERNION: p = new SParam<Quaternion>(owner, Quaternion(0.0, 0.0, 0.0, 1.0)); break;
    case PT_COLOR: p = new SParam<Color>(owner, Color(0.0, 0.0, 0.0)); break;
    case PT_COLORA: p = new SParam<ColorA>(owner, ColorA(0.0, 0.0, 0.0, 1.0)); break;
    case PT_STRING: p = new SParam<std::string>(owner, std::string()); break;
    }
    if (p)
        p->SetName(name);
    return p;
}

VornInputStream& operator>>(VornInputStream& in, PTYPE& type)
{
    type = static_cast<PTYPE>(in.Read32());
    return in;
}
