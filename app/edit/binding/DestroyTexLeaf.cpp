/*
 * Destroys a texture leaf in one of two ways, depending on whether the core holds it as a world
 * object.
 */
#include "edit/binding/DestroyTexLeaf.h"

#include "VornCore/Core.h"
#include "VornCore/TextureLeaf.h"

void DestroyTexLeaf(MUITextureFunction* leaf)
{
    Core* core = GlobalCore();
    if (leaf == nullptr || core == nullptr)
        return;
    if (core->IsWorldObject(leaf))
    {
        core->Delete(leaf);
        return;
    }
    core->TextureLeaves().Remove(leaf);
    delete leaf;
}
