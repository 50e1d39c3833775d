#pragma once

#include <memory>

#include "VornCore/ParamObj.h"

class Function;
class MUITexture;
class MUITextureLeaf;

// A blend node of a texture tree, owned by the tree (creating sub-plug).
// Its blend function sits in its creating sub-plug 0; parameters 0 and 1 of
// that function take inputs A and B; its ObjectID is the blend type.
// Blend types (also the argument of MUITexture::AddBlend/SetBlendNode):
// 0x1E Average, 0x10003 Add, 0x10004 Subtract, 0x10005 Multiply, 0x10009 Min,
// 0x1000A Max (the function plug-in's nodes), 8 Blend (procedural,
// ProceduralTexBlend), 9 Altitude and 10 Slope (CurveTexBlend).
class SimpleTexBlend : public ParamObj
{
public:
    static constexpr unsigned ID = 0x70010;

    SimpleTexBlend();
    ~SimpleTexBlend() override;
    unsigned ObjectID() const override;
    OTYPE ObjectType() const override;
    std::string TypeName() const override;

    // The blend node of that type (the right subclass) with a new blend
    // function; null when the registry has no such function.
    static std::unique_ptr<SimpleTexBlend> Make(unsigned type);

    // Input A (0) or B (1) of the tree's structure: a leaf (switched off or
    // not) or another blend's function; null when absent or unbound.
    Function* GetInput(int i) const;
    Function* GetFunction() const;
    Function* GetBlendFunction() const;
    // What the node preview shows: the blend function.
    ParamObj* GetParamObj();
    // The blend's leaf changed: bring the links up to date.
    virtual void TreeChanged();

    int SubPlugCreate(int slot) const override;
    void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const override;
    // Slot 0 takes a function other than a texture leaf, a procedural
    // blend's slot 1 a texture leaf; anything else is refused (0).
    int SetSubPlug(int slot, Plugged* obj) override;
    // A copy with a copy of the blend function, outside the world (blends
    // live in their tree's slots); the caller owns it. Clone does the same.
    SimpleTexBlend* Copy() const;
    Plugged* Clone(int a, int b) override;

    // The tree holding the blend; set by the tree.
    MUITexture* Tree() const { return tree; }
    void SetTreeOwner(MUITexture* t) { tree = t; }

private:
    MUITexture* tree = nullptr;
};

// An Altitude (9) or Slope (10) blend: its blend function carries curve
// holder 0 (the curve object).
class CurveTexBlend : public SimpleTexBlend
{
public:
    static constexpr unsigned ID = 0x70011;
    unsigned ObjectID() const override;
    ParamObj* GetCurveObject() const;
};

// A procedural blend (8): a texture leaf (sharing sub-plug 1 "Tree") drives
// parameter 4 of the blend function, the share of input B.
class ProceduralTexBlend : public SimpleTexBlend
{
public:
    static constexpr unsigned ID = 0x70012;

    ProceduralTexBlend();
    unsigned ObjectID() const override;
    MUITextureLeaf* GetTree() const;
    // Leaf (or null) drives the blend from now on.
    void SetTree(MUITextureLeaf* leaf);
    // The tree leaf becomes a new converted leaf with a copy of its output
    // function; the procedural leaf stays a world leaf.
    void ConvertToFunction();
    void TreeChanged() override;
    int SubPlugCreate(int slot) const override;
    // Parameter 4 of the blend function follows the tree leaf.
    void LinkTree();
};
