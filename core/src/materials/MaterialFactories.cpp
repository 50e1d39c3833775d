/*
 * Appends one factory for each built-in material, blend and blend function to the caller's list.
 * Materials and blends have a class each and use the BuiltinPlugin template, while the blend
 * functions share MaterialBlendFunction and differ only in the type code their factory stores.
 */
#include "materials/MaterialFactories.h"

#include "BuiltinPlugin.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MaskedMaterialLayer.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/StandardMaterial.h"

namespace
{
// A blend function's factory: one class serves every blend-type code.
class BlendFunctionPlugin : public Plugin
{
public:
    explicit BlendFunctionPlugin(unsigned t) : type(t) {}
    // SimpleMatBlend::Make asks the registry for a function by this same code, so the two must
    // match.
    unsigned ObjectID() override { return type; }
    OTYPE ObjectType() override { return OT_FUNCTION; }
    unsigned ObjectTypeFamily() override { return OTF_NONE; }
    Plugged* Create() override { return new MaterialBlendFunction(type); }
    // Builds a temporary function just to read its name, so the listed name cannot drift from
    // TypeName.
    std::string Name() override { return MaterialBlendFunction(type).TypeName(); }

private:
    unsigned type;
};
} // namespace

void AddMaterialFactories(std::vector<std::unique_ptr<Plugin>>& factories)
{
    factories.push_back(std::make_unique<BuiltinPlugin<MUIMaterial>>(OT_MATERIAL, OTF_NONE, "Material"));
    factories.push_back(
        std::make_unique<BuiltinPlugin<StandardMaterial>>(OT_MATERIAL, OTF_NONE, "Standard Material"));
    factories.push_back(
        std::make_unique<BuiltinPlugin<MaskedMaterialLayer>>(OT_MATERIAL, OTF_NONE, "Masked Material Layer"));
    factories.push_back(std::make_unique<BuiltinPlugin<SimpleMatBlend>>(OT_MATERIAL, OTF_NONE, "Blend"));
    factories.push_back(std::make_unique<BuiltinPlugin<CurveMatBlend>>(OT_MATERIAL, OTF_NONE, "Curve Blend"));
    factories.push_back(
        std::make_unique<BuiltinPlugin<ProceduralMatBlend>>(OT_MATERIAL, OTF_NONE, "Procedural Blend"));
    // Altitude and Slope are known blend types but get no factory here; MaterialBlendFunction has
    // no case of its own for them in Combine.
    for (unsigned type : {MaterialBlendType::Procedural, MaterialBlendType::Add, MaterialBlendType::Subtract,
                          MaterialBlendType::Multiply, MaterialBlendType::Max, MaterialBlendType::Min,
                          MaterialBlendType::Average})
        factories.push_back(std::make_unique<BlendFunctionPlugin>(type));
}
