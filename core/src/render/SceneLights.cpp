/*
 * Sorts the world's lights into one ambient sum and a list of sources, then works out what reaches
 * a point. The constructor also takes the first distant source as the air's light, and OfferSun
 * fills that place only while it is empty. Lighting and Reaching both go through Reaches, whereas
 * VeilLighting applies just the cone and the air's loss. The atmosphere, shapes and spheres are
 * held by reference, so they must outlive this object.
 */
#include "render/SceneLights.h"

#include <algorithm>
#include <cmath>

#include "VornCore/Core.h"
#include "VornCore/Light.h"
#include "render/EngineShapes.h"
#include "render/PrimitiveSpheres.h"

namespace
{
// Shadow rays start this share of the hit's distance off the surface, so the
// surface's own rounding never shadows it.
constexpr double ShadowOffset = 1e-4;
// Floor for hits near the eye; the scaled offset overtakes it beyond a distance of 10.
constexpr double MinShadowOffset = 1e-3;

bool FiniteLight(const Color& c) { return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b); }

Vec3d UnitOr(const Vec3d& v, const Vec3d& fallback)
{
    const double l = v.Length();
    return std::isfinite(l) && l > 0.0 ? v / l : fallback;
}
} // namespace

SceneLights::SceneLights(Core& core, bool s, const Vec3d& e, const AtmosphereScattering& a, const EngineShapes& sh,
                         const PrimitiveSpheres& sp)
    : shadows(s), eye(e), atmosphere(a), shapes(sh), spheres(sp)
{
    TList<Light*>& list = core.Lights();
    for (int i = 0; i < list.Count(); ++i)
    {
        const Light* light = list.GetAt(i);
        const Vec4d p = light->HomogeneousPosition();
        const Color colour = light->LightColor();
        // A NaN or infinity in one coordinate carries into the sum, so a single test covers all
        // four.
        if (!FiniteLight(colour) || !std::isfinite(p.x + p.y + p.z + p.w))
            continue;
        const Vec3d xyz(p.x, p.y, p.z);
        const bool casts = light->GetShadows() != 0 && light->CanCastShadows();
        // w selects the kind: 0 with a zero vector is ambient, 0 with a direction is distant, and
        // otherwise (2, 4, 6, 2) stands at (1, 2, 3). The distant vector is negated so that where
        // points towards the light.
        if (p.w == 0.0 && xyz.Length2() == 0.0)
            ambient += colour;
        else if (p.w == 0.0)
            lights.push_back({-UnitOr(xyz, Vec3d(0.0, 0.0, 1.0)), true, colour, casts});
        else
        {
            Source point{xyz / p.w, false, colour, casts};
            double halfAngle = 0.0;
            // A half angle of 60 degrees stores 0.5; without a cone spotCos stays at -2, which
            // InCone lets through.
            if (light->SpotCone(point.spotAxis, halfAngle))
                point.spotCos = std::cos(halfAngle * 3.14159265358979323846 / 180.0);
            lights.push_back(point);
        }
    }
    for (const Source& l : lights)
        if (l.distant)
        {
            hasAirLight = true;
            airLight = l.where;
            airLightColour = l.colour;
            break;
        }
}

void SceneLights::OfferSun(const Vec3d& toSun, const Color& colour)
{
    if (hasAirLight)
        return;
    hasAirLight = true;
    airLight = toSun;
    airLightColour = colour;
}

bool SceneLights::Shadowed(const Vec3d& point, const Vec3d& normal, const Vec3d& toLight, double maxT) const
{
    // The offset grows with distance as rounding does: 50000 from the eye it is 5.
    const double offset = std::max(MinShadowOffset, ShadowOffset * (point - eye).Length());
    const Vec3d origin = point + normal * offset;
    if (shapes.Occluded(origin, toLight, maxT))
        return true;
    return spheres.Occluded(origin, toLight, maxT);
}

bool SceneLights::InCone(const Source& l, const Vec3d& point)
{
    if (l.distant || l.spotCos < -1.0)
        return true;
    const Vec3d v = point - l.where;
    // Scaling the cosine by the length avoids a division; a point at the light itself counts as
    // outside.
    const double length = v.Length();
    // As OpenGL's spot cut-off: full light inside the cone, none outside.
    return length > 0.0 && (v % l.spotAxis) >= l.spotCos * length;
}

bool SceneLights::Reaches(const Source& l, const Vec3d& point, const Vec3d& normal, bool receives, Vec3d& toLight,
                          Color& loss) const
{
    toLight = l.where;
    // Distant lights search without limit, while a positioned light stops at its own distance so
    // that things behind it cast no shadow.
    double maxT = std::numeric_limits<double>::infinity();
    if (!l.distant)
    {
        const Vec3d v = l.where - point;
        maxT = v.Length();
        if (!(maxT > 0.0))
            return false;
        toLight = v / maxT;
        if (!InCone(l, point))
            return false;
    }
    if (!(normal % toLight > 0.0))
        return false;
    loss = Color(1.0);
    if (l.distant)
    {
        loss = atmosphere.LightTransmittance(point, toLight);
        // When the air leaves nothing, returning here saves the shadow ray, which comes last.
        if (l.colour.r * loss.r + l.colour.g * loss.g + l.colour.b * loss.b <= 0.0)
            return false;
    }
    return !(shadows && l.casts && receives && Shadowed(point, normal, toLight, maxT));
}

Color SceneLights::Lighting(const Vec3d& point, const Vec3d& normal, bool receives) const
{
    Color light = ambient;
    Vec3d toLight;
    Color loss;
    for (const Source& l : lights)
        if (Reaches(l, point, normal, receives, toLight, loss))
        {
            // At 60 degrees off the normal a light adds half its colour; distance does not dim
            // positioned lights.
            Color reaching = l.colour * (normal % toLight);
            reaching *= loss;
            light += reaching;
        }
    return light;
}

void SceneLights::Reaching(const Vec3d& point, const Vec3d& normal, bool receives,
                           std::vector<GroundShader::Reach>& reaching) const
{
    reaching.clear();
    Vec3d toLight;
    Color loss;
    // No cosine is applied here, unlike in Lighting; positioned lights are handed over by
    // position, not direction.
    for (const Source& l : lights)
        if (Reaches(l, point, normal, receives, toLight, loss))
            reaching.push_back({l.distant ? toLight : l.where, l.distant, l.colour * loss});
}

Color SceneLights::VeilLighting(const Vec3d& point) const
{
    Color light = ambient;
    for (const Source& l : lights)
        if (l.distant)
            light += l.colour * atmosphere.LightTransmittance(point, l.where);
        else if (InCone(l, point))
            light += l.colour;
    return light;
}
