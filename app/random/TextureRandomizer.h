#pragma once

#include "random/ParameterTextureInfo.h"

class MUITexture;
class MUITextureLeaf;
class ParamObj;

// Makes random texture trees for one parameter and jitters existing ones.
// Everything it creates joins the world; it owns nothing. Every draw comes
// from the random toolkit, so a seed repeats the same tree.
class TextureRandomizer
{
public:
    explicit TextureRandomizer(const ParameterTextureInfo& info);
    virtual ~TextureRandomizer();

    // blendHint 1 to 4 asks for hint - 1 blends; anything else lets the
    // randomizer choose.
    MUITexture* MakeRandomTexture(int blendHint);
    void AddRandomBlend(MUITexture* tree);
    void RandomizeLeaf(MUITextureLeaf* leaf);
    void AddRandomDistortion(MUITextureLeaf* leaf);
    void RandomizeDriverLeaf(MUITextureLeaf* leaf, bool forMaterial);

    void RandomizeRoughness(ParamObj* fractal);
    void RandomizeZeroOffsetAndGain(ParamObj* fractal);
    void RaiseLacunarity(ParamObj* fractal);

    // Keeps the structure, jitters the numbers. Null trees and leaves, and
    // leaves converted to function graphs, are left alone.
    void AlterTexture(MUITexture* tree);
    void AlterLeaf(MUITextureLeaf* leaf);
    void AlterFractal(ParamObj* fractal);
    void AlterDistortion(ParamObj* distortion);
    void AlterRoughness(ParamObj* fractal);
    void AlterZeroOffsetAndGain(ParamObj* fractal);

    const ParameterTextureInfo& GetInfo() const { return info; }

private:
    // The colour-less planet height texture: the only one whose leaves get a
    // random Result Scale.
    bool IsTerrainHeight() const { return info.IsPlanetHeight() && !info.IsColour(); }
    // Parameter values at the base context, without undo records; a missing
    // parameter reads 0 and takes nothing.
    static double Read(const ParamObj* obj, int index);
    static void Write(ParamObj* obj, int index, double value);

    ParameterTextureInfo info;
};
