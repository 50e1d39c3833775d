/*
 * Packs one object into a string of bytes and unpacks such a string into a new object. Write and
 * Read go through the same fixed order of parts, and SectionsOf decides for both which optional
 * parts a class has, so a change on one side needs its match on the other. Read fills the object
 * as it goes and throws at the first unsound part, which can leave the object half filled, so the
 * caller has to discard it then. Write touches its output string only once everything has
 * succeeded.
 */
#include "ObjectRecord.h"

#include <cmath>
#include <sstream>

#include "BodyError.h"
#include "BodyFormat.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/Function.h"
#include "VornCore/Light.h"
#include "VornCore/Param.h"
#include "VornCore/Placed.h"
#include "VornCore/RenderObject.h"
#include "VornUtil/Gradient.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

using namespace BodyFormat;

namespace
{
// Derives the mask from the object's real class, so an object that is several of these kinds gets
// several bits. Version 1 has no light section; leaving the bit out makes Read refuse a version 1
// record that claims one.
unsigned SectionsOf(Plugged& object, unsigned version = Version)
{
    unsigned sections = 0;
    if (version >= 2 && dynamic_cast<Light*>(&object))
        sections |= SectionLight;
    if (dynamic_cast<Placed*>(&object))
        sections |= SectionPlacement;
    if (dynamic_cast<RenderObject*>(&object))
        sections |= SectionRender;
    if (dynamic_cast<Function*>(&object))
        sections |= SectionFunction;
    return sections;
}

bool Finite(double v) { return std::isfinite(v); }

// The stored value of a parameter of the core's scene objects, checked
// component by component (ints and strings always pass).
bool FiniteValue(const Param& p, FunContext* ctx)
{
    switch (p.Type())
    {
    case PT_DOUBLE:
        return Finite(p.GetDouble(ctx));
    case PT_VEC2D:
    {
        const Vec2d v = p.GetVec2d(ctx);
        return Finite(v.x) && Finite(v.y);
    }
    case PT_VEC3D:
    {
        const Vec3d v = p.GetVec3d(ctx);
        return Finite(v.x) && Finite(v.y) && Finite(v.z);
    }
    case PT_VEC4D:
    {
        const Vec4d v = p.GetVec4d(ctx);
        return Finite(v.x) && Finite(v.y) && Finite(v.z) && Finite(v.w);
    }
    case PT_QUATERNION:
    {
        const Quaternion q = p.GetQuaternion(ctx);
        return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w);
    }
    case PT_COLOR:
    // Both colour types are fetched with alpha, so a PT_COLOR value has its alpha checked too.
    case PT_COLORA:
    {
        const ColorA c = p.GetColorA(ctx);
        return Finite(c.r) && Finite(c.g) && Finite(c.b) && Finite(c.a);
    }
    default:
        return true;
    }
}

// All entries are checked before the matrix is set, so a bad one never reaches the object. A short
// read is not tested here; Read tests the stream once the last section is through.
void ReadPlacement(VornInputStream& in, Placed& placed)
{
    Matrix m;
    in >> m;
    for (const auto& row : m.m)
        for (double v : row)
            if (!Finite(v))
                throw BodyError("placement holds a value that is not a finite number");
    placed.SetPlacement(m);
}

// Takes all six words before it checks or sets anything, which keeps the function's members
// untouched when a switch is bad. The order has to stay that of Write.
void ReadFunctionMembers(VornInputStream& in, Function& f)
{
    const unsigned active = in.Read32();
    const unsigned usage = in.Read32();
    // Signed values travel as unsigned words and are cast back: an editor position of -5 is stored
    // as 4294967291 and returns as -5.
    const int x = static_cast<int>(in.Read32());
    const int y = static_cast<int>(in.Read32());
    const unsigned collapsed = in.Read32();
    const int nodeFlag = static_cast<int>(in.Read32());
    if (active > 1 || collapsed > 1)
        throw BodyError("function switches are not 0 or 1");
    f.SetActive(static_cast<int>(active));
    f.SetUsageFlags(static_cast<int>(usage));
    f.SetEditorPosition(x, y);
    f.SetCollapsed(static_cast<int>(collapsed));
    f.SetNodeFlag(nodeFlag);
}

// A record may hold fewer curves or gradients than the object has, but not more. With 2 curves
// stored for an object that has 3, the first two are filled and the third stays as it was
// constructed. An object without parameters has a limit of 0, so the loops never use a null po.
void ReadHolders(VornInputStream& in, ParamObj* po)
{
    const unsigned curves = in.Read32();
    if (!in.good() || curves > MaxCurves || curves > static_cast<unsigned>(po ? po->NumCurves() : 0))
        throw BodyError("holds more curves than its kind has");
    for (unsigned i = 0; i < curves; ++i)
    {
        CurveHolder* holder = po->GetCurve(static_cast<int>(i));
        CurveHolder scratch;
        // An empty slot still has bytes in the record. They are read into a scratch holder, so the
        // stream stands at the next curve afterwards.
        if (!(holder ? holder : &scratch)->Load(in))
            throw BodyError("curve " + std::to_string(i + 1) + " is damaged");
    }
    const unsigned gradients = in.Read32();
    if (!in.good() || gradients > MaxGradients ||
        gradients > static_cast<unsigned>(po ? po->NumGradients() : 0))
        throw BodyError("holds more gradients than its kind has");
    for (unsigned i = 0; i < gradients; ++i)
    {
        Gradient* g = po->GetGradient(static_cast<int>(i));
        Gradient scratch;
        if (!Gradient::LoadFromStream(in, g ? *g : scratch))
            throw BodyError("gradient " + std::to_string(i + 1) + " is damaged");
    }
}

// The record's tail, to the record's end: the object's own record, which
// must be read whole.
void ReadOwnRecord(Plugged& object, VornInputStream& in)
{
    // The object's own reason is passed on when it gave one.
    if (!object.Load(in))
    {
        const auto* po = dynamic_cast<const ParamObj*>(&object);
        const std::string why = po && !po->LoadError().empty() ? po->LoadError() : "it was refused";
        throw BodyError("its own record could not be read: " + why);
    }
    // Bytes left over mean that Load and the stored data disagree on the layout, even if Load
    // reported success. A stream that cannot tell what is left is refused as well.
    const auto left = in.BytesLeft();
    if (!in.good() || !left || *left != 0)
        throw BodyError("its own record was not read to its end");
}
} // namespace

// Builds the record in a buffer of its own, so on failure out keeps its old content. Any flags
// passed here must be among KnownFlags, or Read will refuse the record.
bool ObjectRecord::Write(Plugged& object, unsigned flags, std::string& out)
{
    std::ostringstream buffer(std::ios::binary);
    VornOutputStream s(buffer);
    s.Write32(flags);
    s << object.InstanceName() << object.LanguageFirst() << object.LanguageSecond();
    const unsigned sections = SectionsOf(object);
    s.Write32(sections);
    if (sections & SectionPlacement)
        s << dynamic_cast<Placed&>(object).transform;
    if (sections & SectionRender)
    {
        const auto& ro = dynamic_cast<RenderObject&>(object);
        // Written as exactly 0 or 1, because Read refuses any other value.
        s.Write32(ro.IsVisible() ? 1 : 0);
        s.Write32(ro.CastsShadows() ? 1 : 0);
        s.Write32(ro.ReceivesShadows() ? 1 : 0);
    }
    if (sections & SectionFunction)
    {
        auto& f = dynamic_cast<Function&>(object);
        s.Write32(static_cast<unsigned>(f.IsActive()));
        s.Write32(static_cast<unsigned>(f.UsageFlags()));
        s.Write32(static_cast<unsigned>(f.EditorX()));
        s.Write32(static_cast<unsigned>(f.EditorY()));
        s.Write32(static_cast<unsigned>(f.IsCollapsed()));
        s.Write32(static_cast<unsigned>(f.GetNodeFlag()));
    }
    if (sections & SectionLight)
        s.Write32(static_cast<unsigned>(dynamic_cast<Light&>(object).GetShadows()));
    auto* po = dynamic_cast<ParamObj*>(&object);
    const int curves = po ? po->NumCurves() : 0;
    s.Write32(static_cast<unsigned>(curves));
    for (int i = 0; i < curves; ++i)
    {
        CurveHolder* holder = po->GetCurve(i);
        // An empty slot is written as a default holder, so positions keep matching slots: with
        // slot 1 of 3 empty, the third curve still comes back in slot 2. Gradients below follow
        // the same rule.
        if (!(holder ? *holder : CurveHolder()).Save(s))
            return false;
    }
    const int gradients = po ? po->NumGradients() : 0;
    s.Write32(static_cast<unsigned>(gradients));
    for (int i = 0; i < gradients; ++i)
    {
        Gradient* g = po->GetGradient(i);
        if (!Gradient::SaveToStream(s, g ? *g : Gradient()))
            return false;
    }
    // A stream failure in one of the earlier parts shows here too, as they do not test the stream
    // themselves.
    if (!object.Save(s) || !s.good())
        return false;
    out = buffer.str();
    return true;
}

unsigned ObjectRecord::Read(Plugged& object, const std::string& record, unsigned version)
{
    std::istringstream buffer(record, std::ios::binary);
    VornInputStream in(buffer);
    const unsigned flags = in.Read32();
    if (!in.good())
        throw BodyError("record ends early");
    // A bit this code does not know refuses the record instead of being dropped in silence.
    if (flags & ~KnownFlags)
        throw BodyError("record has unknown flags");
    std::string name, first, second;
    if (!ReadTaggedString(in, name) || !ReadTaggedString(in, first) || !ReadTaggedString(in, second))
        throw BodyError("name is damaged");
    object.SetName(name);
    object.SetLanguage(first.c_str(), second.c_str());

    const unsigned sections = in.Read32();
    // Sections the class does not have are refused, while absent ones are accepted and leave those
    // members as they were constructed.
    if (!in.good() || (sections & ~SectionsOf(object, version)) != 0)
        throw BodyError("record has sections its kind does not have");
    if (sections & SectionPlacement)
        ReadPlacement(in, dynamic_cast<Placed&>(object));
    if (sections & SectionRender)
    {
        // Version 1 has the visible switch only; shadows keep their defaults.
        const unsigned visible = in.Read32();
        // In version 1 these two words do not exist. Reading them anyway would swallow the start
        // of the next part, so 1 is used without touching the stream.
        const unsigned casts = version >= 2 ? in.Read32() : 1;
        const unsigned receives = version >= 2 ? in.Read32() : 1;
        if (visible > 1 || casts > 1 || receives > 1)
            throw BodyError("render switches are not 0 or 1");
        auto& ro = dynamic_cast<RenderObject&>(object);
        ro.SetVisible(visible != 0);
        ro.SetCastsShadows(casts != 0);
        ro.SetReceivesShadows(receives != 0);
    }
    if (sections & SectionFunction)
        ReadFunctionMembers(in, dynamic_cast<Function&>(object));
    if (sections & SectionLight)
    {
        const unsigned shadows = in.Read32();
        if (shadows > 1)
            throw BodyError("shadow switch is not 0 or 1");
        dynamic_cast<Light&>(object).SetShadows(static_cast<int>(shadows));
    }
    // Catches a record cut short inside the sections, before the holder counts are taken from it.
    if (!in.good())
        throw BodyError("record ends early");
    auto* po = dynamic_cast<ParamObj*>(&object);
    ReadHolders(in, po);
    ReadOwnRecord(object, in);

    // The scene's own objects place and light the world: nothing non-finite
    // may get into them. Function nodes keep what they were given.
    if (po && !dynamic_cast<Function*>(po))
        for (int i = 0; i < po->NumParams(); ++i)
            if (const Param* p = po->GetParam(i); p && !FiniteValue(*p, nullptr))
                throw BodyError("parameter \"" + p->GetName() + "\" is not a finite number");
    return flags;
}
