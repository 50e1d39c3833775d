#pragma once

#include <vector>

#include "VornCore/Function.h"

class MUITextureFunction;
class MUITextureLeaf;
class SimpleTexBlend;

// A texture tree: one to four leaves (shared world leaves) combined by up to
// three blends (owned). With n blends the tree has n + 1 leaf slots:
//   chain:    blend k = (leaf k, blend k + 1), the last blend = (leaf n - 1, leaf n)
//   balanced: blend 0 = (leaf 0, leaf 1), blend 2 = (leaf 2, leaf 3),
//             blend 1 = (blend 0, blend 2)   (three blends only)
// Parameter 0 is the tree's output, driven by its root (leaf 0 alone, blend
// 0 of a chain, blend 1 of a balanced tree); the tree evaluates as that
// parameter. Slot parameters (LeafSlotParam) are the parameters the leaves
// drive: parameter 0 without blends; balanced: parameters 0 and 1 of blend
// 0's function for leaves 0 and 1, of blend 2's for leaves 2 and 3; chain:
// parameter 0 of blend k's function for leaf k < n, parameter 1 of blend
// n - 1's for leaf n. A switched-off leaf (Function::IsActive 0) stays in
// its slot but drives nothing, so its input reads the blend's own value of
// that parameter (0 for the core's blends), as an empty slot does.
//
// Sub-plugs: 0-2 "Blend 1".."Blend 3" (creating), 3-6 "Leaf 1".."Leaf 4"
// (sharing). After any structural change call RebuildTree (the operations
// here do it themselves).
class MUITexture : public Function
{
public:
    static constexpr unsigned ID = 0x18;
    static constexpr int MaxLeaves = 4;
    static constexpr int MaxBlends = 3;
    static constexpr int FirstLeafSlot = 3;

    MUITexture();
    ~MUITexture() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::string Category() const override;

    int GetNumBlends() const;
    SimpleTexBlend* GetBlend(int i) const;
    MUITextureFunction* GetLeaf(int k) const;
    // n + 1 for a tree with a first leaf, 0 for an empty one.
    int GetNumLeafs() const;
    bool IsBalanced() const { return balanced; }
    // Balanced applies to three-blend trees; the flag is kept for others.
    void SetTreeMode(bool balancedTree);
    bool IsColor() const { return colour; }
    // Re-types parameter 0 and the blends' inputs (Color or double).
    void SetIsColor(bool c);

    // An empty tree gets a new procedural leaf in slot 0.
    void AddFirstTexture();
    // Appends a blend of that type and a new procedural leaf in the new
    // slot; false (nothing changed) at three blends, on an empty tree or
    // for a type without a blend function. The third blend makes the tree
    // balanced.
    bool AddBlend(unsigned type);
    // Replaces blend k by a new blend of that type; its leaves stay.
    bool SetBlendNode(int k, unsigned type);
    // Links every parameter to the current structure.
    void RebuildTree();
    // Puts leaf (or null) into slot k (0 <= k <= n).
    void SetLeaf(int k, MUITextureFunction* leaf);
    // Takes leaf slot k out together with the blend that joined it; the
    // leaves after k move up. The leaf itself is not deleted. False (nothing
    // changed) for the last remaining leaf or a slot outside the tree.
    bool RemoveLeaf(int k);
    // Slot k gets a new converted leaf whose general function is f; the leaf
    // slot k held goes when nothing else uses it.
    void SetLeafFunction(int k, Function* f);
    // Takes leaf out of every slot (RemoveLeaf, or emptying slot 0 of a
    // one-leaf tree) and procedural blends driven by it lose their tree.
    void TotallyRemoveTexLeaf(MUITextureFunction* leaf);
    // Leaves in slots and procedural blends' tree leaves, without repeats.
    void GetAllTexLeavesUsed(std::vector<MUITextureFunction*>& out) const;
    // Procedural blends driven by leaf bring themselves up to date.
    void TexLeafChangedUpdateIfYouCare(MUITextureFunction* leaf);

    // The parameter through which leaf slot k enters the tree; null for an
    // empty slot or one outside the tree.
    Param* LeafSlotParam(int k) const;
    // Input A (0) or B (1) of blend in the structure; null when absent.
    Function* BlendInput(const SimpleTexBlend* blend, int input) const;

    void Eval(Color& result, FunContext* ctx) override;
    void Eval(double& result, FunContext* ctx) override;
    void SIMDEval(Color* results, FunContext* block, int nx, int ny) override;
    void SIMDEval(double* results, FunContext* block, int nx, int ny) override;

    // Function's record, then a u32 of flags (bit 0 balanced, bit 1 colour).
    // The output parameter comes back in the type it was saved with.
    int Load(VornInputStream& in) override;
    void CreateDefaultParameter(int index, PTYPE type) override;
    int Save(VornOutputStream& out) override;
    int PostLoad(TList<Plugged*>* loaded) override;
    // A deep copy: blends and leaves copied (the copies of leaves placed as
    // new leaves are), relinked to the copy's own structure.
    Plugged* Clone(int a, int b) override;
    int SubPlugCreate(int slot) const override;
    void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const override;
    // Blend slots take blends, leaf slots texture leaves; anything else is
    // refused (0).
    int SetSubPlug(int slot, Plugged* obj) override;

private:
    Function* InputFunction(int blend, int input) const;
    Function* RootFunction() const;
    Param* SlotParam(int k) const;
    void TypeBlend(SimpleTexBlend& blend) const;
    MUITextureLeaf* NewLeaf() const;
    bool balanced = false;
    bool colour = false;
};
