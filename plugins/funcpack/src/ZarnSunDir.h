#pragma once

#include "FuncPlug.h"
#include "PointNode.h"

// The direction towards the sun: the negated direction of the last light at
// infinity in the context's light list, not normalised; (-0, -0, -0) when
// there is none.
class ZarnSunDir : public PointNode<ZarnSunDir, Vec3d>
{
public:
    static constexpr NodeIdentity Identity{0x61fe5092, "Sun Direction", "Sun Direction", LeafNodes, 3};

    ZarnSunDir();

    void Natural(Vec3d& r, FunContext* c);
};

class ZarnSunDirPlug final : public FuncPlug<ZarnSunDir>
{
};
