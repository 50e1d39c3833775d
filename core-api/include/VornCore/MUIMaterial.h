#pragma once

#include <vector>

#include "VornCore/Material.h"

class MUITextureFunction;
class SimpleMatBlend;

// A material tree: one to four leaf materials combined by up to three blends.
//
// Leaves are world materials the tree refers to in its sub-plugs 0 to 3
// (sub-plug k is leaf k); blends are owned, in sub-plugs 4 to 6 (blend i in
// 4 + i). With n blends there are n + 1 leaves:
//   chain:    blend 0 = (leaf 0, blend 1), blend 1 = (leaf 1, blend 2), ...,
//             the last blend = (leaf n - 1, leaf n)
//   balanced (three blends only): blend 0 = (leaf 0, leaf 1),
//             blend 2 = (leaf 2, leaf 3), blend 1 = (blend 0, blend 2)
// The tree's colour is the root's: blend 0 in a chain, blend 1 when balanced,
// leaf 0 without blends. A leaf that is missing or switched off drops out of
// its blend (the blend gives its other input); a tree without any gives the
// default colour.
class MUIMaterial : public Material
{
public:
    static constexpr unsigned ID = 0x40006;
    static constexpr int MaxLeaves = 4;
    static constexpr int MaxBlends = MaxLeaves - 1;
    static constexpr int FirstBlendSlot = MaxLeaves;
    static Color DefaultColour() { return Color(0.52, 0.46, 0.38); }

    MUIMaterial();
    ~MUIMaterial() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    Color PreviewColour() const override;
    bool IsLeafMaterial() const override;
    bool IsListedAsLeaf() const override;
    Color SurfaceColour(FunContext* ctx) override;
    void SIMDSurfaceColour(Color* out, FunContext* block, int nx, int ny) override;
    void SIMDUnshadedColour(Color* out, FunContext* block, int nx, int ny) override;
    void ShadePoint(Color& result, FunContext* ctx, int pass) override;
    int SetSubPlug(int slot, Plugged* obj) override;
    int SubPlugCreate(int slot) const override;
    void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const override;
    int PostLoad(TList<Plugged*>* loaded) override;
    // A deep copy: blends, leaf materials (with their textures) and the
    // procedural blends' texture leaves copied, each once, and wired to the
    // copy's own structure.
    Plugged* Clone(int a, int b) override;

    int GetNumBlends() const;
    SimpleMatBlend* GetBlend(int i) const;
    // Leaf k (null when the slot is empty or k is out of range).
    Material* GetMaterial(int k) const;
    // The number of leaf slots in use: blends + 1, or 0 for an empty tree.
    int GetNumMats() const;
    bool IsBalanced() const { return balanced; }
    // Balanced or chain; only a three-blend tree can stand balanced, but the
    // wish is kept for when it has three.
    void SetTreeMode(bool balanced);

    // Creates a standard material in the world as leaf 0 of an empty tree.
    void AddFirstMaterial();
    // Adds a blend of the type (a blend-type code) and a new standard
    // material leaf after the last one. False at MaxBlends or for an
    // unknown type (nothing changes).
    bool AddBlend(unsigned type);
    // Replaces blend k by a new blend of the type; false for an unknown type.
    bool SetBlendNode(int k, unsigned type);
    // Wires every blend to its inputs again after a structural change or a
    // leaf switched on or off, and tells the tree's viewers (Update(-1)).
    void RebuildTree();
    // Puts m (a world material, or null) into leaf slot k.
    void SetMaterial(int k, Material* m);
    // Takes leaf k out of the tree with the blend that joined it; the
    // material stays in the world. Refused (false) for the last leaf.
    bool RemoveLeaf(int k);
    // Takes every leaf slot holding m out of the tree.
    void TotallyRemoveMatLeaf(Material* m);
    // Procedural blends driven by the leaf lose it.
    void TotallyRemoveTexLeaf(MUITextureFunction* leaf);
    // The texture leaves the tree's blends and leaf materials use (each once).
    void GetAllTexLeavesUsed(std::vector<MUITextureFunction*>& out) const;

    // Input A (side 0) or B (1) of blend i as the layout wires it.
    Material* BlendInput(int i, int side) const;
    // What gives the tree's colour: the root blend, or leaf 0 alone.
    Material* Root() const;

protected:
    bool LoadExtra(VornInputStream& in) override;
    bool SaveExtra(VornOutputStream& out) override;

private:
    // Tells each blend where it stands.
    void Wire();

    bool balanced = false;
};
