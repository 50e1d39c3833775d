/*
 * Keeps one textured sphere cap per cloud layer and draws the caps blended over the scene. Follow
 * filters the layers, rebuilds a cap that no longer suits the eye and has MakeCover bake the cloud
 * pattern into its alpha texture; an unchanged layer costs a few comparisons. Draw uses the shells
 * Follow left, so Follow comes first, and both need a current OpenGL context. Colour stays out of
 * the texture and is worked out per vertex at each Draw, so new light remakes nothing.
 */
#include "display/CloudLayerDrawing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include <GL/gl.h>

namespace
{
// A cap is made this much wider than needed, so the eye can move a while.
constexpr double Margin = 1.25;

// Angle at the planet's centre between a point at radius r and its horizon on the ground sphere: r
// at twice ground gives acos(0.5), 60 degrees.
double Angle(double ground, double r)
{
    return r > ground ? std::acos(std::clamp(ground / r, -1.0, 1.0)) : 0.0;
}

// Colour is left out because Draw applies it per vertex, so a recoloured layer keeps its texture.
bool SameLook(const CloudLayerLook& a, const CloudLayerLook& b)
{
    return a.altitude == b.altitude && a.cover == b.cover;
}
} // namespace

void CloudLayerDrawing::Follow(const std::vector<CloudLayerLook>& layers, double planetRadius, const Vec3d& eye,
                               double ground)
{
    // An index into kept names the same layer in shells and in the pattern, which is therefore
    // built from kept. A NaN cover fails the test and is dropped.
    std::vector<CloudLayerLook> kept;
    for (const CloudLayerLook& look : layers)
        if (static_cast<int>(kept.size()) < CloudShells::MaxLayers && std::isfinite(look.altitude) &&
            planetRadius + look.altitude > 0.0 && look.cover > 0.0)
            kept.push_back(look);
    if (planetRadius != radius)
        shells.clear();
    radius = planetRadius;
    if (shells.size() != kept.size())
        shells.resize(kept.size());
    const double eyeRadius = eye.Length();
    // Without a direction to centre a cap on, the existing shells stay as they were.
    if (!(eyeRadius > 0.0) || !std::isfinite(eyeRadius))
        return;
    const Vec3d axis = eye / eyeRadius;
    std::unique_ptr<CloudShells> pattern;
    for (std::size_t k = 0; k < kept.size(); ++k)
    {
        Shell& shell = shells[k];
        const double shellRadius = radius + kept[k].altitude;
        // The shell the eye sees: up to where the line past the ground's
        // horizon meets it.
        const double needed = std::min(Angle(ground, eyeRadius) + Angle(ground, shellRadius), 3.14159);
        const double off = std::acos(std::clamp(axis % shell.cap.Axis(), -1.0, 1.0));
        const bool lookChanged = !SameLook(shell.look, kept[k]);
        // A fresh cap of 0.5 for a needed 0.4 lets the eye turn by 0.1 radians. It is also
        // replaced once needed falls under about 0.32, since its fixed number of texels would be
        // spread too wide for the view.
        const bool capFits = !shell.cap.Empty() && shell.cap.Radius() == shellRadius &&
                             off + needed <= shell.cap.Angle() && shell.cap.Angle() <= Margin * Margin * needed + 1e-6;
        // Must come before the early exit, which takes no account of colour.
        shell.look.colour = kept[k].colour;
        if (capFits && !lookChanged && !shell.coverStale)
            continue;
        shell.look = kept[k];
        // The texture follows the cap's own grid, so a new cap needs a new texture; a changed
        // cover alone keeps the cap.
        if (!capFits)
        {
            shell.cap.Build(axis, shellRadius, std::min(Margin * needed, 3.14159), true);
            ++remakes;
        }
        if (!pattern)
            pattern = std::make_unique<CloudShells>(radius, kept);
        MakeCover(shell, *pattern, static_cast<int>(k));
    }
}

void CloudLayerDrawing::MakeCover(Shell& shell, const CloudShells& pattern, int index)
{
    // A texel wider than the clouds' finer detail averages several samples:
    // seen from far away the pattern would otherwise alias into static.
    constexpr double FinestDetail = 10000.0;
    constexpr int MostSamples = 4;
    const double texel =
        (shell.cap.PointAt(1.5 / CoverSide, 0.5) - shell.cap.PointAt(0.5 / CoverSide, 0.5)).Length();
    // A texel 25000 wide gives n = 3, so 9 samples; the limit of 4 bounds the work at 16 per
    // texel.
    const int n = std::clamp(static_cast<int>(std::ceil(texel / FinestDetail)), 1, MostSamples);
    std::vector<unsigned char> alpha(static_cast<std::size_t>(CoverSide) * CoverSide);
    for (int j = 0; j < CoverSide; ++j)
        for (int i = 0; i < CoverSide; ++i)
        {
            double sum = 0.0;
            // Samples sit at the centres of n by n parts of the texel: for n = 2, at 0.25 and 0.75
            // of its width.
            for (int b = 0; b < n; ++b)
                for (int a = 0; a < n; ++a)
                    sum += pattern.Opacity(index, shell.cap.PointAt((i + (a + 0.5) / n) / CoverSide,
                                                                    (j + (b + 0.5) / n) / CoverSide));
            alpha[static_cast<std::size_t>(j * CoverSide + i)] =
                static_cast<unsigned char>(std::lround(255.0 * std::clamp(sum / (n * n), 0.0, 1.0)));
        }
    glBindTexture(GL_TEXTURE_2D, shell.cover.Get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, CoverSide, CoverSide, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    shell.coverStale = false;
    ++remakes;
}

void CloudLayerDrawing::Draw(const Vec3d& eye, const Vec3d& origin, bool wireframe,
                             const std::function<Color(const Vec3d& point, const Color& colour)>& seen)
{
    if (shells.empty())
        return;
    const double eyeRadius = eye.Length();
    std::vector<std::size_t> order(shells.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Farthest from the eye's height first: from above the lower layer,
    // from below the upper one.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // An eye at height 5000 between layers at 2000 and 6000 draws the lower one first, 3000
        // against 1000; equal distances keep the layers' order.
        return std::fabs(eyeRadius - shells[a].cap.Radius()) > std::fabs(eyeRadius - shells[b].cap.Radius());
    });
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT |
                 GL_DEPTH_BUFFER_BIT | GL_TEXTURE_BIT);
    // Each point comes lit and seen through the air.
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Translucent layers write no depth, so they hide nothing drawn after them.
    glDepthMask(GL_FALSE);
    // Clear sky between clouds blends to nothing: skip its fragments.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    glPolygonMode(GL_FRONT_AND_BACK, wireframe ? GL_LINE : GL_FILL);
    glEnable(GL_TEXTURE_2D);
    // With an alpha-only texture, modulating keeps the vertex's colour and takes the opacity from
    // the cover, as the vertex alpha is 1.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    for (const std::size_t k : order)
    {
        Shell& shell = shells[k];
        if (shell.cap.Empty() || !shell.cover.Made())
            continue;
        const Color& c = shell.look.colour;
        colours.resize(shell.cap.VertexCount() * 4);
        for (std::size_t i = 0; i < shell.cap.VertexCount(); ++i)
        {
            const Color shown = seen(shell.cap.VertexAt(i), c);
            colours[i * 4] = static_cast<float>(shown.r);
            colours[i * 4 + 1] = static_cast<float>(shown.g);
            colours[i * 4 + 2] = static_cast<float>(shown.b);
            colours[i * 4 + 3] = 1.0f;
        }
        glBindTexture(GL_TEXTURE_2D, shell.cover.Get());
        shell.cap.Draw(origin, false, true, colours.data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopAttrib();
}
