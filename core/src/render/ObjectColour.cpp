/*
 * Picks one flat colour for an object from the first source that applies.
 */
#include "render/ObjectColour.h"

#include <cmath>

#include "VornCore/Material.h"
#include "VornCore/Primitive.h"

namespace
{
const Color NeutralGrey(0.7, 0.7, 0.7);

bool Usable(const Color& c)
{
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b);
}
} // namespace

Color ObjectColour(const RenderObject& object)
{
    Color c = NeutralGrey;
    // A material wins even on a primitive.
    if (const Material* material = object.GetMaterial())
        c = material->PreviewColour();
    else if (const auto* primitive = dynamic_cast<const Primitive*>(&object))
        c = primitive->DrawColour();
    // One NaN or infinite channel discards the whole colour.
    return Usable(c) ? c : NeutralGrey;
}
