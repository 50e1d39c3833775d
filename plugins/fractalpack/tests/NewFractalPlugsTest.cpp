/*
 * Checks the library's plug-in exports in two ways: by direct calls, and through the registry of a
 * Core that loaded the library from a folder. Both tests walk the same Factories table and hand
 * every node they create to ExpectNode, which takes ownership and compares the node with its row.
 */
#include <algorithm>
#include <memory>

#include "FractalTestSupport.h"
#include "NewFractalPlugs.h"
#include "VornCore/Devidarezid.h"

namespace
{
struct Factory
{
    int index;
    unsigned id;
    const char* name;
    const char* typeName;
};

// Ids don't follow the index order: index 3 has 0x18001f and index 4 has 0x18001e. The factory's
// name and its node's type name are separate strings that may differ only in case.
const Factory Factories[] = {
    {0, 0x180001, "Monofractal", "MonoFractal"},
    {1, 0x180005, "Heterofractal", "HeteroFractal"},
    {2, 0x180009, "Multifractal", "MultiFractal"},
    {3, 0x18001f, "Mountain Fractal", "Mountain Fractal"},
    {4, 0x18001e, "Simpler Multifractal", "Simpler MultiFractal"},
};

// A failed ASSERT leaves only this helper, so the caller's loop goes on with the next row.
void ExpectNode(Plugged* made, const Factory& f)
{
    ASSERT_NE(nullptr, made);
    std::unique_ptr<Plugged> node(made);
    auto* fn = dynamic_cast<Function*>(node.get());
    ASSERT_NE(nullptr, fn);
    EXPECT_EQ(f.id, node->ObjectID());
    EXPECT_EQ(f.typeName, node->TypeName());
    EXPECT_EQ(f.typeName, node->Name());
    EXPECT_EQ(OT_FUNCTION, node->ObjectType());
    EXPECT_EQ(0u, node->ObjectTypeFamily());
    EXPECT_EQ("Fractals", fn->Category());
}
} // namespace

TEST(FractalExports, AnswerVersionCountAndFactories)
{
    EXPECT_EQ(2.0f, Version());
    EXPECT_EQ(5, NumPlugs());
    for (const Factory& f : Factories)
    {
        // The word class is needed because the exported function Plugin hides the type of the same
        // name.
        std::unique_ptr<class Plugin> factory(Plugin(f.index));
        ASSERT_NE(nullptr, factory);
        EXPECT_EQ(f.id, factory->ObjectID());
        EXPECT_EQ(OT_FUNCTION, factory->ObjectType());
        EXPECT_EQ(0u, factory->ObjectTypeFamily());
        EXPECT_EQ(f.name, factory->Name());
        EXPECT_EQ(0, factory->Reserved());
        // The first node is destroyed before the second is created, so a factory must outlive its
        // products.
        ExpectNode(factory->Create(), f);
        ExpectNode(factory->Create(), f);

        // The first factory is still alive here, so equal addresses would mean one shared object
        // with two owners.
        std::unique_ptr<class Plugin> second(Plugin(f.index));
        EXPECT_NE(factory.get(), second.get());
    }
    EXPECT_EQ(nullptr, Plugin(5));
    EXPECT_EQ(nullptr, Plugin(-1));
}

// The library as the program gets it: loaded by the registry from the
// plugins/ folder beside the executable.
TEST(FractalExports, RegistryLoadsTheLibraryFromThePluginFolder)
{
    Core core(Devidarezid::DefaultPluginFolder());
    const Devidarezid& registry = core.Registry();
    const auto& loaded = registry.LoadedLibraries();
    EXPECT_TRUE(std::any_of(loaded.begin(), loaded.end(),
                            [](const std::string& path) { return path.find("fractalpack") != std::string::npos; }))
        << Devidarezid::DefaultPluginFolder();
    for (const Factory& f : Factories)
    {
        // Held as a plain pointer because the registry keeps its factories; only the created node
        // is ours to delete.
        class Plugin* factory = registry.GetByID(f.id);
        ASSERT_NE(nullptr, factory) << f.name;
        EXPECT_EQ(f.name, factory->Name());
        ExpectNode(registry.Create(f.id), f);
    }
}
