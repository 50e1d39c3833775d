#pragma once

#include "VornCore/FunContext.h"
#include "VornCore/TList.h"
#include "VornUtil/Color.h"

class Function;
class Light;
class Material;
class ParamObj;
struct PreviewPicture;
struct PreviewSample;

// What a preview shows: a material shaded by the preview's lights, or a
// texture function as colours or as grey values between its extremes.
enum class PreviewKind
{
    Material,
    ColourTexture,
    ValueTexture
};

// The pixels of one preview picture: a coarse pass that paints 5 x 5 blocks
// from their centres, then exact strips of five rows. It evaluates on its
// own copy of the evaluation context, so a pass may run on any one thread
// while the objects it reads stay unchanged.
class MaterialPreviewPass
{
public:
    // subject: a Material for PreviewKind::Material, else a Function; a
    // subject of the wrong kind paints black. lights become the context's
    // light list and must outlive the pass.
    MaterialPreviewPass(ParamObj* subject, PreviewKind kind, const PreviewSample& sample, double zoom,
                        const FunContext& base, TList<Light*>* lights);

    PreviewKind Kind() const { return kind; }
    // The context of sample point (x, y): zoomed position, normal, straight
    // down view ray, altitude, screen coordinates, surface point.
    const FunContext& PointContext(int x, int y);

    // The coarse passes: every block painted with its centre's result; for
    // value textures the block values, the coarse range and the displayed
    // range (reset to the coarse one). Both leave no strip refined.
    void DrawMaterialCoarse(PreviewPicture& picture);
    void DrawTextureCoarse(PreviewPicture& picture);
    void DrawCoarse(PreviewPicture& picture);
    // Evaluates every pixel of block row `row` and counts the strip done.
    void RefineStrip(PreviewPicture& picture, int row);

    // A colour component as a byte: clamped to [0, 1], times 255 truncated;
    // a component that is not a number gives the mid grey of an undefined
    // colour.
    static unsigned char ColourByte(double component);
    // The grey byte of a value between the coarse extremes (mid grey when
    // the range is empty or the value not finite).
    static unsigned char GreyByte(double value, double minimum, double maximum);

private:
    Color ColourAt(int x, int y);
    double ValueAt(int x, int y);
    void Paint(PreviewPicture& picture, int x, int y, const Color& colour) const;

    Material* material = nullptr;
    Function* texture = nullptr;
    PreviewKind kind;
    const PreviewSample& sample;
    double zoom;
    FunContext context;
};
