#pragma once

class Noise;
class ParamObj;

// A random fractal node type, one of the five the factor tables know.
unsigned PickFractalType();

// A random basis type for one use: 0 leaf fractals, 1 distortions, 2 inside
// a compound basis, 3 procedural-blend drivers, 4 terrain leaves with a
// distortion, 5 and anything else simple mode.
unsigned PickBasisType(int mode);

// Puts a new random basis of the mode into every creating basis slot of f
// (nothing for null).
void ReplaceBasisFunctions(ParamObj* f, int mode);

// Fills a compound basis with random bases (never compound ones) and sets its
// two weights.
void RandomizeCompoundBasis(Noise* compound);
