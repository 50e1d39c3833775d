#pragma once

#include "FuncPlug.h"
#include "PointNode.h"

// The channel-wise difference of two colours, |c1 - c2|, each channel in
// the range of its inputs.
class ZarnDiffBlend : public PointNode<ZarnDiffBlend, Color>
{
public:
    static constexpr NodeIdentity Identity{0x61fe5094, "Difference Blend", "Difference Blend", Utilities, 0};
    enum Input
    {
        Color1 = 0,
        Color2 = 1
    };

    ZarnDiffBlend();

    void Natural(Color& r, FunContext* c);
};

class ZarnDiffBlendPlug final : public FuncPlug<ZarnDiffBlend>
{
};
