#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VornCore/ParamValue.h"
#include "VornUtil/PTYPE.h"

class FunContext;
class Param;
class VornInputStream;
class VornOutputStream;

// The stored value of one parameter, of any of the nine types, as a morph
// state keeps it.
class MorphValue
{
public:
    using Holder = ParamValue;
    // A weight and the value a named state gives.
    using Pull = std::pair<double, const MorphValue*>;

    explicit MorphValue(Holder v) : value(std::move(v)) {}

    // The parameter's stored value, not what a driving function gives;
    // nothing for a parameter of a kind the core does not know.
    static std::optional<MorphValue> Capture(const Param& p);
    PTYPE Type() const { return static_cast<PTYPE>(value.index()); }
    // Stores the value into p, converted to p's type; silent, as Param::Set.
    void ApplyTo(Param& p, FunContext* ctx) const;
    // This value moved towards every pulled value by its weight: numbers,
    // vectors and colours linearly (ints rounded); text takes the value of
    // the heaviest pull of weight at least 0.5, else keeps this one. Pulls
    // of another type are left out.
    MorphValue Blend(const std::vector<Pull>& pulls) const;
    // A number kept within the range of p (the parameter does not clamp
    // itself), so a blend never stores what the object's record refuses.
    MorphValue ClampedTo(const Param& p) const;
    // False for a number that is not finite.
    bool Finite() const;

    void Write(VornOutputStream& out) const;
    // A value of the given type; nothing when the type is unknown or the
    // data is damaged or ends early.
    static std::optional<MorphValue> Read(VornInputStream& in, unsigned type);

    bool operator==(const MorphValue& other) const;
    bool operator!=(const MorphValue& other) const { return !(*this == other); }

private:
    Holder value;
};
