#include "VornCore/CurveHolder.h"

#include <algorithm>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

CurveHolder::CurveHolder() : CurveHolder(1, "Curve") {}

CurveHolder::CurveHolder(int count, std::string holderName)
    : curves(static_cast<std::size_t>(std::clamp(count, 1, MaxCurves))), name(std::move(holderName))
{
}

CurveHolder::~CurveHolder() = default;

bool CurveHolder::operator==(const CurveHolder& o) const { return name == o.name && curves == o.curves; }

Curve* CurveHolder::GetCurve(int i)
{
    return i >= 1 && i <= GetNumCurves() ? &curves[static_cast<std::size_t>(i - 1)] : nullptr;
}

const Curve* CurveHolder::GetCurve(int i) const
{
    return i >= 1 && i <= GetNumCurves() ? &curves[static_cast<std::size_t>(i - 1)] : nullptr;
}

double CurveHolder::EvalGrey(double x) const { return curves.front().Eval(x); }

bool CurveHolder::GetVisible(int i) const
{
    const Curve* c = GetCurve(i);
    return c && c->GetVisible();
}

void CurveHolder::SetVisible(int i, bool v)
{
    if (Curve* c = GetCurve(i))
        c->SetVisible(v);
}

bool CurveHolder::GetEnabled(int i) const
{
    const Curve* c = GetCurve(i);
    return c && c->GetEnabled();
}

void CurveHolder::SetEnabled(int i, bool e)
{
    if (Curve* c = GetCurve(i))
        c->SetEnabled(e);
}

Curve::ClampType CurveHolder::GetClampValue() const { return curves.front().GetClampValue(); }

void CurveHolder::SetClampValue(Curve::ClampType c)
{
    for (Curve& curve : curves)
        curve.SetClampValue(c);
}

Curve::RangeClampType CurveHolder::GetRangeClampValue() const { return curves.front().GetRangeClampValue(); }

void CurveHolder::SetRangeClampValue(Curve::RangeClampType c)
{
    for (Curve& curve : curves)
        curve.SetRangeClampValue(c);
}

void CurveHolder::GetInputRange(double& lo, double& hi) const { curves.front().GetInputRange(lo, hi); }

void CurveHolder::SetInputRange(double lo, double hi)
{
    for (Curve& curve : curves)
        curve.SetInputRange(lo, hi);
}

void CurveHolder::GetOutputRange(double& lo, double& hi) const { curves.front().GetOutputRange(lo, hi); }

void CurveHolder::SetOutputRange(double lo, double hi)
{
    for (Curve& curve : curves)
        curve.SetOutputRange(lo, hi);
}

// The holder record, little-endian, doubles in the stream's 10-byte form:
//   u32 magic 0x48565243 ("CRVH")
//   u32 version (1)
//   u32 curve count, 1 to 3
//   name: u32 tag 9321, u32 byte length, the bytes
//   per curve:
//     u32 clamp type (0 clamp, 1 continue, 2 mirror, 3 repeat)
//     u32 range clamp (0 none, 1 clamp, 2 reflect)
//     double input low, input high, output low, output high (finite)
//     u32 visible (0 or 1), u32 enabled (0 or 1)
//     u32 point count, at most Curve::MaxPoints
//     per point: double x, y, in-handle x, y, out-handle x, y (finite),
//                u32 broken (0 or 1)
// Load refuses any other value, and data cut short, as a whole.
int CurveHolder::Save(VornOutputStream& out) const
{
    out.Write32(RecordMagic);
    out.Write32(RecordVersion);
    out.Write32(static_cast<unsigned>(curves.size()));
    out << name;
    for (const Curve& c : curves)
        c.Save(out);
    return out.good() ? 1 : 0;
}

int CurveHolder::Load(VornInputStream& in)
{
    const unsigned magic = in.Read32();
    const unsigned version = in.Read32();
    const unsigned count = in.Read32();
    if (!in.good() || magic != RecordMagic || version != RecordVersion || count < 1 ||
        count > static_cast<unsigned>(MaxCurves))
        return 0;
    CurveHolder read(static_cast<int>(count), std::string());
    try
    {
        if (!ReadTaggedString(in, read.name))
            return 0;
    }
    catch (const char*)
    {
        return 0;
    }
    for (Curve& c : read.curves)
        if (!c.Load(in))
            return 0;
    *this = read;
    return 1;
}
