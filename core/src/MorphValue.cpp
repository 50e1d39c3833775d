/*
 * Captures, blends, limits and serialises a single parameter value held in a variant. Blend and
 * ClampedTo return new values and leave this one unchanged, so morphing does not alter a stored
 * state; ApplyTo is the step that writes to a parameter. Doubles and types made of doubles share
 * the part-by-part helpers, while int and text have rules of their own. The variant's index
 * doubles as the PTYPE, so the two orders must match.
 */
#include "MorphValue.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "ValueIO.h"
#include "VornCore/Param.h"
#include "VornUtil/ComponentCount.h"

namespace
{
// Numbers, vectors, quaternions and colours are made of doubles; int and
// text are not.
template <class T>
constexpr bool HasParts = std::is_same_v<T, double> || ComponentCount<T> > 0;

// Calls f(part of a, part of b) for every number the two values hold.
template <class T, class F>
void Parts(T& a, const T& b, F f)
{
    if constexpr (std::is_same_v<T, double>)
        f(a, b);
    else
        for (int i = 0; i < ComponentCount<T>; ++i)
            f(a[i], b[i]);
}

// Whether test(part of a, part of b) holds for every number the values hold.
template <class T, class Test>
bool EveryPart(const T& a, const T& b, Test test)
{
    bool every = true;
    // Parts takes its first value by non-const reference, so a copy is needed to test a const
    // value.
    T copy = a;
    Parts(copy, b, [&every, &test](const double& x, const double& y) { every = every && test(x, y); });
    return every;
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
        // step starts as base and becomes w * t - w * b. Multiplying before subtracting avoids a
        // needless overflow: with t = 1.5e308, b = -1.5e308 and w = 0.5 it is 1.5e308, while t - b
        // would already be infinite.
        T step = base;
        Parts(step, *to, [w = weight](double& b, const double& t) { b = w * t - w * b; });
        Parts(sum, step, [](double& s, const double& d) { s += d; });
    }
    // Not-a-number arises when one pull overflows upwards and another downwards. An infinity that
    // the base itself held is kept.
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
    std::optional<Holder> kind = ParamValueOfType(p.Type());
    if (!kind)
        return std::nullopt;
    // The value in kind is only a tag: its alternative selects T for the cast.
    return std::visit(
        [&p](const auto& tag) -> std::optional<MorphValue> {
            using T = std::decay_t<decltype(tag)>;
            // The cast confirms that the parameter really stores a T; a mismatch gives nothing
            // instead of a misread value.
            if (const auto* s = dynamic_cast<const SParam<T>*>(&p))
                return MorphValue(Holder(s->Value()));
            return std::nullopt;
        },
        *kind);
}

void MorphValue::ApplyTo(Param& p, FunContext* ctx) const
{
    SetParamValue(p, value, ctx);
}

MorphValue MorphValue::Blend(const std::vector<Pull>& pulls) const
{
    if (const int* base = std::get_if<int>(&value))
    {
        // Summed as double because the difference of two ints may not fit an int: from -2000000000
        // to 2000000000 is 4000000000.
        double sum = *base;
        for (const auto& [weight, target] : pulls)
            if (const int* to = std::get_if<int>(&target->value))
                sum += weight * (static_cast<double>(*to) - *base);
        // Clamped before the cast, since converting a double outside the int range is undefined.
        // Halves round away from zero: 1 pulled towards 4 at weight 0.5 gives 2.5, stored as 3.
        const double rounded = std::clamp(std::round(sum), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
        return MorphValue(static_cast<int>(rounded));
    }
    if (std::holds_alternative<std::string>(value))
    {
        // The first of equally heavy pulls wins.
        const MorphValue* heaviest = this;
        double heaviestWeight = 0.0;
        // With weights 0.4, 0.7 and 0.7 the second text is taken; with 0.4 alone this value's own
        // text stays.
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
            // Int and text have returned above, but std::visit still compiles this lambda for
            // them, and BlendNumbers would not compile.
            if constexpr (!HasParts<T>)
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
        // Bounds with lo above hi count as no limit; std::clamp is undefined for them.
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
            // v is passed twice because EveryPart walks pairs. Int and text cannot hold an
            // infinity, so they count as finite.
            if constexpr (HasParts<std::decay_t<decltype(v)>>)
                return EveryPart(v, v, [](double x, double) { return std::isfinite(x); });
            else
                return true;
        },
        value);
}

// Read needs the type as an argument, so the caller must keep it beside the written value.
void MorphValue::Write(VornOutputStream& out) const
{
    std::visit([&out](const auto& v) { WriteValue(out, v); }, value);
}

std::optional<MorphValue> MorphValue::Read(VornInputStream& in, unsigned type)
{
    // type is a plain number that may match no PTYPE, so it is checked before it selects an
    // alternative.
    if (!IsValueType(type))
        return std::nullopt;
    std::optional<Holder> read = ParamValueOfType(type);
    if (!read || !std::visit([&in](auto& v) { return ReadValue(in, v); }, *read))
        return std::nullopt;
    return MorphValue(std::move(*read));
}

bool MorphValue::operator==(const MorphValue& other) const
{
    // Int 1 and double 1.0 are therefore unequal. The check also keeps std::get below from
    // throwing.
    if (value.index() != other.value.index())
        return false;
    return std::visit(
        [&other](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            const T& w = std::get<T>(other.value);
            // Parts are compared with ==, so 0.0 equals -0.0, and a not-a-number part makes a
            // value unequal even to itself.
            if constexpr (HasParts<T>)
                return EveryPart(v, w, [](double a, double b) { return a == b; });
            else
                return v == w;
        },
        value);
}
