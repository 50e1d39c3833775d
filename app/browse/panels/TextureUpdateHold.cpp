/*
 * Brackets a scope with the core's texture update switch; without a core, neither end does
 * anything.
 */
#include "browse/panels/TextureUpdateHold.h"

#include "VornCore/Core.h"

TextureUpdateHold::TextureUpdateHold()
{
    if (globalCore != nullptr)
        globalCore->EnableTextureUpdate(0);
}

TextureUpdateHold::~TextureUpdateHold()
{
    if (globalCore != nullptr)
        globalCore->EnableTextureUpdate(1);
}
