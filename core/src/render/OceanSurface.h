#pragma once

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

// The water's optics: how much of the sky a calm surface reflects (Schlick's
// approximation of Fresnel's law for water, index 1.33) and the sun's glint
// on it (a narrow specular lobe about the mirror direction); shallow water
// shows the ground beneath.
class OceanSurface
{
public:
    static constexpr double RefractiveIndex = 1.33;
    static constexpr double GlintSharpness = 900.0;
    static constexpr double GlintStrength = 6.0;
    // Ground this far under the surface (along the view) still shows through.
    static constexpr double ClearDepth = 12.0;

    // The reflected share for light meeting the surface at an angle whose
    // cosine (to the normal) is given.
    static double Reflectance(double cosIncidence);
    // The glint seen along a view direction (eye towards the surface) from a
    // light in the unit direction toLight, over a unit normal.
    // The water's own colour over ground a distance below the surface along
    // the view: the ground's colour fading into deep water.
    static Color Body(const Color& deep, const Color& ground, double depth);
    static double Glint(const Vec3d& normal, const Vec3d& view, const Vec3d& toLight);
};
