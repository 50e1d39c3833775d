#pragma once

#include <unordered_set>
#include <vector>

class Material;
class MUITextureFunction;
class ParamObj;

// Node cleaning: deleting the objects of the current world that nothing
// uses any more. Each clean keeps the roots (the scene's objects, lights,
// cameras, satellites, cloud layers, atmosphere, backdrop, sky, planet body
// and ocean) and everything they reach, deletes through the core, and has
// no undo. Kept texture leaves keep their own functions and what those reach.

// What a walk from the roots reached.
struct ReachSet
{
    std::unordered_set<const ParamObj*> objects;
    std::unordered_set<const MUITextureFunction*> leaves;
};

std::vector<ParamObj*> CollectRoots();
// Adds the object and everything it reaches (driving functions, sub-plugs,
// functions kept with its parameters, a render object's material, the
// leaves of material and texture trees) to the set; ends on cycles.
void WalkReachable(ReachSet& reach, ParamObj* object);
// The leaf materials the editors can offer: every material that is not a
// material tree, of the core's material list or its world objects, that is
// listed as a leaf or whose type family has bit 0.
std::vector<Material*> CollectLeafMaterials();

void DeleteAllUnusedNodes();
void DeleteUnusedTextures();
void DeleteUnusedTexLeaves();
void DeleteUnusedMaterials();
void DeleteUnusedMaterialLeaves();
void DeleteUnusedFunctions();
