// A plug-in built only for the core's tests: two small function nodes, the
// three exports, and two test-only switches for the answers of Version and
// NumPlugs (a test opens the library itself, flips a switch, and the
// registry's own dlopen then shares that state).
#include <string>

#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Function.h"
#include "VornCore/MemStack.h"
#include "VornCore/Param.h"
#include "VornCore/Plugin.h"

namespace
{
// The count matches the cases in Plugin below. A value set by a test stays until it is set again
// or the library is unloaded.
float versionAnswer = 2.0f;
int countAnswer = 2;

// Output = "Input" * "Scale".
class TestScaleNode : public Function
{
public:
    static constexpr unsigned ID = 0x7E570001;

    TestScaleNode()
    {
        SetNumParams(2);
        // With both defaults a fresh node gives 1.0 * 2.0 = 2.0.
        auto* input = new SParam<double>(this, 1.0);
        input->SetName("Input");
        SetParam(0, input);
        auto* scale = new SParam<double>(this, 2.0);
        scale->SetName("Scale");
        SetParam(1, scale);
        // A virtual call inside a constructor reaches this class's own TypeName, so a class
        // derived from this one would still get "Test Scale" here.
        SetName(TypeName());
    }

    unsigned ObjectID() const override { return ID; }
    std::string TypeName() const override { return "Test Scale"; }
    std::string Category() const override { return "Math Nodes"; }

    void Eval(double& result, FunContext* ctx) override
    {
        result = GetParam(0)->GetDouble(ctx) * GetParam(1)->GetDouble(ctx);
    }

    // Gives the same product as Eval for a whole block. Input is read straight into results, and
    // only Scale needs scratch memory, taken from the core's stack; a return added between Push
    // and Pop would leave that memory on it.
    void SIMDEval(double* results, FunContext* block, int nx, int ny) override
    {
        GetParam(0)->SIMDGetDouble(results, block, nx, ny);
        MemStack& stack = globalCore->GetMemStack();
        auto* scale = static_cast<double*>(stack.Push(nx * ny * static_cast<int>(sizeof(double))));
        GetParam(1)->SIMDGetDouble(scale, block, nx, ny);
        // Points with evaluate off are written as 0.0, not skipped, so nothing left in results or
        // the scratch memory shows through.
        for (int i = 0; i < nx * ny; ++i)
            results[i] = block[i].evaluate ? results[i] * scale[i] : 0.0;
        stack.Pop();
    }
};

// Output = "Value".
class TestConstantNode : public Function
{
public:
    static constexpr unsigned ID = 0x7E570002;

    TestConstantNode()
    {
        SetNumParams(1);
        auto* value = new SParam<double>(this, 0.5);
        value->SetName("Value");
        SetParam(0, value);
        SetName(TypeName());
    }

    unsigned ObjectID() const override { return ID; }
    std::string TypeName() const override { return "Test Constant"; }
    std::string Category() const override { return "Leaf Nodes"; }

    void Eval(double& result, FunContext* ctx) override { result = GetParam(0)->GetDouble(ctx); }
};

// Describes and makes one kind of node. The id is read from Node itself, so a plug and the nodes
// it creates cannot disagree about it.
template <class Node>
class TestPlug : public Plugin
{
public:
    explicit TestPlug(std::string displayName) : name(std::move(displayName)) {}
    unsigned ObjectID() override { return Node::ID; }
    OTYPE ObjectType() override { return OT_FUNCTION; }
    unsigned ObjectTypeFamily() override { return 0; }
    Plugged* Create() override { return new Node(); }
    std::string Name() override { return name; }

private:
    std::string name;
};
} // namespace

extern "C" {
// C linkage keeps the plain name for lookup by dlsym, and the attribute exports it even from a
// build that hides symbols by default.
__attribute__((visibility("default"))) float Version() { return versionAnswer; }

__attribute__((visibility("default"))) int NumPlugs() { return countAnswer; }

// From here on the function's name hides the class, which must then be written "class Plugin".
// Each call allocates a new object. An index past the last case gives null, so a count raised to 3
// promises an index 2 that has nothing behind it.
__attribute__((visibility("default"))) class Plugin* Plugin(int index)
{
    switch (index)
    {
    case 0: return new TestPlug<TestScaleNode>("Test Scale");
    case 1: return new TestPlug<TestConstantNode>("Test Constant");
    default: return nullptr;
    }
}

__attribute__((visibility("default"))) void VornTestPluginSetVersion(float v) { versionAnswer = v; }

__attribute__((visibility("default"))) void VornTestPluginSetCount(int n) { countAnswer = n; }
}
