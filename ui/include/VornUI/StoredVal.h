#pragma once

#include "VornUI/ValInterface.h"

#include <utility>

// The value interface Val (IntVal, RealVal, ...) over one stored value of
// its type; nothing is reported or redrawn.
template <class Val>
class StoredVal : public Val
{
    template <class T>
    static T ValueTypeOf(ValInterface<T>*);
    using Value = decltype(ValueTypeOf(static_cast<Val*>(nullptr)));

public:
    void GetValue(Value& out) override { out = value; }
    void SetValue(Value v) override { value = std::move(v); }

private:
    Value value{};
};

// Several value interfaces, each over a stored value of its own.
template <class... Vals>
class StoredVals : public StoredVal<Vals>...
{
public:
    using StoredVal<Vals>::GetValue...;
    using StoredVal<Vals>::SetValue...;
};
