/*
 * Checks the plugin factories against the table of expected rows, first by calling the factory
 * functions directly and then through the built library as the registry loads it. Both routes
 * gather the ids in the order offered and compare that order with the table, and a node is created
 * for each id and compared with its row. The library's C entry points are finally looked up by
 * name.
 */
#include <dlfcn.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "FuncPlugTable.h"
#include "FuncTestSupport.h"
#include "PlugTableRows.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/Plugin.h"

namespace
{
// Takes ownership of the node. A fatal check in here leaves only this helper, so the caller goes
// on with its next row.
void ExpectNodeOfRow(Plugged* made, const PlugTableRow& row)
{
    ASSERT_NE(nullptr, made) << row.pickName;
    std::unique_ptr<Plugged> node(made);
    auto* fn = dynamic_cast<Function*>(node.get());
    ASSERT_NE(nullptr, fn);
    EXPECT_EQ(row.id, node->ObjectID());
    EXPECT_EQ(OT_FUNCTION, node->ObjectType());
    EXPECT_EQ(0u, node->ObjectTypeFamily());
    EXPECT_EQ(row.typeName, node->TypeName());
    EXPECT_EQ(row.typeName, node->Name());
    EXPECT_EQ(row.category, fn->Category());
    EXPECT_EQ(row.usageFlags, fn->UsageFlags());
    EXPECT_EQ(1, fn->IsActive());
    // Usage flags of 0x23 mark the reserved nodes; the factories themselves report 0 throughout.
    EXPECT_EQ(row.usageFlags == 0x23 ? 1 : 0, fn->Reserved()) << row.pickName;
}

// The ids a factory source lists, checked against the table: known ids, in
// the table's order, each factory answering its row.
std::vector<unsigned> ListedIds(int count, const std::function<Plugin*(int)>& factoryAt)
{
    // The function returns a value, so fatal assertions cannot be used. Bad entries are recorded
    // as failures and skipped, which leaves only ids known to the table in the result.
    std::vector<unsigned> ids;
    for (int i = 0; i < count; ++i)
    {
        Plugin* f = factoryAt(i);
        if (!f)
        {
            ADD_FAILURE() << "no factory at " << i;
            continue;
        }
        const PlugTableRow* row = FindPlugRow(f->ObjectID());
        if (!row)
        {
            ADD_FAILURE() << "unknown id " << f->ObjectID();
            continue;
        }
        EXPECT_EQ(row->pickName, f->Name());
        EXPECT_EQ(OT_FUNCTION, f->ObjectType());
        EXPECT_EQ(0u, f->ObjectTypeFamily());
        EXPECT_EQ(0, f->Reserved());
        ExpectNodeOfRow(f->Create(), *row);
        ids.push_back(f->ObjectID());
    }
    return ids;
}

void ExpectTableOrder(const std::vector<unsigned>& ids)
{
    // Starts below the first index, so row 0 passes. The strict comparison also rejects
    // duplicates, while gaps are allowed.
    int last = -1;
    for (unsigned id : ids)
    {
        // Dereferenced without a check: callers pass only ids that FindPlugRow has already found.
        const int index = FindPlugRow(id)->index;
        EXPECT_GT(index, last) << "id " << std::hex << id << " out of order";
        last = index;
    }
}
} // namespace

using FuncPlugTableTest = FuncNodeTest;

TEST_F(FuncPlugTableTest, FactoriesAnswerTheirRowsInTableOrder)
{
    // NewFuncPlug hands over a new object on each call. This vector owns them, and the lambda
    // lends out plain pointers.
    std::vector<std::unique_ptr<Plugin>> held;
    const std::vector<unsigned> ids = ListedIds(NumFuncPlugs(), [&](int i) {
        held.emplace_back(NewFuncPlug(i));
        return held.back().get();
    });
    ExpectTableOrder(ids);
    EXPECT_EQ(36u, ids.size());
    // The end is set by the number of factories; the table size and -1 must give null as well.
    EXPECT_EQ(nullptr, NewFuncPlug(NumFuncPlugs()));
    EXPECT_EQ(nullptr, NewFuncPlug(PlugTableSize));
    EXPECT_EQ(nullptr, NewFuncPlug(-1));

    // Every call makes a fresh factory that answers alike.
    std::unique_ptr<Plugin> a(NewFuncPlug(1));
    std::unique_ptr<Plugin> b(NewFuncPlug(1));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->ObjectID(), b->ObjectID());
    EXPECT_EQ(a->Name(), b->Name());
}

// The library as the program gets it: loaded by the registry from the
// plugins/ folder beside the executable, with exactly three exports.
TEST_F(FuncPlugTableTest, RegistryLoadsTheLibraryFromThePluginFolder)
{
    const std::string path = Devidarezid::DefaultPluginFolder() + "/funcpack.so";
    // A second core, apart from the fixture's, which fills its registry from the folder on disk.
    Core loaded(Devidarezid::DefaultPluginFolder());
    const Devidarezid& registry = loaded.Registry();
    const auto& libraries = registry.LoadedLibraries();
    ASSERT_TRUE(std::find(libraries.begin(), libraries.end(), path) != libraries.end()) << path;

    std::vector<unsigned> ids;
    // The registry may hold plugins from elsewhere, so only ids found in the table are kept, in
    // registry order.
    for (int i = 0; i < registry.NumPlugins(); ++i)
        if (FindPlugRow(registry.GetByIndex(i)->ObjectID()))
            ids.push_back(registry.GetByIndex(i)->ObjectID());
    ExpectTableOrder(ids);
    EXPECT_EQ(static_cast<std::size_t>(NumFuncPlugs()), ids.size());
    for (unsigned id : ids)
        ExpectNodeOfRow(registry.Create(id), *FindPlugRow(id));

    // The library is already loaded, so this gives another handle to the same image and raises its
    // use count; dlclose at the end gives that back.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, library) << dlerror();
    auto version = reinterpret_cast<VornPluginVersionFn>(dlsym(library, "Version"));
    auto numPlugs = reinterpret_cast<VornPluginNumPlugsFn>(dlsym(library, "NumPlugs"));
    auto plugin = reinterpret_cast<VornPluginFactoryFn>(dlsym(library, "Plugin"));
    // All three must be present before any of them is called through its pointer.
    ASSERT_TRUE(version && numPlugs && plugin);
    EXPECT_EQ(2.0f, version());
    EXPECT_EQ(36, numPlugs());
    EXPECT_EQ(nullptr, plugin(36));
    EXPECT_EQ(nullptr, plugin(PlugTableSize));
    EXPECT_EQ(nullptr, plugin(-1));
    // Nothing of the library's own leaks out beside the three exports.
    EXPECT_EQ(nullptr, dlsym(library, "NumFuncPlugs"));
    EXPECT_EQ(nullptr, dlsym(library, "_Z11NewFuncPlugi"));
    dlclose(library);
}
