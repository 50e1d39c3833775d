#include "MorphValue.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "ValueIO.h"
#include "VornCore/Param.h"

namespace
{
// Calls f(part of a, part of b) for every number the two values hold.
template <class F> void Parts(double& a, const double& b, F f) { f(a, b); }
template <class F> void Parts(Vec2d& a, const Vec2d& b, F f)
{
    f(a.x, b.x);
    f(a.y, b.y);
}
template <class F> void Parts(Vec3d& a, const Vec3d& b, F f)
{
    f(a.x, b.x);
    f(a.y, b.y);
    f(a.z, b.z);
}
template <class F> void Parts(Vec4d& a, const Vec4d& b, F f)
{
    f(a.x, b.x);
    f(a.y, b.y);
    f(a.z, b.z);
    f(a.w, b.w);
}
template <class F> void Parts(Quaternion& a, const Quaternion& b, F f)
{
    f(a.x, b.x);
    f(a.y, b.y);
    f(a.z, b.z);
    f(a.w, b.w);
}
template <class F> void Parts(Color& a, const Color& b, F f)
{
    f(a.r, b.r);
    f(a.g, b.g);
    f(a.b, b.b);
}
template <class F> void Parts(ColorA& a, const ColorA& b, F f)
{
    f(a.r, b.r);
    f(a.g, b.g);
    f(a.b, b.b);
    f(a.a, b.a);
}

// base + sum of weight * (target - base), part by part. Far-apart values
// could overflow: a part that would leave the doubles stays at the largest
// one (or at its base when it has no sign), so a scene object never takes
// a value its record would refuse.
template <class T>
T BlendNumbers(const T& base, const std::vector<std::pair<double, const T*>>& targets)
{
    T sum = base;
    for (const auto& [weight, to] : targets)
    {
        T step = base;
        Parts(step, *to, [w = weight](double& b, const double& t) { b = w * t - w * b; });
        Parts(sum, step, [](double& s, const double& d) { s += d; });
    }
    Parts(sum, base, [](double& s, const double& b) {
        if (std::isnan(s))
            s = b;
        else if (std::isinf(s) && std::isfinite(b))
            s = std::clamp(s, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    });
    return sum;
}
} // namespace

std::optional<MorphValue> MorphValue::Capture(const Param& p)
{
    std::optional<MorphValue> captured;
    const auto take = [&](auto tag) {
        using T = decltype(tag);
        if (const auto* s = dynamic_cast<const SParam<T>*>(&p))
            captured.emplace(Holder(s->Value()));
    };
    switch (p.Type())
    {
    case PT_INT: take(int()); break;
    case PT_DOUBLE: take(double()); break;
    case PT_VEC2D: take(Vec2d()); break;
    case PT_VEC3D: take(Vec3d()); break;
    case PT_VEC4D: take(Vec4d()); break;
    case PT_QUATERNION: take(Quaternion()); break;
    case PT_COLOR: take(Color()); break;
    case PT_COLORA: take(ColorA()); break;
    case PT_STRING: take(std::string()); break;
    }
    return captured;
}

void MorphValue::ApplyTo(Param& p, FunContext* ctx) const
{
    SetParamValue(p, value, ctx);
}

MorphValue MorphValue::Blend(const std::vector<Pull>& pulls) const
{
    if (const int* base = std::get_if<int>(&value))
    {
        double sum = *base;
        for (const auto& [weight, target] : pulls)
            if (const int* to = std::get_if<int>(&target->value))
                sum += weight * (static_cast<double>(*to) - *base);
        const double rounded = std::clamp(std::round(sum), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
        return MorphValue(static_cast<int>(rounded));
    }
    if (std::holds_alternative<std::string>(value))
    {
        // The first of equally heavy pulls wins.
        const MorphValue* heaviest = this;
        double heaviestWeight = 0.0;
        for (const auto& [weight, target] : pulls)
            if (std::holds_alternative<std::string>(target->value) && weight >= 0.5 && weight > heaviestWeight)
            {
                heaviest = target;
                heaviestWeight = weight;
            }
        return *heaviest;
    }
    return std::visit(
        [&](const auto& base) -> MorphValue {
            using T = std::decay_t<decltype(base)>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::string>)
                return *this;
            else
            {
                std::vector<std::pair<double, const T*>> targets;
                for (const auto& [weight, target] : pulls)
                    if (const T* to = std::get_if<T>(&target->value))
                        targets.emplace_back(weight, to);
                return MorphValue(BlendNumbers(base, targets));
            }
        },
        value);
}

MorphValue MorphValue::ClampedTo(const Param& p) const
{
    if (const auto* d = std::get_if<double>(&value))
    {
        double lo = 0.0;
        double hi = 0.0;
        p.GetRange(lo, hi);
        return MorphValue(lo <= hi ? std::clamp(*d, lo, hi) : *d);
    }
    if (const auto* i = std::get_if<int>(&value))
    {
        int lo = 0;
        int hi = 0;
        p.GetRange(lo, hi);
        return MorphValue(lo <= hi ? std::clamp(*i, lo, hi) : *i);
    }
    return *this;
}

bool MorphValue::Finite() const
{
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::string>)
                return true;
            else
            {
                bool finite = true;
                T copy = v;
                Parts(copy, v, [&finite](double&, const double& x) { finite = finite && std::isfinite(x); });
                return finite;
            }
        },
        value);
}

void MorphValue::Write(VornOutputStream& out) const
{
    std::visit([&out](const auto& v) { WriteValue(out, v); }, value);
}

std::optional<MorphValue> MorphValue::Read(VornInputStream& in, unsigned type)
{
    if (!IsValueType(type))
        return std::nullopt;
    std::optional<MorphValue> read;
    const auto as = [&](auto tag) {
        decltype(tag) v{};
        if (ReadValue(in, v))
            read.emplace(Holder(std::move(v)));
    };
    switch (static_cast<PTYPE>(type))
    {
    case PT_INT: as(int()); break;
    case PT_DOUBLE: as(double()); break;
    case PT_VEC2D: as(Vec2d()); break;
    case PT_VEC3D: as(Vec3d()); break;
    case PT_VEC4D: as(Vec4d()); break;
    case PT_QUATERNION: as(Quaternion()); break;
    case PT_COLOR: as(Color()); break;
    case PT_COLORA: as(ColorA()); break;
    case PT_STRING: as(std::string()); break;
    }
    return read;
}

bool MorphValue::operator==(const MorphValue& other) const
{
    if (value.index() != other.value.index())
        return false;
    return std::visit(
        [&other](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            const T& w = std::get<T>(other.value);
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::string>)
                return v == w;
            else
            {
                bool same = true;
                T copy = v;
                Parts(copy, w, [&same](double& a, const double& b) { same = same && a == b; });
                return same;
            }
        },
        value);
}
