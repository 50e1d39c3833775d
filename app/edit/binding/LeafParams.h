#pragma once

class MUITextureFunction;
class Param;
class ParamObj;

// Leaf masks as the parameter tree sees them: a parameter whose function is
// a leaf-mask blend keeps its unmasked value in the blend's first input.

// Whether the parameter's function is a leaf-mask blend.
bool IsLeafMasked(const Param* param);
// The parameter at the bottom of the parameter's chain of leaf-mask blends;
// the parameter itself when it has none.
Param* GetBaseParam(Param* param);
// The parameter that holds the value for the leaf; without a leaf the base
// parameter. Null for a null parameter, or when the chain has no parameter
// for that leaf.
Param* ResolveLeafParam(Param* param, MUITextureFunction* leaf);
// Whether some parameter of the object is leaf-masked.
bool HasLeafMaskedParam(const ParamObj* object);
