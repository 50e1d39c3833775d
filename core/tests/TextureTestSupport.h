#pragma once

#include <gtest/gtest.h>

#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Function.h"
#include "VornCore/TextureLeaf.h"

// A function that answers one number (and that number as grey).
class FixedValue : public Function
{
public:
    explicit FixedValue(double v) : value(v) {}
    void Eval(double& result, FunContext*) override { result = value; }
    void Eval(Color& result, FunContext*) override { result = Color(value, value, value); }
    double value;
};

// A core with the program's plug-ins (the arithmetic blends are the function
// plug-in's nodes) and an empty world.
class TextureTest : public ::testing::Test
{
protected:
    void SetUp() override { core = VornInitialize(); }
    void TearDown() override
    {
        VornUninitialize(core);
        for (Function* f : fixed)
            delete f;
    }

    FunContext* Ctx() { return core->BaseFunContext(); }

    // A world leaf whose value is v (a converted leaf over a fixed function).
    MUITextureLeaf* FixedLeaf(double v)
    {
        auto* f = new FixedValue(v);
        fixed.push_back(f);
        auto* leaf = new MUITextureLeaf();
        leaf->SetGeneralFunction(f);
        MUITextureFunction::PlaceNewLeaf(leaf);
        return leaf;
    }

    static double ValueOf(Function& f, FunContext* ctx)
    {
        double v = 0.0;
        f.Eval(v, ctx);
        return v;
    }

    Core* core = nullptr;
    std::vector<Function*> fixed;
};
