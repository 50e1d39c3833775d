/*
 * Fills list boxes with blend types from a fixed table and with part and leaf material kinds found
 * in the plugin registry, and finds such items again by their data. A registry kind is classified
 * by making one object from its factory, reading the object's flags and name, and throwing it
 * away. The factory then stays behind as item data, which lets FindFactoryItem match a live
 * object's id to its item.
 */
#include "materialeditors/KickStandChoices.h"

#include "services/LoadingScope.h"

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/Material.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/Plugin.h"
#include "VornUI/VornListBoxCallback.h"

#include <memory>

namespace
{
// The object a factory makes, made only to read what kind it is.
std::unique_ptr<Plugged> Probe(Plugin* factory)
{
    // The caller's unique_ptr deletes the probe at the end of its loop pass, so flags and name
    // must be read before that.
    return std::unique_ptr<Plugged>(factory->Create());
}

bool Has(int flags, int bit)
{
    return (flags & bit) != 0;
}
} // namespace

const std::array<BlendTypeChoice, 9>& BlendTypeChoices()
{
    // Built on the first call and kept, so the returned reference stays valid. A row carries two
    // codes: "Add" is MaterialBlendType::Add in a material tree but 0x10003 in a texture tree.
    static const std::array<BlendTypeChoice, 9> table = {{
        {"Average", MaterialBlendType::Average, LeafFunctionIds::AverageBlend, true},
        {"Add", MaterialBlendType::Add, 0x10003, true},
        {"Subtract", MaterialBlendType::Subtract, 0x10004, true},
        {"Multiply", MaterialBlendType::Multiply, 0x10005, true},
        {"Minimum", MaterialBlendType::Min, 0x10009, true},
        {"Maximum", MaterialBlendType::Max, 0x1000A, true},
        {"Slope", MaterialBlendType::Slope, LeafFunctionIds::SlopeBlend, false},
        {"Altitude", MaterialBlendType::Altitude, LeafFunctionIds::AltitudeBlend, false},
        {"Blend", MaterialBlendType::Procedural, LeafFunctionIds::ProceduralBlend, true},
    }};
    return table;
}

void AppendBlendTypes(VornListBoxCallback& list, bool material, bool terrain)
{
    // The terrain flag counts only for textures: a material list gets all nine rows, a terrain
    // texture list seven.
    for (const BlendTypeChoice& choice : BlendTypeChoices())
        if (material || !terrain || choice.forTerrain)
            list.Append(choice.name, BlendTypeData(material ? choice.material : choice.texture));
}

int FindItemWithData(const VornListBoxCallback& list, const void* data, int from)
{
    for (int i = from; i < list.GetCount(); ++i)
        if (list.GetItemData(i) == data)
            return i;
    return -1;
}

int FindFactoryItem(const VornListBoxCallback& list, unsigned id, int from)
{
    for (int i = from; i < list.GetCount(); ++i)
    {
        // The cast requires that non-null item data from index from on is a Plugin*. Null data, as
        // "None" has, is passed over.
        auto* factory = static_cast<Plugin*>(list.GetItemData(i));
        if (factory != nullptr && factory->ObjectID() == id)
            return i;
    }
    return -1;
}

void FillPartLists(VornListBoxCallback& fractals, VornListBoxCallback& distortions,
                   VornListBoxCallback& coordinates, bool forLeaf, bool terrain)
{
    // Added before the registry check, so item 0 exists even without a core;
    // MUIKickStand::ShowLeafParts selects it by that index.
    fractals.Append("None", nullptr);
    distortions.Append("None", nullptr);
    if (globalCore == nullptr)
        return;
    const LoadingScope loading;
    const Devidarezid& registry = globalCore->Registry();
    for (int i = registry.NumPlugins() - 1; i >= 0; --i)
    {
        Plugin* factory = registry.GetByIndex(i);
        if (factory == nullptr || factory->ObjectType() != OT_FUNCTION)
            continue;
        const std::unique_ptr<Plugged> probe = Probe(factory);
        // A null probe also casts to null, so the one test below covers a failed Create and an
        // object of another type.
        const auto* function = dynamic_cast<const Function*>(probe.get());
        if (function == nullptr)
            continue;
        const int flags = function->UsageFlags();
        const std::string name = function->TypeName();
        // The three tests are independent: a function with several usage bits appears in several
        // lists.
        if (Has(flags, UsageBits::Fractal))
            fractals.Append(name, factory);
        if (Has(flags, UsageBits::Distortion))
            distortions.Append(name, factory);
        // The terrain flag narrows the coordinates list alone; fractals and distortions are
        // offered regardless.
        const int placeBit = forLeaf ? UsageBits::CoordinatesForLeaves : UsageBits::CoordinatesForTrees;
        if (Has(flags, placeBit) && (!terrain || Has(flags, UsageBits::ForTerrain)))
            coordinates.Append(name, factory);
    }
}

void FillLeafMaterialKinds(VornListBoxCallback& list)
{
    if (globalCore == nullptr)
        return;
    const LoadingScope loading;
    const Devidarezid& registry = globalCore->Registry();
    for (int i = 0; i < registry.NumPlugins(); ++i)
    {
        Plugin* factory = registry.GetByIndex(i);
        if (factory == nullptr || factory->ObjectType() != OT_MATERIAL)
            continue;
        const std::unique_ptr<Plugged> probe = Probe(factory);
        const auto* material = dynamic_cast<const Material*>(probe.get());
        if (material != nullptr && material->IsLeafMaterial())
            list.Append(material->TypeName(), factory);
    }
}
