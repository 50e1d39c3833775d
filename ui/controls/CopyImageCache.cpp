/*
 * Copies button pictures into a texture cache, stopping at the first that fails. Earlier copies
 * stay in the target, and a source without states counts as failure.
 */
#include "VornUI/CopyImageCache.h"

#include "VornUI/VornBitmapACache.h"
#include "VornUI/VornGLTextureCache.h"

#include <vector>

bool CopyImageCache(VornGLTextureCache& target, const VornBitmapACache& source)
{
    std::vector<VORNIMAGETYPE> states;
    source.GetStates(states);
    if (states.empty())
        return false;
    for (const VORNIMAGETYPE state : states)
    {
        const BitmapA* image = nullptr;
        if (source.GetImage(state, image) && !target.CopyConvertImage(state, image))
            return false;
    }
    return true;
}
