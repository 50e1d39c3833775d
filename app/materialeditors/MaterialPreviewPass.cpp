/*
 * Evaluates a material or texture function at the sample's points and writes the results into a
 * preview picture as bytes. A coarse pass fills the whole picture from block centres, then
 * RefineStrip replaces one block row at a time with exact pixels. Every evaluation goes through
 * PointContext, which refills the pass's one context. For value textures the coarse pass must come
 * first, because it sets the range that the strips' grey values are scaled by.
 */
#include "materialeditors/MaterialPreviewPass.h"

#include <algorithm>
#include <cmath>

#include "VornCore/Function.h"
#include "VornCore/Material.h"
#include "materialeditors/PreviewPicture.h"
#include "materialeditors/PreviewSample.h"

namespace
{
constexpr int Blocks = PreviewPicture::Blocks;
constexpr int BlockSide = PreviewPicture::BlockSide;
constexpr double UndefinedShade = 0.5;

// Values beyond a float's range keep their sign at its largest magnitude.
float ToFloat(double value)
{
    // Casting a double outside float's range is undefined behaviour, so the clamp has to come
    // before the cast.
    constexpr double largest = 3.4028234663852886e38;
    return static_cast<float>(std::clamp(value, -largest, largest));
}
} // namespace

// The context is copied but the sample is held by reference, so the sample must outlive the pass.
// A subject of the wrong type leaves both pointers null, and evaluation then keeps its starting
// value of zero.
MaterialPreviewPass::MaterialPreviewPass(ParamObj* subject, PreviewKind shown, const PreviewSample& points,
                                         double zoomFactor, const FunContext& base, TList<Light*>* lights)
    : kind(shown), sample(points), zoom(zoomFactor), context(base)
{
    if (kind == PreviewKind::Material)
        material = dynamic_cast<Material*>(subject);
    else
        texture = dynamic_cast<Function*>(subject);
    // The factor is 1/150, so dP is the zoomed sample width divided over 150 steps: width 300 at
    // zoom 2 gives 4.
    context.dP = sample.width * zoom * 0.006666666666666667;
    context.stateWord = 0;
    context.evaluate = 1;
    // Textures too: a pass on another thread must not read the world's list.
    context.lights = lights;
}

// The returned reference is to the shared member context, so the next call overwrites it. Zoom
// scales the position and altitude but leaves the normal alone.
const FunContext& MaterialPreviewPass::PointContext(int x, int y)
{
    const int i = x + PreviewPicture::Side * y;
    const float zoomF = static_cast<float>(zoom);
    const float* p = &sample.positions[3 * i];
    const float* n = &sample.normals[3 * i];
    context.position = Vec3d(p[0] * zoomF, p[1] * zoomF, p[2] * zoomF);
    context.normal = Vec3d(n[0], n[1], n[2]);
    context.direction = Vec3d(0.0, 0.0, -1.0);
    context.altitude = p[2] * zoom;
    // The sample's frame has z up, so the normal's z is the cosine of the slope.
    context.verticalNormal = Vec3d(0.0, 0.0, 1.0);
    // Screen y runs upwards while picture rows run downwards: x = 75, y = 0 gives (0.5, 1) here
    // and (0, 1) in the centred form.
    context.screen = Vec2d(x / 150.0, 1.0 - y / 150.0);
    context.centredScreen = Vec2d(2.0 * x / 150.0 - 1.0, 1.0 - 2.0 * y / 150.0);
    context.surfacePoint = context.position;
    return context;
}

unsigned char MaterialPreviewPass::ColourByte(double component)
{
    // NaN would pass through the clamp unchanged, and casting it to a byte is undefined. The
    // replacement 0.5 becomes 127, since 127.5 is truncated.
    if (std::isnan(component))
        component = UndefinedShade;
    return static_cast<unsigned char>(std::clamp(component, 0.0, 1.0) * 255.0);
}

unsigned char MaterialPreviewPass::GreyByte(double value, double minimum, double maximum)
{
    const double range = maximum - minimum;
    // Written as a negated comparison so that a NaN range is caught along with an empty or
    // reversed one.
    if (!(range > 0.0) || !std::isfinite(value))
        return ColourByte(UndefinedShade);
    // Value 3 between 2 and 6 gives 0.25 and so byte 63; values outside the extremes clamp to 0 or
    // 255.
    return ColourByte((value - minimum) / range);
}

Color MaterialPreviewPass::ColourAt(int x, int y)
{
    PointContext(x, y);
    Color result(0.0, 0.0, 0.0);
    if (material != nullptr)
        material->ShadePoint(result, &context, 0);
    else if (texture != nullptr)
        texture->Eval(result, &context);
    return result;
}

double MaterialPreviewPass::ValueAt(int x, int y)
{
    PointContext(x, y);
    double result = 0.0;
    if (texture != nullptr)
        texture->Eval(result, &context);
    return result;
}

void MaterialPreviewPass::Paint(PreviewPicture& picture, int x, int y, const Color& colour) const
{
    unsigned char* pixel = picture.Pixel(x, y);
    pixel[0] = ColourByte(colour.r);
    pixel[1] = ColourByte(colour.g);
    pixel[2] = ColourByte(colour.b);
}

void MaterialPreviewPass::DrawMaterialCoarse(PreviewPicture& picture)
{
    for (int row = 0; row < Blocks; ++row)
        for (int column = 0; column < Blocks; ++column)
        {
            // The offset 2 is the middle of a five-pixel block: column 3 is evaluated at x = 17
            // and painted over 15 to 19.
            const int cx = BlockSide * column + 2;
            const int cy = BlockSide * row + 2;
            const Color colour = ColourAt(cx, cy);
            for (int y = cy - 2; y <= cy + 2; ++y)
                for (int x = cx - 2; x <= cx + 2; ++x)
                    Paint(picture, x, y, colour);
        }
    picture.coarse = true;
    picture.strips = 0;
}

void MaterialPreviewPass::DrawTextureCoarse(PreviewPicture& picture)
{
    if (kind != PreviewKind::ValueTexture)
    {
        DrawMaterialCoarse(picture);
        return;
    }
    // The extremes start reversed, so if no block is finite the minimum stays above the maximum
    // and the test after the loop can tell.
    double minimum = 1e50;
    double maximum = -1e50;
    for (int row = 0; row < Blocks; ++row)
        for (int column = 0; column < Blocks; ++column)
        {
            const double value = ValueAt(BlockSide * column + 2, BlockSide * row + 2);
            picture.blockValues[row * Blocks + column] = value;
            if (!std::isfinite(value))
                continue;
            minimum = std::min(minimum, value);
            maximum = std::max(maximum, value);
        }
    // Nothing finite: no range to show.
    if (minimum > maximum)
        minimum = maximum = 0.0;
    const double range = maximum - minimum;
    // Painting needs a second loop because the grey of any block depends on the extremes of all of
    // them; the stored block values save evaluating twice.
    for (int row = 0; row < Blocks; ++row)
        for (int column = 0; column < Blocks; ++column)
        {
            const double value = picture.blockValues[row * Blocks + column];
            const double norm = range > 0.0 && std::isfinite(value) ? (value - minimum) / range : 0.5;
            const unsigned char grey = ColourByte(norm);
            // For a finite value this undoes the scaling: with range 4 and minimum 2, norm 0.25
            // gives back 3. An undefined block is painted mid grey but stores the minimum, so the
            // stored values stay finite.
            const float pixelValue = ToFloat(std::isfinite(value) ? range * norm + minimum : minimum);
            for (int y = BlockSide * row; y < BlockSide * (row + 1); ++y)
                for (int x = BlockSide * column; x < BlockSide * (column + 1); ++x)
                {
                    unsigned char* pixel = picture.Pixel(x, y);
                    pixel[0] = pixel[1] = pixel[2] = grey;
                    picture.pixelValues[x + PreviewPicture::Side * y] = pixelValue;
                }
        }
    picture.coarseMinimum = picture.shownMinimum = minimum;
    picture.coarseMaximum = picture.shownMaximum = maximum;
    picture.coarse = true;
    picture.strips = 0;
}

void MaterialPreviewPass::DrawCoarse(PreviewPicture& picture)
{
    if (kind == PreviewKind::Material)
        DrawMaterialCoarse(picture);
    else
        DrawTextureCoarse(picture);
}

// Works on pixels of one block row only, so a picture can be refined in steps between which it
// stays displayable.
void MaterialPreviewPass::RefineStrip(PreviewPicture& picture, int row)
{
    for (int column = 0; column < Blocks; ++column)
        for (int a = 0; a < BlockSide; ++a)
            for (int b = 0; b < BlockSide; ++b)
            {
                const int x = BlockSide * column + a;
                const int y = BlockSide * row + b;
                if (kind != PreviewKind::ValueTexture)
                {
                    Paint(picture, x, y, ColourAt(x, y));
                    continue;
                }
                const double value = ValueAt(x, y);
                unsigned char* pixel = picture.Pixel(x, y);
                // Greys are scaled by the coarse range, not the widening shown range, so strips
                // refined at different times stay comparable with each other and with the blocks
                // still coarse.
                pixel[0] = pixel[1] = pixel[2] = GreyByte(value, picture.coarseMinimum, picture.coarseMaximum);
                if (!std::isfinite(value))
                {
                    picture.pixelValues[x + PreviewPicture::Side * y] = ToFloat(picture.coarseMinimum);
                    continue;
                }
                // Exact pixels can lie beyond what the block centres found, so the shown range
                // grows while the coarse one stays fixed.
                picture.shownMinimum = std::min(picture.shownMinimum, value);
                picture.shownMaximum = std::max(picture.shownMaximum, value);
                picture.pixelValues[x + PreviewPicture::Side * y] = ToFloat(value);
            }
    // The count assumes strips are refined in order from row 0; a row taken early would count
    // those above it as done.
    picture.strips = row + 1;
}
