/*
 * Shades a plain surface from its colour, specular colour and specular power. Unlit queries read
 * only the colour, for one point or a whole block. ShadePoint reads all three and lets Shade sum
 * the contribution of each light in the context; with no context or no light list the plain colour
 * comes back.
 */
#include "VornCore/StandardMaterial.h"

#include <algorithm>
#include <cmath>

#include "VornCore/FunContext.h"
#include "VornCore/Light.h"
#include "VornCore/Param.h"

namespace
{
const Color DefaultColour(0.52, 0.46, 0.38);

// Lambert plus the highlight of one material at ctx (see StandardMaterial.h).
Color Shade(const Color& colour, const Color& specular, double power, const FunContext& ctx)
{
    // A missing list leaves the colour unlit, whereas an empty list gives black because the sum
    // starts at zero.
    if (ctx.lights == nullptr)
        return colour;
    // The context's direction runs towards the surface, so its reverse points back to the viewer.
    Vec3d view(-ctx.direction.x, -ctx.direction.y, -ctx.direction.z);
    const double viewLength = view.Length();
    if (viewLength > 0.0)
        view = view / viewLength;
    Color sum(0.0, 0.0, 0.0);
    for (int i = 0; i < ctx.lights->Count(); ++i)
    {
        const Light* l = ctx.lights->GetAt(i);
        if (l == nullptr)
            continue;
        const Color lc = l->LightColor();
        const Vec4d h = l->HomogeneousPosition();
        // An all-zero position marks ambient light: it adds colour from no direction, with no
        // highlight.
        if (h.x == 0.0 && h.y == 0.0 && h.z == 0.0 && h.w == 0.0)
        {
            sum.r += colour.r * lc.r;
            sum.g += colour.g * lc.g;
            sum.b += colour.b * lc.b;
            continue;
        }
        // With w = 0, x, y and z give the direction the light travels, hence the minus signs.
        // Otherwise they are divided by w to give a place: (2, 4, 6, 2) stands at (1, 2, 3).
        Vec3d towards = h.w == 0.0 ? Vec3d(-h.x, -h.y, -h.z)
                                   : Vec3d(h.x / h.w, h.y / h.w, h.z / h.w) - ctx.position;
        const double length = towards.Length();
        // A light exactly at the point has no direction, and the division below would fail.
        if (length <= 0.0)
            continue;
        towards = towards / length;
        const double diffuse = DotProd(ctx.normal, towards);
        // A light behind the surface adds no highlight either.
        if (diffuse <= 0.0)
            continue;
        double highlight = 0.0;
        Vec3d half = towards + view;
        const double halfLength = half.Length();
        // The half vector vanishes when light and view are exactly opposite. A higher power
        // narrows the highlight: a cosine of 0.9 gives about 0.12 at power 20.
        if (halfLength > 0.0)
            highlight = std::pow(std::max(0.0, DotProd(ctx.normal, half / halfLength)), power);
        sum.r += lc.r * (colour.r * diffuse + specular.r * highlight);
        sum.g += lc.g * (colour.g * diffuse + specular.g * highlight);
        sum.b += lc.b * (colour.b * diffuse + specular.b * highlight);
    }
    return sum;
}
} // namespace

StandardMaterial::StandardMaterial()
{
    SetNumParams(3);
    auto* colour = new SParam<Color>(this, DefaultColour);
    colour->SetName("Colour");
    SetParam(ColourIndex, colour);
    auto* specular = new SParam<Color>(this, Color(0.1, 0.1, 0.1));
    specular->SetName("Specular Colour");
    SetParam(SpecularColourIndex, specular);
    auto* power = new SParam<double>(this, 20.0, 1.0, 200.0);
    power->SetName("Specular Power");
    SetParam(SpecularPowerIndex, power);
    SetName(TypeName());
}

StandardMaterial::~StandardMaterial() = default;

unsigned StandardMaterial::ObjectID() const { return ID; }

std::string StandardMaterial::TypeName() const { return "Standard Material"; }

Color StandardMaterial::PreviewColour() const
{
    const Param* p = GetParam(ColourIndex);
    // With no context passed in, the parameter is read at ReadContext.
    return Defined(p != nullptr ? p->GetColor(ReadContext()) : DefaultColour);
}

bool StandardMaterial::IsLeafMaterial() const { return true; }

bool StandardMaterial::IsListedAsLeaf() const { return true; }

Color StandardMaterial::SurfaceColour(FunContext* ctx)
{
    if (ctx == nullptr)
        return PreviewColour();
    const Param* p = GetParam(ColourIndex);
    return Defined(p != nullptr ? p->GetColor(ctx) : DefaultColour);
}

// The surface answers unlit: SIMDSurfaceColour gives only defined colours.
void StandardMaterial::SIMDUnshadedColour(Color* out, FunContext* block, int nx, int ny)
{
    SIMDSurfaceColour(out, block, nx, ny);
}

void StandardMaterial::SIMDSurfaceColour(Color* out, FunContext* block, int nx, int ny)
{
    if (const Param* p = GetParam(ColourIndex))
        p->SIMDGetColor(out, block, nx, ny);
    else
        std::fill(out, out + nx * ny, DefaultColour);
    // The parameter writes raw values, so each is passed through Defined afterwards, as in
    // SurfaceColour.
    for (int k = 0; k < nx * ny; ++k)
        out[k] = Defined(out[k]);
}

void StandardMaterial::ShadePoint(Color& result, FunContext* ctx, int)
{
    // SurfaceColour accepts a null context, so it can run before the test below.
    const Color colour = SurfaceColour(ctx);
    if (ctx == nullptr)
    {
        result = colour;
        return;
    }
    const Param* s = GetParam(SpecularColourIndex);
    const Param* p = GetParam(SpecularPowerIndex);
    // Without the parameter black is used, which removes the highlight.
    const Color specular = s != nullptr ? s->GetColor(ctx) : Color(0.0, 0.0, 0.0);
    double power = p != nullptr ? p->GetDouble(ctx) : 1.0;
    // Written as a negation so that NaN is caught too; 0.5 also becomes 1.
    if (!(power >= 1.0))
        power = 1.0;
    result = Defined(Shade(colour, specular, power, *ctx));
}
