#pragma once

class ParamObj;

// Chains of functions driving one another: a function drives a parameter of
// an object, a function drives a parameter of that function, and so on.
// Evaluation follows a chain by recursion, one call per function on it.
namespace DrivingChains
{
// Functions on the longest chain that starts at obj and runs through the
// functions driving its parameters (obj counts when it is a function).
int Below(const ParamObj& obj);
// Functions on the longest chain that runs from obj up through the
// parameters its output drives (obj counts when it is a function).
int Above(const ParamObj& obj);
} // namespace DrivingChains
