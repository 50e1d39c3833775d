#pragma once

#include "VornCore/RenderObject.h"
#include "VornUtil/Color.h"

// The colour a render gives a shaped object: its material's, else its own
// colour row (the primitives'), else a neutral grey.
Color ObjectColour(const RenderObject& object);
