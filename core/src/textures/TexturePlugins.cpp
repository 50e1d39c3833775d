/*
 * Fills the plugin list with one factory for each class of the texture family, each with a type
 * and a display name. Two small templates build the entries: one fixes the type to OT_FUNCTION,
 * the other takes it from the caller. Entries are appended, so whatever the list held before stays
 * in front.
 */
#include "TexturePlugins.h"

#include "BasisFunctions.h"
#include "BuiltinPlugin.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUITexture.h"
#include "VornCore/TextureBlends.h"
#include "VornCore/TextureLeaf.h"

namespace
{
// Shorthand for the common case; T is named explicitly at each call because no argument lets the
// compiler deduce it.
template <class T>
void AddFunction(std::vector<std::unique_ptr<Plugin>>& list, const char* name)
{
    list.push_back(std::make_unique<BuiltinPlugin<T>>(OT_FUNCTION, OTF_NONE, name));
}

// For classes that must not be listed as functions, here the blends and the noise bases.
template <class T>
void AddOfType(std::vector<std::unique_ptr<Plugin>>& list, OTYPE type, const char* name)
{
    list.push_back(std::make_unique<BuiltinPlugin<T>>(type, OTF_NONE, name));
}
} // namespace

void AddTextureFactories(std::vector<std::unique_ptr<Plugin>>& factories)
{
    AddFunction<MUITexture>(factories, "Texture");
    AddFunction<MUITextureLeaf>(factories, "Texture Leaf");
    // The blends are filed as OT_HIDDEN, the same type SimpleTexBlend::ObjectType reports, and the
    // two should be kept in step.
    AddOfType<SimpleTexBlend>(factories, OT_HIDDEN, "Texture Blend");
    AddOfType<CurveTexBlend>(factories, OT_HIDDEN, "Curve Texture Blend");
    AddOfType<ProceduralTexBlend>(factories, OT_HIDDEN, "Procedural Texture Blend");
    AddFunction<DriverFractal>(factories, "Driver Fractal");
    AddFunction<LeafMaskInput>(factories, "Mask Strength");
    AddFunction<LeafMaskBlend>(factories, "Leaf Mask");
    AddFunction<ProceduralBlendFunction>(factories, "Blend");
    AddFunction<AltitudeBlendFunction>(factories, "Altitude");
    AddFunction<SlopeBlendFunction>(factories, "Slope");
    AddFunction<LeafEvaluator>(factories, "Leaf Evaluator");
    AddFunction<OutputControl>(factories, "Output Control");
    AddFunction<AverageBlendFunction>(factories, "Average");
    AddFunction<PlanetCoordinates>(factories, "Planet Coordinates");
    AddFunction<AltitudeCoordinates>(factories, "Altitude Coordinates");
    AddFunction<SlopeCoordinates>(factories, "Slope Coordinates");
    AddFunction<ScatterfallCoordinates>(factories, "Scatterfall Coordinates");
    // The bases carry OT_BASIS, which keeps them apart from the functions above.
    AddOfType<ValueNoiseBasis>(factories, OT_BASIS, "Value Noise");
    AddOfType<RidgedNoiseBasis>(factories, OT_BASIS, "Ridged Noise");
    AddOfType<BillowNoiseBasis>(factories, OT_BASIS, "Billow Noise");
    AddOfType<CellularNoiseBasis>(factories, OT_BASIS, "Cellular Noise");
    AddOfType<CellEdgeNoiseBasis>(factories, OT_BASIS, "Cell Edge Noise");
    AddOfType<CompoundBasis>(factories, OT_BASIS, "Compound Basis");
}
