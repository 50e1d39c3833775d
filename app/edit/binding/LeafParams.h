#pragma once

class MUITextureFunction;
class Param;
class ParamObj;
class Plugged;

// Leaf masks as the parameter tree sees them. A leaf mask for leaf L on a
// parameter P is a leaf-mask blend driving P: its first input holds what P
// had before, its second input the value P takes where L's mask selects, its
// mask a leaf evaluator of L. Masks stack: the blend of the newest leaf
// drives P, and each blend's first input leads to the next older one.

// Gives the parameter a leaf mask for the leaf (a texture leaf or a
// Scatterfall area) unless it has one already. Nothing for a null parameter
// or leaf.
void AttachTexLeaf(Param* param, Plugged* leaf);
// The parameter that holds the parameter's value for the leaf: the
// parameter itself when it is that leaf's input of a leaf-mask blend, else
// the leaf's input in the parameter's chain. Null when there is none.
Param* FindTexLeafParam(Param* param, const Plugged* leaf);
// Whether the parameter's function is a leaf-mask blend.
bool IsLeafMasked(const Param* param);
// The parameter at the bottom of the parameter's chain of leaf-mask blends;
// the parameter itself when it has none.
Param* GetBaseParam(Param* param);
// With a leaf FindTexLeafParam, without one GetBaseParam.
Param* ResolveLeafParam(Param* param, MUITextureFunction* leaf);
// Whether some parameter of the object is leaf-masked.
bool HasLeafMaskedParam(const ParamObj* object);
