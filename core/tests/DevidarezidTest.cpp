/*
 * Exercises Devidarezid, the registry of factories, first with its built-in types and then with
 * shared libraries read from a folder. Tests that load libraries fill a temporary folder with
 * copies of one test plug-in, and in one case with junk, then check the registry's counts and ids.
 * A recorder is installed as the global UI services before loading, so what the loader reports can
 * be read back as dialogs. Expected totals are mostly relative to a registry that has loaded
 * nothing, so a new built-in type doesn't upset them.
 */
#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/FunContext.h"
#include "VornCore/GradientNoise.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"

namespace fs = std::filesystem;

namespace
{
// These must equal the ids the test plug-in's factories report. The duplicate test also looks for
// them as lower-case hex text, such as 0x7e570001, in the dialogs.
constexpr unsigned ScaleID = 0x7E570001;
constexpr unsigned ConstantID = 0x7E570002;

// A fresh folder standing in for the program's plugins/ folder.
class PluginFolder
{
public:
    PluginFolder()
    {
        std::string pattern = ::testing::TempDir() + "vornplugins_XXXXXX";
        // mkdtemp overwrites the X characters in the string itself, so the call has to come before
        // pattern is copied into path. If it fails, path is left empty.
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~PluginFolder() { fs::remove_all(path); }

    // Copies the built test library under the given name and returns the full path. copy_file
    // throws when the target exists, so a name can be used once per folder.
    std::string Add(const std::string& name)
    {
        const fs::path target = fs::path(path) / name;
        fs::copy_file(VORN_TEST_PLUGIN_PATH, target);
        return target.string();
    }
    void AddJunk(const std::string& name, const std::string& text)
    {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a loader looks.
        std::ofstream(fs::path(path) / name) << text;
    }

    std::string path;
};

// Joins title and message into one string, so Mentions can search both and a failed check can
// print them all.
std::vector<std::string> Messages(const RecordingUIServices& ui)
{
    std::vector<std::string> out;
    for (const auto& d : ui.Dialogs())
        out.push_back(d.info.title + ": " + d.info.message);
    return out;
}

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Flips a test-only switch of the plug-in, which stays loaded while held.
class HeldPlugin
{
public:
    // Opening a library that is already loaded gives the same image with a higher reference count.
    // A switch set through this handle therefore holds for a later load of the same file while the
    // handle is open.
    explicit HeldPlugin(const std::string& file) : handle(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~HeldPlugin()
    {
        if (handle)
            dlclose(handle);
    }
    // F must be the exact pointer type of the exported function, since the cast checks nothing. An
    // unknown name gives null, which the caller has to test.
    template <class F>
    F Export(const char* name)
    {
        return reinterpret_cast<F>(dlsym(handle, name));
    }
    void* handle;
};
} // namespace

TEST(Devidarezid, BuiltinsComeFirstAndUnknownIdsGiveNothing)
{
    Devidarezid registry;
    ASSERT_GE(registry.NumPlugins(), 1);
    EXPECT_NE(registry.GetByID(GradientNoise::ID), nullptr);
    // Strictly rising ids also rule out two built-ins with the same id.
    for (int i = 1; i < registry.NumPlugins(); ++i)
        EXPECT_LT(registry.GetByIndex(i - 1)->ObjectID(), registry.GetByIndex(i)->ObjectID());
    EXPECT_EQ(registry.GetByIndex(0)->Reserved(), 0);
    // The valid indices run from 0 to NumPlugins() - 1; one step outside at either end has to give
    // null.
    EXPECT_EQ(registry.GetByIndex(-1), nullptr);
    EXPECT_EQ(registry.GetByIndex(registry.NumPlugins()), nullptr);
    EXPECT_EQ(registry.GetByID(0x12345), nullptr);
    EXPECT_EQ(registry.Create(0x12345), nullptr);
    EXPECT_EQ(registry.LoadPluginFolder("/nonexistent/plugins"), 0);
}

// A node shows its name in the function graph and in the undo texts, so
// every built-in function type is made with one.
TEST(Devidarezid, EveryBuiltinFunctionIsMadeWithAName)
{
    Devidarezid registry;
    int functions = 0;
    for (int i = 0; i < registry.NumPlugins(); ++i)
    {
        Plugin* factory = registry.GetByIndex(i);
        const std::unique_ptr<Plugged> made(factory->Create());
        if (dynamic_cast<Function*>(made.get()) == nullptr)
            continue;
        ++functions;
        EXPECT_FALSE(made->Name().empty()) << "type 0x" << std::hex << factory->ObjectID();
    }
    // Without this floor the test would pass even if the cast above had skipped every factory.
    EXPECT_GT(functions, 10);
}

TEST(Devidarezid, DefaultFolderIsBesideTheProgram)
{
    // On Linux this link names the running executable, so the expected folder doesn't depend on
    // the working directory.
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(Devidarezid::DefaultPluginFolder(), (exe.parent_path() / "plugins").string());
}

TEST(Devidarezid, LoadsAPluginWhoseNodesEvaluateThroughDrivenParameters)
{
    PluginFolder folder;
    folder.Add("libvorntestplugin.so");
    RecordingUIServices ui;
    ScopedGlobalUIServices installed(ui);
    Core* core = VornInitialize(folder.path);
    Devidarezid& registry = core->Registry();
    EXPECT_TRUE(ui.Dialogs().empty()) << ::testing::PrintToString(Messages(ui));
    // The temporary registry holds only built-ins, so its count is also the index at which the
    // plug-in's two factories start.
    const int builtins = Devidarezid().NumPlugins();
    ASSERT_EQ(registry.NumPlugins(), builtins + 2);
    EXPECT_EQ(registry.GetByIndex(builtins)->ObjectID(), ScaleID);
    EXPECT_EQ(registry.GetByIndex(builtins + 1)->ObjectID(), ConstantID);
    EXPECT_EQ(registry.GetByIndex(builtins + 1)->Name(), "Test Constant");
    EXPECT_EQ(registry.LoadedLibraries().size(), 1u);

    {
        // The enclosing block destroys the plug-in's nodes before VornUninitialize takes down the
        // core, whose registry loaded the library their code lives in.
        std::unique_ptr<Plugged> scaleObj(registry.Create(ScaleID));
        std::unique_ptr<Plugged> constantObj(registry.Create(ConstantID));
        auto* scale = dynamic_cast<Function*>(scaleObj.get());
        auto* constant = dynamic_cast<Function*>(constantObj.get());
        ASSERT_TRUE(scale && constant);
        EXPECT_EQ(scale->Name(), "Test Scale");
        EXPECT_EQ(scale->Category(), "Math Nodes");

        ASSERT_EQ(scale->GetParam(0)->SetFunction(constant), 1);
        double v = 0.0;
        scale->Eval(v, core->BaseFunContext());
        EXPECT_EQ(v, 0.5 * 2.0);

        FunContext block[4];
        // Element 2 is skipped and out is uninitialised, so the 0.0 expected there below must be
        // written by SIMDEval itself.
        block[2].evaluate = 0;
        double out[4];
        scale->SIMDEval(out, block, 2, 2);
        EXPECT_TRUE(core->GetMemStack().Balanced());
        EXPECT_EQ(out[0], 1.0);
        EXPECT_EQ(out[2], 0.0);

        // scale already takes its input from constant, so this link would close a loop.
        // SetFunction answers 0 and leaves the parameter undriven.
        EXPECT_EQ(constant->GetParam(0)->SetFunction(scale), 0) << "the cycle is refused";
        EXPECT_FALSE(constant->GetParam(0)->HasFunction());

        std::unique_ptr<Plugged> copy(scale->Clone(1, 1));
        auto* twin = dynamic_cast<Function*>(copy.get());
        ASSERT_NE(twin, nullptr);
        // The clone is driven by the same constant, not by a copy of it.
        EXPECT_EQ(twin->GetParam(0)->GetFunction(), constant);
    }
    VornUninitialize(core);
    EXPECT_EQ(globalCore, nullptr);
}

TEST(Devidarezid, BadLibrariesAreReportedOnceAndDuplicateIdsKeepTheFirst)
{
    PluginFolder folder;
    // The files are made in the order b, c, a, yet the dialogs are expected in name order. That
    // order also decides that b_plugin.so supplies the factories and c_plugin_copy.so the
    // duplicates.
    folder.Add("b_plugin.so");
    folder.Add("c_plugin_copy.so");
    folder.AddJunk("a_junk.so", "not a library");
    folder.AddJunk("readme.txt", "ignored");
    fs::create_directory(fs::path(folder.path) / "d_folder.so");
    RecordingUIServices ui;
    ScopedGlobalUIServices installed(ui);

    Devidarezid registry;
    EXPECT_EQ(registry.LoadPluginFolder(folder.path), 2);
    const std::vector<std::string> messages = Messages(ui);
    // One dialog for the junk file and one for each of the two duplicate ids; the text file and
    // the folder named like a library add none.
    ASSERT_EQ(messages.size(), 3u) << ::testing::PrintToString(messages);
    EXPECT_TRUE(Mentions(messages[0], "Plug-in not loaded") && Mentions(messages[0], "a_junk.so")) << messages[0];
    EXPECT_TRUE(Mentions(messages[1], "0x7e570001") && Mentions(messages[1], "c_plugin_copy.so")) << messages[1];
    EXPECT_TRUE(Mentions(messages[2], "0x7e570002")) << messages[2];
    EXPECT_EQ(registry.NumPlugins(), Devidarezid().NumPlugins() + 2);
    EXPECT_EQ(registry.RefusedLibraries().size(), 1u);

    // A second loader is told nothing new about the refused library: it is its own report.
    EXPECT_TRUE(registry.Register(std::make_unique<LocalPlug<ValueNode>>()));
    // The second factory has the same id as the first, so Register refuses it and reports it,
    // which takes the dialogs from 3 to 4.
    EXPECT_FALSE(registry.Register(std::make_unique<LocalPlug<ValueNode>>()));
    EXPECT_EQ(ui.Dialogs().size(), 4u);
}

TEST(Devidarezid, VersionAndCountAreCheckedBeforeAnyFactoryIsTaken)
{
    PluginFolder folder;
    const std::string file = folder.Add("libvorntestplugin.so");
    HeldPlugin held(file);
    ASSERT_NE(held.handle, nullptr) << dlerror();
    auto setVersion = held.Export<void (*)(float)>("VornTestPluginSetVersion");
    auto setCount = held.Export<void (*)(int)>("VornTestPluginSetCount");
    ASSERT_TRUE(setVersion && setCount);
    RecordingUIServices ui;
    ScopedGlobalUIServices installed(ui);

    // Each row breaks one thing: the first has a usable count of 2, and the others keep version
    // 2.0 so that only the count can be refused.
    const struct
    {
        float version;
        int count;
        const char* message;
    } cases[] = {{1.5f, 2, "version 1.5"}, {2.0f, 1025, "1025 factories"}, {2.0f, -1, "-1 factories"}};
    for (const auto& c : cases)
    {
        setVersion(c.version);
        setCount(c.count);
        // A new registry per round carries nothing over from the last one, so three rounds give
        // three dialogs.
        Devidarezid registry;
        const int builtins = registry.NumPlugins();
        EXPECT_EQ(registry.LoadPluginFolder(folder.path), 0);
        EXPECT_EQ(registry.NumPlugins(), builtins);
        ASSERT_FALSE(ui.Dialogs().empty());
        EXPECT_TRUE(Mentions(ui.Dialogs().back().info.message, c.message)) << ui.Dialogs().back().info.message;
    }
    EXPECT_EQ(ui.Dialogs().size(), 3u);
    setVersion(2.0f);
    setCount(2);
}
