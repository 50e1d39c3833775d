#pragma once

#include <string>

#include "FuncPlug.h"
#include "TypedNode.h"
#include "ValueOps.h"
#include "VornUtil/EnumStringParser.h"

// A value the user types in. "Type" chooses the value's type from a fixed
// list (integer, real, 2-, 3- and 4-component vector, colour); "Value" holds
// it and is re-made in the chosen type whenever the choice changes, keeping
// its value as far as a four-component vector carries it and keeping the
// node that drives it. Every evaluation answers "Value" in the asked type.
class FConstant : public TypedNode<FConstant>
{
public:
    static constexpr NodeIdentity Identity{0x1001d, "Constant", "Constant", LeafNodes, 0x23};
    enum Input
    {
        TypeIndex = 0,
        ValueIndex = 1
    };
    // The type list's items and the value type of each.
    static constexpr const char* TypeItems[] = {"Integer", "Real", "Vector 2D", "Vector 3D", "Vector 4D", "Color"};
    static constexpr PTYPE ItemTypes[] = {PT_INT, PT_DOUBLE, PT_VEC2D, PT_VEC3D, PT_VEC4D, PT_COLOR};
    static constexpr int DefaultItem = 1;

    FConstant();

    // Loading re-makes "Value" with the stored type; when the stored data
    // holds none (or is refused) the current "Value" stays.
    int Load(VornInputStream& in) override;
    void Update(int index, FunContext* ctx) override;
    void CreateDefaultParameter(int index, PTYPE type) override;
    int Reserved() const override;

    template <class T>
    void Point(T& r, FunContext* c);
    template <class T>
    void Block(T* r, FunContext* b, int nx, int ny)
    {
        Function::SIMDEval(r, b, nx, ny);
    }

private:
    void ApplyTypeChoice(FunContext* ctx);
    void MakeValue(PTYPE type);

    EnumStringParser typeList;
};

class FConstantPlug final : public FuncPlug<FConstant>
{
};

template <class T>
void FConstant::Point(T& r, FunContext* c)
{
    ReadInput(GetParam(ValueIndex), c, r);
}
