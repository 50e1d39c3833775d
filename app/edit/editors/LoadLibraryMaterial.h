#pragma once

#include <vector>

class Material;
class Plugged;
class VornInputStream;

// The material of an ocean library item; the loaded ocean itself is deleted
// again. Null without a stream or for anything but an ocean. made, when
// given, receives what the load left in the world: the material and what
// drives it.
Material* LoadLibraryMaterial(VornInputStream* in, std::vector<Plugged*>* made = nullptr);
