#pragma once

#include "random/MaterialUseInfo.h"

class MUIMaterial;
class ParamObj;

// Makes random material trees and jitters existing ones for one use. What it
// creates joins the world; it owns nothing.
class MaterialRandomizer
{
public:
    explicit MaterialRandomizer(const MaterialUseInfo& use);
    virtual ~MaterialRandomizer();

    // A new tree of 0 to 3 random blends over components with random colour
    // textures, already in the world.
    MUIMaterial* MakeRandomMaterial();
    // Jitters the colours and textures of the tree's components in place;
    // never adds or removes blends or components.
    void AlterMaterial(MUIMaterial* tree);

    void AddRandomBlend(MUIMaterial* tree);
    void RandomizeComponent(ParamObj* component);
    void AlterComponent(ParamObj* component);

private:
    MaterialUseInfo use;
};
