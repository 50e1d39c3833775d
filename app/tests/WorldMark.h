#pragma once

// How many objects and texture leaves a world held; Trim deletes, newest
// first, whatever joined it since, so a test rolling many trees keeps the
// world small.
#include "VornCore/Core.h"
#include "VornCore/TextureLeaf.h"

class WorldMark
{
public:
    explicit WorldMark(Core& core)
        : core(core), objects(core.WorldObjects().Count()), leaves(core.TextureLeaves().Count())
    {
    }

    void Trim() const
    {
        while (core.WorldObjects().Count() > objects &&
               core.Delete(core.WorldObjects().GetAt(core.WorldObjects().Count() - 1)) != 0)
            continue;
        while (core.TextureLeaves().Count() > leaves)
        {
            MUITextureFunction* leaf = core.TextureLeaves().GetAt(core.TextureLeaves().Count() - 1);
            core.TextureLeaves().Remove(leaf);
            delete leaf;
        }
    }

private:
    Core& core;
    const int objects;
    const int leaves;
};
