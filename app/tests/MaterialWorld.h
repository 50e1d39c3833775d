#pragma once

// A fresh core of its own for tests that build material and texture trees
// by hand, with the few pieces they are made of.
#include <string>

#include <gtest/gtest.h>

#include "VornCore/Core.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUITexture.h"
#include "VornCore/MaskedMaterialLayer.h"
#include "VornCore/Param.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/TextureLeaf.h"

class MaterialWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core = VornInitialize(std::string());
        core->Initialize(nullptr);
    }
    void TearDown() override { VornUninitialize(core); }

    template <class T>
    T* Make(unsigned id)
    {
        auto* made = dynamic_cast<T*>(core->Create(id));
        EXPECT_NE(made, nullptr) << "id " << id;
        return made;
    }
    MUITextureLeaf* Leaf() { return Make<MUITextureLeaf>(MUITextureLeaf::ID); }
    StandardMaterial* Standard() { return Make<StandardMaterial>(StandardMaterial::ID); }

    // A colour texture driving the material's colour: its own first leaf, or
    // the one given.
    MUITexture* TextureOn(Material* material, MUITextureFunction* leaf = nullptr)
    {
        auto* texture = Make<MUITexture>(MUITexture::ID);
        texture->SetIsColor(true);
        texture->AddFirstTexture();
        if (leaf != nullptr)
            texture->SetLeaf(0, leaf);
        material->GetParam(StandardMaterial::ColourIndex)->SetFunction(texture);
        return texture;
    }

    // A material layer masked by the leaf, with nothing in its slots yet.
    MaskedMaterialLayer* Layer(MUITextureFunction* leaf)
    {
        auto* layer = Make<MaskedMaterialLayer>(MaskedMaterialLayer::ID);
        auto* evaluator = Make<Function>(LeafFunctionIds::LeafEvaluator);
        evaluator->SetSubPlug(0, leaf);
        layer->GetParam(MaskedMaterialLayer::MaskIndex)->SetFunction(evaluator);
        return layer;
    }

    Core* core = nullptr;
};
