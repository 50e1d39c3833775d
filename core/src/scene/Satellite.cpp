/*
 * Places far objects by a direction from the planet's centre, with the distance held apart from
 * the transform. A plain satellite keeps its direction in the transform and is turned to a new
 * one. A sun keeps it in a parameter instead: reading adds the turn that the time of day and year
 * give, and writing takes the same turn off first. Save and Load carry the distance after the base
 * class's record.
 */
#include "VornCore/Satellite.h"

#include <algorithm>
#include <cmath>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

Satellite::Satellite() = default;

Satellite::~Satellite() = default;

OTYPE Satellite::ObjectType() const { return OT_SATELLITE; }

// Zero, negative, infinite and NaN distances are ignored and the old value stays.
void Satellite::SetDistance(double d)
{
    if (std::isfinite(d) && d > 0.0)
        distance = d;
}

namespace
{
Vec3d Unit(const Vec3d& v, const Vec3d& fallback)
{
    const double l = v.Length();
    return std::isfinite(l) && l > 0.0 ? v / l : fallback;
}

FunContext* BaseContext() { return globalCore != nullptr ? globalCore->BaseFunContext() : nullptr; }
} // namespace

// Only the direction of p counts: (0, 3, 4) becomes (0, 0.6, 0.8), and distance does not change.
void Satellite::SetPosition(const Vec3d& p)
{
    const double l = p.Length();
    if (std::isfinite(l) && l > 0.0)
        SetPlaceDirection(p / l);
}

Vec3d Satellite::PlaceDirection() const { return Unit(transform.Direction(), Vec3d(0.0, 1.0, 0.0)); }

void Satellite::SetPlaceDirection(const Vec3d& d)
{
    // The smallest turn that takes the direction row onto d, so a ring keeps
    // as much of its tilt as it can.
    const Vec3d from = PlaceDirection();
    const Vec3d axis = from ^ d;
    const double s = axis.Length();
    const double c = from % d;
    Matrix turn;
    // Parallel directions leave no cross product to use as an axis. Opposite ones take a half turn
    // about a perpendicular, which is x when the direction lies along z; equal ones need no turn.
    if (s > 1e-12)
        turn = Camera::RotationMatrix(axis / s, std::atan2(s, c));
    else if (c < 0.0)
        turn = Camera::RotationMatrix(Unit(from ^ Vec3d(0.0, 0.0, 1.0), Vec3d(1.0, 0.0, 0.0)), 3.141592653589793);
    else
        return;
    Matrix placed = turn * transform;
    placed.m[3][0] = placed.m[3][1] = placed.m[3][2] = 0.0;
    SetPlacement(placed);
}

Sun::Sun()
{
    SetNumParams(6);
    auto add = [this](int index, Param* p, const char* name) {
        p->SetName(name);
        SetParam(index, p);
    };
    add(0, new SParam<double>(this, 1.0), "Brightness");
    add(1, new SParam<Color>(this, Color(1.0, 0.96, 0.86)), "Colour");
    add(2, new SParam<Vec3d>(this, Vec3d(0.0, 0.0, 0.0)), "Offset");
    add(DirectionIndex, new SParam<Vec3d>(this, Vec3d(0.0, 0.0, 1.0)), "Direction");
    add(4, new SParam<double>(this, 0.0093), "Angular Size");
    add(5, new SParam<double>(this, 0.0), "Time Offset");
    SetNumSubPlugs(2);
    SetSubPlugName(0, "Body");
    SetSubPlugName(1, "Light Source");
    SetName(TypeName());
}

Sun::~Sun() = default;

unsigned Sun::ObjectID() const { return ID; }

std::string Sun::TypeName() const { return "Sun"; }

int Sun::SubPlugCreate(int) const { return 0; }

int Sun::PostLoad(TList<Plugged*>* loaded)
{
    for (int i = 0; i < NumSubPlugs(); ++i)
        if (dynamic_cast<Camera*>(GetSubPlug(i)) != nullptr)
            SetSubPlug(i, nullptr);
    return Satellite::PostLoad(loaded);
}

// Stores the direction in the parameter, leaving the transform unturned.
void Sun::SetPlaceDirection(const Vec3d& d) { SetDirection(d); }

namespace
{
constexpr double TwoPi = 6.283185307179586;

// How far the time turns a sun: about the axis (radians, towards the east
// as time goes on the sun moves west) and north of the equator (radians).
struct TimeTurn
{
    double day = 0.0;
    double north = 0.0;
};

TimeTurn TurnAt(double timeOffset)
{
    TimeTurn turn;
    if (globalCore == nullptr)
        return turn;
    // Counted in whole turns, with no turn at a sum of 0.75; a sum of 1.0 leaves 0.25, a quarter
    // turn west.
    const double day = globalCore->GetRelativeRotationPosition() + globalCore->GetBUISunPosition() + timeOffset - 0.75;
    // The tilt is zero at 0.25 and reaches its full northern value at 0.5.
    const double year = globalCore->GetBUIYearTime() - 0.25;
    if (std::isfinite(day))
        turn.day = -TwoPi * day;
    if (std::isfinite(year))
        turn.north = Sun::AxialTilt * std::sin(TwoPi * year);
    return turn;
}

// d turned east by `east` radians and lifted north by `north` radians.
Vec3d Turned(const Vec3d& d, double east, double north)
{
    // Stops just short of the poles, where the cosine would vanish and x and y would lose the
    // azimuth.
    constexpr double Limit = 1.5707963267948966 - 1e-9;
    const double elevation = std::clamp(std::asin(std::clamp(d.z, -1.0, 1.0)) + north, -Limit, Limit);
    const double azimuth = std::atan2(d.y, d.x) + east;
    return Vec3d(std::cos(elevation) * std::cos(azimuth), std::cos(elevation) * std::sin(azimuth), std::sin(elevation));
}
} // namespace

Vec3d Sun::Direction() const
{
    const Param* p = GetParam(DirectionIndex);
    const Vec3d base = Unit(p != nullptr ? p->GetVec3d(ReadContext()) : Vec3d(0.0, 0.0, 1.0), Vec3d(0.0, 0.0, 1.0));
    const Param* offset = GetParam(TimeOffsetIndex);
    const TimeTurn turn = TurnAt(offset != nullptr ? offset->GetDouble(ReadContext()) : 0.0);
    // Without a turn the base is returned exactly, so a sun straight overhead is not pulled off
    // the pole by the limit in Turned.
    return turn.day == 0.0 && turn.north == 0.0 ? base : Turned(base, turn.day, turn.north);
}

void Sun::SetDirection(const Vec3d& d)
{
    const double l = d.Length();
    Param* p = GetParam(DirectionIndex);
    if (p == nullptr || !std::isfinite(l) || !(l > 0.0))
        return;
    const Param* offset = GetParam(TimeOffsetIndex);
    const TimeTurn turn = TurnAt(offset != nullptr ? offset->GetDouble(ReadContext()) : 0.0);
    const Vec3d unit = d / l;
    // Takes the time's turn off so that Direction, adding it again, arrives at d short of the
    // poles. With a quarter turn west and no tilt, (1, 0, 0) is stored as (0, 1, 0).
    p->Set(turn.day == 0.0 && turn.north == 0.0 ? unit : Turned(unit, -turn.day, -turn.north), BaseContext());
    Update(DirectionIndex, BaseContext());
}

int Satellite::Save(VornOutputStream& out)
{
    if (!RenderObject::Save(out))
        return 0;
    out.WriteDouble(distance);
    return out.good() ? 1 : 0;
}

int Satellite::Load(VornInputStream& in)
{
    if (!RenderObject::Load(in))
        return 0;
    // Read into a local, so a short or bad record leaves distance as it was.
    const double d = in.ReadDouble();
    if (!in.good())
    {
        loadError = "Satellite record ends early";
        return 0;
    }
    if (!std::isfinite(d) || !(d > 0.0))
    {
        loadError = "Satellite distance is not a positive finite number";
        return 0;
    }
    distance = d;
    // The frame stays centred on the planet (older records kept a place there).
    if (transform.m[3][0] != 0.0 || transform.m[3][1] != 0.0 || transform.m[3][2] != 0.0)
    {
        // Writing to the transform directly bypasses SetPlacement, so the inverse is recomputed
        // here.
        transform.m[3][0] = transform.m[3][1] = transform.m[3][2] = 0.0;
        RecomputeInverse();
    }
    return 1;
}
